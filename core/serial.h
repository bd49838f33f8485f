// Serial lists and infra-red forms shared by the families. Output lists (serout, sertxd,
// hserout) are cv(item) and a flag bit ("#x" 1, plain 0), 1:1 between
// items, 1:0 at the end; a string item stands for its characters. serin
// and serrcv keep their time-out part when it has been read; the family
// writes the fixed part, then the qualifiers and the variables follow.
#pragma once

#include "core/code.h"

// debug: its line, the firmware note, the command code.
void debug_cmd(NODEP kw, int code);

// Output lists: ser_open when the fixed part is written, one ser_item per
// item (`hash` the "#" node of a "#x" item, or null), ser_end at ')'.
void ser_open();
// serout pin, mode, (: its line, the code, the pin through the family's
// pin field, cv(mode), and the list opened.
void serout_fixed(NODEP kw, NODEP pin, NODEP mode, int code, void (*pin_field)(NODEP));
void ser_item(NODEP hash, NODEP item);
void ser_end(NODEP paren);

// The time-out part of a waiting statement (irin, kbin): with no time
// 1:1 word(65535) and the statement's own start; with one, cv(t) and the
// label, or a hole for the end of the statement (returned; else -1).
long wait_timeout(NODEP t, NODEP label, long start);
// The line of hi2csetup i2cmaster, s, f, m (slave false) and i2cslave
// s, f, m.
void i2c_setup_text(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave);
// irout pin, d, x: its line, the code, the family's pin field, cv(d), cv(x).
void irout_fixed(NODEP kw, NODEP pin, NODEP d, NODEP x, int code, void (*pin_field)(NODEP));

enum timeout_kind { TO_NONE, TO_LABEL, TO_ONLY };

// One serin or serrcv statement while it is read.
struct serin_s {
    NODEP kw;
    bool serrcv;
    NODEP pin, mode;
    timeout_kind to;
    NODEP t, label;
    bool qualifiers;
    bool first_var;
    long end_hole; // the [t] form's time-out address, filled at the end
};
extern serin_s si;

void serin_timeout_none();
void serin_timeout_label(NODEP open, NODEP t, NODEP comma, NODEP label, NODEP close, NODEP comma2);
void serin_timeout_only(NODEP open, NODEP t, NODEP close, NODEP comma);
void serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2);
void serrcv_head(NODEP kw);
// The time-out's text: t, then the label or "????" for the [t] form.
void serin_timeout_text();
// Before the fixed part: with or without qualifiers.
void serin_open(bool qualifiers);
// A qualifier or each character of a string; `first` also writes the
// field after the first one, which holds the position behind itself.
void serin_qualifier_item(NODEP q, bool first);
void serin_qualifier(NODEP q);
void serin_qualifiers_end(NODEP paren);
void serin_var(NODEP hash, NODEP var);
void serin_end();
