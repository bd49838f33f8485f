// Analogue, pwm, servo and sensor statements of the tasking family, and the
// firmware notes and pin refusals that the bus and sound statements share.
#pragma once

#include "core/code.h"

// ---------------------------------------------------------------- shared by the statement files

// JASKO: the note of a statement that needs the JASKO+ firmware; counts it.
void plus_note(const char *what, NODEP kw);
// DUNMO lacks the statement: stops before anything of it is written.
void refuse_on_dunmo();
// Pins that the one-wire style commands (ultra, readtemp, readowsn) cannot
// use, refused as constants before the pin is written.
void refuse_unusable_pin(NODEP pin);

// ---------------------------------------------------------------- analogue

// readadc and readadc10.
void readadc(NODEP kw, NODEP pin, NODEP v, bool ten);
// calibadc (channel 31) and readdac (channel 30), both widths.
void adc_channel(NODEP kw, NODEP v, const char *word, int channel, bool ten);
void adcconfig(NODEP kw, NODEP x);
// fvrsetup, dacsetup, daclevel: register reg takes x; x null for "off",
// whose word is written as given.
void sfr_setup(NODEP kw, const char *word, int reg, NODEP x);
void readinternaltemp(NODEP kw, NODEP supply, NODEP offset, bool minus, NODEP v);
// touch pin, v and touch pin, v - k (k null for the plain form).
void touch(NODEP kw, NODEP pin, NODEP v, NODEP k);
// touch16 pin, v (cfg null) and touch16 [cfg], pin, v.
void touch16(NODEP kw, NODEP cfg, NODEP pin, NODEP v);

// ---------------------------------------------------------------- pulse width

// Divider values of pwmout and hpwm: none, pwmdiv4, pwmdiv16, pwmdiv64.
enum { DIV_NONE = 4, DIV_4 = 5, DIV_16 = 6, DIV_64 = 7 };
// Turns a divider keyword's node into a constant node holding its value.
NODEP divider_const(NODEP kw, int value);
// pwmout pin, period, duty; period and duty null for "pwmout pin, off".
void pwmout(NODEP kw, NODEP pin, NODEP period, NODEP duty, int divider);
void pwmduty(NODEP kw, NODEP pin, NODEP duty);
// hpwm with its five operands; ops null for "hpwm off".
void hpwm(NODEP kw, NODEP *ops, int divider);
void pwm(NODEP kw, NODEP pin, NODEP duty, NODEP cycles);

// ---------------------------------------------------------------- servo and sensors

// servo pin, pulse and servopos pin, position.
void servo(NODEP kw, NODEP pin, NODEP value, bool pos);
// servo pin, off and servopos pin, off.
void servo_off(NODEP kw, NODEP pin, bool pos);
void ultra(NODEP kw, NODEP pin, NODEP v);
// readtemp and readtemp12.
void readtemp(NODEP kw, NODEP pin, NODEP v, bool twelve);
