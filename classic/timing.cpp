// Interrupts, delays, clock and power statements of the classic family.
// setint only marks the label it needs; the wrap-up insists on it and
// writes the interrupt entry.
#include "classic/io.h"

#include "core/operand.h"
#include "core/stmtext.h"
#include "core/tokpak.h"

enum {
    CODE_MEM_WRITE = 3,
    CODE_SETINT = 6,
    CODE_SELECT = 7,
    CODE_PAUSE = 15,
    CODE_NAP = 28,
    CODE_SLEEP = 29,
    OP_SUB = 2,
};

// calibfreq - v works out 64 - v in b12, which the program may be using.
enum : uint32_t { VAR_B12 = 46 };

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

void emit_select(long line, int n)
{
    emit_code(line, CODE_SELECT);
    emit_cv(operand::k(static_cast<uint32_t>(n)));
}

void emit_location(long line, int a)
{
    emit_code(line, CODE_MEM_WRITE);
    emit_cv(operand::k(static_cast<uint32_t>(a)));
}

// ---------------------------------------------------------------- setint

// The bits of a constant value that the chip cannot watch, in the order
// the firmware's pins are listed.
static void check_setint_value(NODEP value)
{
    char msg[64];
    const uint32_t v = value->n_val.l;
    for (const char *p = tgt->setint_absent; p && *p; ++p)
        if (v & (1u << (*p - '0'))) {
            snprintf(msg, sizeof msg, "Pin %c does not exist!", *p);
            yyerror(msg);
        }
    for (const char *p = tgt->setint_unusable; p && *p; ++p)
        if (v & (1u << (*p - '0'))) {
            snprintf(msg, sizeof msg, "Pin %c cannot be used as an interrupt pin!", *p);
            yyerror(msg);
        }
}

static void need_int()
{
    if (!tgt->sw.use_int) yyerror("Interrupt command not supported by this chip!");
}

void setint_cmd(NODEP kw, setint_form form, NODEP value, NODEP comma, NODEP mask)
{
    need_int();
    if (form == SETINT_OR) refuse("setint or");
    if (form == SETINT_NOT) refuse("setint not");
    free_node(comma);
    if (is_const(value)) check_setint_value(value);
    interrupt_text(kw, "\tsetint\t", value, mask, nullptr);
    emit_cmd(kw, CODE_SETINT);
    emit_convar(value);
    emit_convar(mask);
}

void setint_off(NODEP kw, NODEP off)
{
    need_int();
    interrupt_off_text(kw, "\tsetint\t0\t0", off);
    emit_cmd(kw, CODE_SETINT);
    emit_cv(operand::k(0));
    emit_cv(operand::k(0));
}

// ---------------------------------------------------------------- delays

// The chip carries on after the statement: its address follows the code.
void nap_sleep(NODEP kw, NODEP value, bool nap)
{
    ass_line(kw);
    ass_text(nap ? "\tnap\t" : "\tsleep\t");
    ass_convar(value);
    emit_cmd(kw, nap ? CODE_NAP : CODE_SLEEP);
    const long back = adr_hole();
    emit_convar(value);
    adr_fill(back);
}

// ---------------------------------------------------------------- clock

void setfreq_cmd(NODEP kw, NODEP value)
{
    need(tgt->sw.use_setfreq, "setfreq");
    ass_line(kw);
    ass_text("\tsetfreq\t");
    ass_convar(value);
    const long line = kw->n_lineno;
    free_node(kw);
    // A selector of code 7, or a write to the clock's location.
    if (tgt->numbers.setfreq != 0) emit_select(line, tgt->numbers.setfreq);
    else emit_location(line, tgt->numbers.setfreq_loc);
    emit_convar(value);
}

// The tuning location takes the value, or 64 minus the value worked out
// in b12; a pause lets the clock settle.
void calibfreq_cmd(NODEP kw, NODEP minus, NODEP value)
{
    need(tgt->sw.use_setfreq, "calibfreq");
    ass_line(kw);
    ass_text(minus ? "\tcalibfreq_1\t" : "\tcalibfreq\t");
    ass_convar(value);
    free_node(minus);
    const long line = kw->n_lineno;
    free_node(kw);
    const int tune = tgt->numbers.calibfreq_loc;
    if (minus) {
        chain_begin(line, operand::reg(VAR_B12), operand::k(64));
        chain_step(OP_SUB, operand::n(value));
        chain_end();
        emit_location(line, tune);
        emit_cv(operand::reg(VAR_B12));
    } else {
        emit_location(line, tune);
        emit_convar(value);
    }
    emit_code(line, CODE_PAUSE);
    emit_cv(operand::k(2));
}

// ---------------------------------------------------------------- power

void bod_cmd(NODEP kw, bool enable)
{
    need(tgt->sw.use_bod, enable ? "enablebod" : "disablebod");
    if (tgt->notes.bod)
        classic_note(tgt->notes.bod, enable ? "enablebod " : "disablebod ", kw->n_lineno, kw->n_col);
    ass_line(kw);
    ass_text(enable ? "\tenablebod" : "\tdisablebod");
    const long line = kw->n_lineno;
    free_node(kw);
    emit_location(line, tgt->numbers.bod_loc);
    emit_cv(operand::k(enable ? 19 : 3));
}

void connect_cmd(NODEP kw, bool disconnect)
{
    need(tgt->sw.use_serrxd, disconnect ? "disconnect" : "reconnect");
    ass_line(kw);
    ass_text(disconnect ? "\tdisconnect" : "\treconnect");
    const long line = kw->n_lineno;
    free_node(kw);
    emit_location(line, tgt->numbers.connect_loc);
    emit_cv(operand::k(disconnect ? 1 : 0));
}
