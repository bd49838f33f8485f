// Infra-red, keyboard, i2c, SPI and shift, one-wire, uni and radio
// statements of the extended family. A waiting statement has a time-out
// part: a time and the position after the statement ([t]), a time and a
// label ([t, L]), or 65535 and the statement's own start (none).
#include "extended/bus.h"


#include "core/flow.h"
#include "core/operand.h"
#include "core/serial.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"
#include "targets/targets.h"

namespace {

// Turns bus statements into a text line and a packed command. Statements with items write their
// fixed operands and open a list; later calls add the items and close it, with list_first telling
// them whether a joining 1 bit is due. Several statements share a command code, and a bit or
// selector among the operands tells them apart, as with owin and uniin. A uniin list must be
// closed by ext_uniin_end, which fills in the count of variables and stops the counting.
enum {
    CODE_RADIO = 28, CODE_SETUP = 31, CODE_IRIN = 32, CODE_IROUT = 33, CODE_OWIN = 38, CODE_OWOUT = 39,
    CODE_SHIFTIN = 40, CODE_SHIFTOUT = 41, CODE_I2CWRITE = 48, CODE_I2CREAD = 49, CODE_HSPIIN = 50,
    CODE_HSPIOUT = 51, CODE_KEYLED = 56, CODE_KBIN = 57, CODE_READOWSN = 61,
};
// Values of two-bit fields: the first two choose the bus behind CODE_SETUP, the last stands before
// uniin's variable count.
enum { SETUP_I2C = 0, SETUP_SPI = 1, UNI_COUNT_SEL = 2 };
enum : uint32_t { RF_OUT = 166, RF_IN = 167, SHIFT_BITS = 8 };
enum { UNI_MAX_VARS = 255 };

bool is_const(NODEP np) { return np->n_tok == T_CONST; }


// The line's head: "word\t", the time and the label or "????" (for [t]);
// without a time-out "word_2\t".
void timeout_head(NODEP kw, const char *word, NODEP t, NODEP label)
{
    ass_line(kw);
    ass_text(word);
    if (!t) {
        ass_text("_2\t");
        return;
    }
    ass_text("\t");
    ass_convar(t);
    ass_text("\t");
    if (label) ass_label(label);
    else ass_text("????");
    ass_text("\t");
}

// The list being written: its first item has no 1:1 before it.
bool list_first;
void list_open() { list_first = true; }

// uniin: the variables it counts into its 8-bit field.
int i2ccount;
// Bit position of the count field while a uniin list is open, -1 otherwise; bus_var counts only
// when it is not negative.
long uni_count_at = -1;

} // namespace

void bus_refused(const char *stmt)
{
    accept_stmt(stmt);
    yyerror("internal error: a refused statement was accepted!");
}

// ---------------------------------------------------------------- infra-red, keyboard

void ext_irin(NODEP kw, NODEP t, NODEP label, NODEP pin, NODEP v)
{
    accept_stmt("irin");
    timeout_head(kw, "\tirin", t, label);
    ass_convar(pin);
    ass_text("\t");
    ass_var(v);
    // Must be read before emit_cmd moves next: it is the address a statement without a time-out
    // carries in place of a label.
    const long start = next;
    emit_cmd(kw, CODE_IRIN);
    emit_convar_pin(pin);
    const long hole = wait_timeout(t, label, start);
    emit_var(v);
    // For [t] the address field is left as a hole, which can be filled only after the last
    // operand, when next is the position behind the statement.
    if (hole >= 0) adr_fill(hole);
}

void ext_irout(NODEP kw, NODEP pin, NODEP d, NODEP x)
{
    accept_stmt("irout");
    // irout_fixed writes the statement; this family supplies its command code and pin writer.
    irout_fixed(kw, pin, d, x, CODE_IROUT, emit_convar_pin);
}

void ext_kbin(NODEP kw, NODEP t, NODEP label, NODEP v)
{
    accept_stmt("kbin");
    timeout_head(kw, "\tkbin", t, label);
    ass_var(v);
    const long start = next;
    emit_cmd(kw, CODE_KBIN);
    const long hole = wait_timeout(t, label, start);
    emit_var(v);
    if (hole >= 0) adr_fill(hole);
}

void ext_keyled(NODEP kw, NODEP x)
{
    accept_stmt("keyled");
    ass_line(kw);
    ass_text("\tkeyled\t");
    ass_convar(x);
    emit_cmd(kw, CODE_KEYLED);
    emit_convar(x);
}

// ---------------------------------------------------------------- item lists

