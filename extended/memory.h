// Memory access statements of the extended family: the chips' refusals,
// notes and limits around the shared access engine (core/access.h).
#pragma once

#include "core/access.h"

void ext_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item);
// tablecopy, readmem and writemem: refused by every extended chip.
[[noreturn]] void ext_mem_refused(const char *stmt);
