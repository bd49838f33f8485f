// Memory, data and table statements of the tasking family: the actions the
// grammar's memory rules call.
#pragma once

#include "core/code.h"

// eeprom (also "data") and table: the shared data statements.
#include "core/data.h"

// The table statement's refusal and firmware note (family.table_check).
void tasking_table_check(NODEP kw);

// Memory access statements. `word` is the "word" node of a word item, or
// null; `item` is the destination (reads) or the value (writes).
enum mem_kind {
    MK_READ, MK_PEEK, MK_SECRETPEEK, MK_PEEKSFR, MK_READTABLE, MK_GET,
    MK_WRITE, MK_POKE, MK_SECRETPOKE, MK_POKESFR, MK_PUT,
};
void mem_first(mem_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item);
void mem_item(NODEP comma, NODEP word, NODEP item);
// Closes a further item, and the statement: sets the address variable back.
void mem_close();

void tablecopy(NODEP kw, NODEP a, NODEP comma, NODEP b);
[[noreturn]] void readmem_refused(bool write);
