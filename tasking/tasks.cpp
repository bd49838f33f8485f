// Tasks, interrupts, delays, timer, clock and power statements of the
// tasking family. Task commands and setint only mark the labels they need;
// the wrap-up insists on them and writes the tables behind the code.
#include "tasking/tasks.h"

#include "core/code.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "tasking/forms.h"
#include "tasking/pins.h"

enum {
    CODE_ESCAPE4 = 4,
    CODE_PULSE = 8,
    CODE_SYSTEM = 13,
    CODE_PAUSE = 15,
    CODE_BRANCH = 26,
    CODE_SETINT = 28,
    CODE_SLEEP = 29,
    OP_SUB = 2,
    SUB_SETFREQ = 7,
};

// Firmware registers and data addresses the statements write.
enum : uint32_t {
    // The REG_ numbers go through sfr_write. ADR_INT_FLAGS is a data address and goes through
    // system_read and system_write instead, so the two kinds must not be swapped.
    REG_SLOT = 116,
    REG_TIMER = 24,
    REG_OSCTUNE = 56,
    REG_SLEEP_GUARD = 49,
    ADR_INT_FLAGS = 47,
};

// Declared noreturn, so code after a call relies on the check having passed.
void refuse(const char *msg)
{
    yyerror(msg);
}

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// JASKO+ firmware note with the statement's position.
static void jaskoplus_note(const char *text, NODEP kw)
{
    firmware_text(text);
    firmware_position(kw);
    ++usejaskoplus;
}

// ---------------------------------------------------------------- tasks

void task_command(NODEP kw, NODEP task, task_op op)
{
    if (tgt->is(moxletdunmo)) refuse("This command is not supported on this DUNMO part, use CALLO instead\n");
    if (tgt->is(moxletjasko) && task->n_val.l > 3)
        jaskoplus_note("\n#FIRM DA tasks 4-7 (JASKO+ only) ", kw);
    if (is_const(task)) {
        uint32_t n = task->n_val.l;
        if (n > 7 || (tgt->is(moxletcallo) && n > 3)) refuse("invalid program task on this part!");
        if (tgt->is(moxletjasko)) ++usejaskoplus;
        // The label is recorded here and not looked up yet, since it may stand further down the
        // program. The count in use_start makes tasking_wrap_up insist on it: "restart 2" without
        // a start2 label ends there in "Label not found". The range check above also keeps n
        // inside use_start.
        emit_label_start(static_cast<int>(n), task);
        ++use_start[n];
    } else if (task->n_tok != T_VAR) {
        // A variable passes without marking a label, because its task number is known only when
        // the program runs.
        refuse("use program task number only");
    }
    // Indexed by op, whose values are 5 to 7, hence the five empty entries. The same number is
    // sent as the three-bit sub-code, so TASK_RESUME (6) goes out as 110.
    static const char *const words[8] = {"", "", "", "", "", "\trestart\t", "\tresume\t", "\tsuspend\t"};
    ass_line(kw);
    ass_text(words[op]);
    ass_convar(task);
    emit_cmd(kw, CODE_ESCAPE4);
    emit_convar(task);
    emit_bits(static_cast<uint32_t>(op), 3);
}

void slot_start(NODEP kw, NODEP slot)
{
    if (tgt->is(moxletcallo)) refuse("'run' command not supported by this chip (try 'restart')!");
    if (is_const(slot) && slot->n_val.l > 1) refuse("invalid run program slot on this part!");
    if (tgt->is(moxletjasko)) jaskoplus_note("\n#FIRM DA run (JASKO+ only) ", kw);
    ass_line(kw);
    ass_text("\trun\t");
    ass_convar(slot);
    // Copied out before the node is freed, because the register write still needs the line number.
    // The other statements that free kw themselves do the same.
    long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(REG_SLOT), operand::n(slot));
}

// ---------------------------------------------------------------- setint

// The pins each chip can watch, for a constant mask.
static void check_setint_mask(uint32_t mask)
{
    // One mask bit stands for one pin, bit 0 for C.0. Mask 32 (C.5) passes on MIRRO but is refused
    // on CALLO, where 30 (C.1 to C.4) is the largest mask accepted. The last branch also serves
    // DUNMO.
    if (tgt->is(moxletjasko)) {
        if (mask & 0x08) refuse("setint may not be used on C.3 on JASKO!");
    } else if (tgt->is(moxletfrosk)) {
        if (mask > 7) refuse("setint may only be used on C.0 to C.2 on FROSK!");
    } else if (tgt->is(moxletmirro)) {
        if (mask > 63 || (mask & 1)) refuse("setint may only be used on C.1 to C.5 on MIRRO!");
    } else if (mask > 31 || (mask & 1)) {
        refuse("setint may only be used on C.1 to C.4 on CALLO!");
    }
}

