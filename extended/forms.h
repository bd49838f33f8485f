// Command forms that several extended statements write.
#pragma once

#include "core/operand.h"

// Memory write a, x of the first generation: code 47, cv(a), cv(x), 1:0.
void mem_write(long line, const operand &a, const operand &x);
// Memory read a, v of the first generation: code 46, cv(a), var(v), 1:0.
void mem_read(long line, const operand &a, const operand &v);
// pause 2 after a clock change: code 15, cv(2).
void settle_pause(long line);
// A firmware note followed by the position of np.
void note_at(const char *text, NODEP np);
// The same note on SALVI only.
void salvi_note(const char *text, NODEP np);
