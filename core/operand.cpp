// Operand fields, maths chains and string items.
#include "core/operand.h"

#include <cstring>

#include "core/family.h"
#include "core/tokpak.h"

// Writes operands, maths chains and data lists as bit fields, mostly pairing them with lines of
// simulation text. An operand's kind decides its encoding, and the chain functions build on that:
// a begin call, any number of steps, then chain_end. Lists work alike, with a 1 bit announcing a
// further item and list_end closing them. Where a node is used for both text and code, the text
// comes first, because writing the code frees the node.
enum { OP_LOAD = 1 };

void emit_cv(const operand &x)
{
    switch (x.kind) {
    case operand::CONST:
        emit_bit(1);
        emit_word(x.value);
        break;
    case operand::REG:
        emit_bit(0);
        emit_bits(x.value, VAR_LEN());
        break;
    case operand::NODE:
        emit_convar(x.np);
        break;
    }
}

// Pass a node or a register only: a constant would have its value written as if it were a variable
// code.
void emit_var_of(const operand &x)
{
    if (x.kind == operand::NODE) emit_var(x.np);
    else emit_bits(x.value, VAR_LEN());
}

NODEP tag_node(NODEP np, int tag)
{
    np->n_tok = static_cast<uint8_t>(tag);
    return np;
}

void sfr_write(long line, const operand &r, const operand &x)
{
    emit_code(line, family.codes->sfr);
    emit_cv(r);
    emit_bit(1);
    emit_cv(x);
}

void sfr_read(long line, const operand &r, const operand &v)
{
    emit_code(line, family.codes->sfr);
    emit_cv(r);
    emit_bit(0);
    emit_var_of(v);
}

void pause_cmd(NODEP kw, NODEP value)
{
    ass_line(kw);
    ass_text("\tpause\t");
    ass_convar(value);
    emit_cmd(kw, family.codes->pause);
    emit_convar(value);
}

void wait_cmd(NODEP kw, NODEP seconds)
{
    ass_line(kw);
    ass_text("\twait\t");
    ass_convar(seconds);
    if (seconds->n_val.l > 65) yyerror("Time must be less than 65");
    // Scaled only after the simulation text is written, so that line shows 5 for five seconds
    // while the code gets 5000.
    seconds->n_val.l *= 1000;
    emit_cmd(kw, family.codes->pause);
    emit_convar(seconds);
}

void chain_begin(long line, const operand &d, const operand &y1)
{
    chain_begin_self(line, d, OP_LOAD, y1);
}

// The source operand is written before the destination, the reverse of the order of the
// parameters.
void chain_begin_self(long line, const operand &d, int op, const operand &y)
{
    emit_code(line, family.codes->maths);
    emit_cv(y);
    emit_var_of(d);
    emit_bits(static_cast<uint32_t>(op), MATH_LEN());
}

void chain_step(int op, const operand &y)
{
    emit_bit(1);
    emit_cv(y);
    emit_bits(static_cast<uint32_t>(op), MATH_LEN());
}

void chain_end()
{
    emit_bit(0);
}

// Splits the duty across two registers: its low two bits move to bits 4 and 5 of h_w0, the rest
// goes to h_w1. For 511, (511 AND 3) * 16 = 48 is ORed into h_w0 and 511 / 4 = 127 stays in h_w1.
// The OR must come before the last chain, which overwrites h_w1.
void duty_chains(long line, uint32_t mask, NODEP duty)
{
    enum { OP_MUL = 4, OP_DIV = 7, OP_AND = 9, OP_OR = 11 };
    // The first use writes a variable's code without the emitter's checks.
    const operand raw = duty->n_tok == T_CONST ? operand::k(duty->n_val.l) : operand::reg(duty->n_val.l);
    chain_begin_self(line, operand::reg(H_W0), OP_AND, operand::k(mask));
    chain_end();
    chain_begin(line, operand::reg(H_W1), raw);
    chain_step(OP_AND, operand::k(3));
    chain_step(OP_MUL, operand::k(16));
    chain_end();
    chain_begin_self(line, operand::reg(H_W0), OP_OR, operand::reg(H_W1));
    chain_end();
    // Only this last use passes the node itself, since writing it frees it.
    chain_begin(line, operand::reg(H_W1), operand::n(duty));
    chain_step(OP_DIV, operand::k(4));
    chain_end();
}

// With sep, "AB" gives 1, 1 word(65), 1, 1 word(66) less the leading 1, which list_item writes for
// later items. The node is freed after the loop, which still needs it for each line.
void emit_string_items(NODEP item, const char *word, bool sep, void (*after)())
{
    const char *text = string_text(item);
    for (const char *p = text; *p; ++p) {
        const unsigned c = static_cast<unsigned char>(*p);
        if (sep && p != text) emit_bit(1);
        ass_line(item);
        ass_text(word);
        ass_string(static_cast<int>(c));
        emit_bit(1);
        emit_word(c);
        if (after) after();
    }
    free_node(item);
}

void list_item(NODEP item, bool first, const char *word)
{
    if (!first) emit_bit(1);
    if (item->n_tok == T_STRING) {
        emit_string_items(item, word, true);
        return;
    }
    ass_line(item);
    ass_text(word);
    ass_convar(item);
    emit_convar(item);
}

void list_end()
{
    emit_bit(0);
}

void var_list_item(NODEP v, bool first, const char *word)
{
    ass_line(v);
    ass_text(word);
    ass_var(v);
    if (!first) emit_bit(1);
    emit_var(v);
}

static int rf_count;

void rfout_open()
{
    rf_count = 0;
}

void rfout_item(NODEP item)
{
    if (item->n_tok == T_STRING) {
        // Counted before the call below, which frees the node; "ABC" adds 3, a variable adds 1.
        rf_count += static_cast<int>(strlen(string_text(item)));
        emit_string_items(item, "\trfout_d\t", false);
        return;
    }
    ass_line(item);
    ass_text("\trfout_d\t");
    ass_convar(item);
    emit_convar(item);
    ++rf_count;
}

void rfout_end()
{
    if (rf_count != RF_BYTES) yyerror("rfout command must have exactly 8 bytes of data");
}

void rfin_lines(long line, NODEP *vars)
{
    for (int i = 0; i < RF_BYTES; ++i) {
        ass_text("\n");
        ass_number(line);
        ass_text("\trfin_v\t");
        ass_var(vars[i]);
    }
}
