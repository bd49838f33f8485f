// Pin statements of the tasking family: single pins and pin lists, the
// motor words, button, count, pulses, pullups, input types and the SR
// latch. Pin operands go through the chip's pin forms; the rules add the
// checks that depend on the statement.
#include "tasking/pins.h"

#include <cstddef>
#include <iterator>

#include "core/code.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "tasking/forms.h"

// Turns parsed pin statements into two outputs: the statement's text, through the ass_ calls, and
// its token fields, through the emit_ calls and the SFR and system forms. The pin commands that
// take lists share one table read by the core's list engine; the other statements write their
// fields here or pass them to a core helper. A statement the chip lacks ends in yyerror, and the
// code after such a call relies on it not returning. The functions own the nodes they are given,
// so a line number is copied before its keyword node is freed.
enum {
    CODE_HIGH = 0,
    CODE_LOW = 1,
    CODE_ESCAPE4 = 4,
    CODE_PULSIN = 9,
    CODE_SYSTEM = 13,
    CODE_BRANCH = 26,
    CODE_SFR = 31,
    SUB_BUTTON = 3,
    SUB_COUNT = 6,
    OP_XOR = 13,
};

// Data address of the A.0 output (MIRRO).
enum : uint32_t { ADR_A0 = 69 };

// The number in n_val.l is read in these functions only after this test has passed, since a
// variable's value is not known at compile time.
static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- single pins and lists

enum { SUB_LEN = 3 };

// The pin that each chip cannot read or reverse: JASKO C.3 (11), FROSK
// B.0 (0), CALLO and DUNMO C.0 (0, or 8 as the port C number).
static void check_input_pin(int cmd, NODEP pin)
{
    // The list table gives this check to all six commands, so it filters them itself. Variables
    // pass untested, and MIRRO has no branch below because it has no such pin.
    if ((cmd != PIN_INPUT && cmd != PIN_REVERSE) || !is_const(pin)) return;
    const bool input = cmd == PIN_INPUT;
    uint32_t v = pin->n_val.l;
    if (tgt->is(moxletjasko)) {
        if (v == 11) yyerror(input ? "Pin C.3 cannot be an input" : "Pin C.3 is output only");
    } else if (tgt->is(moxletfrosk)) {
        if (v == 0) yyerror(input ? "Pin B.0 cannot be an input" : "Pin B.0 is output only");
    } else if (tgt->is(moxletcallo)) {
        if (v == 0 || v == 8) yyerror(input ? "Pin C.0 cannot be an input" : "Pin C.0 is output only");
    }
}

// High and low have codes of their own and a subcode length of 0. The other four share code 4 and
// differ by a 3-bit subcode, 0 to 3; toggle's subcode is 0 too, so the length is what tells it
// from no subcode. Input takes the general pin form, as the output form's rows refuse input-only
// pins.
static const pin_form pin_cmds[] = {
    {PIN_HIGH, CODE_HIGH, 0, 0, "\thigh\t", emit_convar_pin_out, check_input_pin},
    {PIN_LOW, CODE_LOW, 0, 0, "\tlow\t", emit_convar_pin_out, check_input_pin},
    {PIN_TOGGLE, CODE_ESCAPE4, 0, SUB_LEN, "\ttoggle\t", emit_convar_pin_out, check_input_pin},
    {PIN_INPUT, CODE_ESCAPE4, 1, SUB_LEN, "\tinput\t", emit_convar_pin, check_input_pin},
    {PIN_OUTPUT, CODE_ESCAPE4, 2, SUB_LEN, "\toutput\t", emit_convar_pin_out, check_input_pin},
    {PIN_REVERSE, CODE_ESCAPE4, 3, SUB_LEN, "\treverse\t", emit_convar_pin_out, check_input_pin},
};

void pin_first(NODEP kw, NODEP sw, NODEP pin, pin_cmd cmd)
{
    free_node(sw);
    // pin_next passes no command, so further pins depend on what the list engine keeps from this
    // call, which must come first.
    pin_list_first(kw, pin, pin_cmds, std::size(pin_cmds), cmd);
}

void pin_next(NODEP comma, NODEP pin)
{
    pin_list_next(comma, pin);
}

