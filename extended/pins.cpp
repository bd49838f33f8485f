// Pin statements of the extended family: single pins and pin lists, the
// port forms, button, count, pulses, pullups, the SR latch and the
// set-ups. Pin operands are the generation's pin form; the rules write
// the operand's simulation text themselves and add the chips' own checks.
#include "extended/pins.h"

#include <iterator>

#include "core/operand.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"

// A code alone does not identify a statement: 2 is input but also carries high and low on port C,
// and 5 equals CODE_PORT_A in ext.h.
enum {
    CODE_TOGGLE = 4,
    CODE_INPUT = 2,
    CODE_REVERSE = 5,
    CODE_PULSIN = 9,
    CODE_BUTTON = 17,
    CODE_SFR = 28,
    CODE_COMPSETUP = 43,
    CODE_SYSTEM = 44,
    CODE_COUNT = 58,
};

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- single pins and lists

// The pins a chip cannot drive or read, for a constant pin: NOLST C.6 (14)
// is no output and A.0 (16) no input; SALVI A.4 (20) is no input.
static void check_pin(int cmd, NODEP pin)
{
    // A variable's pin number is known only when the program runs, so it passes unchecked.
    if (!is_const(pin)) return;
    const uint32_t v = pin->n_val.l;
    const bool out = cmd == XPIN_HIGH || cmd == XPIN_LOW || cmd == XPIN_TOGGLE || cmd == XPIN_OUTPUT ||
                     cmd == XPIN_REVERSE;
    // Reverse appears in both tests because it may turn the pin either way.
    const bool in = cmd == XPIN_INPUT || cmd == XPIN_REVERSE;
    switch (accept_column()) {
    case COL_NOLST:
        // Port C starts at 8 and port A at 16, which gives C.6 = 8 + 6 = 14, A.0 = 16 and A.4 = 16
        // + 4 = 20.
        if (in && v == 16) yyerror("Pin A.0 cannot be an input");
        if (out && v == 14) yyerror("Pin C.6 cannot be an output");
        break;
    case COL_SALVI:
        if (in && v == 20) yyerror("Pin A.4 cannot be an input");
        break;
    default:
        break;
    }
}

// The port C rows share code 2 with input and are told apart by the next two fields: 1, 1 for
// high, 0, 1 for low and 0, 0 for input. The explicit port B and port C rows carry no pin check.
static const pin_form pin_cmds[] = {
    {XPIN_HIGH, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_pin, check_pin},
    {XPIN_LOW, CODE_LOW, 0, 0, "\tlow\t", emit_convar_pin, check_pin},
    {XPIN_TOGGLE, CODE_TOGGLE, 0, 0, "\ttoggle\t", emit_convar_pin, check_pin},
    {XPIN_SWITCH_ON, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_pin, check_pin},
    {XPIN_SWITCH_OFF, CODE_LOW, 0, 0, "\tlow\t", emit_convar_pin, check_pin},
    {XPIN_INPUT, CODE_INPUT, 0, 0, "\tinput\t", emit_convar_pin, check_pin},
    {XPIN_OUTPUT, CODE_OUTPUT, 0, 0, "\toutput\t", emit_convar_pin, check_pin},
    {XPIN_REVERSE, CODE_REVERSE, 0, 0, "\treverse\t", emit_convar_pin, check_pin},
    {XPIN_HIGH_B, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_pin, nullptr},
    {XPIN_LOW_B, CODE_LOW, 0, 0, "\tlow\t", emit_convar_pin, nullptr},
    {XPIN_HIGH_C, CODE_INPUT, 1, 1, "\thigh_c\t", emit_convar_pin, nullptr},
    {XPIN_LOW_C, CODE_INPUT, 0, 1, "\tlow_c\t", emit_convar_pin, nullptr},
};

void xpin_first(NODEP kw, NODEP other, NODEP pin, ext_pin_cmd cmd)
{
    // Acceptance comes before the list starts, so a refused statement stops with nothing written.
    // The remaining commands are not tested here.
    switch (cmd) {
    case XPIN_INPUT: accept_stmt("input"); break;
    case XPIN_OUTPUT: accept_stmt("output"); break;
    case XPIN_REVERSE: accept_stmt("reverse"); break;
    case XPIN_HIGH_C: accept_stmt("high portc"); break;
    case XPIN_LOW_C: accept_stmt("low portc"); break;
    default: break;
    }
    free_node(other);
    pin_list_first(kw, pin, pin_cmds, std::size(pin_cmds), cmd);
}

// Passes no command, so it relies on the list that xpin_first opened and must follow it.
void xpin_next(NODEP comma, NODEP pin)
{
    pin_list_next(comma, pin);
}

