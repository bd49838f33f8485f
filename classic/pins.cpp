// Pin statements of the classic family: single pins and pin lists, the
// port B and port C forms, the motor words, button, count, pulses and
// readoutputs. The rules write every pin's simulation text; the pin
// operand forms only check and write the bits.
#include <cstdio>

#include "classic/back.h"
#include "classic/io.h"
#include "core/operand.h"
#include "core/pinlist.h"
#include "core/stmtext.h"
#include "core/tokpak.h"

// Turns the pin statements of the classic family into simulation text and command fields. List
// statements such as high and input go through list_first, which hands the core a table that
// list_forms builds for the current chip; pin_next adds the further pins. The others write their
// simulation line, then the command code and its operands, or pass their nodes to a core routine.
// Where a chip may lack a statement, need tests the target's record before text or code is
// written.
enum {
    CODE_HIGH = 0,
    CODE_LOW = 1,
    // Serves both readoutputs and, on chips without a selector for it, input; codes 3 and 5 stand
    // in the same way for output and reverse.
    CODE_MEM_READ = 2,
    CODE_MEM_WRITE = 3,
    CODE_TOGGLE = 4,
    CODE_SERVO = 5,
    CODE_SELECT = 7,
    CODE_PULSIN = 9,
    CODE_BUTTON = 17,
};

// Commands of the lists beyond pin_kind: the port forms.
enum { PIN_HIGH_C = 133, PIN_LOW_C = 134, PIN_HIGH_B = 200, PIN_LOW_B = 201 };

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- single pins and lists

static void check_pin(int cmd, NODEP pin)
{
    // A variable's pin is known only when the program runs, so just constants are tested here.
    if (!is_const(pin)) return;
    const uint32_t v = pin->n_val.l;
    if (cmd == PIN_REVERSE && v == 0) yyerror("Pin 0 cannot be used as an input");
    // The EPPIL names its port C pins 3 to 5 as plain pins.
    if ((cmd == PIN_HIGH_C || cmd == PIN_LOW_C) && tgt->is(moxletfenla) && v <= 2) {
        // Port C pins 0 to 2 are plain pins 3 to 5 here: 'high portc 1' gives "Use 'high 4', not
        // 'high portc 1'!".
        const char *word = cmd == PIN_HIGH_C ? "high" : "low";
        char msg[64];
        snprintf(msg, sizeof msg, "Use '%s %u', not '%s portc %u'!", word, v + 3, word, v);
        yyerror(msg);
    }
}

// Input, output and reverse: the ALBA's own codes, or code 7 with the
// chip's selector.
struct inout_s {
    int code, sel;
};
// A selector of 0 means the chip has none: inout(2, 0) gives code 2 without a selector, while any
// other sel gives code 7 with that sel.
static inout_s inout(int own, int sel)
{
    return sel != 0 ? inout_s{CODE_SELECT, sel} : inout_s{own, 0};
}

// The chip's forms of the list commands; the numbers come from the record.
static const pin_form *list_forms(size_t &n)
{
    // Static because the caller gets a pointer to it; refilled on each call, since the codes and
    // selectors depend on the current target.
    static pin_form forms[10];
    const command_numbers_s &num = tgt->numbers;
    const inout_s in = inout(CODE_MEM_READ, num.input), out = inout(CODE_MEM_WRITE, num.output),
                  rev = inout(CODE_SERVO, num.reverse);
    const inout_s portc{CODE_SELECT, num.portc_highlow};
    const pin_form table[] = {
        {PIN_HIGH, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_alba, check_pin, 0},
        {PIN_LOW, CODE_LOW, 0, 0, "\tlow\t", emit_convar_alba, check_pin, 0},
        {PIN_TOGGLE, CODE_TOGGLE, 0, 0, "\ttoggle\t", emit_convar_alba, check_pin, 0},
        {PIN_INPUT, in.code, 0, 0, "\tinput\t", emit_convar_albain, check_pin, in.sel},
        {PIN_OUTPUT, out.code, 0, 0, "\toutput\t", emit_convar_alba, check_pin, out.sel},
        {PIN_REVERSE, rev.code, 0, 0, "\treverse\t", emit_convar_alba, check_pin, rev.sel},
        {PIN_HIGH_C, portc.code, 1, 1, "\thigh_c\t", emit_convar_pin, check_pin, portc.sel},
        {PIN_LOW_C, portc.code, 0, 1, "\tlow_c\t", emit_convar_pin, check_pin, portc.sel},
        {PIN_HIGH_B, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_pin, check_pin, 0},
        {PIN_LOW_B, CODE_LOW, 0, 0, "\tlow\t", emit_convar_pin, check_pin, 0},
    };
    n = sizeof table / sizeof table[0];
    // forms has room for exactly the ten rows of table, so a row added there needs a larger forms
    // too.
    for (size_t i = 0; i < n; ++i) forms[i] = table[i];
    return forms;
}

