// Analogue, pwm, servo and temperature statements of the classic family.
// Each is one command, some followed by one memory write (code 3, the
// location, the value).
#include <cstdio>

#include "classic/back.h"
#include "classic/io.h"
#include "core/operand.h"
#include "core/stmtext.h"
#include "core/tokpak.h"

enum {
    CODE_LOW = 1,
    CODE_MEM_WRITE = 3,
    CODE_SERVO = 5,
    CODE_PWM = 6,
    CODE_ADC = 7,
};

// The location that takes the timer divider of pwmout and hpwm, and the
// pwm pin that hpwm off stops.
enum : uint32_t { HPWM_PIN = 2 };
enum { ADR_PWM_DIVIDER = 18 };

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- analogue

void readadc_cmd(NODEP kw, NODEP pin, NODEP var, bool ten)
{
    const int adc10 = tgt->numbers.readadc10;
    if (ten) need(tgt->sw.use_readadc10 || adc10 != 0, "readadc10");
    ass_line(kw);
    ass_text(ten ? "\treadadc10\t" : "\treadadc\t");
    ass_convar(pin);
    ass_text("\t");
    ass_var(var);
    const long line = kw->n_lineno;
    free_node(kw);
    if (ten && adc10 != 0) {
        // A selector of its own instead of the result bit.
        emit_select(line, adc10);
        emit_convar_pin(pin);
    } else {
        emit_code(line, CODE_ADC);
        emit_convar_adcalba(pin);
        // The chips with a ten-bit reading say which one they take.
        if (ten) emit_bit(1);
        else if (tgt->readadc_flag) emit_bit(0);
    }
    emit_var(var);
}

void calibadc_cmd(NODEP kw, NODEP var, bool ten)
{
    need(tgt->sw.use_calibadc, ten ? "calibadc10" : "calibadc");
    ass_line(kw);
    ass_text(ten ? "\tcalibadc10\t" : "\tcalibadc\t");
    ass_var(var);
    const long line = kw->n_lineno;
    free_node(kw);
    emit_select(line, tgt->numbers.calibadc);
    emit_bit(ten ? 1 : 0);
    emit_var(var);
}

// ---------------------------------------------------------------- servo

