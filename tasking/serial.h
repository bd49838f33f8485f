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
// `hash` is the "#" node of a "#x" item, or null.
void ser_item(NODEP hash, NODEP item);
void ser_end(NODEP paren);

void hserin_var(NODEP kw, NODEP var);
[[noreturn]] void hserin_format();
void hsersetup_off(NODEP kw, NODEP off);
void hsersetup(NODEP kw, NODEP baud, NODEP comma, NODEP mode);

// serin and serrcv up to the first qualifier (the family's serin_fixed);
// the rest is the core's (core/serial.h).
void tasking_serin_fixed(bool qualifiers);
