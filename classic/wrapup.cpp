// Wrap-up of the classic family: end command, header, interrupt entry and
// gosub table behind the code, fix-ups, open blocks, overflow, side files.
//
// Header: byte 0 is the complement of the image length in bytes, counted
// with the interrupt and gosub entries before they are written; then the
// code length in whole bytes (8 bits, 11 with long addresses) and the bits
// of the last byte (3 bits). Six further fields of value 1 stand between
// the header and the code where the code starts at bit 40.
#include "classic/classic.h"

#include "core/tokpak.h"
#include "core/wrapup.h"

enum { CODE_END = 31, CODE_LEN = 5 };

struct extra_field_s {
    int at, width;
};
static const extra_field_s extra_fields[] = {{22, 5}, {27, 1}, {28, 3}, {31, 5}, {36, 1}, {37, 3}};
enum { EXTRA_CODE_START = 40 };

static void write_header()
{
    const int W = ADR_LEN();
    const int length_bits = tgt->sw.longadd ? 11 : 8;
    const long bytes = next / 8;
    // A length that does not fit its field is a memory as full as one that
    // runs over.
    if (bytes >= (1L << length_bits) && memory_full_flag == 0) memory_full_flag = tgt->mem_limit;
    insert_bits(8, static_cast<uint32_t>(bytes & ((1L << length_bits) - 1)), length_bits);
    insert_bits(8 + length_bits, static_cast<uint32_t>(next % 8), 3);
    const long image = (static_cast<long>(W) * next_gosub + next) / 8;
    insert_bits(0, static_cast<uint32_t>((image ^ 255) & 255), 8);
    if (tgt->code_start == EXTRA_CODE_START)
        for (const extra_field_s &f : extra_fields) insert_bits(f.at, 1, f.width);
}

void wrap_up_classic()
{
    const int W = ADR_LEN();
    if (!disable_auto_end) emit_bits(CODE_END, CODE_LEN);
    write_header();
    if (tgt->sw.use_int && (next_gosub > 1 || use_interrupt > 0))
        emit_bits(label_address("interrupt"), W);
    for (int i = tgt->next_gosub_start; i < next_gosub && i < GOSUBS_SIZE; ++i)
        emit_bits(static_cast<uint32_t>(Gosubs[i]), W);
    resolve_fixups();
    if (tgt->sw.use_int) check_interrupt_label();
    check_open_blocks();
    if (memory_full_flag) {
        const long over = next / 8 - memory_full_flag;
        nerr(nullptr,
             "Memory full - %ld bytes over. Reduce program length by %ld bytes or upgrade to alternate MOXLET chip with more memory.",
             over, over);
    }
    close_simulation_text();
    write_side_files();
}