void setint_cmd(NODEP kw, NODEP kindp, NODEP value, NODEP comma, NODEP mask, NODEP portp)
{
    // The form and the port live only in these nodes' n_tok, so both are read before the nodes are
    // freed. A null node gives the plain form or no port.
    int kind = kindp ? int(kindp->n_tok) : int(SETINT_PLAIN);
    int port = portp ? int(portp->n_tok) : int(PORT_NONE);
    free_node(kindp);
    free_node(portp);
    free_node(comma);

    interrupt_text(kw, kind == SETINT_OR ? "\tsetintor\t" : kind == SETINT_NOT ? "\tsetintnot\t" : "\tsetint\t",
                   value, mask, port == PORT_B ? "\t1" : "\t2");
    if (port == PORT_B) refuse("setint may only be used on portC!");
    if (kind != SETINT_NOT && is_const(mask)) check_setint_mask(mask->n_val.l);
    if (kind == SETINT_OR) {
        if (!is_const(value)) refuse("setint 'OR' only supports constants");
        // Any watched pin matching is the same as not all of them being opposite, so OR is sent as
        // the NOT form with the value complemented in eight bits: 0x05 becomes 0xFA. This needs a
        // number known now, hence the constants-only rule, and it follows interrupt_text, which is
        // handed the value as typed.
        value->n_val.l = ~value->n_val.l & 0xFF;
    }
    emit_cmd(kw, CODE_SETINT);
    emit_convar(value);
    emit_convar(mask);
    // OR and NOT share the bit 1; plain and AND both send 0.
    emit_bit(kind == SETINT_OR || kind == SETINT_NOT ? 1 : 0);
}

// Off is an ordinary setint with value 0 and mask 0. The fixed text must agree with these
// operands; its final 2 is the port field that setint_cmd writes for port C.
void setint_off(NODEP kw, NODEP off)
{
    interrupt_off_text(kw, "\tsetint\t0\t0\t2", off);
    emit_cmd(kw, CODE_SETINT);
    emit_cv(operand::k(0));
    emit_cv(operand::k(0));
    emit_bit(0);
}

// ---------------------------------------------------------------- delays

// The pause runs with the interrupt flags byte saved and cleared, so that
// an interrupt cannot end it early; the flags come back afterwards.
void pause_int(NODEP kw, NODEP value)
{
    if (tgt->is(moxletdunmo)) refuse("This command is not supported on this DUNMO part, use CALLO instead\n");
    // Checked here: the repeated pauses below write the number directly.
    if (is_const(value) && value->n_val.l > 65535) nerr(value, "Values greater than 65535 are not supported!");
    ass_line(kw);
    ass_text("\tpause\t");
    ass_convar(value);
    long line = kw->n_lineno;
    free_node(kw);
    // H_W0 holds the saved flags until the last write, so nothing emitted in between may use that
    // register.
    system_read(line, operand::k(ADR_INT_FLAGS), operand::reg(H_W0));
    system_write(line, operand::k(ADR_INT_FLAGS), operand::k(0));
    // The operand is taken from the node so that it can be written repeatedly, while the node
    // itself is handed to emit_convar once, in the last pause. A value of 100 gives four pause
    // commands of 100.
    const operand raw = is_const(value) ? operand::k(value->n_val.l) : operand::reg(value->n_val.l);
    for (int i = 0; i < 3; ++i) {
        emit_code(line, CODE_PAUSE);
        emit_cv(raw);
    }
    emit_code(line, CODE_PAUSE);
    emit_convar(value);
    system_write(line, operand::k(ADR_INT_FLAGS), operand::reg(H_W0));
}

// The delay is a pulse command whose length is the value, so the chip needs a pin operand even
// though the statement names none.
void pause_us(NODEP kw, NODEP value)
{
    // The pin the firmware times the pulse on, per chip.
    uint32_t pin = tgt->is(moxletjasko) ? 13 : tgt->is(moxletfrosk) ? 11 : tgt->is(moxletmirro) ? 14 : 3;
    ass_line(kw);
    ass_text("\tpauseu\t");
    ass_convar(value);
    emit_cmd(kw, CODE_PULSE);
    emit_cv(operand::k(pin));
    emit_convar(value);
}

