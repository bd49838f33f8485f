// Memory and table access statements of the tasking family.
//
// The access statements (read, write, peek, poke, peeksfr, pokesfr, readtable)
// give their command forms, limits and refusals to the shared access engine
// (core/access.h).
#include "tasking/memory.h"

#include "core/addrlist.h"
#include "core/tokpak.h"
#include "tasking/forms.h"

enum { CODE_READ = 11, CODE_WRITE = 12, CODE_BRANCH = 26, CODE_SFR = 31 };
enum { SUB_READTABLE = 14, TABLECOPY_REG = 117 };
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

static const access_row kind_rows[AK_COUNT] = {
    /* AK_READ */       {"\tread\t", true, false},
    /* AK_PEEK */       {"\tpeek\t", true, false},
    /* AK_SECRETPEEK */ {"\tpeek\t", true, false},
    /* AK_PEEKSFR */    {"\tpeeksfr\t", true, true},
    /* AK_READTABLE */  {"\treadtable\t", true, false},
    /* AK_GET */        {"\tget\t", true, false},
    /* AK_WRITE */      {"\twrite\t", false, false},
    /* AK_POKE */       {"\tpoke\t", false, false},
    /* AK_SECRETPOKE */ {"\tpoke\t", false, false},
    /* AK_POKESFR */    {"\tpokesfr\t", false, true},
    /* AK_PUT */        {"\tput\t", false, false},
    /* AK_READMEM */    {"\treadmem\t", true, false},
    /* AK_WRITEMEM */   {"\twritemem\t", false, false},
};

// A constant address beyond this starts again at 0; the register lists
// have no limit.
static int wrap_limit(access_kind kind, access_step)
{
    switch (kind) {
    case AK_PEEK:
    case AK_POKE: return tgt->is(moxletcallo) ? 127 : 511;
    case AK_READTABLE: return 511;
    case AK_SECRETPEEK:
    case AK_SECRETPOKE:
    case AK_PEEKSFR:
    case AK_POKESFR: return NO_WRAP;
    default: return 255;
    }
}

// Registers the chip must never be given; an SFR address is one byte.
static bool sfr_refused(uint32_t a)
{
    return a > 255 || (a & 31u) <= 11 || (a >= 115 && a <= 118);
}

static void access(access_kind kind, long line, const operand &addr, const operand &dv)
{
    switch (kind) {
    case AK_SECRETPEEK:
        system_read(line, addr, dv);
        return;
    case AK_SECRETPOKE:
        system_write(line, addr, dv);
        return;
    case AK_READTABLE:
        emit_code(line, CODE_BRANCH);
        emit_bits(SUB_READTABLE, ANY_LEN());
        emit_cv(addr);
        emit_bit(1);
        emit_var_of(dv);
        return;
    case AK_READ:
    case AK_PEEK:
        emit_code(line, CODE_READ);
        emit_cv(addr);
        emit_var_of(dv);
        if (kind == AK_PEEK) emit_bit(1);
        emit_bit(0);
        return;
    case AK_WRITE:
    case AK_POKE:
        emit_code(line, CODE_WRITE);
        emit_cv(addr);
        emit_cv(dv);
        if (kind == AK_POKE) emit_bit(1);
        emit_bit(0);
        return;
    default:
        return; // register lists are the core's; the others are refused before anything is written
    }
}

static const access_rules_s tasking_rules = {kind_rows, wrap_limit, sfr_refused, access, nullptr, nullptr};

void tasking_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    if (kind == AK_GET) yyerror("'get' command not supported by this chip!");
    if (kind == AK_PUT) yyerror("'put' command not supported by this chip!");
    if (kind == AK_READTABLE) {
        if (!table_chip()) yyerror("'readtable' command not supported by this chip!");
        table_note(kw, "readtable");
    }
    access_first(tasking_rules, kind, kw, addr, comma, word, item);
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
