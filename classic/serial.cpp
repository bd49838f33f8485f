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

// serin on the oldest firmware takes one variable: the count and the
// position of the last.
static struct {
    int count;
    long line;
    int col;
} vars;

void serrxd_head(NODEP kw)
{
    need(tgt->sw.use_serrxd, "serrxd");
    serin_own_pin_head(kw);
}

// serin and serrxd up to the first qualifier.
void classic_serin_fixed(bool qualifiers)
{
    const serin_state &si = serin_now;
    vars.count = 0;
    ass_line(si.kw);
    if (si.own_pin) {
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
}

void serin_var(NODEP hash, NODEP var)
{
    ++vars.count;
    vars.line = var->n_lineno;
    vars.col = var->n_col;
    serin_var_item(hash, var);
}

void serin_end()
{
    serin_vars_close();
    if (tgt->io.serial_notes && !serin_now.own_pin && vars.count > 1)
        classic_note("9B", "v9.A only supports one serin variable ", vars.line, vars.col);
}