void pin_port(bool high, bool portc)
{
    // If yyerror came back, a refused high would go on to report the low message as well.
    if (high) yyerror(portc ? "'high portc' command not supported by this chip!"
                            : "'high portb' command not supported by this chip!");
    yyerror(portc ? "'low portc' command not supported by this chip!"
                  : "'low portb' command not supported by this chip!");
}

// MIRRO drives A.0 through a data address of its firmware.
void pin_a0(NODEP kw, NODEP sw, NODEP a0, pin_cmd cmd)
{
    // The refusal comes before any text or token is written. A non-null sw picks the "switch on"
    // or "switch off" wording; toggle has no switch form.
    if (!tgt->is(moxletmirro)) {
        if (cmd == PIN_HIGH)
            yyerror(sw ? "'switch on A.0' command not supported, use 'high PORT.PIN'!"
                       : "'high A.0' command not supported, use 'high PORT.PIN'!");
        if (cmd == PIN_LOW)
            yyerror(sw ? "'switch off A.0' command not supported, use 'low PORT.PIN'!"
                       : "'low A.0' command not supported, use 'low PORT.PIN'!");
        yyerror("'toggle A.0' command not supported, use 'toggle PORT.PIN'!");
    }
    free_node(sw);
    free_node(a0);
    long line = kw->n_lineno;
    ass_line(kw);
    free_node(kw);
    switch (cmd) {
    case PIN_HIGH:
        // The text shows A.0 as 16, the number after C.7 (15), whereas the token goes to the data
        // address.
        ass_text("\thigh\t16");
        system_write(line, operand::k(ADR_A0), operand::k(1));
        break;
    case PIN_LOW:
        ass_text("\tlow\t16");
        system_write(line, operand::k(ADR_A0), operand::k(0));
        break;
    default:
        ass_text("\ttoggle\t16");
        // Toggle has to read the output first: the value goes into H_W0, is XORed with 1 (0
        // becomes 1, 1 becomes 0) and is written back. H_W0 loses what it held before.
        system_read(line, operand::k(ADR_A0), operand::reg(H_W0));
        chain_begin_self(line, operand::reg(H_W0), OP_XOR, operand::k(1));
        chain_end();
        system_write(line, operand::k(ADR_A0), operand::reg(H_W0));
        break;
    }
}

// ---------------------------------------------------------------- motor words

void motor(NODEP kw, NODEP side, motor_kind kind, bool side_b)
{
    // Indexed by motor_kind, as is refused_b, so the messages must keep the order of that enum.
    static const char *const refused[3] = {"'forward' command not supported by this chip!",
                                           "'backward' command not supported by this chip!",
                                           "'halt' command not supported by this chip!"};
    static const char *const refused_b[3] = {"'forward B' command not supported by this chip!",
                                             "'backward B' command not supported by this chip!",
                                             "'halt B' command not supported by this chip!"};
    // CALLO refuses the motor words for both sides, FROSK just those for side B.
    if (tgt->is(moxletcallo)) yyerror(refused[kind]);
    if (side_b && tgt->is(moxletfrosk)) yyerror(refused_b[kind]);
    free_node(side);
    motor_words(kw, kind, side_b);
}

// ---------------------------------------------------------------- button, count, pulses

void button_cmd(NODEP kw, NODEP pin, NODEP down, NODEP delay, NODEP rate, NODEP var, NODEP target, NODEP label)
{
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\tbutton\t");
    // kw is needed again by button_text, so the code is written from its line number and kw is
    // freed afterwards. count_cmd gives kw to emit_cmd instead and does not use it again.
    emit_code(kw->n_lineno, CODE_BRANCH);
    emit_bits(SUB_BUTTON, ANY_LEN());
    emit_convar_pin_in(pin);
    button_text(kw, down, delay, rate, var, target, label);
    free_node(kw);
    button_fields(down, delay, rate, var, target, label);
}

