// Analogue, pwm, servo and sensor statements of the extended family. SALVI
// writes firmware notes for the statements its early firmware lacks; the
// first generation reaches the pwm and servo registers through memory
// writes.
#include "extended/analog.h"

#include <span>

#include "core/operand.h"
#include "core/pinlist.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"

namespace {

// Turns parsed analogue, pwm, servo and sensor statements into simulation text and program bits. A
// statement usually goes through acceptance and pin checks, firmware notes, its text line, and
// then the command code with its operand fields. Text comes before the code because emit_cmd frees
// the keyword node, and a line number needed later is saved beforehand. Constant pwm pins are
// looked up in per-chip tables that give the number to write and the registers to use. For pwm
// dividers and duty, second_generation() picks between SFR and memory access.
enum {
    CODE_PWM = 6, CODE_ADC = 7, CODE_READTEMP = 37, CODE_PWMOUT = 54, CODE_SERVO = 55,
};
// The CH_ values go in the ADC command's channel field, where readadc has its pin. ADR_DIVIDER is
// a memory address and REG_DIVIDER an SFR number, so the two are not interchangeable.
enum : uint32_t { CH_TOUCH = 29, CH_DAC = 30, TOUCH_DEFAULT = 50, ADR_DIVIDER = 18, REG_DIVIDER = 202 };

// Pin checks must ask this first: only a constant's n_val is the pin number itself, while a
// variable's pin is known only at run time.
bool is_const(NODEP np) { return np->n_tok == T_CONST; }

} // namespace

// ---------------------------------------------------------------- analogue

void readadc_cmd(NODEP kw, NODEP pin, NODEP v, bool ten)
{
    ass_line(kw);
    ass_text(ten ? "\treadadc10\t" : "\treadadc\t");
    ass_convar_fix_adc(pin);
    ass_text("\t");
    ass_var(v);
    emit_cmd(kw, CODE_ADC);
    emit_convar_pin_adc(pin);
    // Tells the two forms apart: readadc sends code 7, pin, 0, variable, and readadc10 sends the
    // same with 1.
    emit_bit(ten);
    emit_var(v);
}

// Uses readadc's layout with a fixed channel in place of the pin. Only the readdac forms consult
// the acceptance table.
void adc_special_cmd(NODEP kw, NODEP v, adc_special which, bool ten)
{
    if (which == ADC_DAC) accept_stmt(ten ? "readdac10" : "readdac");
    // Indexed by which and then ten, so the rows here and in words must keep the order of the
    // adc_special values.
    static const char *const notes[2][2] = {
        {"\n#FIRM B3 calibadc not supported on this firmware version ",
         "\n#FIRM B3 calibadc10 not supported on this firmware version "},
        {"\n#FIRM B3 readdac not supported by this firmware version. ",
         "\n#FIRM B3 readdac10 not supported by this firmware version. "},
    };
    static const char *const words[2][2] = {{"\tcalibadc\t", "\tcalibadc10\t"}, {"\treaddac\t", "\treaddac10\t"}};
    salvi_note(notes[which][ten], kw);
    ass_line(kw);
    ass_text(words[which][ten]);
    ass_var(v);
    // readdac uses channel 30; calibadc uses 15 in the second generation and 16 in the first.
    const uint32_t channel = which == ADC_DAC ? uint32_t(CH_DAC) : second_generation() ? 15u : 16u;
    emit_cmd(kw, CODE_ADC);
    emit_cv(operand::k(channel));
    emit_bit(ten);
    emit_var(v);
}

