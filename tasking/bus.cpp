// Infra-red, keyboard, i2c, one-wire and radio statements of the tasking
// family. Statements that wait have a time-out part: a time and a label
// (adr), a time and the position after the statement (end), or no time at
// all, written as 65535 and the statement's own start (self).
#include "tasking/bus.h"


#include "core/flow.h"
#include "core/serial.h"
#include "core/tokpak.h"
#include "tasking/analog.h"
#include "tasking/forms.h"

namespace {

// Writes each statement as a simulation line followed by its command bits, mostly as a sub-code
// behind the shared escape command. Waiting statements save the position before their command, so
// that a wait without a time can name its own start as the target. When the target is the position
// after the statement, the address is left as a hole and filled once the last field is out. The
// i2c reads and writes are split into begin, item and end calls, which must come in that order to
// form one list. Refusals stop at once, so they stand ahead of the output.
enum { CODE_IRIN = 5, CODE_IROUT = 6, CODE_ESC26 = 26 };
enum { SUB_OWSN = 5, SUB_I2CREAD = 8, SUB_I2CWRITE = 9, SUB_I2CSETUP = 10, SUB_KBIN = 13, SUB_KBLED = 14, SUB_RF = 15 };
// VAR_B13 is the variable code written directly by the forms that name no destination and so have
// no node for it; their text shows b13.
enum : uint32_t { NO_TIMEOUT = 65535, VAR_B13 = 47 };

bool keyboard_chip() { return !tgt->is(moxletcallo); }

// The sub-code must follow the command at once, so callers write their fields after this call.
void escape(NODEP kw, int sub)
{
    emit_cmd(kw, CODE_ESC26);
    emit_bits(static_cast<uint32_t>(sub), ANY_LEN());
}

// The start must be the value of next from before the command was emitted. The address then points
// at the command itself, and the wait repeats.
void emit_self(long start)
{
    emit_address(start);
}


// A constant operand is a 1 bit followed by its value as a word.
void emit_const_bits(uint32_t value)
{
    emit_bit(1);
    emit_word(value);
}

} // namespace

// ---------------------------------------------------------------- infra-red

void infrain2(NODEP kw)
{
    // The receiver's pin number by chip.
    const uint32_t pin = tgt->is(moxletjasko) || tgt->is(moxletmirro) ? 8 : 11;
    ass_line(kw);
    ass_text("\tirin_2\t");
    ass_number(pin);
    ass_text("\tb13");
    // Taken before emit_cmd, which moves next; a later reading would point into the middle of the
    // statement.
    const long start = next;
    emit_cmd(kw, CODE_IRIN);
    emit_const_bits(pin);
    emit_const_bits(NO_TIMEOUT);
    emit_self(start);
    emit_bits(VAR_B13, VAR_LEN());
}


void irin(NODEP kw, NODEP t, NODEP label, NODEP pin, NODEP v)
{
    ass_line(kw);
    if (t) {
        ass_text("\tirin\t");
        ass_convar(t);
        ass_text("\t");
        // With a time but no label the wait continues after the statement, a place without a name,
        // so the text shows question marks.
        if (label) ass_label(label);
        else ass_text("????");
        ass_text("\t");
    } else {
        ass_text("\tirin_2\t");
    }
    const long start = next;
    emit_cmd(kw, CODE_IRIN);
    emit_convar_pin_in(pin);
    ass_text("\t");
    ass_var(v);
    // A result of 0 or more is the place of an address still to be filled in; a negative one means
    // the address is already complete.
    const long hole = wait_timeout(t, label, start);
    emit_var(v);
    // Must stay behind the last field, because the address to fill in is the position where the
    // statement ends.
    if (hole >= 0) adr_fill(hole);
}

void infraout(NODEP kw, NODEP d, NODEP x)
{
    ass_line(kw);
    ass_text("\tirout\t0\t");
    ass_convar(d);
    ass_text("\t");
    ass_convar(x);
    emit_cmd(kw, CODE_IROUT);
    // This form has no pin operand, so the pin's place takes constant 0, as the text shows.
    emit_const_bits(0);
    emit_convar(d);
    emit_convar(x);
}

void irout(NODEP kw, NODEP pin, NODEP d, NODEP x)
{
    irout_fixed(kw, pin, d, x, CODE_IROUT, emit_convar_pin_out);
}

// ---------------------------------------------------------------- keyboard

void kbin(NODEP kw, NODEP t, NODEP label, NODEP v, bool hash)
{
    if (!keyboard_chip()) yyerror("'kbin' command not supported by this chip!");
    plus_note("kbin", kw);
    ass_line(kw);
    if (t) {
        ass_text(hash ? "\tkbinh\t" : "\tkbin\t");
        ass_convar(t);
        ass_text("\t");
        if (label) ass_label(label);
        else ass_text("?????");
        ass_text("\t");
    } else {
        ass_text(hash ? "\tkbin_2h\t" : "\tkbin_2\t");
    }
    ass_var(v);
    // As in irin, the start has to be read before the escape is written.
    const long start = next;
    escape(kw, SUB_KBIN);
    const long hole = wait_timeout(t, label, start);
    emit_bit(0);
    // Set only for the "#v" form; the text shows the same choice by the h in the command word.
    emit_bit(hash);
    emit_var(v);
    if (hole >= 0) adr_fill(hole);
}

