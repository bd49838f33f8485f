// The extended family's own assignment forms: unary maths, the bit
// commands and the port C registers. The other assignments and maths are
// the shared engines (core/maths.h).
#pragma once

#include "core/code.h"

// dest = op x, followed by an op_list and maths_end; let may be null.
void unary_begin(NODEP let, NODEP dest, NODEP eq, NODEP op, NODEP x);

enum bit_cmd { BIT_SET, BIT_TOGGLE, BIT_CLEAR };
// setbit, togglebit, clearbit v, b.
void bit_command(NODEP kw, NODEP v, NODEP b, bit_cmd cmd);

enum port_c_reg { PORT_C_PORTC, PORT_C_DIRSC, PORT_C_TRISC };
// portc, dirsc, trisc = value (first generation); let may be null.
void port_c_assign(NODEP let, NODEP reg, NODEP eq, NODEP value, port_c_reg which);
