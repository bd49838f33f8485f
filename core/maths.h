// Assignments and maths of every family: the actions the grammars'
// assignment rules call. Destinations pass through family.store_begin.
#pragma once

#include "core/code.h"

// Plain and negated assignment; let may be null.
void assign_plain(NODEP let, NODEP dest, NODEP eq, NODEP value);
void assign_negated(NODEP let, NODEP dest, NODEP eq, NODEP minus, NODEP value);

// Maths lists: the first part of the statement, then op_list elements,
// then the end of the list.
enum maths_form { MATHS_PLAIN, MATHS_NEGATED, MATHS_NAND, MATHS_NOR };
void maths_begin(maths_form form, NODEP let, NODEP dest, NODEP eq, NODEP a, NODEP op, NODEP b);
void maths_not(NODEP let, NODEP dest, NODEP eq, NODEP notp, NODEP a);
void maths_element(NODEP op, NODEP x);
void maths_end();

// Bracketed maths of "lett".
void bracket_begin(NODEP lett, NODEP dest, NODEP eq);
void bracket_open(NODEP paren);
void bracket_close(NODEP paren);
void bracket_operator(NODEP op);
void bracket_operand(NODEP x);
void bracket_end();

void inc_dec(NODEP kw, NODEP var, bool inc);
void swap_vars(NODEP kw, NODEP a, NODEP comma, NODEP b);
void random_var(NODEP kw, NODEP var);
// bcdtoascii / bintoascii; vars holds the source then 2..5 digit variables.
void digits(NODEP kw, bool bcd, NODEP *vars, int count);

// lookup (4:1) and lookdown (4:2).
void look_begin(NODEP kw, NODEP value, bool down);
void look_item(NODEP item, bool first);
void look_close();
void look_end(NODEP var);
