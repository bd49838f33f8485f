// Memory access statements of the classic family: read and write (data
// memory), peek and poke (variables), readmem and writemem. One command
// per item at consecutive addresses (the core's access engine). read,
// write, readmem and writemem begin with an end field that holds the
// position after their value field; on the chips with readmem a kind bit
// follows it (0 read and write, 1 readmem and writemem).
#include "classic/classic.h"
#include "classic/exchange.h"
#include "classic/io.h"

#include "core/access.h"
#include "core/addrlist.h"
#include "core/tokpak.h"

enum { W_FIRST = 50, W_LAST = 62, BYTE_OF_W = 16 };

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

// Command code, end field and kind bit (on the chips with readmem; -1:
// none) of the statements this family has, by access_kind.
struct form_s {
    int code;
    bool end_field;
    int kind_bit;
};
static const form_s forms[AK_COUNT] = {
    /* AK_READ */       {11, true, 0},
    /* AK_PEEK */       {2, false, -1},
    /* AK_SECRETPEEK */ {-1, false, -1},
    /* AK_PEEKSFR */    {-1, false, -1},
    /* AK_READTABLE */  {-1, false, -1},
    /* AK_GET */        {-1, false, -1},
    /* AK_WRITE */      {12, true, 0},
    /* AK_POKE */       {3, false, -1},
    /* AK_SECRETPOKE */ {-1, false, -1},
    /* AK_POKESFR */    {-1, false, -1},
    /* AK_PUT */        {-1, false, -1},
    /* AK_READMEM */    {11, true, 1},
    /* AK_WRITEMEM */   {12, true, 1},
};

// Every address wraps after byte 255.
static int wrap_limit(access_kind, access_step)
{
    return 255;
}

// No register list in this family.
static bool sfr_refused(uint32_t)
{
    return false;
}

static void access(access_kind kind, long line, const operand &addr, const operand &dv)
{
    const form_s &f = forms[static_cast<size_t>(kind)];
    if (f.code < 0) return; // no such statement in this family
    emit_code(line, f.code);
    const long end = f.end_field ? adr_hole() : -1;
    emit_cv(addr);
    if (kind_rows[kind].reads) emit_var_of(dv);
    else emit_cv(dv);
    if (end >= 0) adr_fill(end);
    if (tgt->sw.use_rwmem && f.kind_bit >= 0) emit_bit(f.kind_bit);
}

// A word item's variable must be a word, and not the address variable nor
// either of its bytes.
static uint32_t word_low(NODEP w)
{
    const uint32_t code = w->n_val.l;
    if (code < W_FIRST || code > W_LAST || code % 2 != 0) yyerror("'word' must be used with a word variable!");
    const uint32_t low = code - BYTE_OF_W;
    if (!addr_list_const()) {
        const uint32_t a = addr_list_value();
        if (a == code || a == low || a == low + 1) yyerror("Address and word variable are the same!");
    }
    return low;
}

static const access_rules_s classic_rules = {kind_rows, wrap_limit, sfr_refused, access, nullptr, word_low};

void classic_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    switch (kind) {
    case AK_PEEK: if (!word) need(tgt->sw.use_peekpoke, "Peek"); break;
    case AK_POKE: if (!word) need(tgt->sw.use_peekpoke, "Poke"); break;
    case AK_READMEM: need(tgt->sw.use_rwmem, "Readmem"); break;
    case AK_WRITEMEM: need(tgt->sw.use_rwmem, "Writemem"); break;
    case AK_READ:
        if (tgt->io.read_note)
            classic_note("3B", "read command not supported in firmware v3.A ", addr->n_lineno, addr->n_col);
        break;
    default: break;
    }
    access_first(classic_rules, kind, kw, addr, comma, word, item);
}
