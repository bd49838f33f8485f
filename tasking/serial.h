// Serial and debug statements of the tasking family: the actions the
// grammar's serial rules call.
#pragma once

#include "core/code.h"
#include "core/serial.h"

void debug_stmt(NODEP kw);

// Output lists (serout, sertxd, hserout): the fixed part when the opening
// bracket has been read, one call per item, then the closing bracket.
void serout_begin(NODEP kw, NODEP pin, NODEP mode);
void serout_a0_begin(NODEP kw, NODEP a0, NODEP mode);
void sertxd_begin(NODEP kw);
void hserout_begin(NODEP kw, NODEP port);

void hserin_var(NODEP kw, NODEP var);
[[noreturn]] void hserin_format();
void hsersetup_off(NODEP kw, NODEP off);
void hsersetup(NODEP kw, NODEP baud, NODEP comma, NODEP mode);

// serin and serrcv. The time-out part is read first and kept; the fixed
// part is written at the first qualifier, or, without qualifiers, before
// the first variable.
void serin_plain();
void serin_first_qualifier(NODEP paren, NODEP q);
