// The address of a memory access list (read, write, peek, poke and their
// kin): each further item accesses the next address. A constant address
// counts up (back to 0 past the statement's wrap limit); a variable is
// stepped by v = v + 1 between the commands and set back once after the
// last. Shared by the families' memory statements.
#pragma once

#include <cstdint>

#include "core/code.h"
#include "core/operand.h"

enum { ADDR_NO_WRAP = -1 };

// The statement's address operand (a variable must be defined); records
// its line for the later commands.
void addr_list_begin(NODEP addr);
bool addr_list_const();
uint32_t addr_list_value(); // constant address, or the variable's code
long addr_list_line();
// The current address as an operand, and as simulation text.
operand addr_list_operand();
void addr_list_text();
// Moves to the next address.
void addr_list_step(int wrap);
// Sets a stepped variable back (v = v - steps), once.
void addr_list_restore();
