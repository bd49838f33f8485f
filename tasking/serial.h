// Serial and debug statements of the tasking family: the actions the
// grammar's serial rules call.
#pragma once

#include "core/code.h"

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

// serin and serrcv. The time-out part is read first and kept; the fixed
// part is written at the first qualifier, or, without qualifiers, before
// the first variable.
void serin_timeout_none();
void serin_timeout_label(NODEP open, NODEP t, NODEP comma, NODEP label, NODEP close, NODEP comma2);
void serin_timeout_only(NODEP open, NODEP t, NODEP close, NODEP comma);
void serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2);
void serrcv_head(NODEP kw);
void serin_plain();
void serin_first_qualifier(NODEP paren, NODEP q);
void serin_qualifier(NODEP q);
void serin_qualifiers_end(NODEP paren);
void serin_var(NODEP hash, NODEP var);
void serin_end();
