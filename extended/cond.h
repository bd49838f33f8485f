// The extended family's own parts of conditions: the port forms of IF and
// ELSEIF (first generation) and the bit tests. The rest is the shared
// engine (core/flow.h).
#pragma once

#include "core/code.h"

// A condition's comparisons begin here, after its IF-coded command.
void cond_start();
// One comparison (log_compare), counted so that a bit test knows whether
// it comes first.
NODEP cond_compare(NODEP var, NODEP op, NODEP value);

// IF PORTA / IF PORTC, and the ELSEIF and ELSE IF forms.
void if_port(NODEP kw, NODEP port, bool portc);
void elseif_port(NODEP kw, bool else_if, NODEP port, bool portc);

// var BIT n SET / CLEAR: returns the operator node holding the comparison
// code (4 set, 3 clear) for the statement's join, code and address.
NODEP bit_test(NODEP var, NODEP bit, NODEP n, NODEP word, bool set);
