// Operand fields, maths chains and string items.
#include "core/operand.h"

#include "core/family.h"
#include "core/tokpak.h"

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

void emit_var_of(const operand &x)
{
    if (x.kind == operand::NODE) emit_var(x.np);
    else emit_bits(x.value, VAR_LEN());
}

void chain_begin(long line, const operand &d, const operand &y1)
{
    chain_begin_self(line, d, OP_LOAD, y1);
}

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