void count_cmd(NODEP kw, NODEP pin, NODEP period, NODEP var)
{
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\tcount\t");
    emit_cmd(kw, CODE_BRANCH);
    emit_bits(SUB_COUNT, ANY_LEN());
    // The input form adds the pin to the text itself, so this call must stand between the two tabs
    // and no ass_ call names the pin.
    emit_convar_pin_in(pin);
    ass_text("\t");
    ass_convar(period);
    ass_text("\t");
    ass_var(var);
    // Both operands are already in the text here. Nothing frees them in this function, so the emit
    // calls must be their last use.
    emit_convar(period);
    emit_var(var);
}

void pulsin_cmd(NODEP kw, NODEP pin, NODEP state, NODEP var)
{
    ass_line(kw);
    ass_text("\tpulsin\t");
    // Pulsin has its own command code, so the pin follows directly, without the subcode that
    // button and count need after CODE_BRANCH.
    emit_cmd(kw, CODE_PULSIN);
    emit_convar_pin_in(pin);
    ass_text("\t");
    ass_convar(state);
    ass_text("\t");
    ass_var(var);
    emit_convar(state);
    emit_var(var);
}

void pulsout_cmd(NODEP kw, NODEP pin, NODEP time)
{
    // The core writes the whole statement; the family supplies just the output pin form, which
    // applies the chip's output rules.
    pulsout_fields(kw, pin, time, emit_convar_pin_out);
}

// ---------------------------------------------------------------- pullup and inputtype

// FROSK and MIRRO spread a pin mask over up to three registers: the
// pullup registers 140-142, the input type registers 236-238.
enum { REG_A = 0, REG_B = 1, REG_C = 2, REG_NONE = 3 };

// Maps one mask bit to a register and the value it adds there. On FROSK bit 3 (B.3) is {REG_C, 1},
// so a pullup mask of 8 puts 1 in register 142. The messages are set exactly where reg is
// REG_NONE.
struct mask_bit_s {
    uint8_t reg;            // REG_NONE: the pin cannot take the setting
    uint8_t add;
    const char *pullup_msg;
    const char *inputtype_msg;
};

// Indexed by bit, 0 to 15; walked from bit 15 down.
static const mask_bit_s frosk_bits[16] = {
    {REG_NONE, 0, "B.0 pin is output only, so cannot have pullup!", "B.0 is output only, so cannot have inputtype!"},
    {REG_A, 2, nullptr, nullptr},
    {REG_A, 4, nullptr, nullptr},
    {REG_C, 1, nullptr, nullptr},
    {REG_C, 2, nullptr, nullptr},
    {REG_C, 4, nullptr, nullptr},
    {REG_NONE, 0, "B.6 pin does not exist, so cannot have pullup!", "B.6 pin does not exist, so cannot have inputtype!"},
    {REG_NONE, 0, "B.7 pin does not exist, so cannot have pullup!", "B.7 pin does not exist, so cannot have inputtype!"},
    {REG_C, 8, nullptr, nullptr},
    {REG_C, 16, nullptr, nullptr},
    {REG_C, 32, nullptr, nullptr},
    {REG_A, 8, nullptr, nullptr},
    {REG_A, 16, nullptr, nullptr},
    {REG_NONE, 0, "C.5 pin cannot have pullup!", "C.5 pin cannot have inputtype!"},
    {REG_NONE, 0, "C.6 pin does not exist, so cannot have pullup!", "C.6 pin does not exist, so cannot have inputtype!"},
    {REG_NONE, 0, "C.7 pin does not exist, so cannot have pullup!", "C.7 pin does not exist, so cannot have inputtype!"},
};

// No entry is REG_NONE, so MIRRO refuses no pin. The values do not follow pin order (C.1 adds 128
// and C.2 adds 64), so a shift could not replace the table.
static const mask_bit_s mirro_bits[16] = {
    {REG_A, 2, nullptr, nullptr},   {REG_A, 4, nullptr, nullptr},   {REG_C, 1, nullptr, nullptr},
    {REG_C, 2, nullptr, nullptr},   {REG_C, 4, nullptr, nullptr},   {REG_B, 16, nullptr, nullptr},
    {REG_B, 32, nullptr, nullptr},  {REG_B, 64, nullptr, nullptr},  {REG_B, 128, nullptr, nullptr},
    {REG_C, 128, nullptr, nullptr}, {REG_C, 64, nullptr, nullptr},  {REG_C, 8, nullptr, nullptr},
    {REG_C, 16, nullptr, nullptr},  {REG_C, 32, nullptr, nullptr},  {REG_A, 8, nullptr, nullptr},
    {REG_A, 16, nullptr, nullptr},
};

