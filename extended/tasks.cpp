// Interrupts, delays, timer, clock, power, register-access, stack and run
// statements of the extended family. setint and setintflags only mark the
// interrupt label; the wrap-up insists on it and writes its entry.
#include "extended/tasks.h"

#include "core/family.h"
#include "core/stmtext.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"
#include "extended/forms.h"

// Turns the interrupt, timing, power, register, stack and run statements into simulation text and
// program bits. Many handlers emit a command code followed by its operands, while others have no
// command and become register or data memory accesses through sfr_read, sfr_write and mem_write.
// The choice between chips rests on accept_column and second_generation. The calibfreq handlers
// compute in the scratch words h_w0 and h_w1, and the stack statements are spread over
// stack_begin, stack_item and stack_end, called in that order.
enum {
    CODE_PAUSEUS = 36,
    CODE_SETUP = 31,
    CODE_SYSTEM = 44,
    CODE_RUN = 45,
    CODE_SETFREQ = 59,
    CODE_SETINT = 60,
    SETUP_TIMER = 3,
    OP_SUB = 2,
};

// Firmware registers (second generation) and data addresses (first).
enum : uint32_t {
    REG_SILICON = 9, REG_BOOTI2C = 12, REG_REVISION = 14, REG_FIRMWARE = 15,
    REG_OSCTUNE = 155, REG_TMR3 = 177,
    ADR_SETFREQ = 143, ADR_OSCTUNE = 144,
};

static bool is_const(NODEP np) { return np->n_tok == T_CONST; }

// ---------------------------------------------------------------- setint, setintflags

// The OR forms take the complement of a constant value.
static void complement_or(NODEP value)
{
    if (!is_const(value)) yyerror("setintflags 'OR' only supports constants");
    // At least one watched bit equals the value exactly when not all of them equal its complement,
    // so OR can share the inverting flag bit with NOT. The result stays within 8 bits: 5 becomes
    // 250. The node itself is changed, so the text must be written before this.
    value->n_val.l = ~value->n_val.l & 0xFF;
}

// The pins each chip can watch.
static void check_setint(int kind, int port, NODEP mask)
{
    // The OR and NOT forms make plain false, which leaves them out of the tests below that depend
    // on it.
    const bool plain = kind == INT_PLAIN || kind == INT_AND;
    const bool other_port = port == INT_PORT_A || port == INT_PORT_B || port == INT_PORT_D;
    switch (accept_column()) {
    case COL_NOLST:
        // Naming port C or no port passes. A constant mask in the plain and AND forms must stay
        // within bits 1 to 5: 62 passes, 64 is above 63, and 1 has bit 0 set.
        if (other_port || (plain && is_const(mask) && (mask->n_val.l > 63 || (mask->n_val.l & 1))))
            yyerror("setint may only be used on C.1 to C.5 on NOLST!");
        break;
    case COL_RUSKO:
        if (plain && other_port) yyerror("setint may only be used on port C on RUSKO!");
        break;
    default:
        break;
    }
}

// The second generation names the port last: A 0, B 1, C 2 (also when no
// port is named), D 3.
static void port_field(int port)
{
    // The first generation gets no port field at all, so its statement ends with the two flag
    // bits.
    if (second_generation()) emit_cv(operand::k(port == INT_PORT_NONE ? INT_PORT_C : port));
}

// Reads the tag before freeing the node, so the caller must not use the node afterwards. A null
// node stands for a word that was left out and yields the given default.
static int tag_of(NODEP np, int none)
{
    const int tag = np ? int(np->n_tok) : none;
    free_node(np);
    return tag;
}

void setint_cmd(NODEP kw, NODEP kindp, NODEP value, NODEP comma, NODEP mask, NODEP portp)
{
    const int kind = tag_of(kindp, INT_PLAIN);
    const int port = tag_of(portp, INT_PORT_NONE);
    free_node(comma);
    // Indexed by int_port, so the order must match that enum. The fifth entry serves INT_PORT_NONE
    // and names port C, as port_field does.
    static const char *const suffix[] = {"\t0", "\t1", "\t2", "\t3", "\t2"};
    interrupt_text(kw, kind == INT_OR ? "\tsetintor\t" : kind == INT_NOT ? "\tsetintnot\t" : "\tsetint\t", value,
                   mask, suffix[port]);
    check_setint(kind, port, mask);
    // Comes after interrupt_text, which needs the value as written, and before emit_convar, which
    // needs the complement.
    if (kind == INT_OR) complement_or(value);
    emit_cmd(kw, CODE_SETINT);
    emit_convar(value);
    emit_convar(mask);
    // The first flag bit inverts the comparison for OR and NOT; the second is 0 here and 1 for
    // setintflags, which share the command code.
    emit_bit(kind == INT_OR || kind == INT_NOT);
    emit_bit(0);
    port_field(port);
}