void bus_list_open()
{
    list_open();
}

void bus_item(NODEP item)
{
    list_item(item, list_first, "\ti2c_d\t");
    list_first = false;
}

void bus_var(NODEP v)
{
    // The count is raised before the test, so 255 variables pass and the 256th stops. Lists of
    // other statements skip this because uni_count_at is -1 there.
    if (uni_count_at >= 0 && ++i2ccount > UNI_MAX_VARS) yyerror("uniin supports at most 255 variables!");
    ass_line(v);
    ass_text("\ti2c_v\t");
    ass_var(v);
    if (!list_first) emit_bit(1);
    list_first = false;
    emit_var(v);
}

void bus_list_end()
{
    list_end();
}

// ---------------------------------------------------------------- i2c

// The simulation word: "_s" with a slave prefix, "1" without an address.
static void i2c_text(NODEP kw, const char *word, NODEP slave, NODEP addr)
{
    ass_line(kw);
    ass_text(word);
    // The two optional operands give four endings: _s for both, _s1 for the slave alone, none for
    // the address alone, _1 for neither.
    if (slave) {
        ass_text(addr ? "_s\t" : "_s1\t");
        ass_convar(slave);
        if (addr) ass_text("\t");
    } else {
        ass_text(addr ? "\t" : "_1\t");
    }
    if (addr) ass_convar(addr);
}

static void slave_part(NODEP slave)
{
    // A presence bit goes first, so an omitted operand costs a single 0. ext_i2c_read codes its
    // address this way too.
    if (slave) {
        emit_bit(1);
        emit_convar(slave);
    } else {
        emit_bit(0);
    }
}

void ext_i2c_read(NODEP kw, NODEP slave, NODEP addr)
{
    accept_stmt("i2cread");
    i2c_text(kw, "\treadi2c", slave, addr);
    emit_cmd(kw, CODE_I2CREAD);
    slave_part(slave);
    slave_part(addr);
    list_open();
}

void ext_i2c_write(NODEP kw, NODEP slave, NODEP addr)
{
    accept_stmt("i2cwrite");
    i2c_text(kw, "\twritei2c", slave, addr);
    emit_cmd(kw, CODE_I2CWRITE);
    slave_part(slave);
    // The address is the first element of the one list of output items.
    if (addr) {
        // After list_open the first item writes no 1 before itself, so the 1 that joins it to the
        // address is written here.
        emit_convar(addr);
        emit_bit(1);
    }
    list_open();
}

void ext_hi2csetup_off(NODEP kw, NODEP off)
{
    accept_stmt("hi2csetup");
    free_node(off);
    ass_line(kw);
    ass_text("\tsetupi2c\toff\t");
    emit_cmd(kw, CODE_SETUP);
    emit_cv(operand::k(0));
    emit_bits(SETUP_I2C, 2);
}

void ext_hi2csetup_slave(NODEP kw, NODEP a)
{
    accept_stmt("hi2csetup");
    ass_line(kw);
    ass_text("\tsetupi2c\tslave\t");
    ass_convar(a);
    emit_cmd(kw, CODE_SETUP);
    emit_convar(a);
    emit_bits(SETUP_I2C, 2);
    // The 1 ends the short slave form; ext_i2c_setup writes a 0 here and goes on with f and m.
    emit_bit(1);
}

void ext_i2c_setup(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave)
{
    // The slave flag changes only the statement name and the text; the bits are the same for both
    // forms.
    accept_stmt(slave ? "i2cslave" : "hi2csetup");
    i2c_setup_text(kw, s, f, m, slave);
    emit_cmd(kw, CODE_SETUP);
    emit_convar(s);
    emit_bits(SETUP_I2C, 2);
    emit_bit(0);
    emit_convar(f);
    emit_convar(m);
}

// ---------------------------------------------------------------- SPI, shift

void ext_hspiout(NODEP kw)
{
    accept_stmt("hspiout");
    ass_line(kw);
    ass_text("\thspiout\t");
    emit_cmd(kw, CODE_HSPIOUT);
    list_open();
}

void ext_hspiin(NODEP kw)
{
    accept_stmt("hspiin");
    ass_line(kw);
    ass_text("\thspiin\t");
    emit_cmd(kw, CODE_HSPIIN);
    list_open();
}

