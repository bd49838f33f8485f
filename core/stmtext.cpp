// Simulation lines and fields that statements of several families share.
#include "core/stmtext.h"

#include "core/tokpak.h"

// Besides the text this writes the interrupt label field and counts the use, so it must be called
// once per statement, at the point where that field belongs in the code. The value and mask fields
// are left to the caller; suffix may be null.
void interrupt_text(NODEP kw, const char *word, NODEP value, NODEP mask, const char *suffix)
{
    ass_line(kw);
    ass_text(word);
    ass_convar(value);
    ass_text("\t");
    ass_convar(mask);
    if (suffix) ass_text(suffix);
    emit_label_int(value);
    ++use_interrupt;
}

void interrupt_off_text(NODEP kw, const char *text, NODEP off)
{
    ass_line(kw);
    ass_text(text);
    emit_label_int(off);
    ++use_interrupt;
    // Freed last, since emit_label_int still takes the node; the caller must not use it
    // afterwards.
    free_node(off);
}

// Continues a line that already holds the pin, as button_stmt leaves it, then starts a second one
// for the variable, target and label. It writes text only; button_fields writes the matching code.
void button_text(NODEP kw, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label)
{
    ass_text("\t");
    ass_convar(down);
    ass_text("\t");
    ass_convar(delay);
    ass_text("\t");
    ass_convar(rate);
    ass_text("\t");
    ass_line(kw);
    ass_text("\tbutton_1\t");
    ass_var(var);
    ass_text("\t");
    ass_convar(target);
    ass_text("\t");
    ass_label(label);
}

void button_fields(NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label)
{
    emit_convar(down);
    emit_convar(delay);
    emit_convar(rate);
    emit_var(var);
    emit_convar(target);
    emit_label(label);
}

void button_stmt(NODEP kw, int code, NODEP pin, void (*emit_pin)(NODEP), NODEP down, NODEP delay, NODEP rate,
                 NODEP var, NODEP target, NODEP label)
{
    ass_line(kw);
    ass_text("\tbutton\t");
    ass_convar(pin);
    button_text(kw, down, delay, rate, var, target, label);
    emit_cmd(kw, code);
    // The pin's form differs by family, so it comes through the callback, between the command code
    // and the shared fields.
    emit_pin(pin);
    button_fields(down, delay, rate, var, target, label);
}

void pwm_text(NODEP kw, NODEP pin, NODEP duty, NODEP cycles)
{
    ass_line(kw);
    ass_text("\tpwm\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(duty);
    ass_text("\t");
    ass_convar(cycles);
}

void pwmout_text(NODEP kw, NODEP pin, NODEP period, NODEP duty)
{
    ass_line(kw);
    ass_text("\tpwmout\t");
    ass_convar(pin);
    // A null period stands for the short form: duty is not read and both columns show 0.
    if (period) {
        ass_text("\t");
        ass_convar(period);
        ass_text("\t");
        ass_convar(duty);
    } else {
        ass_text("\t0\t0");
    }
}

void hpwm_text(NODEP kw, NODEP *ops)
{
    ass_line(kw);
    ass_text("\thpwm");
    for (int i = 0; i < 5; ++i) {
        ass_text("\t");
        // With ops null five zeros are printed; otherwise it must point to five operands.
        if (ops) ass_convar(ops[i]);
        else ass_text("0");
    }
}
