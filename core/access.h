// Memory access statements shared by the families (read, write, peek,
// poke, peeksfr, pokesfr, readtable, get, put): one command per item at
// consecutive addresses; a variable address is stepped by maths
// assignments between the commands and set back once after the last. A
// word item is two byte accesses, low byte first; a word-only register
// has no high byte, so the internal word register h_w0 carries it.
//
// What differs per family (command forms, wrap limits, register limits,
// notes) comes in a table of rules that the family's grammar passes in.
#pragma once

#include <cstdint>

#include "core/code.h"
#include "core/operand.h"

enum mem_kind {
    MK_READ, MK_PEEK, MK_SECRETPEEK, MK_PEEKSFR, MK_READTABLE, MK_GET,
    MK_WRITE, MK_POKE, MK_SECRETPOKE, MK_POKESFR, MK_PUT, MK_COUNT,
};

// Which address step an item needs.
enum mem_step {
    STEP_BYTE,       // a further byte item
    STEP_WORD_FIRST, // the high byte of a word first item
    STEP_WORD_NEXT,  // both bytes of a further word item
};

// Where a byte item meets the family's checks and notes.
enum mem_point {
    MP_FIRST_BEFORE_TEXT, // the first item, before the statement's line
    MP_FIRST_AFTER_TEXT,  // the first item, between its line and its fields
    MP_NEXT_BEFORE_STEP,  // a further item, before its address step
    MP_NEXT_AFTER_STEP,   // a further item, after it
};

enum { NO_WRAP = -1 };

struct mem_kind_row {
    const char *text; // keyword text of the simulation line
    bool reads;       // destination variable (else a value)
    bool sfr;         // special function register address
};

struct mem_rules_s {
    const mem_kind_row *rows; // MK_COUNT rows, by mem_kind
    // A constant address beyond this starts again at 0 (NO_WRAP: never).
    int (*wrap)(mem_kind kind, mem_step step);
    // A register address the chip must never be given.
    bool (*sfr_refused)(uint32_t address);
    // One access command of `kind` at addr with the destination or value.
    void (*access)(mem_kind kind, long line, const operand &addr, const operand &dv);
    // Checks and notes of a byte item; `at` is the keyword for the first
    // item, the item itself for the others. Null for none.
    void (*byte_item)(mem_kind kind, mem_point point, NODEP at, NODEP item);
};

// `word` is the "word" node of a word item, or null; `item` is the
// destination (reads) or the value (writes).
void mem_first(const mem_rules_s &rules, mem_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word,
               NODEP item);
void mem_item(NODEP comma, NODEP word, NODEP item);
// Closes a further item, and the statement: sets the address variable back.
void mem_close();

// The current address of the statement being compiled, for the rules.
bool mem_addr_const();
uint32_t mem_addr();
