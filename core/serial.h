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
// followed by an address field holding its own end (past a byte the
// code never uses, where the chip has one), then 1:0. Variables:
// 1:0 or 1:1 ("#v") and var(v), 1:1 before each but the first (before the
// first too after qualifiers), then 1:0.
void serin_parts_open(bool qualifiers);
void serin_qualifier_item(NODEP q, bool first);
void serin_qualifiers_close(NODEP paren);
void serin_var_item(NODEP hash, NODEP var);
// The variables' end, which ends the statement too: a [t] time-out's
// address (serin_now.end_hole) is filled with the position after it.
void serin_vars_close();

// serin and its sister on the chip's own serial pin (serrcv, serrxd) while
// it is read. The time-out part, where the family has one, is read first
// and kept; the fixed part is written at the first qualifier or, without
// qualifiers, before the first variable (the family's serin_fixed hook).
enum serin_timeout_kind { SERIN_TO_NONE, SERIN_TO_LABEL, SERIN_TO_ONLY };
struct serin_state {
    NODEP kw = nullptr;
    bool own_pin = false; // serrcv, serrxd: no pin and mode
    NODEP pin = nullptr, mode = nullptr;
    serin_timeout_kind to = SERIN_TO_NONE;
    NODEP t = nullptr, label = nullptr;
    long end_hole = -1; // the [t] form's time-out address, filled at the end
};
extern serin_state serin_now;

void serin_timeout_none();
void serin_timeout_label(NODEP open, NODEP t, NODEP comma, NODEP label, NODEP close, NODEP comma2);
void serin_timeout_only(NODEP open, NODEP t, NODEP close, NODEP comma);
void serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2);
void serin_own_pin_head(NODEP kw);
// The time-out's text: t, then the label or "????" for the [t] form.
void serin_timeout_text();
// The family's fixed part, then the parts opened (serin_parts_open).
void serin_start(bool qualifiers);
void serin_plain();
void serin_first_qualifier(NODEP paren, NODEP q);

// debug: its line, the firmware note, the command code.
void debug_cmd(NODEP kw, int code);
// serout pin, mode, (: its line, the code, the pin through the family's
// pin field, cv(mode), and the output list opened.
void serout_fixed(NODEP kw, NODEP pin, NODEP mode, int code, void (*pin_field)(NODEP));
// The time-out part of a waiting statement (irin, kbin): with no time
// 1:1 word(65535) and the statement's own start; with one, cv(t) and the
// label, or a hole for the end of the statement (returned; else -1).
long wait_timeout(NODEP t, NODEP label, long start);
// The line of hi2csetup i2cmaster, s, f, m (slave false) and i2cslave
// s, f, m.
void i2c_setup_text(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave);
// irout pin, d, x: its line, the code, the family's pin field, cv(d), cv(x).
void irout_fixed(NODEP kw, NODEP pin, NODEP d, NODEP x, int code, void (*pin_field)(NODEP));