// ---------------------------------------------------------------- button, count, pulses

void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label)
{
    button_stmt(kw, CODE_BUTTON, pin, emit_convar_pin, down, delay, rate, var, target, label);
}

// count, pulsin: code, pin(pin), cv(x), var(v).
static void pin_value_var(NODEP kw, const char *word, int code, NODEP pin, NODEP x, NODEP var)
{
    // The simulation text is finished before the first command field, so the nodes are read for
    // the text first and handed to the emit calls last.
    ass_line(kw);
    ass_text(word);
    ass_convar(pin);
    ass_text("\t");
    ass_convar(x);
    ass_text("\t");
    ass_var(var);
    emit_cmd(kw, code);
    emit_convar_pin(pin);
    emit_convar(x);
    emit_var(var);
}

void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var)
{
    pin_value_var(kw, "\tcount\t", CODE_COUNT, pin, period, var);
}

void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var)
{
    pin_value_var(kw, "\tpulsin\t", CODE_PULSIN, pin, state, var);
}

void pulsout_cmd(NODEP kw, NODEP pin, NODEP time)
{
    // Pulsout does not go through the pin list and so never meets check_pin; the C.6 refusal is
    // repeated here, ahead of any output.
    if (accept_column() == COL_NOLST && is_const(pin) && pin->n_val.l == 14) yyerror("Pin C.6 cannot be an output");
    pulsout_fields(kw, pin, time, emit_convar_pin);
}

// ---------------------------------------------------------------- pullup

enum : uint32_t { REG_PULLUP_SALVI = 124, REG_PULLUP_NOLST_A = 119, REG_PULLUP_NOLST_B = 120 };

// NOLST spreads the port B mask over two registers.
struct spread_bit_s {
    // Picks the register, and serves as index 0 or 1 in pullup_mask: false is register 119, true
    // is 120.
    bool reg_b;
    uint32_t add;
};
// Indexed by port B bit number. The weights within one register are distinct, so adding them never
// carries: the first register can reach 30 and the second 240.
static const spread_bit_s nolst_bits[8] = {
    {true, 128}, {false, 8}, {false, 16}, {false, 2}, {false, 4}, {true, 16}, {true, 32}, {true, 64},
};

// a goes to register 119 and b to 120. Both are written even when zero, so pull-ups left out of
// the mask are switched off.
static void nolst_pullup(long line, uint32_t a, uint32_t b)
{
    sfr_write(line, operand::k(REG_PULLUP_NOLST_A), operand::k(a));
    // The second register write carries no line record of its own.
    emit_bits(CODE_SFR, TOK_LEN());
    emit_cv(operand::k(REG_PULLUP_NOLST_B));
    emit_bit(1);
    emit_cv(operand::k(b));
}

void pullup_mask(NODEP kw, NODEP mask, NODEP port, pullup_port which)
{
    // Indexed by which, so the order must follow pullup_port: B, A, C, D.
    static const char *const rows[] = {"pullup", "pullup A", "pullup C", "pullup D"};
    accept_stmt(rows[which]);
    free_node(port);
    const bool nolst = accept_column() == COL_NOLST;
    // The NOLST mask is split over its registers at compile time, which needs a known value. SALVI
    // takes the mask whole and can accept a variable.
    if (nolst && !is_const(mask)) yyerror("'pullup' command only uses constants, not variables!");
    // Bits above 7 name no pin of port B: refused rather than dropped.
    if (nolst && mask->n_val.l > 255) nerr(mask, "Values greater than 255 are not supported!");
    ass_line(kw);
    ass_text("\tpullupb\t");
    ass_convar(mask);
    // Copied because kw is freed before the register writes that need its line.
    const long line = kw->n_lineno;
    free_node(kw);
    if (!nolst) {
        // Here the mask node travels on inside the operand; the NOLST path needs only its value
        // and frees the node itself.
        sfr_write(line, operand::k(REG_PULLUP_SALVI), operand::n(mask));
        return;
    }
    uint32_t reg[2] = {0, 0};
    // Mask 35 has bits 5, 1 and 0 set: bit 1 adds 8 to the first register, bits 5 and 0 add 16 and
    // 128 to the second, giving 8 and 144.
    for (int bit = 7; bit >= 0; --bit)
        if (mask->n_val.l & (1u << bit)) reg[nolst_bits[bit].reg_b] += nolst_bits[bit].add;
    free_node(mask);
    nolst_pullup(line, reg[0], reg[1]);
}

