// The classic family's side of the shared statement engines: its command
// codes and its end command. Its variables have no pointer forms, and
// no destination or list takes a note or a rewrite.
#include "classic/engines.h"

#include "core/tokpak.h"

enum { CODE_END = 31 };

const stmt_codes classic_codes = {
    .assign = 10, .maths = 21, .random = 16,
    .go_to = 25, .gosub = 14, .ret = 27, .next = 23, .if_cmd = 24,
    .branch = 26, .branch_sub = 0,
    .lookup = 22, .lookup_sub = 0, .lookdown = 13, .lookdown_sub = 0,
    .sfr = -1, // no special-register access: a write would be refused by the emitter
    .pause = 15,
};

void classic_end_fields(NODEP kw)
{
    emit_cmd(kw, CODE_END);
}

// The grammar has no reset statement.
void classic_reset_fields(NODEP kw)
{
    not_built("reset");
}

void classic_no_note(NODEP kw) {}
void classic_store_begin(NODEP dest, store_kind kind) {}
void classic_store_end() {}
void classic_pointer_check(NODEP var, pointer_use use) {}
void classic_swap_guard(long line, bool on) {}
