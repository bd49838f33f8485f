// Port forms of IF and ELSEIF, and the bit tests of the extended family.
#include "extended/cond.h"

#include "core/flow.h"
#include "core/operand.h"
#include "core/tokpak.h"
#include "extended/ext.h"

static int cond_terms; // comparisons written since the condition began

void cond_start() { cond_terms = 0; }

NODEP cond_compare(NODEP var, NODEP op, NODEP value)
{
    ++cond_terms;
    return log_compare(var, op, value);
}

[[noreturn]] static void port_refused(bool portc)
{
    yyerror(portc ? "'portc' command not supported by this chip!" : "'porta' command not supported by this chip!");
}

void if_port(NODEP kw, NODEP port, bool portc)
{
    if (second_generation()) port_refused(portc);
    free_node(port);
    if_head(kw, portc ? "\tif_c\t" : "\tif_a\t", portc ? CODE_PORT_C : CODE_PORT_A);
}

void elseif_port(NODEP kw, bool else_if, NODEP port, bool portc)
{
    if (second_generation()) port_refused(portc);
    free_node(port);
    elseif_head(kw, else_if, portc ? "\telseif_c\t" : "\telseif_a\t", portc ? CODE_PORT_C : CODE_PORT_A);
}

// ---------------------------------------------------------------- bit tests

enum { OP_AND_CODE = 9, CMP_SET = 4, CMP_CLEAR = 3 };

// The command code just written is taken back: the cursor steps back over
// it (and over the byte code never uses) and its bits are cleared.
static void take_back_code()
{
    const long at = bit_move(next, -TOK_LEN());
    next = at;
    emit_any_bits(0, TOK_LEN());
    next = at;
}

// H_W1 := dcd n, H_W0 := dcd n AND var, then the IF-coded command that
// compares H_W0 with H_W1.
NODEP bit_test(NODEP var, NODEP bit, NODEP n, NODEP word, bool set)
{
    free_node(word);
    take_back_code();
    if (cond_terms > 0) yyerror("if bit set cannot be used after AND / OR");
    ++cond_terms;
    check_var(var);
    if (n->n_tok == T_VAR) check_var(n);
    const long line = var->n_lineno;
    const operand bitno = n->n_tok == T_CONST ? operand::k(n->n_val.l) : operand::reg(n->n_val.l);
    if (n->n_tok == T_CONST && n->n_val.l > 65535) nerr(n, "Values greater than 65535 are not supported!");

    if (current_val > 0) {
        ass_text("1\t");
        ass_text("1\t1\t1\tcancel\t");
        ass_number(do_u[do_idx]);
    }
    for (uint32_t reg : {H_W1, H_W0}) {
        ass_line(var);
        ass_text("\tunary\t");
        ass_var_value(static_cast<int>(reg));
        ass_text("\tdcd\t");
        ass_convar(n);
    }
    ass_line(var);
    ass_text("\tlet_2\tAND\t");
    ass_var(var);
    ass_line(var);
    if (current_val == 0) {
        ass_text("\tif\t");
    } else {
        ass_text(current_val == 1 ? "\tdo\t" : "\tloop\t");
        ass_number(do_u[do_idx]);
        ass_text("\t");
    }
    ass_var_value(H_W0);
    ass_text("\t");
    ass_var_value(H_W1);
    free_node(n);

    emit_code(line, CODE_UNARY);
    emit_cv(bitno);
    emit_bits(H_W1, VAR_LEN());
    emit_bits(0, UNARY_LEN());
    emit_bit(0);
    emit_code(line, CODE_UNARY);
    emit_cv(bitno);
    emit_bits(H_W0, VAR_LEN());
    emit_bits(0, UNARY_LEN());
    emit_bit(1);
    emit_bit(0);
    emit_var(var);
    emit_bits(OP_AND_CODE, MATH_LEN());
    emit_bit(0);
    emit_code(line, CODE_IF);
    emit_bit(0);
    emit_bits(H_W1, VAR_LEN());
    emit_bits(H_W0, VAR_LEN());
    return log_code(bit, set ? CMP_SET : CMP_CLEAR);
}
