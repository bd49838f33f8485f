// Analogue, pwm, servo and sensor statements of the tasking family. Several
// of them are short runs of chip commands (a register read, maths chains,
// register writes) around the internal registers h_w0 and h_w1.
#include "tasking/analog.h"

#include <span>

#include "core/pinlist.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "tasking/forms.h"

namespace {

// Turns parsed statements into two outputs side by side: a simulation line through the ass_ calls
// and the chip's command bits through the emit_ calls. Refusals go through yyerror, which does not
// return, so code after a check can rely on it. A node's text is written before the node is
// emitted, and the node is left alone afterwards. Functions that hand kw to emit_cmd do not free
// it, while those built from register accesses and maths chains need only its line number and free
// it themselves. Such runs pass values through h_w0 and h_w1, which pwmduty and touch guard with
// the task lock except on DUNMO.
enum {
    CODE_LOW = 1, CODE_TOUCH = 2, CODE_ESC4 = 4, CODE_ADC = 7,
    CODE_READTEMP = 17, CODE_PWMOUT = 22, CODE_ESC26 = 26,
};
// Both values are 4 without clashing because they belong to different commands: SUB_PWM goes out
// in 3 bits within CODE_ESC4, SUB_SERVO in ANY_LEN() bits right after CODE_ESC26.
enum { SUB_PWM = 4, SUB_SERVO = 4 };
// Operators of the maths chains, which work from left to right without precedence. MIN raises a
// value to at least its operand and MAX cuts it to at most its operand, which is the reverse of
// picking the smaller or the larger of two.
enum { OP_SUB = 2, OP_ADD = 3, OP_MUL = 4, OP_DIV = 7, OP_AND = 9, OP_OR = 11, OP_MIN = 14, OP_MAX = 15 };
enum { CH_INTERNAL_TEMP = 29, CH_DAC = 30, CH_CALIB = 31 };
enum { REG_TEMP_SELECT = 61, TEMP_SELECT_VALUE = 117, SERVO_MASK_ADDR = 9 };

const char *const DUNMO_REFUSAL = "This command is not supported on this DUNMO part, use CALLO instead\n";

bool is_dunmo() { return tgt->is(moxletdunmo); }
// CALLO and DUNMO share their pin numbering and most statement forms.
bool callo_like() { return tgt->is(moxletcallo); }
bool frosk_or_mirro() { return tgt->is(moxletfrosk) || tgt->is(moxletmirro); }

bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- pins the one-wire commands refuse

struct pin_refusal_s {
    uint32_t value;
    const char *msg;
};

// The tables hold pin numbers, not port names. Here port C starts at 8, so C.3 is 8 + 3 = 11.
const pin_refusal_s jasko_unusable[] = {
    {11, "Pin C.3 cannot be used in this command\n"},
    {12, "Pin C.4 cannot be used in this command\n"},
    {13, "Pin C.5 cannot be used in this command\n"},
};
const pin_refusal_s frosk_unusable[] = {
    {11, "Pin C.3 cannot be used in this command\n"},
    {13, "Pin C.5 cannot be used in this command\n"},
};
const pin_refusal_s mirro_unusable[] = {
    {14, "Pin C.6 cannot be used in this command\n"},
};
// Port C starts at 0 in this numbering, so C.3 is plain 3 and the tables above cannot be reused.
const pin_refusal_s callo_unusable[] = {
    {0, "Pin C.0 cannot be used in this command\n"},
    {3, "Pin C.3 cannot be used in this command\n"},
    {5, "Pin C.5 cannot be used in this command\n"},
};

std::span<const pin_refusal_s> unusable_pins()
{
    if (tgt->is(moxletjasko)) return jasko_unusable;
    if (tgt->is(moxletfrosk)) return frosk_unusable;
    if (tgt->is(moxletmirro)) return mirro_unusable;
    return callo_unusable;
}

// ---------------------------------------------------------------- pwmduty register sets

// CON keeps its low four bits and takes the duty's two low bits at bits 4
// and 5; RL takes the duty divided by 4.
struct duty_set_s {
    uint32_t con, rl;
    const char *text; // shown in the simulation line
};
// Indexed by duty_pin_s::set. Entry 0 is a filler that is never handed out, since duty_set_of
// stops on set 0 before it returns.
const duty_set_s duty_sets[5] = {
    {0, 0, ""}, {186, 184, "1"}, {179, 177, "2"}, {211, 209, "2"}, {218, 216, "2"},
};

// A pin row: set 0 means the pin is refused with msg.
struct duty_pin_s {
    uint32_t value;
    int set;
    const char *msg;
};
struct duty_chip_s {
    std::span<const duty_pin_s> pins;
    const char *other;
};

const duty_pin_s jasko_duty[] = {{6, 1, nullptr}, {3, 2, nullptr}};
// A row with set 0 gives its pin a message of its own; a pin found in no row gets the general text
// from duty_chip.
const duty_pin_s frosk_duty[] = {
    {14, 0, "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {15, 0, "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {6, 0, "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {7, 0, "Pin B.7 does not exist on MOXLET-FROSK\n"},
    {8, 1, nullptr}, {10, 2, nullptr}, {2, 3, nullptr}, {4, 4, nullptr},
};
const duty_pin_s mirro_duty[] = {{11, 1, nullptr}, {13, 2, nullptr}, {1, 3, nullptr}, {10, 4, nullptr}};
const duty_pin_s callo_duty[] = {
    {6, 0, "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {7, 0, "Pin C.7 does not exist on MOXLET-CALLO\n"},
    {2, 2, nullptr},
};

duty_chip_s duty_chip()
{
    if (tgt->is(moxletjasko)) return {jasko_duty, "Invalid pwmout pin (use B.3 or B.6)\n"};
    if (tgt->is(moxletfrosk)) return {frosk_duty, "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n"};
    if (tgt->is(moxletmirro)) return {mirro_duty, "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n"};
    return {callo_duty, "Invalid pwmout pin (use C.2)\n"};
}

// Maps a constant pin number to its register pair. On FROSK, pin 10 (C.2) matches the row {10, 2},
// and duty_sets[2] gives CON register 179 and RL register 177.
const duty_set_s &duty_set_of(uint32_t pin)
{
    const duty_chip_s chip = duty_chip();
    for (const duty_pin_s &row : chip.pins) {
        if (row.value != pin) continue;
        if (row.set == 0) yyerror(row.msg);
        return duty_sets[row.set];
    }
    // Reached only when no row matched. No return value is needed because yyerror does not come
    // back.
    yyerror(chip.other);
}

// ---------------------------------------------------------------- readinternaltemp supplies

enum { IT_RAW_L = 0, IT_RAW_H = 1 };

// Supply voltage in tenths of a volt, the range bit, and the K and D of
// the conversion v = reading + offset - K * 14 / D + 5.
struct supply_s {
    uint32_t supply;
    int range;
    uint32_t k, d;
};
const supply_s supplies[] = {
    {30, 0, 609, 10}, {33, 0, 647, 10}, {35, 0, 668, 10},
    {40, 1, 378, 18}, {45, 1, 450, 15}, {50, 1, 508, 13},
};

// Matches exactly, without rounding to a neighbour: 33 finds its row, while 34 gives null and
// readinternaltemp stops with an error.
const supply_s *supply_of(uint32_t s)
{
    for (const supply_s &row : supplies)
        if (row.supply == s) return &row;
    return nullptr;
}

void servo_pin_check(NODEP pin, const char *msg)
{
    // Outside the CALLO numbering port B is pins 0 to 7, so a larger constant is refused. The
    // number in a variable is not known yet, so such a pin passes.
    if (!callo_like() && is_const(pin) && pin->n_val.l > 7) yyerror(msg);
}

} // namespace

// ---------------------------------------------------------------- shared notes and refusals

void plus_note(const char *what, NODEP kw)
{
    if (!tgt->is(moxletjasko)) return;
    firmware_text("\n#FIRM DA ");
    firmware_text(what);
    firmware_text(" (JASKO+ only) ");
    firmware_position(kw);
    ++usejaskoplus;
}

void refuse_on_dunmo()
{
    if (is_dunmo()) yyerror(DUNMO_REFUSAL);
}

void refuse_unusable_pin(NODEP pin)
{
    // A pin held in a variable has no number until the program runs, so only constants can be
    // refused here.
    if (!is_const(pin)) return;
    for (const pin_refusal_s &row : unusable_pins())
        if (row.value == pin->n_val.l) yyerror(row.msg);
}

// ---------------------------------------------------------------- analogue

void readadc(NODEP kw, NODEP pin, NODEP v, bool ten)
{
    ass_line(kw);
    ass_text(ten ? "\treadadc10\t" : "\treadadc\t");
    emit_cmd(kw, CODE_ADC);
    emit_convar_pin_adc(pin);
    ass_text("\t");
    ass_var(v);
    // The width bit stands between the pin and the destination: 0 for readadc, 1 for readadc10.
    emit_bit(ten);
    emit_var(v);
}

void adc_channel(NODEP kw, NODEP v, const char *word, int channel, bool ten)
{
    ass_line(kw);
    ass_text(word);
    ass_var(v);
    emit_cmd(kw, CODE_ADC);
    // The same command as readadc, with the channel in the pin's place: the 1 bit marks a constant
    // operand and the word holds its value.
    emit_bit(1);
    emit_word(static_cast<uint32_t>(channel));
    emit_bit(ten);
    emit_var(v);
}

void adcconfig(NODEP kw, NODEP x)
{
    ass_line(kw);
    ass_text("\tadcconfig\t");
    ass_convar(x);
    // The setting has a different address by chip: 15 in the CALLO numbering, 68 otherwise.
    system_write(kw->n_lineno, operand::k(callo_like() ? 15 : 68), operand::n(x));
    free_node(kw);
}

void sfr_setup(NODEP kw, const char *word, int reg, NODEP x)
{
    ass_line(kw);
    ass_text(word);
    if (x) ass_convar(x);
    else ass_text("0");
    // The "off" form has no operand node, so a constant 0 goes to the register instead.
    sfr_write(kw->n_lineno, operand::k(static_cast<uint32_t>(reg)), x ? operand::n(x) : operand::k(0));
    free_node(kw);
}

void readinternaltemp(NODEP kw, NODEP supply, NODEP offset, bool minus, NODEP v)
{
    refuse_on_dunmo();
    plus_note("readinternaltemp", kw);
    const uint32_t s = supply->n_val.l;
    ass_line(kw);
    ass_text("\treadinternaltemp\t");
    ass_var(v);
    ass_text("\t");
    ass_number(static_cast<long>(s));
    ass_text(minus ? "\ttake\t" : "\tplus\t");
    ass_number(static_cast<long>(offset->n_val.l));

    // The raw codes 0 and 1 arrive in the same operand as the supply voltage and are told apart by
    // value alone, so no row of supplies may use 0 or 1.
    const bool raw_reading = s == IT_RAW_L || s == IT_RAW_H;
    const supply_s *row = raw_reading ? nullptr : supply_of(s);
    if (!raw_reading && !row)
        yyerror("supply voltage cannot be converted, use IT_RAW_H or IT_RAW_L and convert manually!");

    const long line = kw->n_lineno;
    // This write has to stay ahead of the ADC command, because the chip runs the commands in the
    // order they are emitted.
    sfr_write(supply->n_lineno, operand::k(REG_TEMP_SELECT), operand::k(TEMP_SELECT_VALUE));
    emit_code(line, CODE_ADC);
    emit_bit(1);
    emit_word(CH_INTERNAL_TEMP);
    // For a raw reading the code itself serves as the range bit. Otherwise row cannot be null, as
    // a failed lookup has already stopped above.
    emit_bit(raw_reading ? static_cast<int>(s) : row->range);
    emit_bit(1);
    if (raw_reading) {
        emit_var(v);
        // The raw forms do not use the offset. The other branch passes it on to chain_step, so it
        // is freed only here.
        free_node(offset);
    } else {
        // The reading goes to h_w0 first, and v receives only the finished result of the chain.
        emit_bits(H_W0, VAR_LEN());
        // With supply 30, K is 609 and D is 10. A reading of 659 and offset 0 give 659 - 609 = 50,
        // times 14 = 700, divided by 10 = 70, plus 5 = 75. Each step works on the result so far,
        // so the order must not change.
        chain_begin(v->n_lineno, operand::n(v), operand::reg(H_W0));
        chain_step(minus ? OP_SUB : OP_ADD, operand::n(offset));
        chain_step(OP_SUB, operand::k(row->k));
        chain_step(OP_MUL, operand::k(14));
        chain_step(OP_DIV, operand::k(row->d));
        chain_step(OP_ADD, operand::k(5));
        chain_end();
    }
    free_node(supply);
    free_node(kw);
}

void touch(NODEP kw, NODEP pin, NODEP v, NODEP k)
{
    enum : uint32_t { TOUCH_CONFIG = 9, PLAIN_K = 4000 };
    // Copied now because kw is freed early and pin is emitted before the later steps need the
    // line.
    current_line = pin->n_lineno;
    const uint32_t kv = k ? k->n_val.l : PLAIN_K;
    free_node(k);
    ass_line(kw);
    ass_text("\ttouch\t");
    free_node(kw);
    // DUNMO runs the measurement without the task lock.
    if (!is_dunmo()) task_lock(current_line, true);
    emit_code(current_line, CODE_TOUCH);
    emit_convar_pin_adc(pin);
    emit_bit(1);
    emit_word(TOUCH_CONFIG);
    emit_bits(H_W0, VAR_LEN());
    ass_text("\t9\t");
    ass_var(v);
    // Scales the 16-bit reading to a byte. With kv at 4000, a reading of 4500 gives 500 and then
    // 50; 3000 is first raised to 4000 and gives 0; 7000 gives 300, which is cut to 255. Raising
    // to kv before subtracting it keeps the difference from going below zero.
    chain_begin(current_line, operand::n(v), operand::reg(H_W0));
    chain_step(OP_MIN, operand::k(kv));
    chain_step(OP_SUB, operand::k(kv));
    chain_step(OP_DIV, operand::k(10));
    chain_step(OP_MAX, operand::k(255));
    chain_end();
    if (!is_dunmo()) task_lock(current_line, false);
}

void touch16(NODEP kw, NODEP cfg, NODEP pin, NODEP v)
{
    ass_line(kw);
    ass_text("\ttouch16\t");
    emit_cmd(kw, CODE_TOUCH);
    emit_convar_pin_adc(pin);
    ass_text("\t");
    if (cfg) {
        ass_convar(cfg);
        ass_text("\t");
    } else {
        ass_text("9\t");
    }
    ass_var(v);
    // Without cfg the default goes out as a constant operand, a 1 bit and the word 9, matching the
    // 9 in the text.
    if (cfg) {
        emit_convar(cfg);
    } else {
        emit_bit(1);
        emit_word(9);
    }
    emit_var(v);
}

// ---------------------------------------------------------------- pulse width

// A keyword node keeps only the low byte of its token, which may read as a
// string or variable kind when the node is freed; a plain constant is safe.
NODEP divider_const(NODEP kw, int value)
{
    kw->n_tok = T_CONST;
    kw->n_sym = nullptr;
    kw->n_val.l = static_cast<uint32_t>(value);
    return kw;
}

void pwmout(NODEP kw, NODEP pin, NODEP period, NODEP duty, int divider)
{
    pwmout_text(kw, pin, period, duty);
    emit_cmd(kw, CODE_PWMOUT);
    emit_convar_pin_pwmout(pin);
    // Period and duty are null together, so testing one is enough. The "off" form fills both
    // places with constant 0, which keeps the field layout the same.
    if (period) {
        emit_convar(period);
        emit_convar(duty);
    } else {
        emit_bit(1);
        emit_word(0);
        emit_bit(1);
        emit_word(0);
    }
    // FROSK and MIRRO have one more bit in this command, before the divider.
    if (frosk_or_mirro()) emit_bit(0);
    emit_bit(1);
    // "Off" writes 0 here whatever divider was passed, which differs from DIV_NONE, whose value is
    // 4.
    emit_word(period ? static_cast<uint32_t>(divider) : 0);
}

void pwmduty(NODEP kw, NODEP pin, NODEP duty)
{
    current_line = kw->n_lineno;
    // Resolved before the pin node is freed and before the lock is taken, so a refused pin leaves
    // nothing half written.
    const duty_set_s &set = duty_set_of(pin->n_val.l);
    free_node(pin);
    // The lock covers the whole read, change and write of CON as well as the use of h_w0 and h_w1.
    if (!is_dunmo()) task_lock(current_line, true);
    ass_line(kw);
    ass_text("\tpwmouta\t");
    ass_text(set.text);
    ass_text("\t");
    ass_convar(duty);

    // CON is read first because its low four bits must survive. For a duty of 515, RL gets 515 / 4
    // = 128 and the remaining 3 goes to bits 4 and 5 of CON, adding 48.
    sfr_read(kw->n_lineno, operand::k(set.con), operand::reg(H_W0));
    free_node(kw);
    duty_chains(current_line, 15, duty);
    sfr_write(current_line, operand::k(set.rl), operand::reg(H_W1));
    sfr_write(current_line, operand::k(set.con), operand::reg(H_W0));
    if (!is_dunmo()) task_lock(current_line, false);
}

void hpwm(NODEP kw, NODEP *ops, int divider)
{
    if (!frosk_or_mirro()) yyerror("'hpwm' command not supported by this chip!");
    hpwm_text(kw, ops);
    emit_cmd(kw, CODE_PWMOUT);
    // Writes operand i, or constant 0 for "hpwm off", so that both forms have the same fields.
    auto field = [ops](int i) {
        if (ops) {
            emit_convar(ops[i]);
        } else {
            emit_bit(1);
            emit_word(0);
        }
    };
    field(0);
    field(1);
    field(2);
    // A single fixed bit between the third and fourth operands; it is not the constant mark of
    // field(3), which writes its own.
    emit_bit(1);
    field(3);
    field(4);
    emit_bit(1);
    emit_word(ops ? static_cast<uint32_t>(divider) : 0);
}

void pwm(NODEP kw, NODEP pin, NODEP duty, NODEP cycles)
{
    if (is_dunmo()) yyerror("This command is not supported on this DUNMO part, use CALLO instead!");
    if (tgt->is(moxletmirro)) yyerror("'pwm' command not supported by this chip!");
    plus_note("pwm", kw);
    ass_line(kw);
    ass_text("\tpwm\t");
    emit_cmd(kw, CODE_ESC4);
    emit_convar_pin_in(pin);
    ass_text("\t");
    ass_convar(duty);
    ass_text("\t");
    ass_convar(cycles);
    // Here the sub-code follows the pin, whereas servo writes its sub-code directly after the
    // escape.
    emit_bits(SUB_PWM, 3);
    emit_convar(duty);
    emit_convar(cycles);
}

// ---------------------------------------------------------------- servo and sensors

void servo(NODEP kw, NODEP pin, NODEP value, bool pos)
{
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\tservo\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(value);
    // Keeps the line of the latest servo statement; servopos leaves it unchanged.
    if (!pos) use_servocmd = kw->n_lineno;
    servo_pin_check(pin, pos ? "Only portB pins can be used with servopos!" : "Only portB pins can be used with servo!");
    emit_cmd(kw, CODE_ESC26);
    emit_bits(SUB_SERVO, ANY_LEN());
    emit_convar_pin_out(pin);
    emit_convar(value);
    // The last bit tells the two statements apart: 0 for servo, 1 for servopos.
    emit_bit(pos);
}

void servo_off(NODEP kw, NODEP pin, bool pos)
{
    // Only servopos on JASKO needs the mask change further down. Each other case becomes a plain
    // "low" on the pin.
    if (!(pos && tgt->is(moxletjasko))) {
        ass_line(kw);
        ass_text("\tlow\t");
        ass_convar(pin);
        servo_pin_check(pin, "Only portB pins can be used with servo!");
        emit_cmd(kw, CODE_LOW);
        emit_convar_pin_out(pin);
        return;
    }
    // The JASKO firmware stops one servo by clearing its bit in the servo
    // mask at data address 9.
    current_line = kw->n_lineno;
    servo_pin_check(pin, "Only portB pins can be used with servo!");
    ass_line(kw);
    ass_text("\tservo\t");
    ass_convar(pin);
    ass_text("\t0");
    // The mask is worked out here and not on the chip, so the pin number must be known now.
    if (!is_const(pin)) yyerror("Variables cannot be used with servopos pin, off!");
    // All eight bits set except the pin's own: pin 3 gives 255 - 8 = 247. The check above has
    // limited the pin to 7, which keeps the mask within a byte.
    const uint32_t mask = 255u - (1u << pin->n_val.l);
    free_node(pin);
    system_read(current_line, operand::k(SERVO_MASK_ADDR), operand::reg(H_W0));
    // Works on h_w0 in place, so the other servos' bits return to the mask unchanged.
    chain_begin_self(current_line, operand::reg(H_W0), OP_AND, operand::k(mask));
    chain_end();
    system_write(kw->n_lineno, operand::k(SERVO_MASK_ADDR), operand::reg(H_W0));
    free_node(kw);
}

void ultra(NODEP kw, NODEP pin, NODEP v)
{
    // The line is kept because kw is freed before the two helpers that need it.
    current_line = kw->n_lineno;
    refuse_unusable_pin(pin);
    ass_line(kw);
    ass_text("\tultra\t");
    free_node(kw);
    // The echo goes through the input numbering.
    ultra_pulses(current_line, pin, emit_convar_pin_in);
    ass_text("\t");
    ass_var(v);
    ultra_distance(current_line, v, 1479, 10);
}

void readtemp(NODEP kw, NODEP pin, NODEP v, bool twelve)
{
    // Comes before the pin check, so on DUNMO the message concerns the command and not the pin.
    refuse_on_dunmo();
    refuse_unusable_pin(pin);
    ass_line(kw);
    ass_text(twelve ? "\treadtemp12\t" : "\treadtemp\t");
    emit_cmd(kw, CODE_READTEMP);
    emit_convar_pin_in(pin);
    ass_text("\t");
    ass_var(v);
    emit_bit(twelve);
    emit_var(v);
}
