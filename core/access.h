// Memory access lists (read, write, peek, poke, peeksfr, pokesfr,
// readtable, get, put): one command per item at consecutive addresses
// (core/addrlist.h). A word item is two byte accesses, low byte first; a
// word-only register has no high byte, so the internal word register h_w0
// carries it.
//
// What differs per family (command forms, wrap limits, register limits,
// notes) comes in a table of rules that the family's grammar passes in.
#pragma once

#include <cstdint>

#include "core/addrlist.h"
#include "core/code.h"
#include "core/operand.h"

enum access_kind {
    AK_READ, AK_PEEK, AK_SECRETPEEK, AK_PEEKSFR, AK_READTABLE, AK_GET,
    AK_WRITE, AK_POKE, AK_SECRETPOKE, AK_POKESFR, AK_PUT, AK_READMEM, AK_WRITEMEM, AK_COUNT,
};

// Which address step an item needs.
enum access_step {
    STEP_BYTE,       // a further byte item
    STEP_WORD_FIRST, // the high byte of a word first item
    STEP_WORD_NEXT,  // both bytes of a further word item
};

// Where a byte item meets the family's checks and notes.
enum access_point {
    MP_FIRST_BEFORE_TEXT, // the first item, before the statement's line
    MP_FIRST_AFTER_TEXT,  // the first item, between its line and its fields
    MP_NEXT_BEFORE_STEP,  // a further item, before its address step
    MP_NEXT_AFTER_STEP,   // a further item, after it
};


struct access_row {
    const char *text; // keyword text of the simulation line
    bool reads;       // destination variable (else a value)
    bool sfr;         // special function register address
};

struct access_rules_s {
    const access_row *rows; // AK_COUNT rows, by access_kind
    // A constant address beyond this starts again at 0 (ADDR_NO_WRAP:
    // never, core/addrlist.h).
    int (*wrap)(access_kind kind, access_step step);
    // A register address the chip must never be given.
    bool (*sfr_refused)(uint32_t address);
    // One access command of `kind` at addr with the destination or value
    // (the core writes the register accesses itself).
    void (*access)(access_kind kind, long line, const operand &addr, const operand &dv);
    // Checks and notes of a byte item; `at` is the keyword for the first
    // item, the item itself for the others. Null for none.
    void (*byte_item)(access_kind kind, access_point point, NODEP at, NODEP item);
    // The low byte register of a word item's variable w, after the family's
    // checks of w against the current address. Null: the core's clash test.
    uint32_t (*word_low)(NODEP w);
};

// `word` is the "word" node of a word item, or null; `item` is the
// destination (reads) or the value (writes).
void access_first(const access_rules_s &rules, access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word,
               NODEP item);
void access_item(NODEP comma, NODEP word, NODEP item);
// Closes a further item, and the statement: sets the address variable back.
void access_close();

// The current address of the statement being compiled, for the rules.
bool access_addr_const();
uint32_t access_addr();
