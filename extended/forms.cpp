// Command forms shared by the extended statements.
#include "extended/forms.h"

#include "core/family.h"
#include "core/tokpak.h"
#include "targets/targets.h"

enum { CODE_PEEK = 46, CODE_POKE = 47 };

// The closing bit is what separates poke from put: access() in memory.cpp writes the same code
// with a 1 there for put.
void mem_write(long line, const operand &a, const operand &x)
{
    emit_code(line, CODE_POKE);
    emit_cv(a);
    emit_cv(x);
    emit_bit(0);
}

// v receives the value, so it is written as a variable and never in the constant form that a
// allows.
void mem_read(long line, const operand &a, const operand &v)
{
    emit_code(line, CODE_PEEK);
    emit_cv(a);
    emit_var_of(v);
    emit_bit(0);
}

void settle_pause(long line)
{
    emit_code(line, family.codes->pause);
    emit_cv(operand::k(2));
}

void note_at(const char *text, NODEP np)
{
    firmware_text(text);
    firmware_position(np);
}

void salvi_note(const char *text, NODEP np)
{
    if (tgt->is(moxletsalvi)) note_at(text, np);
}
