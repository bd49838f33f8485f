// What the classic family gives the shared statement engines.
#pragma once

#include "classic/classic.h"

extern const stmt_codes classic_codes;
void classic_end_fields(NODEP kw);
void classic_reset_fields(NODEP kw);
void classic_no_note(NODEP kw);
void classic_store_begin(NODEP dest, store_kind kind);
void classic_store_end();
void classic_pointer_check(NODEP var, pointer_use use);
void classic_swap_guard(long line, bool on);