void servo_cmd(NODEP kw, NODEP pin, NODEP pulse)
{
    need(tgt->sw.use_servo, "Servo");
    ass_line(kw);
    ass_text("\tservo\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(pulse);
    emit_cmd(kw, CODE_SERVO);
    emit_convar_alba(pin);
    emit_convar(pulse);
}

void servo_off(NODEP kw, NODEP pin, bool pos)
{
    need(tgt->sw.use_servo, pos ? "Servopos" : "Servo");
    ass_line(kw);
    ass_text("\tlow\t");
    ass_convar(pin);
    emit_cmd(kw, CODE_LOW);
    emit_convar_alba(pin);
}

// The position goes to the servo's own location, 160 + pin.
void servopos_cmd(NODEP kw, NODEP pin, NODEP position)
{
    need(tgt->sw.use_servo, "Servopos");
    const int base = tgt->numbers.servopos_loc;
    // A chip with servo but no position locations runs them in LUNDE mode.
    if (base == 0) yyerror("'Servopos' command not supported in LUNDE mode!");
    if (pin->n_val.l > 7) yyerror("'servopos' pin must be 0-7!");
    ass_line(kw);
    ass_text("\tservo\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(position);
    const long line = kw->n_lineno;
    free_node(kw);
    emit_location(line, base + static_cast<int>(pin->n_val.l));
    free_node(pin);
    emit_convar(position);
}

// ---------------------------------------------------------------- pulse width

NODEP divider_node(NODEP kw, pwm_div div)
{
    kw->n_val.l = div;
    return kw;
}

static int take_divider(NODEP div)
{
    if (!div) return DIV_NONE;
    const int d = static_cast<int>(div->n_val.l);
    if (d == DIV_64) refuse("pwmdiv64");
    free_node(div);
    return d;
}

static void divider_write(long line, int div)
{
    if (div == DIV_NONE) return;
    emit_location(line, ADR_PWM_DIVIDER);
    emit_cv(operand::k(static_cast<uint32_t>(div)));
}

void pwmout_cmd(NODEP kw, NODEP divp, NODEP pin, NODEP period, NODEP duty, bool portc)
{
    need(tgt->sw.use_pwmout, "pwmout");
    const int div = take_divider(divp);
    if (!portc && is_const(pin)) {
        const uint32_t p = pin->n_val.l;
        if (p > 7 || !(tgt->pwmout_pins & (1u << p))) yyerror("Invalid pwmout pin!");
    }
    pwmout_text(kw, pin, period, duty);
    const long line = kw->n_lineno;
    free_node(kw);
    emit_select(line, tgt->numbers.pwmout);
    emit_convar(pin);
    if (period) {
        emit_convar(period);
        emit_convar(duty);
    } else {
        emit_cv(operand::k(0));
        emit_cv(operand::k(0));
    }
    divider_write(line, div);
}

void hpwm_cmd(NODEP kw, NODEP divp, NODEP *ops)
{
    const long line = kw->n_lineno;
    if (!ops) {
        hpwm_text(kw, nullptr);
        free_node(kw);
        emit_select(line, tgt->numbers.hpwm_off);
        emit_cv(operand::k(HPWM_PIN));
        emit_cv(operand::k(0));
        emit_cv(operand::k(0));
        return;
    }
    need(tgt->numbers.hpwm_second != 0, "hpwm");
    const int div = take_divider(divp);
    current_line = static_cast<int>(line);
    hpwm_text(kw, ops);
    free_node(kw);
    // The setting goes to its location first, then the command takes all five.
    emit_location(current_line, tgt->numbers.hpwm_loc);
    emit_convar(dup_node(ops[2], 0));
    emit_select(line, tgt->numbers.hpwm_second);
    for (int i = 0; i < 5; ++i) emit_convar(ops[i]);
    divider_write(line, div);
}

void pwm_cmd(NODEP kw, NODEP pin, NODEP duty, NODEP cycles)
{
    need(tgt->sw.use_pwm, "PWM");
    if (is_const(pin) && (pin->n_val.l == 3 || pin->n_val.l > 4)) yyerror("Invalid pwm pin!");
    pwm_text(kw, pin, duty, cycles);
    const long line = kw->n_lineno;
    free_node(kw);
    // The ALBA's own code, or code 7 with the chip's selector.
    if (tgt->numbers.pwm != 0) emit_select(line, tgt->numbers.pwm);
    else emit_code(line, CODE_PWM);
    emit_convar_alba(pin);
    emit_convar(duty);
    emit_convar(cycles);
}

// ---------------------------------------------------------------- temperature

void readtemp_cmd(NODEP kw, NODEP pin, NODEP var, bool twelve)
{
    need(twelve ? tgt->sw.use_temp12 : tgt->sw.use_temp, twelve ? "Readtemp12" : "Readtemp");
    if (twelve && tgt->notes.readtemp12) classic_note(tgt->notes.readtemp12, "readtemp12 ", kw->n_lineno, kw->n_col);
    if (is_const(pin) && tgt->temp_bad_pin >= 0 && pin->n_val.l == static_cast<uint32_t>(tgt->temp_bad_pin))
        yyerror(twelve ? "Invalid readtemp12 pin!" : "Invalid readtemp pin!");
    ass_line(kw);
    ass_text(twelve ? "\treadtemp12\t" : "\treadtemp\t");
    ass_convar(pin);
    ass_text("\t");
    ass_var(var);
    const long line = kw->n_lineno;
    free_node(kw);
    emit_select(line, twelve ? tgt->numbers.readtemp12 : tgt->numbers.readtemp);
    // The analogue form where the chip has analogue pins of its own (readtemp).
    if (twelve) emit_convar_pin(pin);
    else emit_convar_adcalba(pin);
    emit_var(var);
}
