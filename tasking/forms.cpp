// Command forms shared by the tasking statements.
#include "tasking/forms.h"

#include "core/tokpak.h"
#include "targets/targets.h"

enum { CODE_READ = 11, CODE_WRITE = 12, CODE_MATHS = 21, CODE_SFR = 31, OP_LOAD = 1 };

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

void sfr_write(long line, const operand &r, const operand &x)
{
    emit_code(line, CODE_SFR);
    emit_cv(r);
    emit_bit(1);
    emit_cv(x);
}

void sfr_read(long line, const operand &r, const operand &v)
{
    emit_code(line, CODE_SFR);
    emit_cv(r);
    emit_bit(0);
    emit_var_of(v);
}

void system_write(long line, const operand &a, const operand &x)
{
    emit_code(line, CODE_WRITE);
    emit_cv(a);
    emit_cv(x);
    emit_bit(1);
    emit_bit(1);
}

void system_read(long line, const operand &a, const operand &v)
{
    emit_code(line, CODE_READ);
    emit_cv(a);
    emit_var_of(v);
    emit_bit(1);
    emit_bit(1);
}

void task_lock(long line, bool on)
{
    system_write(line, operand::k(36), operand::k(on ? 1 : 0));
}

void chain_begin(long line, const operand &d, const operand &y1)
{
    emit_code(line, CODE_MATHS);
    emit_cv(y1);
    emit_var_of(d);
    emit_bits(OP_LOAD, MATH_LEN());
}

void chain_begin_self(long line, const operand &d, int op, const operand &y)
{
    emit_code(line, CODE_MATHS);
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

void bug_2c_note(NODEP kw)
{
    if (!tgt->is(moxletjasko)) return;
    firmware_bug = 1;
    firmware_lineno = kw->n_lineno;
    firmware_col = kw->n_col;
    firmware_text("\n#BUG 2C The 2.C firmware must have '#moxlet jasko_c' at the top of the program!");
    emit("line# %ld, col# %d", firmware_lineno, firmware_col);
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
