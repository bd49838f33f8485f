// Unary maths, the bit commands and the port C assignments of the
// extended family.
#include "extended/assign.h"

#include "core/family.h"
#include "core/operand.h"
#include "core/tokpak.h"
#include "extended/ext.h"

// Writes each statement twice: as a tab-separated text line through the ass_ calls, then as packed
// bits through the emit_ calls, with the operands in a different order in the two. Unary maths
// leaves its operator list open for the caller to finish, while the bit commands and the port C
// assignments are complete on return. Nothing is kept here between calls.
enum { UNARY_DCD = 0, UNARY_ATAN = 9 };

static void unary_field(int op) { emit_bits(static_cast<uint32_t>(op), UNARY_LEN()); }
static void op_field(int op) { emit_bits(static_cast<uint32_t>(op), MATH_LEN()); }

// SALVI's firmware has no arc tangent; the statement still compiles.
static void atan_notes(NODEP dest)
{
    if (!tgt->is(moxletsalvi)) return;
    firmware_text("\n#FIRM B1 ATAN not supported by this firmware version ");
    firmware_position(dest);
    firmware_text("\n#BUG BA ATAN not supported by this firmware version ");
    firmware_position(dest);
}

void unary_begin(NODEP let, NODEP dest, NODEP eq, NODEP op, NODEP x)
{
    free_node(eq);
    // The operator number is taken out first because op is freed before the bits are written.
    const int code = op->n_tok;
    family.store_begin(dest, STORE_ASSIGN);
    if (code == UNARY_ATAN) atan_notes(dest);
    ass_line(let ? let : dest);
    ass_text("\tunary\t");
    ass_var(dest);
    ass_text("\t");
    ass_unary(op);
    free_node(op);
    ass_text("\t");
    ass_convar(x);
    if (let) emit_cmd(let, CODE_UNARY);
    else emit_code(dest->n_lineno, CODE_UNARY);
    emit_convar(x);
    emit_var(dest);
    unary_field(code);
}

// v := dcd b, written into v's raw code, then v op= v in the same list
// (clearbit: the mask inverted, then AND).
void bit_command(NODEP kw, NODEP v, NODEP b, bit_cmd cmd)
{
    check_var(v);
    if (b->n_tok == T_VAR) check_var(b);
    check_need_fix(v);
    const long line = kw->n_lineno;
    ass_line(kw);
    ass_text("\tunary\t");
    ass_var(v);
    ass_text("\tdcd\t");
    ass_convar(b);
    if (cmd == BIT_CLEAR) {
        ass_line(kw);
        ass_text("\tlet_2\tXOR\t65535");
        ass_line(kw);
        ass_text("\tlet_2\tAND\t");
    } else {
        ass_line(kw);
        ass_text(cmd == BIT_SET ? "\tlet_2\tOR\t" : "\tlet_2\tXOR\t");
    }
    ass_var(v);
    free_node(kw);

    emit_code(line, CODE_UNARY);
    emit_convar(b);
    emit_bits(v->n_val.l, VAR_LEN());
    unary_field(UNARY_DCD);
    // A 1 says another operator follows and the closing 0 ends the list. With b = 3 dcd gives 8:
    // setbit ORs v with 8, while clearbit turns 8 into 65527 and ANDs, so v = 15 becomes 7.
    emit_bit(1);
    if (cmd == BIT_CLEAR) {
        emit_bit(1);
        emit_word(65535);
        op_field(OP_XOR);
        emit_bit(1);
    }
    emit_cv(operand::n(v));
    op_field(cmd == BIT_SET ? OP_OR : cmd == BIT_TOGGLE ? OP_XOR : OP_AND);
    emit_bit(0);
    do_need_fix();
}

void port_c_assign(NODEP let, NODEP reg, NODEP eq, NODEP value, port_c_reg which)
{
    if (second_generation()) {
        // yyerror does not return, so the trisc text has to be tried before the general one.
        if (which == PORT_C_TRISC) yyerror("trisc command not supported by this chip!");
        yyerror("This command not supported by this chip!");
    }
    // Indexed by port_c_reg, so the order must match that enum.
    static const char *const names[] = {"portc", "dirsc", "trisc"};
    free_node(eq);
    const long line = (let ? let : reg)->n_lineno;
    ass_line(let ? let : reg);
    ass_text("\tassign\t");
    ass_text(names[which]);
    ass_text("\t");
    ass_convar(value);
    free_node(let);
    free_node(reg);
    emit_code(line, CODE_OUTPUT);
    emit_convar(value);
    // The target follows the value as a prefix code: 0 for portc, 11 for dirsc, 10 for trisc.
    if (which == PORT_C_PORTC) {
        emit_bit(0);
    } else {
        emit_bit(1);
        emit_bit(which == PORT_C_DIRSC);
    }
}