// The registers written, in order: FROSK has no B register.
static void write_spread_mask(long line, uint32_t base, const uint32_t regs[3])
{
    // Registers are written even when their value is 0, which clears the setting of pins left out
    // of the mask. With base 236 MIRRO writes 236, 237 and 238, and FROSK writes 236 and 238.
    sfr_write(line, operand::k(base), operand::k(regs[REG_A]));
    if (tgt->is(moxletmirro)) sfr_write(line, operand::k(base + 1), operand::k(regs[REG_B]));
    sfr_write(line, operand::k(base + 2), operand::k(regs[REG_C]));
}

static void spread_mask(NODEP kw, NODEP mask, bool pullup)
{
    // The mask is split among the registers at compile time, so its value must be known here.
    if (!is_const(mask))
        yyerror(pullup ? "'pullup' command only uses constants, not variables!"
                       : "'inputtype' command only uses constants, not variables!");
    // Bits above 15 name no pin: refused rather than dropped.
    if (mask->n_val.l > 65535) nerr(mask, "Values greater than 65535 are not supported!");
    // Anything but FROSK gets the MIRRO table, so callers must let no other chip through, as
    // pullup_mask and inputtype_cmd do.
    const mask_bit_s *table = tgt->is(moxletfrosk) ? frosk_bits : mirro_bits;
    uint32_t regs[3] = {0, 0, 0};
    // Going down from bit 15 means that the highest refused pin in the mask is the one reported.
    for (int bit = 15; bit >= 0; --bit) {
        if (!(mask->n_val.l & (1u << bit))) continue;
        const mask_bit_s &b = table[bit];
        if (b.reg == REG_NONE) yyerror(pullup ? b.pullup_msg : b.inputtype_msg);
        // Within a register each pin adds a different power of two, so adding works like OR. On
        // MIRRO the mask 32801 has bits 15, 5 and 0: register A gets 16 + 2 = 18, B gets 16 and C
        // stays 0.
        regs[b.reg] += b.add;
    }
    free_node(mask);
    long line = kw->n_lineno;
    free_node(kw);
    write_spread_mask(line, pullup ? 140 : 236, regs);
}

// CALLO and DUNMO: the port C pins that cannot take a pullup, as bits of
// either byte of the mask, in the order they are tested.
struct pullup_bit_s {
    int bit;
    const char *msg;
};
// Bits 1 to 4 (C.1 to C.4) are absent and pass, so 30 is accepted while 32 is refused for C.5.
static const pullup_bit_s callo_pullup_bits[] = {
    {15, "C.7 pin does not exist, so cannot have pullup!"},
    {14, "C.6 pin does not exist, so cannot have pullup!"},
    {13, "C.5 cannot use pullup, as that places chip in permanent new download mode!"},
    {8, "C.0 pin is output only, so cannot have pullup!"},
    {7, "C.7 pin does not exist, so cannot have pullup!"},
    {6, "C.6 pin does not exist, so cannot have pullup!"},
    {5, "C.5 cannot use pullup, as that places chip in permanent new download mode!"},
    {0, "C.0 pin is output only, so cannot have pullup!"},
};

void pullup_mask(NODEP kw, NODEP mask)
{
    ass_line(kw);
    ass_text("\tpullupb\t");
    ass_convar(mask);
    current_line = kw->n_lineno;
    if (tgt->is(moxletfrosk) || tgt->is(moxletmirro)) {
        // spread_mask frees both nodes, so nothing may use them after this call.
        spread_mask(kw, mask, true);
        return;
    }
    // A variable mask skips the pin tests and goes to the register as it is.
    if (tgt->is(moxletcallo) && is_const(mask))
        for (const pullup_bit_s &b : callo_pullup_bits)
            if (mask->n_val.l & (1u << b.bit)) yyerror(b.msg);
    long line = kw->n_lineno;
    free_node(kw);
    // FROSK and MIRRO have returned by now, so 140 is CALLO's register. The mask node passes to
    // the operand and is not freed here.
    sfr_write(line, operand::k(tgt->is(moxletjasko) ? 141 : 140), operand::n(mask));
}

