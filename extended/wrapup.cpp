// Wrap-up of the extended family: the end command, the header (byte 0,
// code length in bytes and bits of the last byte), the interrupt entry and
// the gosub table behind the code, fix-ups, open blocks, the table page and
// the memory check.
//
// Header: bits 0-7 the revision (second generation) or the complement of
// the image length (first), 8-19 next / 8, 20-22 next % 8; code from 23.
#include "core/tokpak.h"
#include "core/wrapup.h"
#include "extended/back.h"

namespace {

constexpr long TABLE_BYTE = 3840;  // the table page, bytes 3840-4095
constexpr int TABLE_BYTES = 256;
constexpr int LENGTH_BITS = 15;    // next / 8 in 12 bits, next % 8 in 3

bool second_generation()
{
    return tgt->is(belopart);
}

// A jump to itself (code 25 and its own start), the first generation's
// stop and filler.
void jump_to_self()
{
    const long start = next;
    emit_bits(25, TOK_LEN());
    emit_address(start);
}

// The image length the first generation checks: code and gosub table.
uint32_t length_complement()
{
    return static_cast<uint32_t>(((next + 15L * next_gosub) / 8) ^ 255) & 0xFF;
}

// The last byte the code may use: page 15 is the table's when a table is
// used, and is never downloaded as program under "#no_table".
long program_limit()
{
    return table_used > 0 || disable_table ? tgt->table_limit : tgt->mem_limit;
}

void check_memory()
{
    const long limit = program_limit();
    // next itself must fit the length field, so a program that ends on
    // the last bit of memory is one byte over.
    const bool full = memory_full_flag > 0 || (next - 1) / 8 > limit || next >= (1L << LENGTH_BITS);
    if (!full) return;
    long over = next / 8 - limit;
    if (over < 1) over = 1;
    if (table_used > 0)
        nerr(nullptr,
             "Memory full - %ld bytes over. Remove the 'table' command to release 256 more bytes or reduce program length by %ld bytes.",
             over, over);
    nerr(nullptr, "Memory full - %ld bytes over.Reduce program length by %ld bytes.", over, over);
}

} // namespace

void extended_wrap_up()
{
    if (!disable_auto_end) {
        if (tgt->is(moxletrusko_0)) {
            jump_to_self();
        } else {
            emit_bits(63, TOK_LEN());
            emit_bit(0);
        }
    }
    // The first generation's gosub table must not reach its reserved byte.
    if (tgt->skip_bit > 0) {
        const long reserved_bit = tgt->skip_bit;
        while (next < reserved_bit && next + 15L * next_gosub > reserved_bit) jump_to_self();
    }

    // Past the last bit of memory the length is not written (check_memory
    // stops the compile).
    if (next < (1L << LENGTH_BITS)) insert_bits(8, static_cast<uint32_t>(next), LENGTH_BITS);
    insert_bits(0, second_generation() ? static_cast<uint8_t>(revision) : length_complement(), 8);

    if (next_gosub > 1 || use_interrupt > 0) emit_address(label_address("interrupt"));
    for (int g = 1; g < next_gosub && g < GOSUBS_SIZE; ++g) emit_address(Gosubs[g]);

    resolve_fixups();
    check_interrupt_label();
    check_open_blocks();

    check_memory();
    if (table_used > 0)
        for (int i = 0; i < TABLE_BYTES; ++i) MEM[TABLE_BYTE + i] = MEMT[i];

    close_simulation_text();
    write_side_files();
}