// A null x is the off form, which writes 0 to the same register: fvrsetup off sends 0 to register
// 66.
void sfr_setup_cmd(NODEP kw, NODEP x, sfr_setup_e which)
{
    struct setup_s {
        const char *stmt, *note, *word, *off_word;
        uint32_t reg;
    };
    // Indexed by sfr_setup_e, so the rows must follow its order. adcconfig and daclevel have no
    // off word and need an operand.
    static const setup_s setups[] = {
        {"adcconfig", "\n#FIRM B3 adcconfig not supported by this firmware version. ", "\tadcconfig\t", nullptr, 34},
        {"fvrsetup", "\n#FIRM B3 fvrsetup not supported by this firmware version. ", "\tfvrsetup\t", "\tfvrsetup\t", 66},
        {"dacsetup", "\n#FIRM B3 dacsetup not supported by this firmware version. ", "\tdacsetup\t", "\tDACSETUP\t", 65},
        {"daclevel", "\n#FIRM B3 daclevel not supported by this firmware version. ", "\tdaclevel\t", nullptr, 64},
    };
    const setup_s &s = setups[which];
    accept_stmt(s.stmt);
    salvi_note(s.note, kw);
    ass_line(kw);
    ass_text(x ? s.word : s.off_word);
    if (x) ass_convar(x);
    else ass_text("0");
    const long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(s.reg), x ? operand::n(x) : operand::k(0));
}

// Sent as an ADC command on constant channel 29, with the real pin as a second operand ahead of
// the setting, the size bit and the variable.
void touch_cmd(NODEP kw, NODEP setting, NODEP pin, NODEP v, bool sixteen)
{
    accept_stmt(sixteen ? "touch16" : "touch");
    salvi_note(sixteen ? "\n#FIRM B3 touch16 not supported by this firmware version. "
                       : "\n#FIRM B3 touch not supported by this firmware version. ",
               kw);
    ass_line(kw);
    ass_text(sixteen ? "\ttouch16\t" : "\ttouch\t");
    ass_convar_fix_adc(pin);
    ass_text("\t9\t");
    ass_var(v);
    emit_cmd(kw, CODE_ADC);
    emit_cv(operand::k(CH_TOUCH));
    emit_convar_pin_adc(pin);
    // The field is present in both forms; without a setting it carries the constant 50.
    if (setting) emit_convar(setting);
    else emit_cv(operand::k(TOUCH_DEFAULT));
    emit_bit(sixteen);
    emit_var(v);
}

// ---------------------------------------------------------------- pwm pins

