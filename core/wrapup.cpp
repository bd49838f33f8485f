// Compile wrap-up: end command, header, required labels, the tables behind
// the code, fix-ups, open blocks, overflow, and the side files.
#include <cerrno>
#include <cstdio>

#include "core/code.h"
#include "core/family.h"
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

// The end pointer must fit its field; a program that reaches the end of
// memory exactly is as full as one that runs over.
void write_end_pointer(long at, int width)
{
    if (next >= (1L << width) && memory_full_flag == 0) memory_full_flag = tgt->mem_limit;
    insert_bits(at, address_bits(next, width), width);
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
        insert_address(f.s_loc, addr);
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

void wrap_up()
{
    family.wrap_up();
}
