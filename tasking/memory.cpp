// Memory and table statements of the tasking family: the table checks and
// notes, and the rules of the shared access engine (core/access.cpp).
#include "tasking/memory.h"

#include "core/tokpak.h"
#include "tasking/forms.h"

enum { CODE_READ = 11, CODE_WRITE = 12, CODE_BRANCH = 26, CODE_SFR = 31 };
enum { SUB_READTABLE = 14, TABLECOPY_REG = 117 };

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
// (the engine is core/access.cpp)

static const mem_kind_row kind_rows[MK_COUNT] = {
    /* MK_READ */       {"\tread\t", true, false},
    /* MK_PEEK */       {"\tpeek\t", true, false},
    /* MK_SECRETPEEK */ {"\tpeek\t", true, false},
    /* MK_PEEKSFR */    {"\tpeeksfr\t", true, true},
    /* MK_READTABLE */  {"\treadtable\t", true, false},
    /* MK_GET */        {"\tget\t", true, false},
    /* MK_WRITE */      {"\twrite\t", false, false},
    /* MK_POKE */       {"\tpoke\t", false, false},
    /* MK_SECRETPOKE */ {"\tpoke\t", false, false},
    /* MK_POKESFR */    {"\tpokesfr\t", false, true},
    /* MK_PUT */        {"\tput\t", false, false},
};

// A constant address beyond this starts again at 0, by kind.
static const int wrap_limits[MK_COUNT] = {255, 511, NO_WRAP, NO_WRAP, 511, 255, 255, 511, NO_WRAP, NO_WRAP, 255};

static int wrap_limit(mem_kind kind, mem_step)
{
    if ((kind == MK_PEEK || kind == MK_POKE) && tgt->is(moxletcallo)) return 127;
    return wrap_limits[static_cast<size_t>(kind)];
}

// Registers the chip must never be given; an SFR address is one byte.
static bool sfr_refused(uint32_t a)
{
    return a > 255 || (a & 31u) <= 11 || (a >= 115 && a <= 118);
}

static void access(mem_kind kind, long line, const operand &addr, const operand &dv)
{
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
    default:
        return; // get and put are refused before anything is written
    }
}

static const mem_rules_s tasking_rules = {kind_rows, wrap_limit, sfr_refused, access, nullptr};

void tasking_mem_first(mem_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    if (kind == MK_GET) yyerror("'get' command not supported by this chip!");
    if (kind == MK_PUT) yyerror("'put' command not supported by this chip!");
    if (kind == MK_READTABLE) {
        if (!table_chip()) yyerror("'readtable' command not supported by this chip!");
        table_note(kw, "readtable");
    }
    mem_first(tasking_rules, kind, kw, addr, comma, word, item);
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
