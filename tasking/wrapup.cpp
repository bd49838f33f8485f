// Wrap-up of the tasking family: the end command, the header (end pointer
// and task byte), the interrupt, task start and gosub tables, the checks of
// multi-task programs, the table memory and the stored form of the image.
#include "core/tokpak.h"
#include "core/wrapup.h"
#include "tasking/family.h"

namespace {

// The index is not checked: n must be 0 to 7.
const char *start_label(int n)
{
    static const char *const names[8] = {"start0", "start1", "start2", "start3",
                                         "start4", "start5", "start6", "start7"};
    return names[n];
}

} // namespace

// The order matters: the end command closes the code, the tables follow it at the cursor, and the
// conversion to the stored form comes last, because it rewrites MEM in place.
void tasking_wrap_up()
{
    const bool dunmo = tgt->is(moxletdunmo);
    const int W = ADR_LEN();

    if (!disable_auto_end) {
        // 77 & 0x1F is 13, the system command of tasking/tasks.cpp, here with sub-code 7.
        emit_bits(77 & 0x1F, 5);
        emit_bits(7, 3);
    }
    // DUNMO has no task byte, so its pointer starts at bit 0. The others keep the first eight bits
    // for the task byte inserted below.
    if (dunmo) write_end_pointer(0, 11);
    else write_end_pointer(8, 14);

    check_interrupt_label();
    for (int n = 1; n <= 7; ++n)
        if (use_start[n] && !label_defined(start_label(n)))
            nerr(node_at_last(lab_fix_start[n], next_fix_start[n]),
                 "Label not found - 'start%d': (required for task %d)", n, n);

    int task = 0;
    for (int n = 1; n <= 7; ++n) {
        if (!label_defined(start_label(n))) continue;
        if (dunmo) nerr(nullptr, "Start%d error - MOXLET-DUNMO does not support parallel tasks", n);
        // Bit n marks task n, and bit 0 is set as soon as one of them exists: start1 and start3
        // give 1 + 2 + 8 = 11. Zero means a single-task program.
        task |= 1 | (1 << n);
    }
    revision = static_cast<char>(task);
    if (!dunmo) insert_bits(0, static_cast<uint32_t>(task), 8);

    // Gosubs count from 1, so next_gosub > 1 means there is at least one. The interrupt address
    // leads the tables and is written even when only starts or gosubs follow.
    if (next_gosub > 1 || use_interrupt > 0 || task != 0) emit_address(label_address("interrupt"));

    if (task == 0 && use_start[0] > 0)
        nerr(node_at_last(lab_fix_start[0], next_fix_start[0]),
             "Task commands (suspend/resume/restart) cannot be used in single task mode!");

    if (task != 0) {
        if (label_defined("start0") && label_address("start0") != static_cast<uint32_t>(tgt->code_start))
            nerr(node_at(0, 0), "Start0 label must be at start of program!");
        for (int n = 1; n <= 3; ++n) emit_bits_gosub(address_bits(label_address(start_label(n)), W), W);
        if (tgt->is(moxletcallo)) {
            for (int n = 4; n <= 7; ++n)
                if (label_defined(start_label(n)))
                    nerr(node_at(0, 0), "Start%d error - only tasks 0-3 are supported!", n);
        } else if (!tgt->is(moxletjasko) || (task & 0xF0)) {
            // JASKO gets these four entries only if a task from 4 to 7 exists: start5 gives 33,
            // and 33 & 0xF0 is not zero.
            for (int n = 4; n <= 7; ++n) emit_bits_gosub(address_bits(label_address(start_label(n)), W), W);
        }
        if (use_setfreq != 9999) nerr(node_at(use_setfreq, 5), "setfreq not allowed in multi task program");
        if (use_disabletime != 9999)
            nerr(node_at(use_disabletime, 5), "disabletime not allowed in multi task program");
        const bool frosk_mirro = tgt->is(moxletfrosk) || tgt->is(moxletmirro);
        // next_gosub is one past the last number used, so 249 still means 248 gosubs.
        if (frosk_mirro && next_gosub > 249)
            nerr(nullptr, "Only 248 gosub commands allowed in multi task program");
        if (!frosk_mirro && next_gosub > 253)
            nerr(nullptr, "Only 252 gosub commands allowed in multi task program");
    }
    if (use_servocmd != 9999 && use_disabletime != 9999)
        nerr(node_at(use_disabletime, 5), "disabletime and servo not allowed together in program");

    for (int g = 1; g < next_gosub && g < GOSUBS_SIZE; ++g)
        emit_bits_gosub(address_bits(Gosubs[g], W), W);

    resolve_fixups();
    check_open_blocks();

    if (table_used > 0)
        for (int i = 0; i < 256; ++i) MEM[2560 + 2 * i] = MEMT[i];
    if (table_used >= 256)
        for (int i = 256; i < 512; ++i) MEM[3072 + 2 * (i - 256)] = MEMT[i];

    if (memory_full_flag > 0) {
        // With the cursor in byte 2060 and a flag of 2048, the program is 12 bytes over.
        long over = next / 8 - memory_full_flag;
        nerr(nullptr, "Memory full - %ld bytes over.Reduce program length by %ld bytes.", over, over);
    }

    close_simulation_text();

    if (dunmo) {
        // MEM2 is reversed by way of MEM, so MEM2[255] comes first and both arrays end up alike.
        for (int i = 0; i < 256; ++i) MEM[i] = MEM2[255 - i];
        for (int i = 0; i < 256; ++i) MEM2[i] = MEM[i];
    } else {
        // Only the odd bytes change: their upper six bits move down, so 0xFC becomes 0x3F. Table
        // bytes, at even addresses, stay as they are.
        for (int i = 1; i < 4096; i += 2) MEM[i] = static_cast<uint8_t>((MEM[i] >> 2) & 0x3F);
    }
    write_side_files();
}
