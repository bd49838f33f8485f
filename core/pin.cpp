// Pin operands: a constant-or-variable operand that must name a pin the
// chip has and that can do what the command needs. Each chip's tests are
// rows of data (from the family's `pin_chip` hook), walked by one function;
// a row may move a plain number to the pin that older chips meant by it,
// or stop the compile.
#include "core/family.h"
#include "core/tokpak.h"

namespace {

// Returns true when a row matched (the walk is over).
bool walk(pin_rules_t rules, NODEP np)
{
    const uint8_t kind = np->n_sym ? PIN_NAMED : PIN_PLAIN;
    const int v = int(np->n_val.l);
    for (const pin_rule_s &r : rules) {
        if (r.value != PIN_ANY_VALUE && r.value != v) continue;
        if (!(r.kind & kind)) continue;
        if (r.msg) nerr(np, "%s", r.msg);
        if (r.to != PIN_KEEP) np->n_val.l = uint32_t(r.to);
        return true;
    }
    return false;
}

void check_pin_const(const pin_chip_s &chip, pin_form_e form, NODEP np)
{
    if (!(chip.use_exist[form] && walk(chip.exist, np))) walk(chip.forms[form], np);
    if (np->n_val.l > chip.const_max) nerr(np, "%s", chip.const_msg);
}

void check_pin_var(const pin_chip_s &chip, NODEP np)
{
    // Low codes are the pins' input bits, not pin numbers; the message may
    // name the code (twice).
    const int code = int(np->n_val.l);
    if (np->n_val.l <= chip.var_max) nerr(np, chip.var_msg, code, code);
}

// The checks, then (for the forms that want it) the operand's simulation
// text, then the bits.
void emit_pin(pin_form_e form, NODEP np)
{
    const pin_chip_s &chip = family.pin_chip();
    const bool sim_text = chip.sim_text[form];
    if (np->n_tok == T_CONST) {
        check_pin_const(chip, form, np);
        if (sim_text) ass_convar(np);
        emit_bit(1);
        emit_const(np);
    } else if (np->n_tok == T_VAR) {
        check_pin_var(chip, np);
        if (sim_text) ass_convar(np);
        emit_bit(0);
        emit_var(np);
    }
}

} // namespace

void emit_convar_pin(NODEP np)
{
    emit_pin(FORM_PIN, np);
}

void emit_convar_pin_out(NODEP np)
{
    emit_pin(FORM_OUT, np);
}

void emit_convar_pin_adc(NODEP np)
{
    emit_pin(FORM_ADC, np);
}

void emit_convar_pin_in(NODEP np)
{
    emit_pin(FORM_IN, np);
}

void emit_convar_pin_pwmout(NODEP np)
{
    emit_pin(FORM_PWM, np);
}
