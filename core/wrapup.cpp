// Compile wrap-up: end command, header, required labels, the tables behind
// the code, fix-ups, open blocks, overflow, and the side files.
#include <cerrno>
#include <cstdio>

#include "core/code.h"
#include "core/tokpak.h"
#include "core/wrapup.h"

// A made-up position for a report.
NODEP node_at(long line, int column)
{
    NODEP np = new_node(0);
    np->n_lineno = static_cast<int32_t>(line);
    np->n_col = static_cast<uint8_t>(column);
    return np;
}

// The position of the last entry of a fix-up table.
NODEP node_at_last(const LFIXUP *table, int count)
{
    if (count <= 0) return node_at(0, 0);
    return node_at(table[count - 1].s_lineno, table[count - 1].s_col);
}

static const char *start_label(int n)
{
    static const char *const names[8] = {"start0", "start1", "start2", "start3",
                                         "start4", "start5", "start6", "start7"};
    return names[n];
}

// The end pointer must fit its field; a program that reaches the end of
// memory exactly is as full as one that runs over.
void write_end_pointer(long at, int width)
{
    if (next >= (1L << width) && memory_full_flag == 0) memory_full_flag = tgt->mem_limit;
    insert_bits(at, static_cast<uint32_t>(next), width);
}

void check_interrupt_label()
{
    if (use_interrupt && !label_defined("interrupt"))
        nerr(node_at_last(lab_fix_int, next_fix_int),
             "Label not found - 'interrupt:' (required for setint)");
}

void resolve_fixups()
{
    for (int i = 0; i < next_fix; ++i) {
        const LFIXUP &f = lab_fix[i];
        uint32_t addr = label_address(f.s_name);
        if (addr == 0) nerr(node_at(f.s_lineno, f.s_col), "Label not defined - %s\n", f.s_name);
        insert_bits(f.s_loc, addr, ADR_LEN());
    }
}

void check_open_blocks()
{
    if (loop_idx > 0) {
        NODEP np = loop_stack[3];
        nerr(np ? np : node_at(line_num, col), "For without Next");
    }
    if (endif_idx > 0) {
        const ENDIF_A &e = endif_array[endif_idx];
        nerr(node_at(e.n_lineno, e.n_col), e.select ? "Select without EndSelect" : "If without Endif");
    }
    if (do_idx > 0) {
        const EXIT_A &e = exit_array[exit_idx];
        nerr(node_at(e.n_lineno, e.n_col), "Do without Loop");
    }
}

[[noreturn]] static void cannot_write(const char *what)
{
    errno = 0;
    err("Can't write to %s !", what);
    die(1);
}

static void write_image(FILE *&f, const uint8_t *bytes, int count, const char *what)
{
    if (!f) cannot_write(what);
    bool ok = fwrite(bytes, 1, static_cast<size_t>(count), f) == static_cast<size_t>(count);
    ok = fclose(f) == 0 && ok;
    f = nullptr;
    if (!ok) cannot_write(what);
}

void close_simulation_text()
{
    ass_wrapup();
    if (use_ofp_file && ofp) {
        bool ok = fclose(ofp) == 0;
        ofp = nullptr;
        if (!ok) cannot_write("simulation file");
    }
}

void write_side_files()
{
    if (use_obj_file) {
        write_image(obj, MEM, tgt->obj_bytes, "object file");
        if (tgt->eee_bytes > 0) write_image(eee, MEM2, tgt->eee_bytes, "eeprom file");
    }
    if (use_lst_file) {
        if (!lst) cannot_write("list file");
        for (int i = 0; i < tgt->line_size && i < LINE_SIZE; ++i)
            if (LINE[i]) emit_lst("%05d %05d\n", i, LINE[i] - 1 + shift_line_numbers);
        bool ok = fclose(lst) == 0;
        lst = nullptr;
        if (!ok) cannot_write("list file");
    }
}

