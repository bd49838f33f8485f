// Memory and table access statements of the tasking family.
//
// The access statements (read, write, peek, poke, peeksfr, pokesfr, readtable)
// compile to one command per item at consecutive addresses; a variable
// address is stepped by maths assignments between the commands and set
// back once after the last. A word item is two byte accesses, low byte
// first; a word-only register has no high byte, so the internal word
// register h_w0 carries it.
#include "tasking/memory.h"

#include <algorithm>

#include "core/addrlist.h"
#include "core/tokpak.h"
#include "tasking/forms.h"

enum { CODE_READ = 11, CODE_WRITE = 12, CODE_BRANCH = 26, CODE_SFR = 31 };
enum { SUB_READTABLE = 14, TABLECOPY_REG = 117 };
enum { OP_ADD = 3, OP_MUL = 4, OP_DIV = 7 };
enum { NO_WRAP = ADDR_NO_WRAP };

// ---------------------------------------------------------------- table memory
// (the eeprom and table statements themselves are core/data.cpp)

static bool table_chip()
{
    return !tgt->is(moxletcallo);
}

static void table_note(NODEP kw, const char *what)
{
    if (!tgt->is(moxletjasko)) return;
    firmware_text("\n#FIRM DA ");
    firmware_text(what);
    firmware_text(" (JASKO+ only) ");
    firmware_position(kw);
    ++usejaskoplus;
}

void tasking_table_check(NODEP kw)
{
    if (!table_chip()) yyerror("'table' command not supported by this chip!");
    table_note(kw, "table");
}

// ---------------------------------------------------------------- access statements

struct kind_row_s {
    const char *text;    // keyword text of the simulation line
    bool reads;          // destination variable (else a value)
    bool sfr;            // special function register address
    int wrap;            // a constant address beyond this starts again at 0
    const char *refusal; // refused by every tasking chip
};

static const kind_row_s kind_rows[] = {
    /* MK_READ */       {"\tread\t", true, false, 255, nullptr},
    /* MK_PEEK */       {"\tpeek\t", true, false, 511, nullptr},
    /* MK_SECRETPEEK */ {"\tpeek\t", true, false, NO_WRAP, nullptr},
    /* MK_PEEKSFR */    {"\tpeeksfr\t", true, true, NO_WRAP, nullptr},
    /* MK_READTABLE */  {"\treadtable\t", true, false, 511, nullptr},
    /* MK_GET */        {"\tget\t", true, false, 255, "'get' command not supported by this chip!"},
    /* MK_WRITE */      {"\twrite\t", false, false, 255, nullptr},
    /* MK_POKE */       {"\tpoke\t", false, false, 511, nullptr},
    /* MK_SECRETPOKE */ {"\tpoke\t", false, false, NO_WRAP, nullptr},
    /* MK_POKESFR */    {"\tpokesfr\t", false, true, NO_WRAP, nullptr},
    /* MK_PUT */        {"\tput\t", false, false, 255, "'put' command not supported by this chip!"},
};

// The statement being compiled.
static mem_kind kind;

static const kind_row_s &row()
{
    return kind_rows[static_cast<size_t>(kind)];
}

static int wrap_limit()
{
    if ((kind == MK_PEEK || kind == MK_POKE) && tgt->is(moxletcallo)) return 127;
    return row().wrap;
}

// Registers the chip must never be given; an SFR address is one byte.
static void check_sfr(NODEP at, uint32_t a)
{
    if (!row().sfr) return;
    if (a > 255 || (a & 31u) <= 11 || (a >= 115 && a <= 118))
        nerr(at, kind == MK_PEEKSFR ? "Illegal peeksfr address" : "Illegal pokesfr address");
}

static void operand_text(const operand &x)
{
    if (x.kind == operand::NODE) ass_convar(x.np);
    else if (x.kind == operand::REG) ass_var_value(static_cast<int>(x.value));
    else ass_number(static_cast<long>(x.value));
}