void keyin(NODEP kw)
{
    if (!keyboard_chip()) yyerror("'keyin' command not supported by this chip!");
    plus_note("keyin", kw);
    ass_line(kw);
    ass_text("\tkbin_2\tB13");
    const long start = next;
    escape(kw, SUB_KBIN);
    // The same fields as a kbin without a time, with b13 as the destination.
    emit_const_bits(NO_TIMEOUT);
    emit_self(start);
    emit_bit(0);
    emit_bit(0);
    emit_bits(VAR_B13, VAR_LEN());
}

void keyled(NODEP kw, NODEP x)
{
    if (!keyboard_chip()) yyerror("'kbled' command not supported by this chip!");
    plus_note("kbled", kw);
    ass_line(kw);
    ass_text("\tkeyled\t");
    ass_convar(x);
    escape(kw, SUB_KBLED);
    emit_convar(x);
    emit_bit(0);
}

// ---------------------------------------------------------------- i2c

// What i2c read and write share: the refusal, the note, the simulation
// word ("_1" without an address) and the escape.
static void i2c_head(NODEP kw, NODEP addr, const char *word, int sub)
{
    refuse_on_dunmo();
    bug_2c_note(kw);
    ass_line(kw);
    ass_text(word);
    if (addr) {
        ass_text("\t");
        ass_convar(addr);
    } else {
        ass_text("_1\t");
    }
    escape(kw, sub);
}

void i2c_read_begin(NODEP kw, NODEP addr)
{
    i2c_head(kw, addr, "\treadi2c", SUB_I2CREAD);
    // A read says with one bit whether an address follows.
    if (addr) {
        emit_bit(1);
        emit_convar(addr);
    } else {
        emit_bit(0);
    }
}

void i2c_write_begin(NODEP kw, NODEP addr)
{
    i2c_head(kw, addr, "\twritei2c", SUB_I2CWRITE);
    // The address is the first element of the one list of output items.
    if (addr) {
        // The 1 after the address says that the list goes on. Without an address nothing is
        // written here, and the first item opens the list.
        emit_convar(addr);
        emit_bit(1);
    }
}

void i2c_slave_prefix()
{
    // On DUNMO this message takes precedence, as i2c is refused there altogether.
    refuse_on_dunmo();
    yyerror("prefix slave address not supported by this chip!");
}

void i2cin_item(NODEP v, bool first)
{
    var_list_item(v, first, "\ti2c_v\t");
}

void i2c_item(NODEP item, bool first)
{
    list_item(item, first, "\ti2c_d\t");
}

void i2c_list_end()
{
    list_end();
}

void i2c_setup_off(NODEP kw)
{
    refuse_on_dunmo();
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\tsetupi2c\toff\t");
    escape(kw, SUB_I2CSETUP);
    // "Off" is a constant 0 in the place where i2c_setup writes its first operand, then one bit;
    // the other operands are left out.
    emit_const_bits(0);
    emit_bit(0);
}

void i2c_setup(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave)
{
    refuse_on_dunmo();
    bug_2c_note(kw);
    // Only a note is written and the statement is still emitted in full. The mode is read as a
    // constant.
    if (tgt->is(moxletjasko) && m->n_val.l != 0) {
        firmware_text("\n#FIRM 2B i2c word mode not supported by this firmware version, ");
        firmware_text(slave ? "please see the workaround in firmware.txt "
                            : " please see the workaround in firmware.txt ");
        firmware_position(kw);
    }
    i2c_setup_text(kw, s, f, m, slave);
    escape(kw, SUB_I2CSETUP);
    emit_convar(s);
    emit_bit(0);
    // FROSK and MIRRO take one more bit here, ahead of the last two operands.
    if (tgt->is(moxletfrosk) || tgt->is(moxletmirro)) emit_bit(0);
    emit_convar(f);
    emit_convar(m);
}

// ---------------------------------------------------------------- one-wire and radio

void readowsn(NODEP kw, NODEP pin)
{
    refuse_on_dunmo();
    // Checked ahead of any text, so a refused pin leaves no partial line.
    refuse_unusable_pin(pin);
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\treadowsn\t");
    escape(kw, SUB_OWSN);
    emit_convar_pin_in(pin);
}

void rfout_begin(NODEP kw, NODEP pin)
{
    if (!keyboard_chip()) yyerror("'rfout' command not supported by this chip, use TQD515 instead");
    plus_note("rfout", kw);
    ass_line(kw);
    ass_text("\trfout\t\t");
    ass_convar(pin);
    ass_text("\t");
    escape(kw, SUB_RF);
    emit_convar_pin_out(pin);
    // rfout and rfin share SUB_RF, and this bit gives the direction: 0 sends, 1 receives.
    emit_bit(0);
    rfout_open();
}

void rfin(NODEP kw, NODEP pin, NODEP *vars)
{
    if (!keyboard_chip()) yyerror("'rfin' command not supported by this chip, use TQD515 instead");
    plus_note("rfin", kw);
    // Copied because kw goes to the escape before rfin_lines needs the line.
    const long line = kw->n_lineno;
    ass_line(kw);
    ass_text("\trfin\t");
    escape(kw, SUB_RF);
    emit_convar_pin_in(pin);
    rfin_lines(line, vars);
    emit_bit(1);
    // The caller's array must hold at least RF_BYTES variables, which are emitted in array order.
    for (int i = 0; i < RF_BYTES; ++i) emit_var(vars[i]);
}
