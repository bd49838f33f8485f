// Serial and debug statements of the tasking family. Output lists are
// cv(item) and a flag bit ("#x" 1, plain 0), 1:1 between items, 1:0 at the
// end; a string item stands for its characters. serin and serrcv write a
// fixed part (pin and mode, time-out), the qualifiers, then the variables.
#include "tasking/serial.h"

#include "core/flow.h"
#include "core/serial.h"
#include "core/tokpak.h"
#include "tasking/forms.h"

enum { CODE_SEROUT = 19, CODE_SERIN = 20, CODE_BRANCH = 26, CODE_DEBUG = 30 };
enum { SUB_HSERSETUP = 10, SUB_HSERIN = 11, SUB_HSEROUT = 12 };

static const char *const DUNMO_REFUSAL = "This command is not supported on this DUNMO part, use CALLO instead\n";

// JASKO: the 2.C firmware note, written before the statement's own line.
static void bug_2c(NODEP kw)
{
    if (!tgt->is(moxletjasko)) return;
    firmware_bug = 1;
    firmware_lineno = kw->n_lineno;
    firmware_col = kw->n_col;
    firmware_text("\n#BUG 2C The 2.C firmware must have '#moxlet jasko_c' at the top of the program!");
    emit("line# %ld, col# %d", firmware_lineno, firmware_col);
}

static void refuse_on_dunmo()
{
    if (tgt->is(moxletdunmo)) yyerror(DUNMO_REFUSAL);
}

static void escape(NODEP kw, int sub)
{
    emit_cmd(kw, CODE_BRANCH);
    emit_bits(static_cast<uint32_t>(sub), ANY_LEN());
}

// ---------------------------------------------------------------- debug

void debug_stmt(NODEP kw)
{
    debug_cmd(kw, CODE_DEBUG);
}

// ---------------------------------------------------------------- output lists

void serout_begin(NODEP kw, NODEP pin, NODEP mode)
{
    serout_fixed(kw, pin, mode, CODE_SEROUT, emit_convar_pin_out);
}

// Pin 0 with bit 7 of the mode set selects A.0.
void serout_a0_begin(NODEP kw, NODEP a0, NODEP mode)
{
    if (!tgt->is(moxletmirro)) yyerror("'serout sertxd' command not supported, use 'serout PORT.PIN'!");
    free_node(a0);
    ass_line(kw);
    ass_text("\tserout\t16");
    ass_text("\t");
    ass_const(mode);
    ass_text("\t");
    emit_cmd(kw, CODE_SEROUT);
    emit_bit(1);
    emit_word(0);
    mode->n_val.l |= 128u;
    emit_bit(1);
    emit_const(mode);
    ser_list_open();
}

// The fixed pin and mode of sertxd on each chip.
struct sertxd_row {
    macro_e chip;
    uint32_t pin, mode;
};
static const sertxd_row sertxd_rows[] = {
    {moxletjasko, 11, 7},
    {moxletfrosk, 0, 7},
    {moxletmirro, 0, 135},
    {moxletcallo, 0, 7}, // DUNMO too
};

void sertxd_begin(NODEP kw)
{
    uint32_t pin = 0, mode = 7;
    for (const sertxd_row &r : sertxd_rows)
        if (tgt->is(r.chip)) {
            pin = r.pin;
            mode = r.mode;
            break;
        }
    ass_line(kw);
    ass_text("\tsertxd\t");
    ass_text("\t");
    emit_cmd(kw, CODE_SEROUT);
    emit_bit(1);
    emit_word(pin);
    emit_bit(1);
    emit_word(mode);
    ser_list_open();
}

void hserout_begin(NODEP kw, NODEP port)
{
    refuse_on_dunmo();
    bug_2c(kw);
    ass_line(kw);
    ass_text("\thserout\t");
    ass_text("\t");
    ass_convar(port);
    ass_text("\t");
    escape(kw, SUB_HSEROUT);
    emit_convar(port);
    ser_list_open();
}

void ser_item(NODEP hash, NODEP item)
{
    ser_list_item(hash, item);
}

void ser_end(NODEP paren)
{
    ser_list_close(paren);
}

// ---------------------------------------------------------------- hserin, hsersetup

void hserin_var(NODEP kw, NODEP var)
{
    refuse_on_dunmo();
    bug_2c(kw);
    ass_line(kw);
    ass_text("\thserin_simple\t");
    ass_var(var);
    escape(kw, SUB_HSERIN);
    emit_var(var);
}

void hserin_format()
{
    yyerror("'hserin' command not supported in this format - see manual!");
}

void hsersetup_off(NODEP kw, NODEP off)
{
    refuse_on_dunmo();
    free_node(off);
    bug_2c(kw);
    ass_line(kw);
    ass_text("\tsetupserial\t0\t0");
    escape(kw, SUB_HSERSETUP);
    emit_bit(1);
    emit_word(0);
    emit_bit(1);
    emit_bit(1);
    emit_word(0);
}

void hsersetup(NODEP kw, NODEP baud, NODEP comma, NODEP mode)
{
    refuse_on_dunmo();
    free_node(comma);
    if (mode->n_tok == T_CONST) {
        if (mode->n_val.l & 1u) yyerror("Background hserin (bit0 = 1) not supported by this chip!\n");
        if (mode->n_val.l & 4u) yyerror("Invert hserin pin (bit2 = 1) not supported by this chip!\n");
    }
    bug_2c(kw);
    ass_line(kw);
    ass_text("\tsetupserial\t");
    ass_convar(baud);
    ass_text("\t");
    ass_convar(mode);
    escape(kw, SUB_HSERSETUP);
    emit_convar(baud);
    emit_bit(1);
    emit_convar(mode);
}

// ---------------------------------------------------------------- serin, serrcv

// serrcv listens on a fixed pin of each chip, mode 135.
struct serrcv_row {
    macro_e chip;
    uint32_t pin;
};
static const serrcv_row serrcv_rows[] = {
    {moxletjasko, 12},
    {moxletfrosk, 13},
    {moxletmirro, 13},
    {moxletcallo, 5}, // DUNMO too
};

// serin and serrcv up to the first qualifier.
void tasking_serin_fixed(bool qualifiers)
{
    serin_state &si = serin_now;
    const long start = next;
    ass_line(si.kw);
    if (si.own_pin) {
        uint32_t pin = 5;
        for (const serrcv_row &r : serrcv_rows)
            if (tgt->is(r.chip)) {
                pin = r.pin;
                break;
            }
        if (si.to == SERIN_TO_NONE) ass_text("\tserrcv\t");
        else {
            ass_text("\tserrcvto\t");
            serin_timeout_text();
        }
        emit_cmd(si.kw, CODE_SERIN);
        emit_bit(1);
        emit_word(pin);
        emit_bit(1);
        emit_word(135);
    } else {
        ass_text(si.to == SERIN_TO_NONE ? "\tserin\t" : "\tserinto\t");
        emit_cmd(si.kw, CODE_SERIN);
        emit_convar_pin_in(si.pin); // writes the pin's text
        ass_text("\t");
        ass_convar(si.mode);
        emit_convar(si.mode);
        if (si.to != SERIN_TO_NONE) {
            ass_text("\t");
            serin_timeout_text();
        } else if (!qualifiers) {
            ass_text("\t");
        }
    }
    emit_bit(1);
    si.end_hole = wait_timeout(si.t, si.label, start); // none: here
}