namespace {

// A pwm output pin of a chip: the constant, what it is written as, its
// note, the divider register (second generation) and its duty registers.
struct pwm_pin_s {
    // The source's pin number, and the number that replaces it in text and bits. They differ only
    // in SALVI's row for 25, which is written as 0.
    uint32_t pin, written;
    const char *note;        // pwmout's note at the pin, or null
    bool note_at_divider;    // with a divider the note stands at the divider word
    uint32_t divider_reg;
    uint32_t con, rl;        // pwmduty's control and low registers
    const char *set;         // pwmduty's simulation set number
    const char *duty_note;   // pwmduty's note, or null
};

constexpr const char *B3 = "\n#FIRM B3 pwmout not supported on this pin in this firmware version ";
constexpr const char *B4 = "\n#FIRM B4 pwmout not supported on this pin in this firmware version ";
constexpr const char *DUTY_B3 = "\n#FIRM B3 pwmduty not supported on this pin in this firmware version";
constexpr const char *DUTY_B4 = "\n#FIRM B4 pwmduty not supported on this pin in this firmware version";

const pwm_pin_s salvi_pins[] = {
    {9, 9, nullptr, false, 202, 186, 187, "1", nullptr},
    {10, 10, nullptr, false, 202, 189, 190, "2", nullptr},
    {0, 0, B3, false, 74, 87, 88, "2", DUTY_B3},
    {5, 5, B3, true, 81, 93, 94, "2", DUTY_B3},
    {25, 0, B4, false, 74, 87, 88, "2", DUTY_B4},
};
const pwm_pin_s nolst_pins[] = {
    {13, 13, nullptr, false, 202, 189, 190, "2", nullptr},
};
// The divider register is 0 in these rows and is not read: divider_reg uses the column for SALVI
// alone.
const pwm_pin_s rusko_pins[] = {
    {1, 1, nullptr, false, 0, 29, 27, "1", nullptr},
    {2, 2, nullptr, false, 0, 23, 21, "2", nullptr},
};

// The span lets one loop search tables of different lengths. It only points at the arrays, which
// last as long as the program.
struct pwm_chip_s {
    std::span<const pwm_pin_s> pins;
    const char *invalid;
};

const pwm_chip_s &pwm_chip()
{
    static const pwm_chip_s salvi = {salvi_pins, "Invalid pwmout pin (use C.1, C.2, B.0, B.5)!"};
    static const pwm_chip_s nolst = {nolst_pins, "Invalid pwmout pin (use C.5)!"};
    static const pwm_chip_s rusko = {rusko_pins, "Invalid pwmout pin (use 1 or 2)!"};
    switch (accept_column()) {
    case COL_SALVI: return salvi;
    case COL_NOLST: return nolst;
    default: return rusko;
    }
}

// The row of a constant pin, or the refusal; null for a variable pin.
const pwm_pin_s *pwm_pin(NODEP pin)
{
    if (!is_const(pin)) return nullptr;
    const pwm_chip_s &chip = pwm_chip();
    for (const pwm_pin_s &p : chip.pins)
        if (p.pin == pin->n_val.l) return &p;
    // No row matched. Nothing is returned after this call, so the function depends on yyerror not
    // coming back.
    yyerror(chip.invalid);
}

// The pin's checks and notes; a pin written as another takes its number.
// `div` is the divider word (null: none); `notes` false for "off".
const pwm_pin_s *pwm_pin_notes(NODEP pin, NODEP div, bool notes)
{
    const pwm_pin_s *p = pwm_pin(pin);
    if (!p) return nullptr;
    // With a divider, SALVI's pin 5 gets its note at the divider word; pin 0 gets it at the pin
    // either way.
    if (notes && p->note) note_at(p->note, div && p->note_at_divider ? div : pin);
    // Changes the node itself, so it must happen before text or bits are written: 25 then appears
    // as 0 in both. The off form needs this too, though it skips the notes.
    pin->n_val.l = p->written;
    return p;
}

// The divider command: SFR write (second generation) or memory write 18.
void divider_command(long line, uint32_t reg, uint32_t value)
{
    // The first generation ignores reg and puts the value at memory address 18 whatever the pin.
    if (second_generation()) sfr_write(line, operand::k(reg), operand::k(value));
    else mem_write(line, operand::k(ADR_DIVIDER), operand::k(value));
}

// On SALVI, pin 5 gives 81 and pin 0 gives 74. A variable pin, or another chip, falls back to 202.
uint32_t divider_reg(const pwm_pin_s *p)
{
    return p && accept_column() == COL_SALVI ? p->divider_reg : REG_DIVIDER;
}

} // namespace

// Reuses the keyword node as the constant, so it keeps the keyword's position and a note at the
// divider points there.
NODEP divider_node(NODEP kw, int value)
{
    if (value == 7) yyerror("'pwmdiv64' not supported by this chip");
    kw->n_tok = T_CONST;
    kw->n_sym = nullptr;
    kw->n_val.l = static_cast<uint32_t>(value);
    return kw;
}

void pwmout_cmd(NODEP kw, NODEP div, NODEP pin, NODEP period, NODEP duty)
{
    const pwm_pin_s *p = pwm_pin_notes(pin, div, period != nullptr);
    pwmout_text(kw, pin, period, duty);
    const long line = kw->n_lineno;
    emit_cmd(kw, CODE_PWMOUT);
    emit_convar_pin(pin);
    emit_cv(period ? operand::n(period) : operand::k(0));
    emit_cv(duty ? operand::n(duty) : operand::k(0));
    // hpwm shares code 54. After three operands, 0 here marks pwmout, while hpwm sends 1 and two
    // more fields.
    emit_bit(0);
    if (div) {
        const uint32_t value = div->n_val.l;
        free_node(div);
        divider_command(line, divider_reg(p), value);
    }
}

