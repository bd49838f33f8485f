// Pin rules of the tasking chips, walked by the core's pin operands: pins
// are numbered B.0-B.7 = 0-7 and C.0-C.7 = 8-15, and older programs name
// some pins by plain numbers that the rows move to their PORT.PIN value.
#include "core/hooks.h"
#include "tasking/family.h"
#include "targets/targets.h"

namespace {

// Builds one constant table per chip that says what each kind of pin operand accepts, and hands
// out the table of the chip being compiled for. A row pairs a pin value and a way of writing it
// with an outcome: move the value, refuse it with a message, or, with neither, accept it as it
// stands. chip() joins a chip's existence rows, the forms that use them and the rows of each form,
// then adds the limits shared by the family. tasking_pin_chip() picks the finished table by
// target.
struct use_exist_s {
    bool on[FORM_COUNT];
};
// A plain array cannot be passed by value, so the rule lists travel to chip() inside a struct, as
// the use_exist_s flags do.
struct form_rules_s {
    pin_rules_t rules[FORM_COUNT];
};

// What every tasking chip shares: the input and analogue forms show the
// operand in the simulation text, and pin numbers end at C.7.
constexpr pin_chip_s chip(pin_rules_t exist, use_exist_s use, form_rules_s forms)
{
    // The empty braces give each field a defined start, so forms without a sim_text line below are
    // not left indeterminate.
    pin_chip_s c{};
    c.exist = exist;
    // One index serves both lists, so a chip's flags and rules must be given in the order of the
    // FORM_ values. JASKO and MIRRO pass an empty flag list, which leaves the existence test off
    // for each form and fits their empty existence table.
    for (int f = 0; f < FORM_COUNT; ++f) {
        c.use_exist[f] = use.on[f];
        c.forms[f] = forms.rules[f];
    }
    c.sim_text[FORM_ADC] = true;
    c.sim_text[FORM_IN] = true;
    c.const_max = 15;
    c.const_msg = "This command requires the pin number in format PORT.PIN!";
    c.var_max = 15;
    c.var_msg = "This command requires the pin number in format PORT.PIN not PINx!";
    return c;
}

// ---------------------------------------------------------------- JASKO

const pin_rule_s jasko_out[] = {
    {12, PIN_EITHER, PIN_KEEP, "Pin C.4 is input only\n"},
    {13, PIN_EITHER, PIN_KEEP, "Pin C.5 is input only\n"},
};

// The way a pin is written matters here: a plain 0 becomes 8 (C.0), while B.0, which has the same
// value 0, is refused. Plain 1 and 2 become C.1 and C.2.
const pin_rule_s jasko_adc[] = {
    {0, PIN_PLAIN, 8, nullptr},
    {0, PIN_NAMED, PIN_KEEP, "Pin B.0 does not have ADC capability\n"},
    {1, PIN_PLAIN, 9, nullptr},
    {2, PIN_PLAIN, 10, nullptr},
    {11, PIN_EITHER, PIN_KEEP, "Pin C.3 does not have ADC capability\n"},
    {12, PIN_EITHER, PIN_KEEP, "Pin C.4 does not have ADC capability\n"},
    {13, PIN_EITHER, PIN_KEEP, "Pin C.5 does not have ADC capability\n"},
    {14, PIN_EITHER, PIN_KEEP, "Pin C.6 does not have ADC capability\n"},
    {15, PIN_EITHER, PIN_KEEP, "Pin C.7 does not have ADC capability\n"},
};

// Plain numbers mean port C, so 8 is added: 4 becomes 12 (C.4). The exception is 3, which would
// become C.3 and is refused instead.
const pin_rule_s jasko_in[] = {
    {0, PIN_PLAIN, 8, nullptr},
    {1, PIN_PLAIN, 9, nullptr},
    {2, PIN_PLAIN, 10, nullptr},
    {3, PIN_PLAIN, PIN_KEEP, "Pin C.3 cannot be an input\n"},
    {4, PIN_PLAIN, 12, nullptr},
    {5, PIN_PLAIN, 13, nullptr},
    {6, PIN_PLAIN, 14, nullptr},
    {7, PIN_PLAIN, 15, nullptr},
};

// An allow list: the accepted pins come first with no message, and the PIN_ANY_VALUE row refuses
// the rest. That row has to stay last, since it matches the accepted pins too.
const pin_rule_s jasko_pwm[] = {
    {3, PIN_EITHER, PIN_KEEP, nullptr},
    {6, PIN_EITHER, PIN_KEEP, nullptr},
    {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, "Invalid pwmout pin (use B.3 or B.6)\n"},
};

// The rule lists stand in form order; the first form has no rows of its own on these chips.
const pin_chip_s jasko = chip({}, {}, {{{}, jasko_out, jasko_adc, jasko_in, jasko_pwm}});

// ---------------------------------------------------------------- FROSK

const pin_rule_s frosk_exist[] = {
    {14, PIN_EITHER, PIN_KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {15, PIN_EITHER, PIN_KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {6, PIN_EITHER, PIN_KEEP, "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {7, PIN_EITHER, PIN_KEEP, "Pin B.7 does not exist on MOXLET-FROSK\n"},
};

// Values 11 and 13 are C.3 and C.5, counted from 8 for C.0.
const pin_rule_s frosk_out[] = {
    {11, PIN_EITHER, PIN_KEEP, "Pin C.3 is input only\n"},
    {13, PIN_EITHER, PIN_KEEP, "Pin C.5 is input only\n"},
};

// Only plain 0 and 4 move to port C. Plain 1, 2 and 3 have no row and stay on port B; their port C
// counterparts, 9 to 11, are refused below.
const pin_rule_s frosk_adc[] = {
    {0, PIN_PLAIN, 8, nullptr},
    {0, PIN_NAMED, PIN_KEEP, "Pin B.0 does not have ADC capability\n"},
    {4, PIN_PLAIN, 12, nullptr},
    {9, PIN_EITHER, PIN_KEEP, "Pin C.1 does not have ADC capability\n"},
    {10, PIN_EITHER, PIN_KEEP, "Pin C.2 does not have ADC capability\n"},
    {11, PIN_EITHER, PIN_KEEP, "Pin C.3 does not have ADC capability\n"},
};

// Input pins run their own existence tests: a plain 6 or 7 means C.6, C.7.
const pin_rule_s frosk_in[] = {
    {0, PIN_PLAIN, 8, nullptr},
    {0, PIN_NAMED, PIN_KEEP, "Pin B.0 is output only on MOXLET-FROSK\n"},
    {1, PIN_PLAIN, 9, nullptr},
    {2, PIN_PLAIN, 10, nullptr},
    {3, PIN_PLAIN, 11, nullptr},
    {4, PIN_PLAIN, 12, nullptr},
    {5, PIN_PLAIN, 13, nullptr},
    {6, PIN_PLAIN, PIN_KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {6, PIN_NAMED, PIN_KEEP, "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {7, PIN_PLAIN, PIN_KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {7, PIN_NAMED, PIN_KEEP, "Pin B.7 does not exist on MOXLET-FROSK\n"},
    {14, PIN_EITHER, PIN_KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {15, PIN_EITHER, PIN_KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
};

// Accepts 10 (C.2), 8 (C.0), 2 (B.2) and 4 (B.4); the closing row refuses other values.
const pin_rule_s frosk_pwm[] = {
    {10, PIN_EITHER, PIN_KEEP, nullptr},
    {8, PIN_EITHER, PIN_KEEP, nullptr},
    {2, PIN_EITHER, PIN_KEEP, nullptr},
    {4, PIN_EITHER, PIN_KEEP, nullptr},
    {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n"},
};

// The false flag belongs to the input form, whose own list tests existence. The shared list would
// call a plain 6 B.6, where frosk_in reports it as C.6.
const pin_chip_s frosk = chip(frosk_exist, {true, true, true, false, true},
                              {{{}, frosk_out, frosk_adc, frosk_in, frosk_pwm}});

// ---------------------------------------------------------------- MIRRO

const pin_rule_s mirro_out[] = {
    {14, PIN_EITHER, PIN_KEEP, "Pin C.6 is input only\n"},
};

// Plain 1, 2, 3 and 7 move to port C, so 7 becomes 15 (C.7) while B.7 is refused. Plain 0, 4, 5
// and 6 have no row, and the matching port C pins are refused.
const pin_rule_s mirro_adc[] = {
    {7, PIN_PLAIN, 15, nullptr},
    {7, PIN_NAMED, PIN_KEEP, "Pin B.7 does not have ADC capability\n"},
    {1, PIN_PLAIN, 9, nullptr},
    {2, PIN_PLAIN, 10, nullptr},
    {3, PIN_PLAIN, 11, nullptr},
    {8, PIN_EITHER, PIN_KEEP, "Pin C.0 does not have ADC capability\n"},
    {12, PIN_EITHER, PIN_KEEP, "Pin C.4 does not have ADC capability\n"},
    {13, PIN_EITHER, PIN_KEEP, "Pin C.5 does not have ADC capability\n"},
    {14, PIN_EITHER, PIN_KEEP, "Pin C.6 does not have ADC capability\n"},
};

const pin_rule_s mirro_in[] = {
    {0, PIN_PLAIN, 8, nullptr},  {1, PIN_PLAIN, 9, nullptr},  {2, PIN_PLAIN, 10, nullptr},
    {3, PIN_PLAIN, 11, nullptr}, {4, PIN_PLAIN, 12, nullptr}, {5, PIN_PLAIN, 13, nullptr},
    {6, PIN_PLAIN, 14, nullptr}, {7, PIN_PLAIN, 15, nullptr},
};

// Accepts 10 (C.2), 11 (C.3), 13 (C.5) and 1 (B.1).
const pin_rule_s mirro_pwm[] = {
    {10, PIN_EITHER, PIN_KEEP, nullptr},
    {11, PIN_EITHER, PIN_KEEP, nullptr},
    {13, PIN_EITHER, PIN_KEEP, nullptr},
    {1, PIN_EITHER, PIN_KEEP, nullptr},
    {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n"},
};

const pin_chip_s mirro = chip({}, {}, {{{}, mirro_out, mirro_adc, mirro_in, mirro_pwm}});

// ---------------------------------------------------------------- CALLO (and DUNMO)

const pin_rule_s callo_exist[] = {
    {6, PIN_EITHER, PIN_KEEP, "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {7, PIN_EITHER, PIN_KEEP, "Pin C.7 does not exist on MOXLET-CALLO\n"},
};

// The CALLO rows count port C from 0, not from 8 as the other chips' rows do, so 3 is C.3 and 5 is
// C.5. No row has to move a plain number.
const pin_rule_s callo_out[] = {
    {3, PIN_EITHER, PIN_KEEP, "Pin C.3 is input only\n"},
    {5, PIN_EITHER, PIN_KEEP, "Pin C.5 is input only\n"},
};

const pin_rule_s callo_adc[] = {
    {0, PIN_EITHER, PIN_KEEP, "Pin C.0 does not have ADC capability\n"},
    {3, PIN_EITHER, PIN_KEEP, "Pin C.3 does not have ADC capability\n"},
    {5, PIN_EITHER, PIN_KEEP, "Pin C.5 does not have ADC capability\n"},
};

const pin_rule_s callo_in[] = {
    {0, PIN_EITHER, PIN_KEEP, "Pin C.0 is output only on MOXLET-CALLO\n"},
};

const pin_rule_s callo_pwm[] = {
    {2, PIN_EITHER, PIN_KEEP, nullptr},
    {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, "Invalid pwmout pin (use C.2)\n"},
};

const pin_chip_s callo = chip(callo_exist, {true, true, true, true, true},
                              {{{}, callo_out, callo_adc, callo_in, callo_pwm}});

} // namespace

// The DUNMO compiler shares the CALLO paths (it carries the CALLO macro).
const pin_chip_s &tasking_pin_chip()
{
    // JASKO is the fallback: a target that matches none of these tests gets its table.
    if (tgt->is(moxletcallo)) return callo;
    if (tgt->is(moxletfrosk)) return frosk;
    if (tgt->is(moxletmirro)) return mirro;
    return jasko;
}
