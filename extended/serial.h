// Serial and debug statements of the extended family: the actions of the
// grammar's serial rules (the lists are the core's, core/serial.h).
#pragma once

#include "core/code.h"
#include "core/serial.h"

void ext_debug(NODEP kw);
void ext_serout_begin(NODEP kw, NODEP pin, NODEP mode);
void ext_sertxd_begin(NODEP kw);
void ext_hserout_begin(NODEP kw, NODEP port);
void ext_hsersetup_off(NODEP kw, NODEP off);
void ext_hsersetup(NODEP kw, NODEP baud, NODEP mode);
// hserin [t, L] / [t] (label null) / no time-out (t null), a, b, (q) or
// without the qualifier (q null).
void ext_hserin(NODEP kw, NODEP t, NODEP label, NODEP a, NODEP b, NODEP q);
// serin and serrcv up to the first qualifier (the family's serin_fixed);
// the rest is the core's.
void ext_serin_fixed(bool qualifiers);
// The first qualifier, its firmware note after it unless it is a string.
void ext_serin_first_qualifier(NODEP paren, NODEP q);
