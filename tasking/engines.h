// What the tasking family gives the shared statement engines: its command
// codes, its end and reset fields, its notes on destinations and lists,
// its pointer variables and the task lock around swap.
#pragma once

#include "core/code.h"
#include "core/family.h"

extern const stmt_codes tasking_codes;
void tasking_end_fields(NODEP kw);
void tasking_reset_fields(NODEP kw);
void tasking_store_begin(NODEP dest, store_kind kind);
void tasking_store_end();
void tasking_pointer_check(NODEP var, pointer_use use);
void tasking_swap_guard(long line, bool on);
