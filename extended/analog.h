// Analogue, pwm, servo and sensor statements of the extended family: the
// actions of the grammar's rules.
#pragma once

#include "core/code.h"

void readadc_cmd(NODEP kw, NODEP pin, NODEP v, bool ten);
enum adc_special { ADC_CALIB, ADC_DAC };
// calibadc and readdac, both widths.
void adc_special_cmd(NODEP kw, NODEP v, adc_special which, bool ten);
// adcconfig, fvrsetup, dacsetup, daclevel: x null for "off".
enum sfr_setup_e { SETUP_ADCCONFIG, SETUP_FVR, SETUP_DAC, SETUP_DACLEVEL };
void sfr_setup_cmd(NODEP kw, NODEP x, sfr_setup_e which);
// touch and touch16; setting null for the plain form.
void touch_cmd(NODEP kw, NODEP setting, NODEP pin, NODEP v, bool sixteen);

// The divider keyword's node, tagged with its timer value (pwmdiv4 5,
// pwmdiv16 6); pwmdiv64 is refused.
NODEP divider_node(NODEP kw, int value);
// pwmout pin, period, duty (period and duty null: "off"); div null: none.
void pwmout_cmd(NODEP kw, NODEP div, NODEP pin, NODEP period, NODEP duty);
// pwmout pwmdivN, pin.
void pwmout_divider(NODEP kw, NODEP div, NODEP pin);
void pwmout_portc(NODEP kw, NODEP portc, NODEP pin, NODEP period, NODEP duty);
void pwmduty_cmd(NODEP kw, NODEP pin, NODEP duty);
// hpwm with its five operands (ops null: "off"); div null: none.
void hpwm_cmd(NODEP kw, NODEP div, NODEP *ops);
void hpwmduty_cmd(NODEP kw, NODEP duty);
void pwm_cmd(NODEP kw, NODEP pin, NODEP duty, NODEP cycles);

// servo pin, pulse (preload null) and servo [preload], pin, pulse.
void servo_cmd(NODEP kw, NODEP preload, NODEP pin, NODEP pulse);
void servopos_cmd(NODEP kw, NODEP pin, NODEP position);
// servo pin, off and servopos pin, off.
void servo_off_cmd(NODEP kw, NODEP pin);
void ultra_cmd(NODEP kw, NODEP pin, NODEP v);
void readtemp_cmd(NODEP kw, NODEP pin, NODEP v, bool twelve);
