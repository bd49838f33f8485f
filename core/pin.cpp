// Pin operands: a constant-or-variable operand that must name a pin the
// chip has and that can do what the command needs. Each chip's tests are
// rows of data (from the family's `pin_chip` hook), walked by one function;
// a row may move a plain number to the pin that older chips meant by it,
// or stop the compile.
#include <cctype>
#include <string>

#include "core/code.h"
#include "core/family.h"
#include "core/tokpak.h"

namespace {

bool same_name(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// A named constant is the chip's own pin when a predefined constant of
// this deliverable has its name and value.
uint8_t kind_of(NODEP np)
{
    if (!np->n_sym) return PIN_PLAIN;
    for (const SYM_INIT &s : tgt->sym_init())
        if (s.si_tok == T_CONST && s.si_value == np->n_val.l && same_name(s.si_name, np->n_sym->s_name))
            return PIN_PORT;
    return PIN_USER;
}

// The first row for the operand's value and kind, or nullptr.
const pin_rule_s *find_rule(pin_rules_t rules, NODEP np)
{
    const uint8_t kind = kind_of(np);
    const int v = int(np->n_val.l);
    for (const pin_rule_s &r : rules) {
        if (r.value != PIN_ANY_VALUE && r.value != v) continue;
        if (!(r.kind & kind)) continue;
        return &r;
    }
    return nullptr;
}

// A row's message, with the operand's name where it says "%s".
[[noreturn]] void refuse(const char *msg, NODEP np)
{
    std::string text = msg;
    size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, np->n_sym ? np->n_sym->s_name : "");
    nerr(np, "%s", text.c_str());
}

// Returns true when a row matched (the walk is over).
bool walk(pin_rules_t rules, NODEP np)
{
    const pin_rule_s *r = find_rule(rules, np);
    if (!r) return false;
    if (r->msg) refuse(r->msg, np);
    if (r->to != PIN_KEEP) np->n_val.l = uint32_t(r->to);
    return true;
}

void check_pin_const(const pin_chip_s &chip, pin_form_e form, NODEP np)
{
    if (!(chip.use_exist[form] && walk(chip.exist, np))) walk(chip.forms[form], np);
    if (np->n_val.l > chip.const_max) nerr(np, "%s", chip.const_msg);
}

void check_pin_var(const pin_chip_s &chip, NODEP np)
{
    if (chip.var_defined_first && (!np->n_sym || (np->n_sym->s_flags & F_UNDEF)))
        nerr(np, "Unknown symbol - %s", np->n_sym ? np->n_sym->s_name : "");
    // Low codes are the pins' input bits, not pin numbers.
    if (np->n_val.l > chip.var_max) return;
    if (chip.var_code_msg) {
        const int code = int(np->n_val.l);
        nerr(np, chip.var_code_msg, code, code);
    }
    nerr(np, "%s", chip.var_msg);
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

void ass_convar_fix_adc(NODEP np)
{
    if (np->n_tok != T_CONST) {
        ass_convar(np);
        return;
    }
    // The channel the operand stands for, without its tests.
    const pin_chip_s &chip = family.pin_chip();
    const pin_rule_s *r = find_rule(chip.forms[FORM_ADC], np);
    ass_number(r && !r->msg && r->to != PIN_KEEP ? r->to : long(np->n_val.l));
}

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