// setint off and setintflags off: cv(0), cv(0), then the flag bits 0 0
// (setint, with the second generation's port C) or 0 1 (setintflags).
static void interrupt_off(NODEP kw, NODEP off, bool flags)
{
    interrupt_off_text(kw, flags ? "\tsetintflags\t0\t0" : "\tsetint\t0\t0\t2", off);
    emit_cmd(kw, CODE_SETINT);
    emit_cv(operand::k(0));
    emit_cv(operand::k(0));
    emit_bit(0);
    emit_bit(flags);
    if (!flags) port_field(INT_PORT_NONE);
}

void setint_off(NODEP kw, NODEP off)
{
    interrupt_off(kw, off, false);
}

void setintflags_cmd(NODEP kw, NODEP kindp, NODEP value, NODEP comma, NODEP mask)
{
    const int kind = tag_of(kindp, INT_PLAIN);
    free_node(comma);
    // The flags form has no port, hence the null suffix here and no port_field call at the end.
    interrupt_text(kw, kind == INT_OR ? "\tsetintflagsor\t" : kind == INT_NOT ? "\tsetintflagsnot\t" : "\tsetintflags\t",
                   value, mask, nullptr);
    if (kind == INT_OR) complement_or(value);
    emit_cmd(kw, CODE_SETINT);
    emit_convar(value);
    emit_convar(mask);
    emit_bit(kind == INT_OR || kind == INT_NOT);
    emit_bit(1);
}

void setintflags_off(NODEP kw, NODEP off)
{
    interrupt_off(kw, off, true);
}

// ---------------------------------------------------------------- delays, timer

void pauseus_cmd(NODEP kw, NODEP value)
{
    ass_line(kw);
    ass_text("\tpauseu\t");
    ass_convar(value);
    emit_cmd(kw, CODE_PAUSEUS);
    emit_convar(value);
}

void settimer_cmd(NODEP kw, NODEP value, bool count)
{
    ass_line(kw);
    // A null value is the off form: text and bits both take a constant 0 in its place.
    if (value) {
        ass_text(count ? "\tsetuptimercount\t" : "\tsetuptimer\t");
        ass_convar(value);
        ass_text("\t");
    } else {
        ass_text("\tsetuptimer\t0\t");
    }
    emit_cmd(kw, CODE_SETUP);
    if (value) emit_convar(value);
    else emit_cv(operand::k(0));
    // Code 31 also serves hsersetup in extended/serial.cpp. This two-bit field tells them apart, 3
    // for the timer and 2 for the serial port, and it must follow the first operand in both.
    emit_bits(SETUP_TIMER, 2);
    emit_bit(count);
}

// ---------------------------------------------------------------- clock

void setfreq_cmd(NODEP kw, NODEP value)
{
    // These tests only add notes; the statement is still written below. They need a constant,
    // since the value of a variable is not known here.
    if (is_const(value) && value->n_val.l == 96)
        salvi_note("\n#FIRM B3 Setfreq em64 not supported by this firmware version ", kw);
    if (is_const(value) && value->n_val.l == 2) {
        salvi_note("\n#FIRM B1 On this firmware version use pokesfr $D3,2 instead of setfreq k31 ", kw);
        salvi_note("\n#BUG BA On this firmware version use pokesfr $D3,2 instead of setfreq k31 ", kw);
    }
    ass_line(kw);
    ass_text("\tsetfreq\t");
    ass_convar(value);
    // On the first generation the constant 1 becomes a write to data memory instead of a setfreq
    // command. The line number is saved before kw is freed, and the return keeps the command from
    // being emitted as well.
    if (!second_generation() && is_const(value) && value->n_val.l == 1) {
        const long line = kw->n_lineno;
        free_node(kw);
        mem_write(line, operand::k(ADR_SETFREQ), operand::n(value));
        return;
    }
    emit_cmd(kw, CODE_SETFREQ);
    emit_convar(value);
}

// NOLST keeps the two top bits of the tuning register: h_w1 = register
// AND 192 OR (h_w0, the new value AND 63), written back.
static void nolst_tune_tail(long line)
{
    // Expects h_w0 to be masked to 63 already, since a higher bit would spill into the two kept
    // ones. With 213 in the register and 10 in h_w0, 213 AND 192 gives 192, and OR 10 gives 202.
    // The AND must come before the OR, or it would wipe out the new value. h_w1 is overwritten.
    sfr_read(line, operand::k(REG_OSCTUNE), operand::reg(H_W1));
    chain_begin_self(line, operand::reg(H_W1), OP_AND, operand::k(192));
    chain_step(OP_OR, operand::reg(H_W0));
    chain_end();
    sfr_write(line, operand::k(REG_OSCTUNE), operand::reg(H_W1));
    settle_pause(line);
}