static void list_first(NODEP kw, NODEP pin, int cmd)
{
    size_t n = 0;
    const pin_form *forms = list_forms(n);
    pin_list_first(kw, pin, forms, n, cmd);
}

void pin_first(NODEP kw, NODEP sw, NODEP pin, pin_kind kind)
{
    // Indexed by pin_kind, so the order must match that enum; a null entry skips the use_inout
    // test.
    static const char *const refusals[] = {nullptr, nullptr, nullptr, "Input", "Output", "Reverse"};
    if (refusals[kind]) need(tgt->sw.use_inout, refusals[kind]);
    free_node(sw);
    list_first(kw, pin, kind);
}

// Further pins repeat the plain high or low, in the output form of the
// chips that have one.
void pin_portb(NODEP kw, NODEP port, NODEP pin, bool high)
{
    free_node(port);
    list_first(kw, pin, high ? PIN_HIGH_B : PIN_LOW_B);
    // Has to follow list_first, so that the first pin is still written with the port B command.
    current_cmd = high ? PIN_HIGH : PIN_LOW;
}

void pin_portc(NODEP kw, NODEP port, NODEP pin, bool high)
{
    // list_forms gives the port C rows code 7 even when this number is 0, so a chip without them
    // must be refused here.
    need(tgt->numbers.portc_highlow != 0, high ? "high portc" : "low portc");
    free_node(port);
    list_first(kw, pin, high ? PIN_HIGH_C : PIN_LOW_C);
}

void pin_next(NODEP comma, NODEP pin)
{
    pin_list_next(comma, pin);
}

// ---------------------------------------------------------------- motor words

void motor(NODEP kw, NODEP side, motor_kind kind, bool side_b)
{
    // Indexed by motor_kind: the words must stay in that enum's order.
    static const char *const refusals[3] = {"Forward", "Backward", "Halt"};
    need(tgt->sw.use_motor, refusals[kind]);
    free_node(side);
    motor_words(kw, kind, side_b);
}

// ---------------------------------------------------------------- button, count, pulses

void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label)
{
    // A null note number means there is nothing to report for this firmware.
    if (tgt->notes.button)
        classic_note(tgt->notes.button, "button does not function in this firmware version ", kw->n_lineno,
                     kw->n_col);
    button_stmt(kw, CODE_BUTTON, pin, emit_convar_pin, down, delay, rate, var, target, label);
}

void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var)
{
    need(tgt->sw.use_count, "Count");
    // Only a variable period draws this note; a constant one passes silently.
    if (tgt->notes.count_period && !is_const(period))
        classic_note(tgt->notes.count_period, "count period must be a constant in this firmware version ",
                     period->n_lineno, period->n_col);
    if (tgt->notes.count) classic_note(tgt->notes.count, "count ", kw->n_lineno, kw->n_col);
    ass_line(kw);
    ass_text("\tcount\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(period);
    ass_text("\t");
    ass_var(var);
    // Kept because emit_select records the line after the keyword node is freed.
    const long line = kw->n_lineno;
    free_node(kw);
    // count has no command code of its own: code 7 goes out first, then the chip's number for
    // count, then the operands.
    emit_select(line, tgt->numbers.count);
    emit_convar_pin(pin);
    emit_convar(period);
    emit_var(var);
}

void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var)
{
    ass_line(kw);
    ass_text("\tpulsin\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(state);
    ass_text("\t");
    ass_var(var);
    emit_cmd(kw, CODE_PULSIN);
    emit_convar_pin(pin);
    emit_convar(state);
    emit_var(var);
}

void pulsout_cmd(NODEP kw, NODEP pin, NODEP time)
{
    // Only constant pins 3 to 5 can be noted, so the number is one digit and the message fits its
    // 64 bytes.
    if (tgt->notes.pulsout && is_const(pin) && pin->n_val.l >= 3 && pin->n_val.l <= 5) {
        char text[64];
        snprintf(text, sizeof text, "pulsout on %u not supported on this firmware version ", pin->n_val.l);
        classic_note(tgt->notes.pulsout, text, kw->n_lineno, kw->n_col);
    }
    pulsout_fields(kw, pin, time, emit_convar_alba);
}

void readoutputs_cmd(NODEP kw, NODEP var)
{
    need(tgt->sw.use_peekpoke, "readoutputs");
    ass_line(kw);
    ass_text("\treadoutputs\t");
    ass_var(var);
    // Compiled as a memory read: code 2, the chip's fixed location as a constant, then the
    // destination variable.
    emit_cmd(kw, CODE_MEM_READ);
    emit_cv(operand::k(static_cast<uint32_t>(tgt->numbers.readoutputs_loc)));
    emit_var(var);
}
