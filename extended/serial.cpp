// Serial and debug statements of the extended family. A waiting statement
// has a time-out part: 1:0 without one, 1:1, cv(t), adr(L) with [t, L],
// 1:1, cv(t) and the position after the statement with [t].
#include "extended/serial.h"

#include "core/flow.h"
#include "core/operand.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"
#include "targets/targets.h"

// Writes serial statements in two forms: the ass_ calls build the simulation text and the emit_
// calls the program bits, whose layout follows the order of the calls. A handler asks accept_stmt
// before it writes anything. The output statements write their head and open a list, whose items
// follow after the handler has returned. hserin is finished in one call, while serin and serrcv
// are split and carry their state from head to first qualifier in serin_now and the a3_ variables.
enum {
    CODE_SEROUT = 19, CODE_SERIN = 20, CODE_DEBUG = 30, CODE_SETUP = 31, CODE_HSERIN = 34, CODE_HSEROUT = 35,
    CODE_SERRCV = 42, CODE_SERTXD_1ST = 43, SETUP_SERIAL = 2,
};

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

void ext_debug(NODEP kw)
{
    accept_stmt("debug");
    debug_cmd(kw, CODE_DEBUG);
}

// ---------------------------------------------------------------- output lists

void ext_serout_begin(NODEP kw, NODEP pin, NODEP mode)
{
    accept_stmt("serout");
    // Only a constant pin can be tested here; a pin held in a variable has no known number yet and
    // passes.
    if (accept_column() == COL_NOLST && is_const(pin) && pin->n_val.l == 14) yyerror("Pin C.6 cannot be an output");
    serout_fixed(kw, pin, mode, CODE_SEROUT, emit_convar_pin);
}

// The second generation sends sertxd as a serout on a fixed pin and mode.
struct sertxd_row {
    accept_col col;
    uint32_t pin, mode;
};
// A second-generation column needs a row here, because the loop in ext_sertxd_begin writes no pin
// or mode for a column it does not find.
static const sertxd_row sertxd_rows[] = {
    {COL_SALVI, 20, 7},
    {COL_NOLST, 16, 7},
};

void ext_sertxd_begin(NODEP kw)
{
    accept_stmt("sertxd");
    ass_line(kw);
    ass_text("\tsertxd\t");
    ass_text("\t");
    if (!second_generation()) {
        emit_cmd(kw, CODE_SERTXD_1ST);
        ser_list_open();
        return;
    }
    emit_cmd(kw, CODE_SEROUT);
    for (const sertxd_row &r : sertxd_rows)
        if (r.col == accept_column()) {
            emit_cv(operand::k(r.pin));
            emit_cv(operand::k(r.mode));
        }
    ser_list_open();
}

void ext_hserout_begin(NODEP kw, NODEP port)
{
    accept_stmt("hserout");
    ass_line(kw);
    ass_text("\thserout\t");
    ass_text("\t");
    ass_convar(port);
    ass_text("\t");
    emit_cmd(kw, CODE_HSEROUT);
    emit_convar(port);
    ser_list_open();
}

// ---------------------------------------------------------------- hsersetup

void ext_hsersetup_off(NODEP kw, NODEP off)
{
    accept_stmt("hsersetup");
    free_node(off);
    ass_line(kw);
    ass_text("\tsetupserial\t0\t0");
    emit_cmd(kw, CODE_SETUP);
    emit_cv(operand::k(0));
    // The two-bit selector stands between baud and mode, so off has the same layout as
    // ext_hsersetup with both values 0.
    emit_bits(SETUP_SERIAL, 2);
    emit_cv(operand::k(0));
}

// Mode bits the chip's firmware does not have: notes on the second
// generation, a refusal on the first.
static void hsersetup_mode(NODEP mode)
{
    // The bits of a variable mode are unknown while compiling, so it gets no message. Constant 12
    // (bits 2 and 3) is an error on the first generation and gives just the bit 3 note on the
    // second.
    if (!is_const(mode)) return;
    const uint32_t m = mode->n_val.l;
    if (!second_generation()) {
        if (m & 4u) yyerror("Invert hserin pin (bit2 = 1) not supported by this chip!\n");
        return;
    }
    const bool salvi = accept_column() == COL_SALVI;
    if (m & 8u)
        note_at(salvi ? "\n#FIRM B2 Disable hserout pin (bit3 = 1) not supported by this firmware version!"
                      : "\n#FIRM C9 Disable hserout pin (bit3 = 1) not supported by this firmware version!",
                mode);
    if (m & 16u)
        note_at(salvi ? "\n#FIRM B2 Disable hserin pin (bit4 = 1) not supported by this firmware version!"
                      : "\n#FIRM C9 Disable hserin pin (bit4 = 1) not supported by this firmware version!",
                mode);
}