void pullup_switch(NODEP kw, NODEP on_off, bool on)
{
    free_node(on_off);
    // The value that sets every pin of the chip that can take a pullup.
    struct write_s {
        uint32_t reg, value;
    };
    static const write_s jasko[] = {{141, 255}};
    static const write_s callo[] = {{140, 30}};
    static const write_s frosk[] = {{140, 31}, {142, 63}};
    static const write_s mirro[] = {{140, 255}, {141, 255}, {142, 255}};
    const write_s *w = jasko;
    size_t n = 1;
    uint32_t shown = 255;
    // n must match the length of the chosen list, as the loop below relies on it. shown is the
    // single number for the text: FROSK shows 63 although its first register gets 31.
    if (tgt->is(moxletcallo)) { w = callo; shown = 30; }
    else if (tgt->is(moxletfrosk)) { w = frosk; n = 2; shown = 63; }
    else if (tgt->is(moxletmirro)) { w = mirro; n = 3; }
    ass_line(kw);
    ass_text("\tpullup\t");
    ass_number(on ? shown : 0);
    long line = kw->n_lineno;
    free_node(kw);
    // Off writes 0 to the same registers that on sets: for FROSK, 140 and 142 get 31 and 63, or 0
    // and 0.
    for (size_t i = 0; i < n; ++i) sfr_write(line, operand::k(w[i].reg), operand::k(on ? w[i].value : 0));
}

void pullup_port_b(NODEP kw, NODEP mask, NODEP comma, NODEP b)
{
    if (tgt->is(moxletfrosk) || tgt->is(moxletmirro))
        yyerror("'pullup x,B' command not supported by this chip - use 'pullup x'");
    free_node(comma);
    free_node(b);
    long line = kw->n_lineno;
    free_node(kw);
    // The mask goes out whole as an operand, without the constant test or the spreading that
    // spread_mask does.
    sfr_write(line, operand::k(141), operand::n(mask));
}

void inputtype_cmd(NODEP kw, NODEP mask)
{
    // This test also protects the table choice in spread_mask, which knows just these two chips.
    if (!tgt->is(moxletfrosk) && !tgt->is(moxletmirro)) yyerror("'inputtype' command not supported by this chip!");
    current_line = kw->n_lineno;
    ass_line(kw);
    ass_text("\tinputtype\t");
    ass_convar(mask);
    // False selects the inputtype messages and base register 236. The call frees mask and kw, so
    // the text has to be finished before it.
    spread_mask(kw, mask, false);
}

// ---------------------------------------------------------------- SR latch

void srlatch_cmd(NODEP kw, NODEP x, NODEP comma, NODEP y)
{
    free_node(comma);
    ass_line(kw);
    ass_text("\tsrlatch\t");
    ass_convar(x);
    ass_text("\t");
    ass_convar(y);
    long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(90), operand::n(x));
    // The second register write carries no line record of its own.
    emit_bits(CODE_SFR, TOK_LEN());
    // An SFR write spelled out field by field: the code above, address 91, a 1 bit, then y. The
    // text already holds y, so emitting it is its last use.
    emit_cv(operand::k(91));
    emit_bit(1);
    emit_convar(y);
}

void srlatch_off(NODEP kw, NODEP off)
{
    free_node(off);
    ass_line(kw);
    ass_text("\tsrlatch\t0\t0");
    long line = kw->n_lineno;
    free_node(kw);
    // Only register 90 is written; register 91, which srlatch_cmd loads from y, keeps its value.
    sfr_write(line, operand::k(90), operand::k(0));
}

void sr_cmd(NODEP kw, bool set)
{
    ass_line(kw);
    ass_text(set ? "\tsrset" : "\tsrreset");
    emit_cmd(kw, CODE_SYSTEM);
    // The 3-bit subcode is 4 (100) for set and 5 (101) for reset, so the two differ in the last
    // bit alone.
    emit_bits(set ? 4 : 5, 3);
}
