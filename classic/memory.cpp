// Memory access statements of the classic family: read and write (data
// memory), peek and poke (variables), readmem and writemem. One command
// per item at consecutive addresses (the core's address list). read,
// write, readmem and writemem begin with an end field that holds the
// position after their value field; on the chips with readmem a kind bit
// follows it (0 read and write, 1 readmem and writemem).
#include "classic/classic.h"
#include "classic/exchange.h"
#include "classic/io.h"

#include "core/addrlist.h"
#include "core/tokpak.h"

enum { WRAP = 255 };
enum { W_FIRST = 50, W_LAST = 62, BYTE_OF_W = 16 };

struct kind_row_s {
    const char *text; // keyword text of the simulation line
    bool reads;       // destination variable (else a value)
    int code;
    bool end_field;
    int kind_bit;     // on the chips with readmem
};
static const kind_row_s kind_rows[] = {
    /* MK_READ */     {"\tread\t", true, 11, true, 0},
    /* MK_WRITE */    {"\twrite\t", false, 12, true, 0},
    /* MK_PEEK */     {"\tpeek\t", true, 2, false, -1},
    /* MK_POKE */     {"\tpoke\t", false, 3, false, -1},
    /* MK_READMEM */  {"\treadmem\t", true, 11, true, 1},
    /* MK_WRITEMEM */ {"\twritemem\t", false, 12, true, 1},
};

static mem_kind kind;

static const kind_row_s &row()
{
    return kind_rows[static_cast<size_t>(kind)];
}

static void operand_text(const operand &x)
{
    if (x.kind == operand::NODE) ass_convar(x.np);
    else if (x.kind == operand::REG) ass_var_value(static_cast<int>(x.value));
    else ass_number(static_cast<long>(x.value));
}

// One access command: the first at the keyword with the address node, the
// later ones at the address's line with the current address.
static void access(NODEP kw, NODEP addr, const operand &dv)
{
    const bool first = kw != nullptr;
    if (first) {
        ass_line(kw);
        ass_text(row().text);
        ass_convar(addr);
    } else {
        emit("\n%d", current_line);
        ass_text(row().text);
        addr_list_text();
    }
    ass_text("\t");
    operand_text(dv);

    const long line = first ? kw->n_lineno : addr_list_line();
    if (first) free_node(kw);
    emit_code(line, row().code);
    const long end = row().end_field ? adr_hole() : -1;
    emit_cv(first ? operand::n(addr) : addr_list_operand());
    if (row().reads) emit_var_of(dv);
    else emit_cv(dv);
    if (end >= 0) adr_fill(end);
    if (tgt->sw.use_rwmem && row().kind_bit >= 0) emit_bit(row().kind_bit);
}

// A word item: low byte, then high byte at the next address.
static void word_item(NODEP kw, NODEP addr, NODEP w)
{
    const uint32_t code = w->n_val.l;
    if (code < W_FIRST || code > W_LAST || code % 2 != 0) yyerror("'word' must be used with a word variable!");
    const uint32_t low = code - BYTE_OF_W;
    if (!addr_list_const()) {
        const uint32_t a = addr_list_value();
        if (a == code || a == low || a == low + 1) yyerror("Address and word variable are the same!");
    }
    free_node(w);
    if (!kw) addr_list_step(WRAP);
    access(kw, addr, operand::reg(low));
    addr_list_step(WRAP);
    access(nullptr, nullptr, operand::reg(low + 1));
}

void mem_first(mem_kind k, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    free_node(comma);
    kind = k;
    switch (kind) {
    case MK_PEEK: if (!word) need(tgt->sw.use_peekpoke, "Peek"); break;
    case MK_POKE: if (!word) need(tgt->sw.use_peekpoke, "Poke"); break;
    case MK_READMEM: need(tgt->sw.use_rwmem, "Readmem"); break;
    case MK_WRITEMEM: need(tgt->sw.use_rwmem, "Writemem"); break;
    case MK_READ:
        if (tgt->io.read_note)
            classic_note("3B", "read command not supported in firmware v3.A ", addr->n_lineno, addr->n_col);
        break;
    case MK_WRITE: break;
    }
    addr_list_begin(addr);
    if (word) {
        free_node(word);
        word_item(kw, addr, item);
    } else {
        access(kw, addr, operand::n(item));
    }
}

void mem_item(NODEP comma, NODEP word, NODEP item)
{
    free_node(comma);
    if (word) {
        free_node(word);
        word_item(nullptr, nullptr, item);
        return;
    }
    addr_list_step(WRAP);
    access(nullptr, nullptr, operand::n(item));
}

void mem_close()
{
    addr_list_restore();
}
