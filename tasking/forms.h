// Command forms that several tasking statements write: SFR write and read,
// system write and read, the task lock, and the JASKO firmware note.
#pragma once

#include <cstdint>

#include "core/code.h"
#include "core/operand.h"

// SFR write and read (code 31) are the core's (core/operand.h).
// System write a, x: code 12, cv(a), cv(x), 1:1, 1:1.
void system_write(long line, const operand &a, const operand &x);
// System read a, v: code 11, cv(a), var(v), 1:1, 1:1.
void system_read(long line, const operand &a, const operand &v);
// Task lock: system write 36, 1 (on) or 36, 0 (off).
void task_lock(long line, bool on);

// JASKO: the note that the statement at kw needs the 2.C firmware's
// "#moxlet jasko_c" line; nothing on the other chips.
void bug_2c_note(NODEP kw);
