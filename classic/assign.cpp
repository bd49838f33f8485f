// Assignments of the classic family beyond the shared engines: the
// "outpins" destination, the port C registers and the bit variable note.
#include "classic/classic.h"

#include "core/tokpak.h"

// Assignment and maths use the codes that classic_codes gives the shared engines, 10 and 21, so
// the two places must change together.
enum { CODE_ASSIGN = 10, CODE_MATHS = 21, CODE_ESCAPE = 7 };
enum { VAR_OUTPINS = 32, OP_LOAD = 1 };
enum { BIT_FIRST = 16, BIT_LAST = 31 };

static bool bit_variable(NODEP np)
{
    // A null node counts as no bit variable. Both ends of the range are included: variable codes
    // 16 and 31 pass, 15 and 32 do not.
    return np && np->n_tok == T_VAR && np->n_val.l >= BIT_FIRST && np->n_val.l <= BIT_LAST;
}

// Line counted from 0, as in every note of this family.
static void note_9b(long line, int column)
{
    classic_note("9B", "firmware issue means bitX cannot be read in this firmware version ", line, column);
}

void let_note(NODEP value)
{
    if (tgt->bit_read_note && bit_variable(value)) note_9b(value->n_lineno, value->n_col);
}

static void code_at(NODEP let, NODEP dest, int code)
{
    // Without "let" the destination lends its line number, so callers free it only after this
    // call.
    if (let) emit_cmd(let, code);
    else emit_code(dest->n_lineno, code);
}

void outpins_assign(NODEP let, NODEP dest, NODEP eq, NODEP value)
{
    free_node(eq);
    ass_line(let ? let : dest);
    ass_text("\tassign\tpins\t");
    ass_convar(value);
    code_at(let, dest, CODE_ASSIGN);
    free_node(dest);
    emit_convar(value);
    emit_bits(VAR_OUTPINS, VAR_LEN());
}

// The first element is always loaded: outpins is never read back.
void outpins_maths(NODEP let, NODEP dest, NODEP eq, NODEP a, NODEP op, NODEP b)
{
    free_node(eq);
    ass_line(let ? let : dest);
    ass_text("\tlet\tpins\t");
    ass_convar(a);
    ass_text("\t");
    ass_math(op);
    ass_text("\t");
    ass_convar(b);
    code_at(let, dest, CODE_MATHS);
    free_node(dest);
    emit_convar(a);
    // For outpins = b1 + 3 the fields are b1, 32, OP_LOAD, a 1 bit, 3, then the operator.
    emit_bits(VAR_OUTPINS, VAR_LEN());
    emit_bits(OP_LOAD, MATH_LEN());
    emit_bit(1);
    emit_convar(b);
    // The token number itself is the operator code, so op must stay alive until this line.
    emit_bits(op->n_tok, MATH_LEN());
    free_node(op);
}

void portc_assign(port_c_kind kind, NODEP let, NODEP kw, NODEP eq, NODEP value)
{
    // Both arrays are indexed by port_c_kind and must keep its order: PORT_C_DIRS is 1 and picks
    // "dirsc".
    static const char *const names[] = {"portc", "dirsc", "trisc"};
    static const char *const refusals[] = {"let portc", "let dirsc", "let trisc"};
    need(tgt->numbers.portc_assign != 0, refusals[kind]);
    free_node(eq);
    ass_line(let ? let : kw);
    ass_text("\tassign\t");
    ass_text(names[kind]);
    ass_text("\t");
    ass_convar(value);
    code_at(let, kw, CODE_ESCAPE);
    free_node(kw);
    emit_bit(1);
    emit_word(static_cast<uint32_t>(tgt->numbers.portc_assign));
    emit_convar(value);
    // All three destinations share one selector, and these closing bits tell them apart. Pins take
    // one bit and the other two take two, so the statement's length depends on the kind.
    switch (kind) {
    case PORT_C_PINS: emit_bit(0); break;
    case PORT_C_DIRS: emit_bits(3, 2); break;
    case PORT_C_TRIS: emit_bits(2, 2); break;
    }
}

// ---------------------------------------------------------------- conditions

static bool bit_seen;
// Line and column mean something only while bit_seen is true. A later bit variable overwrites
// them, so a condition with two of them gives one note, at the second.
static long bit_line;
static int bit_col;

NODEP classic_compare(NODEP var, NODEP op, NODEP value)
{
    if (bit_variable(var)) {
        bit_seen = true;
        bit_line = var->n_lineno;
        bit_col = var->n_col;
    }
    return log_compare(var, op, value);
}

void bit_note_clear()
{
    bit_seen = false;
}

void bit_note_end()
{
    if (tgt->bit_read_note && bit_seen) note_9b(bit_line, bit_col);
    bit_seen = false;
}

void select_note(NODEP var)
{
    if (tgt->bit_read_note && bit_variable(var)) note_9b(var->n_lineno, var->n_col);
}

void if_port(NODEP kw, NODEP port, bool portc)
{
    const int sel = portc ? tgt->numbers.if_portc : tgt->numbers.if_porta;
    need(sel != 0, portc ? "if portc" : "if porta");
    free_node(port);
    // The port test goes past classic_compare, so a position left from an earlier condition is
    // dropped here.
    bit_note_clear();
    if_head(kw, portc ? "\tif_c\t" : "\tif_a\t", CODE_ESCAPE);
    // The head was given code 7; this bit and the word complete the selector and must come
    // straight after it.
    emit_bit(1);
    emit_word(static_cast<uint32_t>(sel));
}

void elseif_port(NODEP kw, bool else_if, NODEP port, bool portc)
{
    const int sel = portc ? tgt->numbers.if_portc : tgt->numbers.if_porta;
    // need() takes one name, but the refusal has two spellings. refuse() does not return, so the
    // second call is reached only for "elseif".
    if (sel == 0) {
        if (else_if) refuse(portc ? "else if portc" : "else if porta");
        refuse(portc ? "elseif portc" : "elseif porta");
    }
    free_node(port);
    bit_note_clear();
    elseif_head(kw, else_if, portc ? "\telseif_c\t" : "\telseif_a\t", CODE_ESCAPE);
    emit_bit(1);
    emit_word(static_cast<uint32_t>(sel));
}