// Sets the divider alone, without a pwmout command. p points to a table row and not into the pin
// node, so it stays usable once pin is freed.
void pwmout_divider(NODEP kw, NODEP div, NODEP pin)
{
    const pwm_pin_s *p = pwm_pin_notes(pin, div, true);
    free_node(pin);
    const uint32_t reg = divider_reg(p);
    const uint32_t value = div->n_val.l;
    free_node(div);
    ass_line(kw);
    ass_text("\tpokesfr\t");
    ass_number(reg);
    ass_text("\t");
    ass_number(value);
    const long line = kw->n_lineno;
    free_node(kw);
    divider_command(line, reg, value);
}

void pwmout_portc(NODEP kw, NODEP portc, NODEP pin, NODEP period, NODEP duty)
{
    accept_stmt("pwmout portc");
    free_node(portc);
    pwmout_cmd(kw, nullptr, pin, period, duty);
}

// Control register read into h_w0, the duty chains, the low register and
// the control register written back: SFR forms in the second generation,
// memory forms in the first.
static void duty_sequence(long line, uint32_t con, uint32_t rl, uint32_t mask, NODEP duty)
{
    // Loading h_w0 from the control register overwrites whatever the program kept there. The read
    // must come before duty_chains, and the write back after it.
    if (second_generation()) sfr_read(line, operand::k(con), operand::reg(H_W0));
    else mem_read(line, operand::k(con), operand::reg(H_W0));
    duty_chains(line, mask, duty);
    if (second_generation()) {
        sfr_write(line, operand::k(rl), operand::reg(H_W1));
        sfr_write(line, operand::k(con), operand::reg(H_W0));
    } else {
        mem_write(line, operand::k(rl), operand::reg(H_W1));
        mem_write(line, operand::k(con), operand::reg(H_W0));
    }
}

void pwmduty_cmd(NODEP kw, NODEP pin, NODEP duty)
{
    const pwm_pin_s *p = pwm_pin(pin);
    // Must come before pin is freed, as the note takes its position from that node.
    if (p->duty_note) note_at(p->duty_note, pin);
    free_node(pin);
    ass_line(kw);
    ass_text("\tpwmouta\t");
    ass_text(p->set);
    ass_text("\t");
    ass_convar(duty);
    const long line = kw->n_lineno;
    free_node(kw);
    // On NOLST, pin 13 writes the text "pwmouta 2" and works on registers 189 and 190.
    duty_sequence(line, p->con, p->rl, 15, duty);
}

void hpwmduty_cmd(NODEP kw, NODEP duty)
{
    ass_line(kw);
    ass_text("\thpwma\t");
    ass_convar(duty);
    const long line = kw->n_lineno;
    free_node(kw);
    // The same register pairs as pwmduty on SALVI's pin 10 and RUSKO's pin 2, but with mask 207
    // instead of 15.
    if (second_generation()) duty_sequence(line, 189, 190, 207, duty);
    else duty_sequence(line, 23, 21, 207, duty);
}

void hpwm_cmd(NODEP kw, NODEP div, NODEP *ops)
{
    hpwm_text(kw, ops);
    const long line = kw->n_lineno;
    emit_cmd(kw, CODE_PWMOUT);
    // A null ops is the off form: all five fields are still sent, each as constant 0, so the
    // layout does not change.
    auto field = [ops](int i) { emit_cv(ops ? operand::n(ops[i]) : operand::k(0)); };
    field(0);
    field(1);
    field(2);
    emit_bit(1);
    field(3);
    field(4);
    if (div) {
        const uint32_t value = div->n_val.l;
        free_node(div);
        divider_command(line, REG_DIVIDER, value);
    }
}

