// Memory access statements of the extended family: their command forms,
// wrap and register limits, and the notes and refusals of each chip.
#include "extended/memory.h"

#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"
#include "targets/targets.h"

enum { CODE_READ = 11, CODE_WRITE = 12, CODE_PEEK = 46, CODE_POKE = 47 };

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

// get and put reach the top of the chip's scratchpad; everything else,
// and every further word item, wraps after byte 255.
static int wrap_limit(access_kind kind, access_step step)
{
    if (step != STEP_WORD_NEXT && (kind == AK_GET || kind == AK_PUT)) return tgt->TOP_SCRATCH;
    return 255;
}

// Registers above 216 and the three at 166 to 168 belong to the firmware.
static bool sfr_refused(uint32_t a)
{
    return a > 216 || (a >= 166 && a <= 168);
}

static void access(access_kind kind, long line, const operand &addr, const operand &dv)
{
    switch (kind) {
    case AK_READ:
    case AK_READTABLE:
    case AK_PEEK:
    case AK_GET:
        emit_code(line, kind == AK_READ || kind == AK_READTABLE ? CODE_READ : CODE_PEEK);
        emit_cv(addr);
        emit_var_of(dv);
        emit_bit(kind == AK_READTABLE || kind == AK_GET);
        return;
    case AK_WRITE:
        emit_code(line, CODE_WRITE);
        emit_cv(addr);
        emit_cv(dv);
        return;
    case AK_POKE:
    case AK_PUT:
        emit_code(line, CODE_POKE);
        emit_cv(addr);
        emit_cv(dv);
        emit_bit(kind == AK_PUT);
        return;
    default:
        return; // register lists are the core's; no hidden peek and poke, readmem or writemem here
    }
}

// The first generation's firmware stops on a write to byte 127 (and 255).
static void check_poke(access_kind kind)
{
    if (kind != AK_POKE || second_generation() || !access_addr_const()) return;
    if (access_addr() == 127 || access_addr() == 255) yyerror("Poke to $7F (127) is not permitted!");
}

static void salvi_high_address(access_kind kind, NODEP kw)
{
    if (!tgt->is(moxletsalvi) || !access_addr_const() || access_addr() <= 255) return;
    if (kind == AK_PEEK) {
        note_at("\n#FIRM B1 Peek address values > 255 not supported by this firmware version, use x=@ptr ", kw);
        note_at("\n#BUG BA Peek address values > 255 not supported by this firmware version, use x=@ptr ", kw);
    } else if (kind == AK_POKE) {
        note_at("\n#FIRM B1 Poke address values > 255 not supported by this firmware version, use @ptr=x ", kw);
        note_at("\n#BUG BA Poke address values > 255 not supported by this firmware version, use @ptr=x ", kw);
    }
}

static void byte_item(access_kind kind, access_point point, NODEP at, NODEP item)
{
    switch (point) {
    case MP_FIRST_BEFORE_TEXT:
        salvi_high_address(kind, at);
        if (kind == AK_PEEK) pointer_dest_note(item);
        check_poke(kind);
        return;
    case MP_FIRST_AFTER_TEXT:
        if (kind == AK_READ || kind == AK_READTABLE) pointer_dest_note(item);
        return;
    case MP_NEXT_BEFORE_STEP:
        if (kind_rows[kind].reads) pointer_dest_note(item);
        return;
    case MP_NEXT_AFTER_STEP:
        check_poke(kind);
        return;
    }
}

static const access_rules_s extended_rules = {kind_rows, wrap_limit, sfr_refused, access, byte_item, nullptr};

void ext_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    if (kind == AK_PEEKSFR) accept_stmt(word ? "peeksfr word" : "peeksfr");
    if (kind == AK_POKESFR) accept_stmt(word ? "pokesfr word" : "pokesfr");
    access_first(extended_rules, kind, kw, addr, comma, word, item);
}

void ext_mem_refused(const char *stmt)
{
    accept_stmt(stmt);
    yyerror("internal error: a refused statement was accepted!");
}
