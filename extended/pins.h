// Pin statements of the extended family: the actions of the grammar's pin
// rules.
#pragma once

#include "core/code.h"
#include "core/pinlist.h"

// The commands of a pin list (current_cmd): the high, low and toggle words
// (64, 65, 68), input, output, reverse (66, 67, 69), and the forms that
// share their codes with other checks or fields.
enum ext_pin_cmd {
    XPIN_HIGH = 64, XPIN_LOW = 65, XPIN_INPUT = 66, XPIN_OUTPUT = 67, XPIN_TOGGLE = 68, XPIN_REVERSE = 69,
    XPIN_SWITCH_ON = 300, XPIN_SWITCH_OFF, XPIN_HIGH_B, XPIN_LOW_B, XPIN_HIGH_C, XPIN_LOW_C,
};

// The first pin of a list: kw is the statement's first word; other is the
// "on"/"off" or port word, or null.
void xpin_first(NODEP kw, NODEP other, NODEP pin, ext_pin_cmd cmd);
void xpin_next(NODEP comma, NODEP pin);

void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label);
void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var);
void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var);
void pulsout_cmd(NODEP kw, NODEP pin, NODEP time);

// pullup x (port null), pullup x, B/A/C/D (port the word, tagged with its
// letter), pullup on / off (mask null).
enum pullup_port { PULLUP_B, PULLUP_A, PULLUP_C, PULLUP_D };
void pullup_mask(NODEP kw, NODEP mask, NODEP port, pullup_port which);
void pullup_switch(NODEP kw, NODEP on_off, bool on);

// readoutputs v and readportc v.
void read_outputs(NODEP kw, NODEP v, bool portc);
void srlatch_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y);
void srlatch_off(NODEP kw, NODEP off);
void sr_cmd(NODEP kw, bool set);
void hintsetup_cmd(NODEP kw, NODEP x);
void compsetup_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y);
