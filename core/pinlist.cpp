// Pin lists: each pin is its command code, a selector where the family
// writes one, the pin operand and the command's sub-code, recorded at the
// statement's line.
#include "core/pinlist.h"

#include "core/operand.h"
#include "core/tokpak.h"

// Compiles pin lists one pin at a time, along with motor, ultrasonic and pulsout statements.
// pin_list_first stores the family's table, the command and the statement's line in shared
// variables, and pin_list_next reads them back for each further pin, so it must follow a
// pin_list_first of the same statement. The ultrasonic pair is linked through h_w0: ultra_pulses
// names it as the result register and ultra_distance computes from it.
int current_cmd;

namespace {

const pin_form *forms_of_list; // the family table of the list being compiled
size_t forms_count;

// A command without a row gets the first one, so the table must hold at least one row.
const pin_form &form_of(int cmd)
{
    for (size_t i = 0; i < forms_count; ++i)
        if (forms_of_list[i].cmd == cmd) return forms_of_list[i];
    return forms_of_list[0];
}

void write_pin(const pin_form &f, NODEP pin)
{
    // A selector of 0 means none is written; any other goes out as a constant operand ahead of the
    // pin.
    if (f.sel != 0) {
        emit_bit(1);
        emit_word(static_cast<uint32_t>(f.sel));
    }
    f.emit_pin(pin);
    if (f.sub_len > 0) emit_bits(static_cast<uint32_t>(f.sub), f.sub_len);
}

} // namespace

void pin_list_first(NODEP kw, NODEP pin, const pin_form *forms, size_t n, int cmd)
{
    forms_of_list = forms;
    forms_count = n;
    current_line = kw->n_lineno;
    const pin_form &f = form_of(cmd);
    if (f.check) f.check(cmd, pin);
    ass_line(kw);
    ass_text(f.word);
    ass_convar(pin);
    current_cmd = cmd;
    emit_cmd(kw, f.code);
    write_pin(f, pin);
}

void pin_list_next(NODEP comma, NODEP pin)
{
    const pin_form &f = form_of(current_cmd);
    if (f.check) f.check(current_cmd, pin);
    ass_line(comma);
    ass_text(f.word);
    ass_convar(pin);
    free_node(comma);
    // The code is recorded at the line saved by the first pin, even when the comma stands on a
    // later one.
    emit_code(current_line, f.code);
    write_pin(f, pin);
}

// kind indexes both tables, so it must be 0 to 2. Kind 1 on side B sets pin 6 low and pin 7 high.
void motor_words(NODEP kw, motor_kind kind, bool side_b)
{
    enum { HIGH = 64, LOW = 65 };
    static const int first[3] = {HIGH, LOW, LOW};
    static const int second[3] = {LOW, HIGH, LOW};
    const uint32_t p = side_b ? 6 : 4;
    current_line = kw->n_lineno;
    ass_line(kw);
    ass_text(first[kind] == HIGH ? "\thigh\t" : "\tlow\t");
    ass_number(p);
    ass_line(kw);
    ass_text(second[kind] == HIGH ? "\thigh\t" : "\tlow\t");
    ass_number(p + 1);
    free_node(kw);
    fake_highlow(first[kind], p, second[kind], p + 1);
}

void ultra_pulses(long line, NODEP pin, void (*echo_pin)(NODEP))
{
    enum { CODE_PULSOUT = 8, CODE_PULSIN = 9, TRIGGER_LEN = 2, ECHO_LEVEL = 1, H_W0 = 113 };
    emit_code(line, CODE_PULSOUT);
    // The pin is written by hand here because echo_pin needs the same node again below.
    if (pin->n_tok == T_CONST) {
        emit_bit(1);
        emit_word(pin->n_val.l);
    } else {
        if (!pin->n_sym || !sym_find(pin->n_sym->s_name)) yyerror("Unknown symbol\n");
        emit_bit(0);
        emit_bits(pin->n_val.l, VAR_LEN());
    }
    emit_bit(1);
    emit_word(TRIGGER_LEN);
    emit_code(line, CODE_PULSIN);
    echo_pin(pin);
    emit_bit(1);
    emit_word(ECHO_LEVEL);
    emit_bits(H_W0, VAR_LEN());
}

// Multiplying before dividing keeps precision: with mul 10, a reading of 100 gives 1000 / 58 = 17,
// whereas dividing first would give 10. The max step precedes both, so it acts on the raw reading.
void ultra_distance(long line, NODEP v, uint32_t max, uint32_t mul)
{
    enum { OP_MUL = 4, OP_DIV = 7, OP_MAX = 15 };
    chain_begin(line, operand::n(v), operand::reg(H_W0));
    chain_step(OP_MAX, operand::k(max));
    chain_step(OP_MUL, operand::k(mul));
    chain_step(OP_DIV, operand::k(58));
    chain_end();
}

void pulsout_fields(NODEP kw, NODEP pin, NODEP time, void (*emit_pin)(NODEP))
{
    enum { CODE_PULSOUT = 8 };
    ass_line(kw);
    ass_text("\tpulsout\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(time);
    emit_cmd(kw, CODE_PULSOUT);
    emit_pin(pin);
    emit_convar(time);
}