void ext_hsersetup(NODEP kw, NODEP baud, NODEP mode)
{
    accept_stmt("hsersetup");
    hsersetup_mode(mode);
    ass_line(kw);
    ass_text("\tsetupserial\t");
    ass_convar(baud);
    ass_text("\t");
    ass_convar(mode);
    emit_cmd(kw, CODE_SETUP);
    emit_convar(baud);
    emit_bits(SETUP_SERIAL, 2);
    emit_convar(mode);
}

// ---------------------------------------------------------------- hserin

// The time-out part; returns the end hole of the [t] form, or -1.
static long timeout_part(NODEP t, NODEP label)
{
    if (!t) {
        emit_bit(0);
        return -1;
    }
    emit_bit(1);
    emit_convar(t);
    if (label) {
        emit_label(label);
        return -1;
    }
    // The position after the statement is not known yet, so its address field is left open. The
    // caller must fill it once the last field is written.
    return adr_hole();
}

void ext_hserin(NODEP kw, NODEP t, NODEP label, NODEP a, NODEP b, NODEP q)
{
    accept_stmt("hserin");
    ass_line(kw);
    ass_text(t ? (q ? "\thserin_to_q\t" : "\thserin_to\t") : (q ? "\thserin_q\t" : "\thserin\t"));
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    if (t) {
        ass_text("\t");
        ass_convar(t);
        ass_text("\t");
        // Without a label the target is still unknown when the text is written, so a placeholder
        // stands in its column.
        if (label) ass_label(label);
        else ass_text("????");
    }
    if (q) {
        ass_text("\t");
        ass_convar(q);
    }
    emit_cmd(kw, CODE_HSERIN);
    emit_convar(a);
    emit_convar(b);
    const long hole = timeout_part(t, label);
    if (q) {
        emit_bit(1);
        emit_convar(q);
    } else {
        emit_bit(0);
    }
    // Filled after the qualifier bits, so that a time-out continues behind the whole statement.
    // The test is >= 0 because -1 means that no hole was left.
    if (hole >= 0) adr_fill(hole);
}

// ---------------------------------------------------------------- serin, serrcv

// The first generation's serrcv without a time-out waits for ever.
static bool a3_pending;
// Position of the keyword, copied because the note may be written after kw has gone to emit_cmd.
static long a3_line;
static int a3_col;

static void a3_note()
{
    // Clearing the flag makes the note appear once, although the string path calls this function
    // from both ext_serin_fixed and ext_serin_first_qualifier.
    if (!a3_pending) return;
    a3_pending = false;
    firmware_text("\n#FIRM A3 Serrxd requires timeout - use [65535,SAME_LINE] as timeout value ");
    emit("line # %ld, char # %d", a3_line, a3_col);
}

// The A3 note waits for the first qualifier's line when that is not a string.
static bool a3_deferred;

// serin and serrcv up to the first qualifier.
void ext_serin_fixed(bool qualifiers)
{
    serin_state &si = serin_now;
    accept_stmt(si.own_pin ? "serrcv" : "serin");
    ass_line(si.kw);
    a3_pending = si.own_pin && si.to == SERIN_TO_NONE && !second_generation();
    a3_line = si.kw->n_lineno;
    a3_col = si.kw->n_col;
    if (si.own_pin) {
        if (si.to == SERIN_TO_NONE) ass_text("\tserrcv\t");
        else {
            ass_text("\tserrcvto\t");
            serin_timeout_text();
        }
        if (!a3_deferred) a3_note();
        emit_cmd(si.kw, CODE_SERRCV);
    } else {
        ass_text(si.to == SERIN_TO_NONE ? "\tserin\t" : "\tserinto\t");
        ass_convar(si.pin);
        ass_text("\t");
        ass_convar(si.mode);
        if (si.to != SERIN_TO_NONE) {
            ass_text("\t");
            serin_timeout_text();
        } else if (!qualifiers) {
            ass_text("\t");
        }
        emit_cmd(si.kw, CODE_SERIN);
        emit_convar_pin(si.pin);
        emit_convar(si.mode);
    }
    // Kept in serin_now because qualifiers and variables may still follow; -1 says there is no
    // address to fill.
    si.end_hole = timeout_part(si.t, si.label);
}

void ext_serin_first_qualifier(NODEP paren, NODEP q)
{
    free_node(paren);
    // Must be set before serin_start, where the head is written, and cleared after it, so that a
    // later statement without qualifiers does not inherit the delay.
    a3_deferred = q->n_tok != T_STRING;
    serin_start(true);
    a3_deferred = false;
    serin_qualifier_item(q, true);
    a3_note();
}