void ext_hspisetup(NODEP kw, NODEP a, NODEP b)
{
    accept_stmt("hspisetup");
    ass_line(kw);
    ass_text("\tsetupspi\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    ass_text("\t");
    emit_cmd(kw, CODE_SETUP);
    emit_convar(a);
    emit_bits(SETUP_SPI, 2);
    emit_convar(b);
}

void ext_hspisetup_off(NODEP kw, NODEP off)
{
    accept_stmt("hspisetup");
    free_node(off);
    ass_line(kw);
    ass_text("\tsetupspi\t0\t0");
    emit_cmd(kw, CODE_SETUP);
    emit_cv(operand::k(0));
    emit_bits(SETUP_SPI, 2);
    emit_cv(operand::k(0));
}

// Set by ext_shift_begin and read by ext_shift_pair, so the pairs of one statement must be written
// before the next statement begins.
static bool shift_out;

// The "idle high" modes (bit 2 of the mode's value or variable code).
static void idle_high_note(NODEP kw, NODEP m)
{
    // Mode 5 has bit 2 set (5 & 4 = 4) and gets the note; mode 3 does not.
    if (!(m->n_val.l & 4u)) return;
    static const char *const notes[COL_COUNT] = {
        "\n#FIRM B4 'idle high' modes not supported by this firmware version ",
        "\n#FIRM C3 'idle high' modes not supported by this firmware version ",
        "\n#FIRM A7 'idle high' modes not supported by this firmware version ",
    };
    note_at(notes[accept_column()], kw);
}

void ext_shift_begin(NODEP kw, NODEP g, NODEP h, NODEP m, bool out)
{
    accept_stmt(out ? "shiftout" : "shiftin");
    shift_out = out;
    idle_high_note(kw, m);
    ass_line(kw);
    ass_text(out ? "\tshiftout\t" : "\tshiftin\t");
    ass_convar(g);
    ass_text("\t");
    ass_convar(h);
    ass_text("\t");
    ass_convar(m);
    ass_text("\t");
    emit_cmd(kw, out ? CODE_SHIFTOUT : CODE_SHIFTIN);
    emit_convar_pin(g);
    emit_convar_pin(h);
    emit_convar(m);
    list_open();
}

void ext_shift_pair(NODEP x, NODEP n)
{
    if (!list_first) emit_bit(1);
    list_first = false;
    ass_line(x);
    ass_text(shift_out ? "\tshiftout_1\t" : "\tshiftin_1\t");
    ass_convar(x);
    ass_text("\t");
    // A pair without a count gets 8, written out in full, so the packed form has a count in either
    // case. The count stands before x in the bits but after it in the text.
    if (n) {
        ass_convar(n);
        emit_convar(n);
    } else {
        ass_number(SHIFT_BITS);
        emit_cv(operand::k(SHIFT_BITS));
    }
    // shiftout may send a constant, but shiftin needs a variable to store into.
    if (shift_out) emit_convar(x);
    else emit_var(x);
}

// ---------------------------------------------------------------- one-wire, uni

void ext_readowsn(NODEP kw, NODEP pin)
{
    accept_stmt("readowsn");
    // Only a constant can be tested here: for a variable, n_val.l is its code and not the pin
    // number it will hold.
    if (accept_column() == COL_NOLST && is_const(pin) && pin->n_val.l == 14)
        yyerror("Pin C.6 cannot be used in this command");
    ass_line(kw);
    ass_text("\treadowsn\t");
    ass_convar(pin);
    emit_cmd(kw, CODE_READOWSN);
    emit_convar_pin(pin);
}

static void ow_cmd(NODEP kw, const char *word, int code, NODEP pin, NODEP m)
{
    ass_line(kw);
    ass_text(word);
    ass_convar(pin);
    ass_text("\t");
    ass_convar(m);
    ass_text("\t");
    emit_cmd(kw, code);
    emit_convar_pin(pin);
    emit_convar(m);
    // uniin and uniout use the same two command codes and write a 1 at this place, so the 0 marks
    // plain one-wire. Without second_generation() no bit is written.
    if (second_generation()) emit_bit(0);
    list_open();
}

void ext_owin(NODEP kw, NODEP pin, NODEP m)
{
    accept_stmt("owin");
    ow_cmd(kw, "\towin\t", CODE_OWIN, pin, m);
}

void ext_owout(NODEP kw, NODEP pin, NODEP m)
{
    accept_stmt("owout");
    ow_cmd(kw, "\towout\t", CODE_OWOUT, pin, m);
}

// The uni commands that only one direction has.
static const uint32_t uniout_only[] = {103, 108, 109, 110, 145, 150};
static const uint32_t uniin_only[] = {3, 5, 6};

template <size_t N> static bool listed(NODEP k, const uint32_t (&codes)[N])
{
    // A command held in a variable is not known yet, so it matches neither list and is let
    // through.
    if (!is_const(k)) return false;
    for (uint32_t c : codes)
        if (k->n_val.l == c) return true;
    return false;
}

static void uni_text(NODEP kw, const char *word, NODEP pin, NODEP d, NODEP k)
{
    ass_line(kw);
    ass_text(word);
    ass_convar(pin);
    ass_text("\t");
    ass_convar(d);
    ass_text("\t");
    ass_convar(k);
    ass_text("\t");
}

void ext_uniin(NODEP kw, NODEP pin, NODEP d, NODEP k, NODEP a1, NODEP a2)
{
    accept_stmt("uniin");
    if (listed(k, uniout_only)) yyerror("This uni command requires uniout not uniin");
    uni_text(kw, "\tuniin\t", pin, d, k);
    if (a1) {
        ass_convar(a1);
        ass_text("\t");
        ass_convar(a2);
        ass_text("\t");
    }
    emit_cmd(kw, CODE_OWIN);
    emit_convar_pin(pin);
    emit_convar(d);
    emit_bit(1);
    emit_convar(k);
    // One flag bit covers the optional pair: a1 decides for both, so a2 must be given whenever a1
    // is.
    if (a1) {
        emit_bit(1);
        emit_convar(a1);
        emit_convar(a2);
    } else {
        emit_bit(0);
    }
    emit_bit(1);
    emit_bits(UNI_COUNT_SEL, 2);
    // The number of variables is known only at the end of the list, so the place is remembered and
    // eight zero bits hold it.
    uni_count_at = next;
    emit_bits(0, 8);
    i2ccount = 0;
    list_open();
}

void ext_uniin_end()
{
    list_end();
    // After three variables the reserved field becomes 3. The position is reset only afterwards,
    // which keeps later lists from being counted.
    insert_bits(uni_count_at, static_cast<uint32_t>(i2ccount), 8);
    uni_count_at = -1;
    i2ccount = 0;
}

void ext_uniout(NODEP kw, NODEP pin, NODEP d, NODEP k, NODEP a1, NODEP a2, bool list)
{
    accept_stmt("uniout");
    if (listed(k, uniin_only)) yyerror("This uni command requires uniin not uniout");
    const long line = kw->n_lineno;
    uni_text(kw, "\tuniout\t", pin, d, k);
    if (a1) {
        emit("\n%ld\ti2c_d\t", line);
        ass_convar(a1);
        emit("\n%ld\ti2c_d\t", line);
        ass_convar(a2);
    }
    emit_cmd(kw, CODE_OWOUT);
    emit_convar_pin(pin);
    emit_convar(d);
    emit_bit(1);
    emit_convar(k);
    // Here a1 and a2 are list elements, each with its own leading 1, unlike uniin, where one flag
    // covers the pair.
    if (a1) {
        emit_bit(1);
        emit_convar(a1);
        emit_bit(1);
        emit_convar(a2);
    }
    // A 1 announces the items, the first of which then writes no bit of its own; a 0 ends the list
    // here.
    emit_bit(list ? 1 : 0);
    list_open();
}

// ---------------------------------------------------------------- radio

void ext_rfout_begin(NODEP kw, NODEP pin)
{
    accept_stmt("rfout");
    note_at("\n#FIRM B3 rfout not supported by this firmware version, use TQD515 instead ", kw);
    ass_line(kw);
    ass_text("\trfout\t");
    ass_convar(pin);
    ass_text("\t");
    emit_cmd(kw, CODE_RADIO);
    // rfout and rfin share CODE_RADIO, and this constant, 166 or 167, tells them apart.
    emit_cv(operand::k(RF_OUT));
    emit_convar_pin(pin);
    rfout_open();
}

void ext_rfin(NODEP kw, NODEP pin, NODEP *vars)
{
    accept_stmt("rfin");
    note_at("\n#FIRM B3 rfin not supported by this firmware version, use TQD515 instead ", kw);
    const long line = kw->n_lineno;
    ass_line(kw);
    ass_text("\trfin\t");
    ass_convar(pin);
    rfin_lines(line, vars);
    emit_cmd(kw, CODE_RADIO);
    emit_cv(operand::k(RF_IN));
    emit_convar_pin(pin);
    // vars must hold RF_BYTES nodes; no joining bits are written because the number is fixed.
    for (int i = 0; i < RF_BYTES; ++i) emit_var(vars[i]);
}