// ---------------------------------------------------------------- timer, sticky task

void timer_cmd(NODEP kw, bool enable)
{
    ass_line(kw);
    ass_text(enable ? "\tenabletime" : "\tdisabletime");
    long line = kw->n_lineno;
    // tasking_wrap_up compares this with 9999, its mark for "not used", and refuses disabletime
    // beside servo or parallel tasks. A later disabletime overwrites the line, so the error points
    // at the last one.
    if (!enable) use_disabletime = static_cast<int>(line);
    free_node(kw);
    sfr_write(line, operand::k(REG_TIMER), operand::k(enable ? 1 : 0));
}

void sticky_task(NODEP kw, NODEP on_off, bool on)
{
    free_node(on_off);
    ass_line(kw);
    ass_text("\tpoke\t68\t");
    ass_number(on ? 1 : 0);
    long line = kw->n_lineno;
    free_node(kw);
    // The text shows a poke, but the code comes from task_lock, the helper calibfreq_minus also
    // uses to hold off the task switch.
    task_lock(line, on);
}

// ---------------------------------------------------------------- clock

void setfreq_cmd(NODEP kw, NODEP value)
{
    bug_2c_note(kw);
    ass_line(kw);
    ass_text("\tsetfreq\t");
    ass_convar(value);
    // Kept for the wrap-up, which refuses setfreq in a multi-task program. It is read before the
    // value node is handed to emit_convar.
    use_setfreq = static_cast<int>(value->n_lineno);
    emit_cmd(kw, CODE_BRANCH);
    emit_bits(SUB_SETFREQ, ANY_LEN());
    emit_convar(value);
}

void calibfreq_cmd(NODEP kw, NODEP value)
{
    ass_line(kw);
    ass_text("\tcalibfreq\t");
    ass_convar(value);
    long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(REG_OSCTUNE), operand::n(value));
    emit_code(line, CODE_PAUSE);
    emit_cv(operand::k(2));
}

// The tuning register takes 64 minus the value, computed by the chip in
// h_w0 with the task switch held off.
void calibfreq_minus(NODEP kw, NODEP minus, NODEP value)
{
    free_node(minus);
    ass_line(kw);
    ass_text("\tcalibfreq_1\t");
    ass_convar(value);
    long line = kw->n_lineno;
    free_node(kw);
    // DUNMO has no parallel tasks, so there is no switch to hold off.
    const bool lock = !tgt->is(moxletdunmo);
    if (lock) task_lock(line, true);
    // A value of 5 gives 64 - 5 = 59, which is -5 in six bits.
    chain_begin(line, operand::reg(H_W0), operand::k(64));
    chain_step(OP_SUB, operand::n(value));
    chain_end();
    sfr_write(line, operand::k(REG_OSCTUNE), operand::reg(H_W0));
    emit_code(line, CODE_PAUSE);
    emit_cv(operand::k(2));
    if (lock) task_lock(line, false);
}

// ---------------------------------------------------------------- power

void nap_sleep(NODEP kw, NODEP value, bool nap)
{
    ass_line(kw);
    ass_text(nap ? "\tnap\t" : "\tsleep\t");
    ass_convar(value);
    long line = kw->n_lineno;
    const bool guard = tgt->is(moxletjasko);
    // On JASKO the guard register is 0 during the sleep and 1 afterwards, whatever it held before.
    if (guard) sfr_write(line, operand::k(REG_SLEEP_GUARD), operand::k(0));
    emit_cmd(kw, CODE_SLEEP);
    emit_convar(value);
    emit_bit(nap ? 1 : 0);
    if (guard) sfr_write(line, operand::k(REG_SLEEP_GUARD), operand::k(1));
}

void system_cmd(NODEP kw, int sub)
{
    static const char *const words[4] = {"\tdisconnect\t", "\treconnect\t", "\tdisablebod", "\tenablebod"};
    ass_line(kw);
    // The mask keeps the index inside the four words, while three bits of sub are sent, so the
    // text fits only sub-codes 0 to 3.
    ass_text(words[sub & 3]);
    emit_cmd(kw, CODE_SYSTEM);
    emit_bits(static_cast<uint32_t>(sub), 3);
}
