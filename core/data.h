// Data and table statements shared by the families: "eeprom" (also
// "data") fills the data image and "table" the table image, both at
// compile time. The table's last address and how table_used counts come
// from the record; the family checks a table statement through
// family.table_check.
#pragma once

#include "core/code.h"

extern int next_table; // next table address

void eeprom_begin(NODEP kw, NODEP paren);
void eeprom_start(NODEP kw, NODEP start, NODEP comma, NODEP paren);
void eeprom_item(NODEP item);
void eeprom_end(NODEP paren);

void table_begin(NODEP kw, NODEP paren);
void table_start(NODEP kw, NODEP start, NODEP comma, NODEP paren);
void table_item(NODEP item);
void table_end(NODEP paren);
