// Control flow shared by the families: jumps, subroutines, FOR/NEXT, EXIT,
// the conditions of IF, ELSEIF, CASE, DO and LOOP, and the block levels.
// Command codes come from the family (family.codes), widths from `tgt`.
//
// A condition is a chain of comparisons, each cv(value) var(variable)
// join:2 code:3, join 0 last, 2 AND, 3 OR; code bits 1 less, 2 greater,
// 4 equal, so 7 - code negates. An IF-coded command (code 24) jumps to the
// address behind its chain when the chain holds.
#pragma once

#include "core/code.h"

// ---------------------------------------------------------------- grammar state
// Shared with the wrap-up through tokpak.h: loop_stack/loop_idx,
// endif_array/endif_idx, if_idx, exit_array/exit_idx, do_idx, Gosubs.

enum { EXIT_FOR = 1, EXIT_DO = 2 };            // exit_s::kind
enum { FOR_RECORD = 5, FOR_LIMIT = 16 };      // loop_stack entries per FOR, open FORs
enum { BLOCK_LIMIT = 20, DO_LIMIT = 20 };     // block and DO levels, used from 1
enum { EXIT_PENDING = 19, BLOCK_PENDING = 499, ONGOSUB_LABELS = 254 };

extern int ongosub[ONGOSUB_LABELS + 1];
extern int ongosub_idx;
extern long saveline;
extern int topfor_idx, for_idx;
extern int for_stack[100];
extern long if_stack[100];
extern int endif_unique;
extern int endif_u[21];
extern long do_stack[21], do_stack_end[21];
extern int do_unique;
extern int do_u[21];
extern int andor_flag, do_shift, case_list_flag, current_val;

// ---------------------------------------------------------------- jumps and subroutines

void flow_goto(NODEP kw, NODEP lab);
void flow_gosub(NODEP kw, NODEP lab);
void flow_return(NODEP kw);
void flow_end(NODEP kw);
void flow_stop(NODEP kw);
void flow_reset(NODEP kw);

// branch and on ... goto: the head, then per label, then the closing bit.
void branch_begin(NODEP kw, NODEP index);
void branch_label(NODEP lab);
void branch_more(NODEP comma);
void branch_end();

// on ... gosub: a goto over one gosub stub per label, then a branch to them.
void ongosub_begin(NODEP on, NODEP index, NODEP gosub);
void ongosub_label(NODEP lab);
void ongosub_end();

// ---------------------------------------------------------------- FOR, NEXT, EXIT

// step_kw, minus and step are null in the plain form; minus marks "step -".
void for_begin(NODEP kw, NODEP var, NODEP eq, NODEP start, NODEP to, NODEP limit,
               NODEP step_kw, NODEP minus, NODEP step);
// var is null in the plain form.
void next_end(NODEP kw, NODEP var);
void exit_loop(NODEP kw);

// ---------------------------------------------------------------- conditions

// The comparison operator node carries its code in n_val.
NODEP log_code(NODEP op, int code);
// "on" and "off" as the constants 1 and 0.
NODEP on_off(NODEP np, int value);
// Writes one comparison; returns the operator node with the code.
NODEP log_compare(NODEP var, NODEP op, NODEP value);

void if_begin(NODEP kw);
// The head of IF with the family's own simulation word and code (the port
// forms); a family writes any selector after it.
void if_head(NODEP kw, const char *word, int code);
void if_join(NODEP cmp, NODEP andor, int join);
void if_then_goto(NODEP cmp, NODEP then, NODEP go, NODEP lab);
void if_then_exit(NODEP cmp, NODEP then, NODEP ex);
void if_then_gosub(NODEP cmp, NODEP then, NODEP gosub, NODEP lab);
void if_then_block(NODEP cmp, NODEP then);

// ELSEIF ("else if" when else_if): the level checks and the jumps.
void elseif_begin(NODEP kw, bool else_if);
void elseif_head(NODEP kw, bool else_if, const char *word, int code);
// The level checks alone, for a grammar that reads past the keyword before
// it writes the head.
void elseif_check(bool else_if);
void elseif_join(NODEP cmp, NODEP andor, int join);
void elseif_then(NODEP cmp, NODEP then);
void else_block(NODEP kw);
void endif_block(NODEP kw, bool end_if);

// ---------------------------------------------------------------- SELECT, CASE

void select_begin(NODEP kw, NODEP casekw, NODEP var);
void case_begin(NODEP kw);
void case_op(NODEP op, NODEP value);
void case_list_begin();
void case_item(NODEP value, bool first);
void case_range(NODEP a, NODEP to, NODEP b);
void case_list_end();
void endselect_block(NODEP kw, bool end_select);

// ---------------------------------------------------------------- DO, LOOP

void do_begin(NODEP kw);
void do_code();
void do_plain();
void do_cond_end();
void loop_begin(NODEP kw);
void loop_plain();
void loop_cond_end();
void loop_finish();
// The comparison chains of DO and LOOP; negate writes the negated codes.
void chain_first(NODEP word, NODEP cmp, bool is_while, bool negate);
void chain_join(NODEP op, bool is_or, int join);
void chain_term(NODEP cmp, bool negate);

// ---------------------------------------------------------------- holes and positions

// A forward address: ADR_LEN bits left open at the cursor, returned as the
// hole's position; adr_fill writes the cursor's position into it.
long adr_hole();
void adr_fill(long at);

// The stream position n bits after (n > 0) or before (n < 0) `at`, stepping
// over the byte that code never uses (tgt->skip_bit).
long bit_move(long at, int n);
