// Classic statements for interrupts, timing and power, pins, and analogue,
// pwm and servo: the actions of their grammar rules. What differs between
// the chips comes from the record: the switches, the numbers that select
// statements (`tgt->numbers`), the pins some statements refuse and the
// firmware notes.
#pragma once

#include "classic/classic.h"
#include "core/operand.h"
#include "core/pinlist.h"

// Code 7, 1:1 word(n): the statement that n selects on this chip.
void emit_select(long line, int n);
// Code 3, 1:1 word(a): a write to the fixed location a; the value follows.
void emit_location(long line, int a);

// ---------------------------------------------------------------- interrupts, timing, power

enum setint_form { SETINT_PLAIN, SETINT_AND, SETINT_OR, SETINT_NOT };
void setint_cmd(NODEP kw, setint_form form, NODEP value, NODEP comma, NODEP mask);
void setint_off(NODEP kw, NODEP off);
void nap_sleep(NODEP kw, NODEP value, bool nap);
void setfreq_cmd(NODEP kw, NODEP value);
void calibfreq_cmd(NODEP kw, NODEP minus, NODEP value);
void bod_cmd(NODEP kw, bool enable);
void connect_cmd(NODEP kw, bool disconnect);

// ---------------------------------------------------------------- pins

enum pin_kind { PIN_HIGH, PIN_LOW, PIN_TOGGLE, PIN_INPUT, PIN_OUTPUT, PIN_REVERSE };
// high, low, toggle, switch on and off, input, output, reverse: the first
// pin of the list (sw: the "on"/"off" of switch, or null).
void pin_first(NODEP kw, NODEP sw, NODEP pin, pin_kind kind);
void pin_portb(NODEP kw, NODEP port, NODEP pin, bool high);
void pin_portc(NODEP kw, NODEP port, NODEP pin, bool high);
void pin_next(NODEP comma, NODEP pin);
void motor(NODEP kw, NODEP side, motor_kind kind, bool side_b);
void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label);
void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var);
void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var);
void pulsout_cmd(NODEP kw, NODEP pin, NODEP time);
void readoutputs_cmd(NODEP kw, NODEP var);

// ---------------------------------------------------------------- analogue, pwm, servo

void readadc_cmd(NODEP kw, NODEP pin, NODEP var, bool ten);
void calibadc_cmd(NODEP kw, NODEP var, bool ten);
void servo_cmd(NODEP kw, NODEP pin, NODEP pulse);
// servo pin, off and servopos pin, off.
void servo_off(NODEP kw, NODEP pin, bool pos);
void servopos_cmd(NODEP kw, NODEP pin, NODEP position);
// Divider of pwmout and hpwm: none, pwmdiv4, pwmdiv16 (the location 18
// value), pwmdiv64 (refused everywhere).
enum pwm_div { DIV_NONE = 0, DIV_4 = 5, DIV_16 = 6, DIV_64 = 7 };
NODEP divider_node(NODEP kw, pwm_div div);
// period and duty null: "pwmout pin, off"; portc: the port C form.
void pwmout_cmd(NODEP kw, NODEP div, NODEP pin, NODEP period, NODEP duty, bool portc);
// ops null: "hpwm off".
void hpwm_cmd(NODEP kw, NODEP div, NODEP *ops);
void pwm_cmd(NODEP kw, NODEP pin, NODEP duty, NODEP cycles);
void readtemp_cmd(NODEP kw, NODEP pin, NODEP var, bool twelve);
