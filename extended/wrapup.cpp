// The extended family's wrap-up: the automatic end, the first
// generation's padding below byte 2048, the header (code length in bytes
// and the bits of its last byte), the interrupt and gosub tables, fix-ups,
// open blocks, the table page and the memory check, then the side files.
#include <cstdio>

#include "core/data.h"
#include "core/flow.h"
#include "core/tokpak.h"
#include "core/wrapup.h"
#include "extended/ext.h"

enum { LAST_BYTE = 4095, LAST_BYTE_TABLE = 3839, TABLE_PAGE = 3840 };

// A goto to its own code: the chip stays there.
static void goto_self()
{
    const long self = next;
    emit_bits(CODE_GOTO, TOK_LEN());
    emit_bits(static_cast<uint32_t>(self), ADR_LEN());
}

void wrap_up_extended()
{
    const int W = ADR_LEN();
    if (!disable_auto_end) {
        if (a0_build()) {
            goto_self();
        } else {
            emit_bits(CODE_END, TOK_LEN());
            emit_bit(0);
        }
    }
    // The first generation's tables must not run over byte 2048: the code
    // below it is padded until they start beyond it.
    if (!second_generation())
        while (next <= tgt->skip_bit - 1 && next + static_cast<long>(W) * next_gosub > tgt->skip_bit) goto_self();

    const long code_end = next;
    if (second_generation())
        insert_bits(0, static_cast<uint8_t>(revision), 8);
    else
        insert_bits(0, static_cast<uint32_t>(((code_end + static_cast<long>(W) * next_gosub) / 8) ^ 255) & 0xFF, 8);
    insert_bits(8, static_cast<uint32_t>(code_end / 8) & 0xFFF, 12);
    insert_bits(20, static_cast<uint32_t>(code_end % 8), 3);

    if (next_gosub > 1 || use_interrupt) emit_bits(label_address("interrupt"), W);
    for (int g = 1; g < next_gosub && g < GOSUBS_SIZE; ++g) emit_bits(static_cast<uint32_t>(Gosubs[g]), W);

    resolve_fixups();
    check_interrupt_label();
    check_open_blocks();

    if (next_table > 0)
        for (int i = 0; i < 256; ++i) MEM[TABLE_PAGE + i] = MEMT[i];

    // A table, or "#no_table" (the last page is not downloaded), leaves the
    // code bytes up to 3839.
    const bool table = table_used > 0;
    const long limit = table || disable_table ? LAST_BYTE_TABLE : LAST_BYTE;
    if (next / 8 > limit) {
        const long over = next / 8 - limit;
        if (table)
            nerr(nullptr,
                 "Memory full - %ld bytes over. Remove the 'table' command to release 256 more bytes or reduce "
                 "program length by %ld bytes.",
                 over, over);
        nerr(nullptr, "Memory full - %ld bytes over.Reduce program length by %ld bytes.", over, over);
    }

    close_simulation_text();
    write_side_files();
}