void calibfreq_cmd(NODEP kw, NODEP value)
{
    ass_line(kw);
    ass_text("\tcalibfreq\t");
    ass_convar(value);
    // No emit_cmd takes kw on this path, so it is freed here, after its line number has been saved
    // for the writes below.
    const long line = kw->n_lineno;
    free_node(kw);
    switch (accept_column()) {
    case COL_SALVI:
        sfr_write(line, operand::k(REG_OSCTUNE), operand::n(value));
        settle_pause(line);
        break;
    case COL_NOLST:
        // The value is masked in h_w0 first, as nolst_tune_tail requires; the other columns write
        // it unmasked.
        chain_begin(line, operand::reg(H_W0), operand::n(value));
        chain_step(OP_AND, operand::k(63));
        chain_end();
        nolst_tune_tail(line);
        break;
    default:
        mem_write(line, operand::k(ADR_OSCTUNE), operand::n(value));
        settle_pause(line);
        break;
    }
}

// The tuning register takes 64 minus the value, computed in h_w0.
void calibfreq_minus(NODEP kw, NODEP minus, NODEP value)
{
    free_node(minus);
    ass_line(kw);
    ass_text("\tcalibfreq_1\t");
    ass_convar(value);
    const long line = kw->n_lineno;
    free_node(kw);
    // The chain is opened once for all chips and must be closed on both paths below. A value of 5
    // gives 59, which is -5 in six bits.
    chain_begin(line, operand::reg(H_W0), operand::k(64));
    chain_step(OP_SUB, operand::n(value));
    if (accept_column() == COL_NOLST) {
        // A value of 0 gives 64, which needs a seventh bit; the mask brings it back to 0.
        chain_step(OP_AND, operand::k(63));
        // The chain has to end before nolst_tune_tail, which begins one of its own on h_w1.
        chain_end();
        nolst_tune_tail(line);
        return;
    }
    chain_end();
    if (second_generation()) sfr_write(line, operand::k(REG_OSCTUNE), operand::reg(H_W0));
    else mem_write(line, operand::k(ADR_OSCTUNE), operand::reg(H_W0));
    settle_pause(line);
}

// ---------------------------------------------------------------- power and system

void power(NODEP kw, NODEP value, power_cmd cmd)
{
    // Both tables are indexed by power_cmd and must keep its order. The null entry means that
    // sleep is not put to accept_stmt.
    static const char *const stmt[] = {nullptr, "nap", "hibernate", "doze"};
    static const char *const words[] = {"\tsleep\t", "\tnap\t", "\thibernate\t", "\tdoze\t"};
    if (stmt[cmd]) accept_stmt(stmt[cmd]);
    if (cmd == POWER_SLEEP && is_const(value) && value->n_val.l == 0) {
        salvi_note("\n#FIRM B1 Permanent sleep (sleep 0) not supported by this firmware version ", kw);
        salvi_note("\n#BUG BA Permanent sleep (sleep 0) not supported by this firmware version ", kw);
    }
    ass_line(kw);
    ass_text(words[cmd]);
    ass_convar(value);
    // nap goes out under the family's sfr code, the other three under CODE_SLEEP. The closing bit
    // is 0 for sleep and nap and 1 for hibernate and doze, so these two give the same bits for the
    // same value and differ in their acceptance row and text.
    emit_cmd(kw, cmd == POWER_NAP ? family.codes->sfr : CODE_SLEEP);
    emit_convar(value);
    emit_bit(cmd == POWER_HIBERNATE || cmd == POWER_DOZE);
}

namespace {
// One system command as both generations encode it after code 44. reconnect, for example, is
// followed by the constant 2 on the second generation and by the two-bit field 1 on the first.
struct system_form {
    const char *stmt;   // acceptance row, or null: every chip
    const char *word;   // simulation word
    uint32_t second;    // second generation: the constant after 1:1
    int first;          // first generation: the 2-bit field (-1: refused)
};
// Indexed directly by system_cmd, so a new command needs its row at the same place as its
// enumerator.
const system_form system_forms[] = {
    {nullptr, "\treconnect\t", 2, 1},
    {nullptr, "\tdisconnect\t", 3, 0},
    {nullptr, "\tdisablebod", 4, 3},
    {nullptr, "\tenablebod", 5, 2},
    {"_backup", "\tpushvar\t", 24, -1},
    {"_backup", "\tpushvar_clr\t", 25, -1},
    {"_backup", "\tpushvar_pop\t", 26, -1},
    {"_backup", "\tpushvar_clr_pop\t", 27, -1},
    {"_restore", "\tpopvar\t", 28, -1},
};
} // namespace

