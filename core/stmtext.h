// Simulation lines and fields that statements of several families write
// alike: the interrupt set-ups, button, pwmout and hpwm.
#pragma once

#include "core/code.h"

// "word value\tmask" and the suffix (may be null) on the keyword's line,
// then the interrupt fix-up at value.
void interrupt_text(NODEP kw, const char *word, NODEP value, NODEP mask, const char *suffix);
// The "off" form's whole line, then the fix-up at the off word (freed).
void interrupt_off_text(NODEP kw, const char *text, NODEP off);

// button, after its pin's text: "\tdown\tdelay\trate\t", then a second line
// "\tbutton_1\tvar\ttarget\tlabel".
void button_text(NODEP kw, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label);
// button's fields after the pin: cv(down), cv(delay), cv(rate), var(v),
// cv(target), adr(label).
void button_fields(NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label);

// The whole button statement where the rule writes its pin's text:
// "\tbutton\tpin" and button_text, then `code`, the pin in the family's
// form and button_fields.
void button_stmt(NODEP kw, int code, NODEP pin, void (*emit_pin)(NODEP), NODEP down, NODEP delay, NODEP rate,
                 NODEP var, NODEP target, NODEP label);

// "\tpwm\tpin\tduty\tcycles".
void pwm_text(NODEP kw, NODEP pin, NODEP duty, NODEP cycles);

// "\tpwmout\tpin\tperiod\tduty" ("\t0\t0" for off: period null).
void pwmout_text(NODEP kw, NODEP pin, NODEP period, NODEP duty);
// "\thpwm" and the five operands (all 0 for off: ops null).
void hpwm_text(NODEP kw, NODEP *ops);