void pullup_switch(NODEP kw, NODEP on_off, bool on)
{
    accept_stmt("pullup");
    free_node(on_off);
    ass_line(kw);
    ass_text(on ? "\tpullup\t255" : "\tpullup\t0");
    const long line = kw->n_lineno;
    free_node(kw);
    // 30 and 240 are the sums of all the weights in nolst_bits for each register, the same result
    // as a mask of 255. A change to that table must be carried over here.
    if (accept_column() == COL_NOLST) nolst_pullup(line, on ? 30 : 0, on ? 240 : 0);
    else sfr_write(line, operand::k(REG_PULLUP_SALVI), operand::k(on ? 255 : 0));
}

// ---------------------------------------------------------------- first generation: outputs and port C

enum : uint32_t { ADR_OUTPUTS = 32, ADR_PORTC = 7 };

// Both forms are a memory read from a fixed address. These addresses are not variable codes: the
// outputs register is address 32 here but variable code 48 in check_need_fix.
void read_outputs(NODEP kw, NODEP v, bool portc)
{
    accept_stmt(portc ? "readportc" : "readoutputs");
    ass_line(kw);
    ass_text(portc ? "\treadportc\t" : "\treadoutputs\t");
    ass_var(v);
    const long line = kw->n_lineno;
    free_node(kw);
    mem_read(line, operand::k(portc ? ADR_PORTC : ADR_OUTPUTS), operand::n(v));
}

// ---------------------------------------------------------------- SR latch, set-ups

// The latch's two registers: SALVI 71 and 70, NOLST 104 and 105.
static uint32_t latch_reg(int n)
{
    // The order differs by chip: the first register is the lower number on NOLST and the higher
    // one on SALVI.
    if (accept_column() == COL_NOLST) return n == 1 ? 104 : 105;
    return n == 1 ? 71 : 70;
}

void srlatch_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y)
{
    accept_stmt("srlatch");
    free_node(comma);
    salvi_note("\n#FIRM B3 srlatch not supported by this firmware version ", y);
    ass_line(kw);
    ass_text("\tsrlatch\t");
    ass_convar(x);
    ass_text("\t");
    ass_convar(y);
    const long line = kw->n_lineno;
    free_node(kw);
    // x goes to the latch's first register and y to the second, each in its own write.
    sfr_write(line, operand::k(latch_reg(1)), operand::n(x));
    // The second register write carries no line record of its own.
    emit_bits(CODE_SFR, TOK_LEN());
    emit_cv(operand::k(latch_reg(2)));
    emit_bit(1);
    emit_convar(y);
}

void srlatch_off(NODEP kw, NODEP off)
{
    accept_stmt("srlatch");
    free_node(off);
    salvi_note("\n#FIRM B3 srlatch not supported by this firmware version. ", kw);
    ass_line(kw);
    ass_text("\tsrlatch\t0\t0");
    const long line = kw->n_lineno;
    free_node(kw);
    // Turning the latch off takes a single write of 0 to the first register; the second keeps its
    // content.
    sfr_write(line, operand::k(latch_reg(1)), operand::k(0));
}

void sr_cmd(NODEP kw, bool set)
{
    accept_stmt(set ? "srset" : "srreset");
    salvi_note(set ? "\n#FIRM B3 srset not supported on this firmware version "
                   : "\n#FIRM B3 srreset not supported on this firmware version ",
               kw);
    ass_line(kw);
    ass_text(set ? "\tsrset" : "\tsrreset");
    // Set and reset touch no latch register directly: both are the system command, told apart by
    // its operand, 8 or 9.
    emit_cmd(kw, CODE_SYSTEM);
    emit_cv(operand::k(set ? 8 : 9));
}

void hintsetup_cmd(NODEP kw, NODEP x)
{
    accept_stmt("hintsetup");
    // Bit 0 of the mask selects hint0, so a constant 5 is refused and 4 passes. A variable mask
    // cannot be tested here.
    if (accept_column() == COL_NOLST && is_const(x) && (x->n_val.l & 1)) yyerror("hint0 not available on NOLST!");
    ass_line(kw);
    ass_text("\thintsetup\t");
    ass_convar(x);
    const long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(13), operand::n(x));
}

void compsetup_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y)
{
    accept_stmt("compsetup");
    free_node(comma);
    ass_line(kw);
    ass_text("\tcompsetup\t");
    ass_convar(x);
    ass_text("\t");
    ass_convar(y);
    // Unlike hintsetup this has a command code of its own, followed by both operands, each a
    // constant or a variable.
    emit_cmd(kw, CODE_COMPSETUP);
    emit_convar(x);
    emit_convar(y);
}
