// The classic family's own statement actions: the forms the shared engines
// do not cover (outpins, port C, the port tests of IF and ELSEIF, the bit
// variable note), the data statement and the refusals.
#pragma once

#include "core/code.h"
#include "core/family.h"
#include "core/flow.h"
#include "core/maths.h"

// ---------------------------------------------------------------- refusals

// "'word' command not supported by this chip!" at the scanner's position.
[[noreturn]] void refuse(const char *word);
// The same unless `on`.
void need(bool on, const char *word);
// A statement whose forms this compiler does not write yet.
[[noreturn]] void not_built(const char *word);

// A firmware note: "\n#FIRM NN text", then the position (the 0-based
// line) "line# %ld, col# %d".
void classic_note(const char *number, const char *text, long line, int column);

// ---------------------------------------------------------------- assignments

// The 9B note of "let" with a bit variable value (chips with bit_read_note).
void let_note(NODEP value);
void outpins_assign(NODEP let, NODEP dest, NODEP eq, NODEP value);
void outpins_maths(NODEP let, NODEP dest, NODEP eq, NODEP a, NODEP op, NODEP b);
enum port_c_kind { PORT_C_PINS, PORT_C_DIRS, PORT_C_TRIS };
void portc_assign(port_c_kind kind, NODEP let, NODEP kw, NODEP eq, NODEP value);

// ---------------------------------------------------------------- conditions

// A comparison; notes a bit variable for the 9B note.
NODEP classic_compare(NODEP var, NODEP op, NODEP value);
// The note's state is cleared when a test statement begins and the note
// written when it ends.
void bit_note_clear();
void bit_note_end();
// SELECT of a bit variable writes the note at once.
void select_note(NODEP var);
// IF, ELSEIF and ELSE IF with PORTA or PORTC.
void if_port(NODEP kw, NODEP port, bool portc);
void elseif_port(NODEP kw, bool else_if, NODEP port, bool portc);

// ---------------------------------------------------------------- data memory

void data_begin(NODEP kw, NODEP paren);
void data_start(NODEP kw, NODEP start, NODEP comma, NODEP paren);
void data_item(NODEP item);
void data_end(NODEP paren);
