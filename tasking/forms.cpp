// Command forms shared by the tasking statements.
#include "tasking/forms.h"

#include "core/tokpak.h"
#include "targets/targets.h"

// Writes the token fields of the system write and read commands, builds the task lock on the
// write, and raises the JASKO firmware note.
enum { CODE_READ = 11, CODE_WRITE = 12 };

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

void bug_2c_note(NODEP kw)
{
    if (!tgt->is(moxletjasko)) return;
    // The position is stored in the shared firmware variables before the emit call, which formats
    // its text from them.
    firmware_bug = 1;
    firmware_lineno = kw->n_lineno;
    firmware_col = kw->n_col;
    firmware_text("\n#BUG 2C The 2.C firmware must have '#moxlet jasko_c' at the top of the program!");
    emit("line# %ld, col# %d", firmware_lineno, firmware_col);
}
