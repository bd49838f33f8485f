// Pin operands: a constant-or-variable operand that must name a pin the
// chip has and that can do what the command needs. Each chip's tests are
// rows of data, walked by one function; a row may move a plain number to
// the pin that older chips meant by it, or stop the compile.
#include <span>

#include "core/tokpak.h"

namespace {

enum pin_form_e { FORM_PIN, FORM_OUT, FORM_ADC, FORM_IN, FORM_PWM, FORM_COUNT };

// Which constants a row applies to: a plain number has no symbol, a named
// pin (or user constant) has one.
enum : uint8_t { PLAIN = 1, NAMED = 2, EITHER = PLAIN | NAMED };

constexpr int ANY_VALUE = -1; // matches every value
constexpr int KEEP = -1;      // no remapping

// The first row that matches the value and the kind ends the walk: with a
// message the compile stops, otherwise the value becomes `to` (if given)
// and is accepted as it stands.
struct pin_rule_s {
    int value;
    uint8_t kind;
    int to;
    const char *msg;
};
typedef std::span<const pin_rule_s> pin_rules_t;

struct pin_chip_s {
    pin_rules_t exist;              // tests shared by several forms
    bool use_exist[FORM_COUNT];     // which forms run `exist` first
    pin_rules_t forms[FORM_COUNT];  // the form's own tests
};

// ---------------------------------------------------------------- JASKO

const pin_rule_s jasko_out[] = {
    {12, EITHER, KEEP, "Pin C.4 is input only\n"},
    {13, EITHER, KEEP, "Pin C.5 is input only\n"},
};

const pin_rule_s jasko_adc[] = {
    {0, PLAIN, 8, nullptr},
    {0, NAMED, KEEP, "Pin B.0 does not have ADC capability\n"},
    {1, PLAIN, 9, nullptr},
    {2, PLAIN, 10, nullptr},
    {11, EITHER, KEEP, "Pin C.3 does not have ADC capability\n"},
    {12, EITHER, KEEP, "Pin C.4 does not have ADC capability\n"},
    {13, EITHER, KEEP, "Pin C.5 does not have ADC capability\n"},
    {14, EITHER, KEEP, "Pin C.6 does not have ADC capability\n"},
    {15, EITHER, KEEP, "Pin C.7 does not have ADC capability\n"},
};

const pin_rule_s jasko_in[] = {
    {0, PLAIN, 8, nullptr},
    {1, PLAIN, 9, nullptr},
    {2, PLAIN, 10, nullptr},
    {3, PLAIN, KEEP, "Pin C.3 cannot be an input\n"},
    {4, PLAIN, 12, nullptr},
    {5, PLAIN, 13, nullptr},
    {6, PLAIN, 14, nullptr},
    {7, PLAIN, 15, nullptr},
};

const pin_rule_s jasko_pwm[] = {
    {3, EITHER, KEEP, nullptr},
    {6, EITHER, KEEP, nullptr},
    {ANY_VALUE, EITHER, KEEP, "Invalid pwmout pin (use B.3 or B.6)\n"},
};

const pin_chip_s jasko = {
    {},
    {},
    {{}, jasko_out, jasko_adc, jasko_in, jasko_pwm},
};

// ---------------------------------------------------------------- FROSK

const pin_rule_s frosk_exist[] = {
    {14, EITHER, KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {15, EITHER, KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {6, EITHER, KEEP, "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {7, EITHER, KEEP, "Pin B.7 does not exist on MOXLET-FROSK\n"},
};

const pin_rule_s frosk_out[] = {
    {11, EITHER, KEEP, "Pin C.3 is input only\n"},
    {13, EITHER, KEEP, "Pin C.5 is input only\n"},
};

const pin_rule_s frosk_adc[] = {
    {0, PLAIN, 8, nullptr},
    {0, NAMED, KEEP, "Pin B.0 does not have ADC capability\n"},
    {4, PLAIN, 12, nullptr},
    {9, EITHER, KEEP, "Pin C.1 does not have ADC capability\n"},
    {10, EITHER, KEEP, "Pin C.2 does not have ADC capability\n"},
    {11, EITHER, KEEP, "Pin C.3 does not have ADC capability\n"},
};

// Input pins run their own existence tests: a plain 6 or 7 means C.6, C.7.
const pin_rule_s frosk_in[] = {
    {0, PLAIN, 8, nullptr},
    {0, NAMED, KEEP, "Pin B.0 is output only on MOXLET-FROSK\n"},
    {1, PLAIN, 9, nullptr},
    {2, PLAIN, 10, nullptr},
    {3, PLAIN, 11, nullptr},
    {4, PLAIN, 12, nullptr},
    {5, PLAIN, 13, nullptr},
    {6, PLAIN, KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {6, NAMED, KEEP, "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {7, PLAIN, KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {7, NAMED, KEEP, "Pin B.7 does not exist on MOXLET-FROSK\n"},
    {14, EITHER, KEEP, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {15, EITHER, KEEP, "Pin C.7 does not exist on MOXLET-FROSK\n"},
};

const pin_rule_s frosk_pwm[] = {
    {10, EITHER, KEEP, nullptr},
    {8, EITHER, KEEP, nullptr},
    {2, EITHER, KEEP, nullptr},
    {4, EITHER, KEEP, nullptr},
    {ANY_VALUE, EITHER, KEEP, "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n"},
};

const pin_chip_s frosk = {
    frosk_exist,
    {true, true, true, false, true},
    {{}, frosk_out, frosk_adc, frosk_in, frosk_pwm},
};

// ---------------------------------------------------------------- MIRRO

const pin_rule_s mirro_out[] = {
    {14, EITHER, KEEP, "Pin C.6 is input only\n"},
};

const pin_rule_s mirro_adc[] = {
    {7, PLAIN, 15, nullptr},
    {7, NAMED, KEEP, "Pin B.7 does not have ADC capability\n"},
    {1, PLAIN, 9, nullptr},
    {2, PLAIN, 10, nullptr},
    {3, PLAIN, 11, nullptr},
    {8, EITHER, KEEP, "Pin C.0 does not have ADC capability\n"},
    {12, EITHER, KEEP, "Pin C.4 does not have ADC capability\n"},
    {13, EITHER, KEEP, "Pin C.5 does not have ADC capability\n"},
    {14, EITHER, KEEP, "Pin C.6 does not have ADC capability\n"},
};

const pin_rule_s mirro_in[] = {
    {0, PLAIN, 8, nullptr},  {1, PLAIN, 9, nullptr},  {2, PLAIN, 10, nullptr},
    {3, PLAIN, 11, nullptr}, {4, PLAIN, 12, nullptr}, {5, PLAIN, 13, nullptr},
    {6, PLAIN, 14, nullptr}, {7, PLAIN, 15, nullptr},
};

const pin_rule_s mirro_pwm[] = {
    {10, EITHER, KEEP, nullptr},
    {11, EITHER, KEEP, nullptr},
    {13, EITHER, KEEP, nullptr},
    {1, EITHER, KEEP, nullptr},
    {ANY_VALUE, EITHER, KEEP, "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n"},
};

const pin_chip_s mirro = {
    {},
    {},
    {{}, mirro_out, mirro_adc, mirro_in, mirro_pwm},
};

// ---------------------------------------------------------------- CALLO (and DUNMO)

const pin_rule_s callo_exist[] = {
    {6, EITHER, KEEP, "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {7, EITHER, KEEP, "Pin C.7 does not exist on MOXLET-CALLO\n"},
};

const pin_rule_s callo_out[] = {
    {3, EITHER, KEEP, "Pin C.3 is input only\n"},
    {5, EITHER, KEEP, "Pin C.5 is input only\n"},
};

const pin_rule_s callo_adc[] = {
    {0, EITHER, KEEP, "Pin C.0 does not have ADC capability\n"},
    {3, EITHER, KEEP, "Pin C.3 does not have ADC capability\n"},
    {5, EITHER, KEEP, "Pin C.5 does not have ADC capability\n"},
};

const pin_rule_s callo_in[] = {
    {0, EITHER, KEEP, "Pin C.0 is output only on MOXLET-CALLO\n"},
};

const pin_rule_s callo_pwm[] = {
    {2, EITHER, KEEP, nullptr},
    {ANY_VALUE, EITHER, KEEP, "Invalid pwmout pin (use C.2)\n"},
};

const pin_chip_s callo = {
    callo_exist,
    {true, true, true, true, true},
    {{}, callo_out, callo_adc, callo_in, callo_pwm},
};

// ---------------------------------------------------------------- selection

// The chip record of this deliverable. The DUNMO compiler shares the CALLO
// paths (it carries the CALLO macro). The extended and classic families
// add their chips here.
const pin_chip_s &pin_chip()
{
    static const pin_chip_s no_tests = {};
    if (!tgt->tasking()) return no_tests;
    if (tgt->is(moxletcallo)) return callo;
    if (tgt->is(moxletfrosk)) return frosk;
    if (tgt->is(moxletmirro)) return mirro;
    return jasko;
}

// Returns true when a row matched (the walk is over).
bool walk(pin_rules_t rules, NODEP np)
{
    const uint8_t kind = np->n_sym ? NAMED : PLAIN;
    const int v = int(np->n_val.l);
    for (const pin_rule_s &r : rules) {
        if (r.value != ANY_VALUE && r.value != v) continue;
        if (!(r.kind & kind)) continue;
        if (r.msg) nerr(np, "%s", r.msg);
        if (r.to != KEEP) np->n_val.l = uint32_t(r.to);
        return true;
    }
    return false;
}

void check_pin_const(pin_form_e form, NODEP np)
{
    const pin_chip_s &chip = pin_chip();
    if (!(chip.use_exist[form] && walk(chip.exist, np))) walk(chip.forms[form], np);
    if (np->n_val.l > 15)
        nerr(np, "This command requires the pin number in format PORT.PIN!");
}

void check_pin_var(NODEP np)
{
    // Codes 0-15 are the pins' input bits, not pin numbers.
    if (np->n_val.l <= 15)
        nerr(np, "This command requires the pin number in format PORT.PIN not PINx!");
}

// The checks, then (for the input and analogue forms) the operand's
// simulation text, then the bits.
void emit_pin(pin_form_e form, NODEP np, bool sim_text)
{
    if (np->n_tok == T_CONST) {
        check_pin_const(form, np);
        if (sim_text) ass_convar(np);
        emit_bit(1);
        emit_const(np);
    } else if (np->n_tok == T_VAR) {
        check_pin_var(np);
        if (sim_text) ass_convar(np);
        emit_bit(0);
        emit_var(np);
    }
}

} // namespace

void emit_convar_pin(NODEP np)
{
    emit_pin(FORM_PIN, np, false);
}

void emit_convar_pin_out(NODEP np)
{
    emit_pin(FORM_OUT, np, false);
}

void emit_convar_pin_adc(NODEP np)
{
    emit_pin(FORM_ADC, np, true);
}

void emit_convar_pin_in(NODEP np)
{
    emit_pin(FORM_IN, np, true);
}

void emit_convar_pin_pwmout(NODEP np)
{
    emit_pin(FORM_PWM, np, false);
}
