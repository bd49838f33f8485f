// Serial and debug statements of the classic family. The lists are the
// core's; serin and serrxd have no time-out part. The chips of the oldest
// firmware note what it cannot do (serial_notes).
#include "classic/exchange.h"

#include "classic/back.h"
#include "classic/io.h"
#include "core/serial.h"
#include "core/tokpak.h"

enum { CODE_SEROUT = 19, CODE_SERIN = 20, CODE_DEBUG = 30 };

void select_at(NODEP kw, int number)
{
    const long line = kw->n_lineno;
    free_node(kw);
    emit_select(line, number);
}

// ---------------------------------------------------------------- debug

// The field after the code holds the position right after itself.
void debug_stmt(NODEP kw)
{
    ass_line(kw);
    ass_text("\tdebug");
    classic_note("00", "debug ", kw->n_lineno, kw->n_col);
    emit_cmd(kw, CODE_DEBUG);
    emit_address(next + ADR_LEN());
}

// ---------------------------------------------------------------- serout, sertxd

// serout on the oldest firmware sends values on output 0 only.
static struct {
    bool pin_not_0;
    bool value_seen;
    long line;
    int col;
} so;

void serout_begin(NODEP kw, NODEP pin, NODEP mode)
{
    ass_line(kw);
    ass_text("\tserout\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(mode);
    ass_text("\t");
    so.pin_not_0 = pin->n_tok == T_CONST && pin->n_val.l != 0;
    so.value_seen = false;
    emit_cmd(kw, CODE_SEROUT);
    emit_convar_alba(pin);
    emit_convar(mode);
    ser_list_open();
}

void serout_item(NODEP hash, NODEP item)
{
    if (item->n_tok != T_STRING) {
        so.value_seen = true;
        so.line = item->n_lineno;
        so.col = item->n_col;
    }
    ser_list_item(hash, item);
}

void serout_end(NODEP paren)
{
    ser_list_close(paren);
    if (tgt->io.serial_notes && so.pin_not_0 && so.value_seen) {
        firmware_text("\n#BUG 9B Firmware issue means serout of variables can only be used on output0 ");
        emit("line# %ld, col# %d", so.line, so.col);
    }
}

void sertxd_begin(NODEP kw)
{
    ass_line(kw);
    ass_text("\tsertxd\t");
    ass_text("\t");
    need(tgt->sw.use_sertxd, "sertxd");
    if (tgt->io.sertxd_note) classic_note(tgt->io.sertxd_note, "sertxd ", kw->n_lineno, kw->n_col);
    select_at(kw, tgt->numbers.sertxd);
    ser_list_open();
}

void sertxd_item(NODEP hash, NODEP item)
{
    ser_list_item(hash, item);
}

void sertxd_end(NODEP paren)
{
    ser_list_close(paren);
}

// ---------------------------------------------------------------- serin, serrxd

// One serin or serrxd statement while it is read.
static struct {
    NODEP kw;
    bool serrxd;
    NODEP pin, mode;
    int vars;
    long line;
    int col;
} si;

void serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2)
{
    free_node(comma);
    free_node(comma2);
    si.kw = kw;
    si.serrxd = false;
    si.pin = pin;
    si.mode = mode;
    si.vars = 0;
}

void serrxd_head(NODEP kw)
{
    need(tgt->sw.use_serrxd, "serrxd");
    si.kw = kw;
    si.serrxd = true;
    si.pin = si.mode = nullptr;
    si.vars = 0;
}

// Everything up to the first qualifier.
static void serin_fixed(bool qualifiers)
{
    ass_line(si.kw);
    if (si.serrxd) {
        ass_text("\tserrxd\t");
        select_at(si.kw, tgt->numbers.serrxd);
    } else {
        ass_text("\tserin\t");
        ass_convar(si.pin);
        ass_text("\t");
        ass_convar(si.mode);
        if (!qualifiers) ass_text("\t");
        const NODEP m = si.mode;
        if (tgt->io.serial_notes && m->n_tok == T_CONST && (m->n_val.l == 3 || m->n_val.l == 7))
            classic_note("9B", "4800 not supported in v9.A - use 2400 at setfreq m8 ", m->n_lineno, m->n_col);
        emit_cmd(si.kw, CODE_SERIN);
        emit_convar_pin(si.pin);
        emit_convar(si.mode);
    }
    si.kw = si.pin = si.mode = nullptr;
    serin_parts_open(qualifiers);
}

void serin_plain()
{
    serin_fixed(false);
}

void serin_first_qualifier(NODEP paren, NODEP q)
{
    free_node(paren);
    serin_fixed(true);
    serin_qualifier_item(q, true);
}

void serin_qualifier(NODEP q)
{
    serin_qualifier_item(q, false);
}

void serin_qualifiers_end(NODEP paren)
{
    serin_qualifiers_close(paren);
}

void serin_var(NODEP hash, NODEP var)
{
    ++si.vars;
    si.line = var->n_lineno;
    si.col = var->n_col;
    serin_var_item(hash, var);
}

void serin_end()
{
    serin_vars_close();
    if (tgt->io.serial_notes && !si.serrxd && si.vars > 1)
        classic_note("9B", "v9.A only supports one serin variable ", si.line, si.col);
}
