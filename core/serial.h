// The lists of the serial statements, shared by the families: output
// items (serout, sertxd and their kin) and the qualifier and variable
// parts of serin and its fixed-pin sisters.
#pragma once

#include "core/code.h"

// Output items: cv(x) and a flag bit (1 for "#x"), 1:1 between items; a
// string item stands for its characters. The list ends with 1:0.
void ser_list_open();
// `hash` is the "#" node of a "#x" item, or null.
void ser_list_item(NODEP hash, NODEP item);
void ser_list_close(NODEP paren);

// serin parts, after the statement's fixed fields. With qualifiers: 1:1,
// cv(q) each (the characters of a string count one each), the first
// followed by an address field holding its own end, then 1:0. Variables:
// 1:0 or 1:1 ("#v") and var(v), 1:1 before each but the first (before the
// first too after qualifiers), then 1:0.
void serin_parts_open(bool qualifiers);
void serin_qualifier_item(NODEP q, bool first);
void serin_qualifiers_close(NODEP paren);
void serin_var_item(NODEP hash, NODEP var);
void serin_vars_close();
