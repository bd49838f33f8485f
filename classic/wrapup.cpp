// Wrap-up of the classic family: end command, header, interrupt entry and
// gosub table behind the code, fix-ups, open blocks, overflow, side files.
//
// Header (byte-linear, no stored-form step):
//   bits 0-7        complement of the image length in bytes, counted with
//                   the interrupt and gosub entries before they are written
//   8-15 / 8-18     code length in whole bytes (8 bits; 11 with long
//                   addresses)
//   16-18 / 19-21   bits used in the last byte
//   22-39           six fields of value 1, where the code starts at bit 40
#include <cstdint>

#include "classic/back.h"
#include "core/tokpak.h"
#include "core/wrapup.h"

namespace {

constexpr int CODE_END = 31; // command code of end
constexpr int CODE_LEN = 5;

struct field_s {
    int at, width;
};
// Written only where they lie below the deliverable's code start.
constexpr field_s extra_fields[] = {{22, 5}, {27, 1}, {28, 3}, {31, 5}, {36, 1}, {37, 3}};

int length_width()
{
    return tgt->sw.longadd ? 11 : 8;
}

void write_header()
{
    const int lw = length_width();
    const long bytes = next / 8;
    // A length that does not fit its field would read as a short program:
    // such a memory is as full as one that runs over.
    if (bytes >= (1L << lw) && memory_full_flag == 0) memory_full_flag = tgt->mem_limit;
    insert_bits(8, address_bits(bytes, lw), lw);
    insert_bits(8 + lw, static_cast<uint32_t>(next % 8), 3);
    const long image = (static_cast<long>(ADR_LEN()) * next_gosub + next) / 8;
    insert_bits(0, static_cast<uint32_t>((image ^ 255) & 255), 8);
    for (const field_s &f : extra_fields)
        if (f.at + f.width <= tgt->code_start) insert_bits(f.at, 1, f.width);
}

} // namespace

void classic_wrap_up()
{
    if (!disable_auto_end) emit_bits(CODE_END, CODE_LEN);
    write_header();

    // Chips with setint have an interrupt entry in front of the gosub table
    // (their gosub numbers start at 1).
    if (tgt->sw.use_int && (next_gosub > 1 || use_interrupt > 0))
        emit_address(label_address("interrupt"));
    for (int g = tgt->next_gosub_start; g < next_gosub && g < GOSUBS_SIZE; ++g)
        emit_address(Gosubs[g]);

    resolve_fixups();
    if (tgt->sw.use_int) check_interrupt_label();
    check_open_blocks();

    if (memory_full_flag > 0) {
        const long over = next / 8 - memory_full_flag;
        nerr(nullptr,
             "Memory full - %ld bytes over. Reduce program length by %ld bytes or upgrade to "
             "alternate MOXLET chip with more memory.",
             over, over);
    }
    close_simulation_text();
    write_side_files();
}
