// Pin rules of the classic chips, walked by the core's pin operands. Pins
// are plain numbers 0-7; only the EPPIL and the ALBA-class chips (ALBA and
// BRENN, whose texts name the ALBA) test them.
#include <cstdint>

#include "classic/back.h"
#include "targets/targets.h"

namespace {

// No constant is too big for a pin here (emit_const stops above 65535);
// a variable must be defined, and one of code 0-7 is an input bit, named
// by its digit.
constexpr pin_chip_s chip(pin_rules_t exist, pin_rules_t out, pin_rules_t in, pin_rules_t adc)
{
    pin_chip_s c{};
    c.exist = exist;
    for (int f = 0; f < FORM_COUNT; ++f) c.use_exist[f] = true;
    c.forms[FORM_OUT] = out;
    c.forms[FORM_IN] = in;
    c.forms[FORM_ADC] = adc;
    c.const_max = UINT32_MAX;
    c.const_msg = "";
    c.var_max = 7;
    c.var_msg = "This command requires a pin number!";
    c.var_code_msg = "This command requires '%d' not the variable 'pin%d'!";
    c.var_defined_first = true;
    return c;
}

const pin_rule_s eppil_exist[] = {
    {7, PIN_EITHER, PIN_KEEP, "Pin 7 does not exist on MOXLET-EPPIL\n"},
    {6, PIN_EITHER, PIN_KEEP, "Pin 6 does not exist on MOXLET-EPPIL\n"},
};

const pin_rule_s alba_exist[] = {
    {5, PIN_EITHER, PIN_KEEP, "Pin 5 does not exist on MOXLET-ALBA\n"},
    {6, PIN_EITHER, PIN_KEEP, "Pin 6 does not exist on MOXLET-ALBA\n"},
    {7, PIN_EITHER, PIN_KEEP, "Pin 7 does not exist on MOXLET-ALBA\n"},
};

const pin_rule_s alba_out[] = {
    {3, PIN_EITHER, PIN_KEEP, "Pin 3 cannot be used as an output\n"},
};

const pin_rule_s alba_in[] = {
    {0, PIN_EITHER, PIN_KEEP, "Pin 0 cannot be used as an input\n"},
};

// ALBA: only pin 1 is analogue.
const pin_rule_s alba_adc[] = {
    {0, PIN_EITHER, PIN_KEEP, "Pin 0 cannot be used with this command\n"},
    {3, PIN_EITHER, PIN_KEEP, "Pin 3 cannot be used with this command\n"},
    {2, PIN_EITHER, PIN_KEEP, "Pin 2 cannot be used with this command\n"},
    {4, PIN_EITHER, PIN_KEEP, "Pin 4 cannot be used with this command\n"},
};

// BRENN: pins 1, 2 and 4 are analogue.
const pin_rule_s brenn_adc[] = {
    {0, PIN_EITHER, PIN_KEEP, "Pin 0 cannot be used with this command\n"},
    {3, PIN_EITHER, PIN_KEEP, "Pin 3 cannot be used with this command\n"},
};

const pin_chip_s plain_chip = chip({}, {}, {}, {});
const pin_chip_s eppil_chip = chip(eppil_exist, {}, {}, {});
// The plain pin form tests nothing on the ALBA class: only the output,
// input and analogue forms know the missing pins.
constexpr pin_chip_s alba_class(pin_rules_t adc)
{
    pin_chip_s c = chip(alba_exist, alba_out, alba_in, adc);
    c.use_exist[FORM_PIN] = false;
    return c;
}

const pin_chip_s alba_chip = alba_class(alba_adc);
const pin_chip_s brenn_chip = alba_class(brenn_adc);

} // namespace

const pin_chip_s &classic_pin_chip()
{
    // BRENN carries the ALBA macro; its own macro selects its analogue pins.
    if (tgt->is(moxletholta)) return brenn_chip;
    if (tgt->is(moxletalba)) return alba_chip;
    if (tgt->is(moxletfenla)) return eppil_chip;
    return plain_chip;
}

void emit_convar_alba(NODEP np)
{
    emit_convar_pin_out(np);
}

void emit_convar_albain(NODEP np)
{
    emit_convar_pin_in(np);
}

void emit_convar_adcalba(NODEP np)
{
    emit_convar_pin_adc(np);
}
