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
// serin and serrcv: the time-out part is read first and kept; the fixed
// part is written at the first qualifier, or before the first variable.
void ext_serin_timeout_none();
void ext_serin_timeout_label(NODEP open, NODEP t, NODEP comma, NODEP label, NODEP close, NODEP comma2);
void ext_serin_timeout_only(NODEP open, NODEP t, NODEP close, NODEP comma);
void ext_serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2);
void ext_serrcv_head(NODEP kw);
void ext_serin_plain();
void ext_serin_first_qualifier(NODEP paren, NODEP q);
void ext_serin_end();
