// Pin rules of the extended chips, walked by the core's pin operands. The
// second generation numbers its pins B.0-B.7, C.0-C.7, A.0-A.7, D.0-D.7
// (0-31) and gives an analogue command the ADC channel of a pin named by
// its own constant; the first generation numbers pins 0-7 and only refuses
// the pins' input bits where a pin number is needed.
#include <array>
#include <cstdint>

#include "core/hooks.h"
#include "extended/back.h"
#include "targets/targets.h"

namespace {

constexpr int NONE = -1; // a pin without an ADC channel
constexpr int PINS = 32;

// ADC channel of each pin, by pin number (PORT.PIN value).
// clang-format off
constexpr std::array<int, PINS> salvi_channel = {
    12, 10, 8, 9, 11, 13, NONE, NONE,         // B.0-B.7
    NONE, NONE, 14, 4, 16, 17, 18, 19,        // C.0-C.7
    0, 1, 2, 3, NONE, 5, 6, 7,                // A.0-A.7
    20, 21, 22, 23, 24, 25, 26, 27,           // D.0-D.7
};
constexpr std::array<int, 17> nolst_channel = {
    1, 2, 4, 5, 6, 10, 11, NONE,              // B.0-B.7
    NONE, 9, 8, 7, NONE, NONE, NONE, 3,       // C.0-C.7
    NONE,                                     // A.0
};
// clang-format on

constexpr const char *NO_CHANNEL = "Pin %s has no ADC channel!";
constexpr const char *PORT_PIN = "This command requires the pin number in format PORT.PIN!";

// A pin named by its constant: its channel, or the refusal.
constexpr pin_rule_s port_row(int value, int channel)
{
    return {value, PIN_PORT, channel == NONE ? PIN_KEEP : channel, channel == NONE ? NO_CHANNEL : nullptr};
}

// SALVI: a pin constant gives its channel; any other number is the
// channel itself, 0-27.
constexpr auto salvi_adc_rows()
{
    std::array<pin_rule_s, PINS + 28 + 1> r{};
    int n = 0;
    for (int v = 0; v < PINS; ++v) r[n++] = port_row(v, salvi_channel[v]);
    for (int v = 0; v <= 27; ++v) r[n++] = {v, PIN_PLAIN | PIN_USER, PIN_KEEP, nullptr};
    r[n++] = {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, "Valid ADC channels are 0-27 only!"};
    return r;
}

// NOLST: channels 1-11; a number that is no pin constant stands for the
// channel below 12, and there is no channel 0.
constexpr auto nolst_adc_rows()
{
    constexpr const char *range = "Valid ADC channels are 1-11 only!";
    std::array<pin_rule_s, 2 * 17 + 1> r{};
    int n = 0;
    for (int v = 0; v <= 16; ++v) {
        r[n++] = port_row(v, nolst_channel[v]);
        const char *other = v == 0 ? "ADC channel 0 does not exist!" : v >= 12 ? range : nullptr;
        r[n++] = {v, PIN_PLAIN | PIN_USER, PIN_KEEP, other};
    }
    r[n++] = {PIN_ANY_VALUE, PIN_EITHER, PIN_KEEP, range};
    return r;
}

// NOLST has ports B and C and A.0: pin numbers 17-31 are no pins of it.
constexpr auto nolst_exist_rows()
{
    std::array<pin_rule_s, PINS - 17> r{};
    for (int v = 17; v < PINS; ++v)
        r[v - 17] = {v, PIN_EITHER, PIN_KEEP, "This pin does not exist on the NOLST!"};
    return r;
}

constexpr auto salvi_adc = salvi_adc_rows();
constexpr auto nolst_adc = nolst_adc_rows();
constexpr auto nolst_exist = nolst_exist_rows();

// Second generation: pin numbers up to D.7, and the input bits (codes 0-31)
// are no pin numbers. No pin form writes simulation text of its own.
constexpr pin_chip_s second(pin_rules_t exist, pin_rules_t adc)
{
    pin_chip_s c{};
    c.exist = exist;
    for (pin_form_e f : {FORM_PIN, FORM_OUT, FORM_IN, FORM_PWM}) c.use_exist[f] = !exist.empty();
    c.forms[FORM_ADC] = adc;
    c.const_max = PINS - 1;
    c.const_msg = PORT_PIN;
    c.var_max = PINS - 1;
    c.var_msg = PORT_PIN;
    return c;
}

// First generation: any constant; a variable must be defined, and pin0-pin7
// (codes 0-7) are the pins' input bits.
constexpr pin_chip_s first()
{
    pin_chip_s c{};
    c.const_max = UINT32_MAX;
    c.const_msg = PORT_PIN;
    c.var_max = 7;
    c.var_msg = PORT_PIN;
    c.var_code_msg = "This command requires '%d' not the variable 'pin%d'!";
    c.var_defined_first = true;
    return c;
}

const pin_chip_s salvi = second({}, salvi_adc);
const pin_chip_s nolst = second(nolst_exist, nolst_adc);
const pin_chip_s rusko = first();

} // namespace

const pin_chip_s &extended_pin_chip()
{
    if (!tgt->is(belopart)) return rusko;
    return tgt->is(moxletnolst) ? nolst : salvi;
}
