// Memory, data and table statements of the tasking family: the actions the
// grammar's memory rules call.
#pragma once

#include "core/access.h"
#include "core/code.h"

// eeprom (also "data") and table: the shared data statements.
#include "core/data.h"

// The table statement's refusal and firmware note (family.table_check).
void tasking_table_check(NODEP kw);

// Memory access statements: the chips' refusals and notes around the
// shared access engine, which closes the items and the statement.
void tasking_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item);

void tablecopy(NODEP kw, NODEP a, NODEP comma, NODEP b);
[[noreturn]] void readmem_refused(bool write);
