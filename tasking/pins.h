// Pin statements of the tasking family: the actions the grammar's pin
// rules call.
#pragma once

#include "core/code.h"
#include "core/pinlist.h"

// The command of the first pin of a list, repeated for each further pin.
enum pin_cmd { PIN_HIGH = 64, PIN_LOW = 65, PIN_TOGGLE = 68, PIN_INPUT = 278, PIN_OUTPUT = 279, PIN_REVERSE = 280 };

// high, low, toggle, input, output, reverse; sw is the "on"/"off" node of
// "switch on"/"switch off", or null.
void pin_first(NODEP kw, NODEP sw, NODEP pin, pin_cmd cmd);
void pin_next(NODEP comma, NODEP pin);
[[noreturn]] void pin_port(bool high, bool portc);
void pin_a0(NODEP kw, NODEP sw, NODEP a0, pin_cmd cmd);

void motor(NODEP kw, NODEP side, motor_kind kind, bool side_b);

void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label);
void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var);
void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var);
void pulsout_cmd(NODEP kw, NODEP pin, NODEP time);

void pullup_mask(NODEP kw, NODEP mask);
void pullup_switch(NODEP kw, NODEP on_off, bool on);
void pullup_port_b(NODEP kw, NODEP mask, NODEP comma, NODEP b);
void inputtype_cmd(NODEP kw, NODEP mask);

void srlatch_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y);
void srlatch_off(NODEP kw, NODEP off);
void sr_cmd(NODEP kw, bool set);