void pwm_cmd(NODEP kw, NODEP pin, NODEP duty, NODEP cycles)
{
    accept_stmt("pwm");
    // Checked before pwm_text, so a refused pin leaves nothing written. A variable pin cannot be
    // checked here.
    if (accept_column() == COL_NOLST && is_const(pin) && pin->n_val.l == 14) yyerror("Pin C.6 cannot be an output");
    pwm_text(kw, pin, duty, cycles);
    emit_cmd(kw, CODE_PWM);
    emit_convar_pin(pin);
    emit_convar(duty);
    emit_convar(cycles);
}

// ---------------------------------------------------------------- servo and sensors

// The second generation drives servos on port B only.
static void servo_pin_check(NODEP pin)
{
    // A constant such as 9 stops here; a variable pin passes unchecked.
    if (second_generation() && is_const(pin) && pin->n_val.l > 7) yyerror("Only portB pins can be used with servo!");
}

void servo_cmd(NODEP kw, NODEP preload, NODEP pin, NODEP pulse)
{
    if (preload) accept_stmt("servo preload");
    if (!second_generation()) note_at("\n#BUG A4 Firmware issue means servo not supported on version A.4", kw);
    ass_line(kw);
    ass_text("\tservo\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(pulse);
    servo_pin_check(pin);
    emit_cmd(kw, CODE_SERVO);
    emit_convar_pin(pin);
    emit_convar(pulse);
    // The first generation's command ends after the pulse. The second adds a 0, where servopos
    // sends 1, then a bit telling whether a preload field follows.
    if (!second_generation()) return;
    emit_bit(0);
    emit_bit(preload != nullptr);
    if (preload) emit_convar(preload);
}

void servopos_cmd(NODEP kw, NODEP pin, NODEP position)
{
    if (!second_generation()) note_at("\n#BUG A4 Firmware issue means servopos not supported on version A.4", kw);
    ass_line(kw);
    ass_text("\tservo\t");
    ass_number(pin->n_val.l);
    ass_text("\t");
    ass_convar(position);
    if (second_generation()) {
        servo_pin_check(pin);
        emit_cmd(kw, CODE_SERVO);
        emit_convar_pin(pin);
        emit_convar(position);
        emit_bit(1);
        return;
    }
    // The first generation sets the servo's position register 160 + pin.
    if (!is_const(pin) || pin->n_val.l > 7) yyerror("'servopos' pin must be 0-7!");
    // The check above keeps this within 160 to 167; pin 3 gives 163.
    const uint32_t reg = 160 + pin->n_val.l;
    free_node(pin);
    const long line = kw->n_lineno;
    free_node(kw);
    mem_write(line, operand::k(reg), operand::n(position));
}

void servo_off_cmd(NODEP kw, NODEP pin)
{
    ass_line(kw);
    ass_text("\tlow\t");
    ass_convar(pin);
    servo_pin_check(pin);
    // Servo off is an ordinary low command on the pin; no servo code is sent.
    emit_cmd(kw, CODE_LOW);
    emit_convar_pin(pin);
}

void ultra_cmd(NODEP kw, NODEP pin, NODEP v)
{
    accept_stmt("ultra");
    if (accept_column() == COL_NOLST && is_const(pin) && pin->n_val.l == 14)
        yyerror("Pin C.6 cannot be used in this command");
    // The line goes into the shared current_line because kw is freed before the two helper
    // sequences are written.
    current_line = kw->n_lineno;
    ass_line(kw);
    ass_text("\tultra\t");
    ass_convar(pin);
    ass_text("\t");
    ass_var(v);
    free_node(kw);
    ultra_pulses(current_line, pin, emit_convar_pin);
    ultra_distance(current_line, v, 2958, 5);
}

void readtemp_cmd(NODEP kw, NODEP pin, NODEP v, bool twelve)
{
    ass_line(kw);
    ass_text(twelve ? "\treadtemp12\t" : "\treadtemp\t");
    ass_convar(pin);
    ass_text("\t");
    ass_var(v);
    emit_cmd(kw, CODE_READTEMP);
    emit_convar_pin(pin);
    // Set for readtemp12; the other fields are the same in both forms.
    emit_bit(twelve);
    emit_var(v);
}