void system_command(NODEP kw, system_cmd cmd)
{
    const system_form &f = system_forms[cmd];
    if (f.stmt) accept_stmt(f.stmt);
    if (cmd == SYS_RESTORE) {
        salvi_note("\n#FIRM B1 _restore not supported on firmware B.0 ", kw);
        salvi_note("\n#BUG BA _restore not supported on firmware B.0 ", kw);
    }
    ass_line(kw);
    ass_text(f.word);
    emit_cmd(kw, CODE_SYSTEM);
    if (second_generation()) {
        emit_cv(operand::k(f.second));
    } else {
        emit_bits(static_cast<uint32_t>(f.first), 2);
    }
}

// The first generation refuses the stack statements once their list is
// read; nothing of them is written before.
void stack_begin(NODEP kw, bool push)
{
    if (!second_generation()) {
        // The keyword is freed here because the emit_cmd below is not reached; stack_item does the
        // same with its items.
        free_node(kw);
        return;
    }
    ass_line(kw);
    ass_text(push ? "\tpush\t" : "\tpop\t");
    emit_cmd(kw, CODE_SYSTEM);
    emit_cv(operand::k(push ? 16 : 20));
}

void stack_item(NODEP item, bool push, bool first)
{
    if (!second_generation()) {
        free_node(item);
        return;
    }
    // A pushed item goes through the shared list code, while a popped one is a destination and is
    // written as a variable below.
    if (push) {
        list_item(item, first, "\ti2c_d\t");
        return;
    }
    ass_line(item);
    ass_text("\ti2c_v\t");
    ass_var(item);
    // A 1 bit goes ahead of every popped variable but the first and says that the list continues.
    if (!first) emit_bit(1);
    emit_var(item);
}

void stack_end(bool push)
{
    accept_stmt(push ? "_push" : "_pop");
    list_end();
}

// ---------------------------------------------------------------- register access, run

void booti2c_cmd(NODEP kw, NODEP value)
{
    accept_stmt("booti2c");
    // On NOLST the two low bits of a constant slot must be 0: 4 passes, 5 is refused.
    if (accept_column() == COL_NOLST && is_const(value) && (value->n_val.l & 3))
        yyerror("invalid booti2c program slot on this part!");
    ass_line(kw);
    ass_text("\tbooti2c\t");
    ass_convar(value);
    const long line = kw->n_lineno;
    free_node(kw);
    sfr_write(line, operand::k(REG_BOOTI2C), operand::n(value));
}

void reg_read_cmd(NODEP kw, NODEP v, reg_read which)
{
    // The three tables are indexed by reg_read and must stay in the order of that enum, or a
    // statement would read another one's register.
    static const char *const stmt[] = {"readrevision", "readfirmware", "readsilicon"};
    static const char *const words[] = {"\treadrevision\t", "\treadfirmware\t", "\treadsilicon\t"};
    static const uint32_t regs[] = {REG_REVISION, REG_FIRMWARE, REG_SILICON};
    accept_stmt(stmt[which]);
    ass_line(kw);
    ass_text(words[which]);
    ass_var(v);
    const long line = kw->n_lineno;
    free_node(kw);
    sfr_read(line, operand::k(regs[which]), operand::n(v));
}

void tmr3setup_cmd(NODEP kw, NODEP value)
{
    accept_stmt("tmr3setup");
    ass_line(kw);
    ass_text("\ttmr3setup\t");
    ass_convar(value);
    const long line = kw->n_lineno;
    free_node(kw);
    // There is no command code for this statement; it is a plain write to the timer's register, so
    // kw was freed above.
    sfr_write(line, operand::k(REG_TMR3), operand::n(value));
}

void run_cmd(NODEP kw, NODEP slot)
{
    accept_stmt("run");
    // Refuses the constants 1 to 3 on NOLST. Unlike booti2c this is a range and not a test of the
    // low bits, so 5 passes here; a variable slot is not tested.
    if (accept_column() == COL_NOLST && is_const(slot) && slot->n_val.l >= 1 && slot->n_val.l <= 3)
        yyerror("invalid run program slot on this part!");
    ass_line(kw);
    ass_text("\trun\t");
    ass_convar(slot);
    emit_cmd(kw, CODE_RUN);
    emit_convar(slot);
}