// One access command. The first gets its code from the keyword node
// (which records the statement's line); the others record current_line.
static void access(NODEP kw, const operand &addr, const operand &dv)
{
    const long line = kw ? kw->n_lineno : current_line;
    if (kw) free_node(kw);
    switch (kind) {
    case MK_PEEKSFR:
        sfr_read(line, addr, dv);
        return;
    case MK_POKESFR:
        sfr_write(line, addr, dv);
        return;
    case MK_SECRETPEEK:
        system_read(line, addr, dv);
        return;
    case MK_SECRETPOKE:
        system_write(line, addr, dv);
        return;
    case MK_READTABLE:
        emit_code(line, CODE_BRANCH);
        emit_bits(SUB_READTABLE, ANY_LEN());
        emit_cv(addr);
        emit_bit(1);
        emit_var_of(dv);
        return;
    case MK_READ:
    case MK_PEEK:
        emit_code(line, CODE_READ);
        emit_cv(addr);
        emit_var_of(dv);
        if (kind == MK_PEEK) emit_bit(1);
        emit_bit(0);
        return;
    case MK_WRITE:
    case MK_POKE:
        emit_code(line, CODE_WRITE);
        emit_cv(addr);
        emit_cv(dv);
        if (kind == MK_POKE) emit_bit(1);
        emit_bit(0);
        return;
    case MK_GET:
    case MK_PUT:
        return; // refused before anything is written
    }
}

// The first access writes its line at the keyword with the address node;
// every later one at current_line with the current address.
static void access_with_text(NODEP kw, NODEP addr, const operand &dv)
{
    if (kw) {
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
    access(kw, kw ? operand::n(addr) : addr_list_operand(), dv);
}

// Moves to the next address; `at` is the item that needs it.
static void step(NODEP at)
{
    addr_list_step(wrap_limit());
    if (addr_list_const()) check_sfr(at, addr_list_value());
}

// A word item: low byte b, then high byte b + 1, or h_w0 for a word-only
// register (whose b + 1 would be the next word variable).
static void word_item(NODEP kw, NODEP addr, NODEP w)
{
    check_clash(w, addr_list_const() ? 0 : static_cast<int>(addr_list_value()));
    const uint32_t b = static_cast<uint32_t>(clash_value);
    const uint32_t wcode = w->n_val.l;
    const bool word_only = (b + 1) % 2 == 0 && b + 1 >= 50 && b + 1 <= 64;
    const uint32_t high = word_only ? H_W0 : b + 1;
    const bool reads = row().reads;

    if (!kw) step(w);
    access_with_text(kw, addr, operand::reg(b));
    if (word_only && !reads) { // h_w0 = w / 256
        chain_begin(current_line, operand::reg(H_W0), operand::reg(wcode));
        chain_step(OP_DIV, operand::k(256));
        chain_end();
    }
    step(w);
    access_with_text(nullptr, nullptr, operand::reg(high));
    if (word_only && reads) { // w = h_w0 * 256 + w
        chain_begin(current_line, operand::reg(wcode), operand::reg(H_W0));
        chain_step(OP_MUL, operand::k(256));
        chain_step(OP_ADD, operand::reg(wcode));
        chain_end();
    }
    free_node(w);
}

void mem_first(mem_kind k, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    free_node(comma);
    kind = k;
    if (row().refusal) yyerror(row().refusal);
    if (kind == MK_READTABLE) {
        if (!table_chip()) yyerror("'readtable' command not supported by this chip!");
        table_note(kw, "readtable");
    }
    addr_list_begin(addr);
    if (addr_list_const()) check_sfr(addr, addr_list_value());
    if (word) {
        free_node(word);
        word_item(kw, addr, item);
    } else {
        access_with_text(kw, addr, operand::n(item));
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
    step(item);
    access_with_text(nullptr, nullptr, operand::n(item));
}

void mem_close()
{
    addr_list_restore();
}

// ---------------------------------------------------------------- tablecopy, readmem, writemem

void tablecopy(NODEP kw, NODEP a, NODEP comma, NODEP b)
{
    free_node(comma);
    if (!table_chip()) yyerror("'tablecopy' command not supported by this chip!");
    table_note(kw, "tablecopy");
    ass_line(kw);
    ass_text("\ttablecopy\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    emit_cmd(kw, CODE_SFR);
    emit_bit(1);
    emit_word(TABLECOPY_REG);
    emit_convar(a);
    emit_convar(b);
}

void readmem_refused(bool write)
{
    yyerror(write ? "'Writemem' command not supported by this chip!" : "'Readmem' command not supported by this chip!");
}