static void wrap_up_tasking()
{
    const bool dunmo = tgt->is(moxletdunmo);
    const int W = ADR_LEN();

    if (!disable_auto_end) {
        emit_bits(77 & 0x1F, 5);
        emit_bits(7, 3);
    }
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
        task |= 1 | (1 << n);
    }
    revision = static_cast<char>(task);
    if (!dunmo) insert_bits(0, static_cast<uint32_t>(task), 8);

    if (next_gosub > 1 || use_interrupt > 0 || task != 0) emit_bits(label_address("interrupt"), W);

    if (task == 0 && use_start[0] > 0)
        nerr(node_at_last(lab_fix_start[0], next_fix_start[0]),
             "Task commands (suspend/resume/restart) cannot be used in single task mode!");

    if (task != 0) {
        if (label_defined("start0") && label_address("start0") != static_cast<uint32_t>(tgt->code_start))
            nerr(node_at(0, 0), "Start0 label must be at start of program!");
        for (int n = 1; n <= 3; ++n) emit_bits_gosub(label_address(start_label(n)), W);
        if (tgt->is(moxletcallo)) {
            for (int n = 4; n <= 7; ++n)
                if (label_defined(start_label(n)))
                    nerr(node_at(0, 0), "Start%d error - only tasks 0-3 are supported!", n);
        } else if (!tgt->is(moxletjasko) || (task & 0xF0)) {
            for (int n = 4; n <= 7; ++n) emit_bits_gosub(label_address(start_label(n)), W);
        }
        if (use_setfreq != 9999) nerr(node_at(use_setfreq, 5), "setfreq not allowed in multi task program");
        if (use_disabletime != 9999)
            nerr(node_at(use_disabletime, 5), "disabletime not allowed in multi task program");
        const bool frosk_mirro = tgt->is(moxletfrosk) || tgt->is(moxletmirro);
        if (frosk_mirro && next_gosub > 249)
            nerr(nullptr, "Only 248 gosub commands allowed in multi task program");
        if (!frosk_mirro && next_gosub > 253)
            nerr(nullptr, "Only 252 gosub commands allowed in multi task program");
    }
    if (use_servocmd != 9999 && use_disabletime != 9999)
        nerr(node_at(use_disabletime, 5), "disabletime and servo not allowed together in program");

    for (int g = 1; g < next_gosub && g < GOSUBS_SIZE; ++g)
        emit_bits_gosub(static_cast<uint32_t>(Gosubs[g]), W);

    resolve_fixups();
    check_open_blocks();

    if (table_used > 0)
        for (int i = 0; i < 256; ++i) MEM[2560 + 2 * i] = MEMT[i];
    if (table_used >= 256)
        for (int i = 256; i < 512; ++i) MEM[3072 + 2 * (i - 256)] = MEMT[i];

    if (memory_full_flag > 0) {
        long over = next / 8 - memory_full_flag;
        nerr(nullptr, "Memory full - %ld bytes over.Reduce program length by %ld bytes.", over, over);
    }

    close_simulation_text();

    if (dunmo) {
        for (int i = 0; i < 256; ++i) MEM[i] = MEM2[255 - i];
        for (int i = 0; i < 256; ++i) MEM2[i] = MEM[i];
    } else {
        for (int i = 1; i < 4096; i += 2) MEM[i] = static_cast<uint8_t>((MEM[i] >> 2) & 0x3F);
    }
    write_side_files();
}

void wrap_up()
{
    switch (tgt->family) {
    case family_t::tasking: wrap_up_tasking(); break;
    case family_t::extended: wrap_up_extended(); break;
    case family_t::classic: wrap_up_classic(); break;
    }
}

// The families that are not built yet stop here rather than write a
// wrong image.
void __attribute__((weak)) wrap_up_extended()
{
    errno = 0;
    err("This family is not supported by this build!");
    die(1);
}

void __attribute__((weak)) wrap_up_classic()
{
    errno = 0;
    err("This family is not supported by this build!");
    die(1);
}
