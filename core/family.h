// What a language family gives the core. Each family library defines
// `family` once; the core calls through it instead of asking which family
// or chip it compiles for. Per-deliverable data (widths, switches, limits)
// stays in the record (`tgt`); behaviour and texts that differ per family
// live here.
#pragma once

#include "core/hooks.h"
struct node_s;

// Command codes of the shared statement engines (core/flow.cpp,
// core/maths.cpp). A sub-code follows its code in ANY_LEN bits, which is 0
// where the family writes none.
struct stmt_codes {
    int assign, maths, random;
    int go_to, gosub, ret, next, if_cmd;
    int branch, branch_sub;
    int lookup, lookup_sub, lookdown, lookdown_sub;
    int sfr, pause; // special-register access, pause
};

// Which statement stores into a destination, for store_begin.
enum store_kind {
    STORE_ASSIGN,  // plain and negated assignment, maths, not
    STORE_LOGIC,   // nand and nor
    STORE_BRACKET, // lett
    STORE_INCDEC,  // inc and dec
    STORE_LOOKUP,  // lookup and lookdown, before the destination's check
};

// Where a variable is tested for the family's pointer variables.
enum pointer_use {
    PTR_FOR,      // for without step
    PTR_FOR_STEP, // for ... step value
    PTR_FOR_DOWN, // for ... step - value
    PTR_NEXT,     // next with its variable
    PTR_SELECT,   // select and select case
    PTR_DEST,     // destination of inc and dec
};

struct family_s {
    const char *name; // "tasking", "extended", "classic"

    // ------------------------------------------------ driver, preprocessor,
    // wrap-up, simulation text and pin rules (core hooks)

    // Help text pieces: the debug display switches (from "-d" on), the
    // family's own advanced switches ("" for none) and the examples.
    const char *help_debug;
    const char *help_advanced;
    const char *help_examples;
    // Switch letters beyond the shared ones, of "e" (debug display of the
    // high registers) and "g" (simulation-mode start).
    const char *switches;
    // nerr format (one %s, the path) when the source cannot be reopened.
    const char *source_open_error;
    // err text of emit_word for a number above 16 bits.
    const char *word_too_big;
    // Simulation record of a variable alias (%s name, %s variable).
    const char *symbol_alias_record;

    // The family's form of the wrap-up (end command, header, tables,
    // checks, side files).
    void (*wrap_up)();
    // Register names of this deliverable, by variable code.
    const reg_names_t &(*reg_names)();
    // Word/byte register map that check_clash walks.
    const clash_map_s &(*clash_map)();
    // Pin rules of this deliverable's chip.
    const pin_chip_s &(*pin_chip)();

    // ------------------------------------------------ statement engines
    // (flow, maths, operands, lists)
    const stmt_codes *codes;
    // The fields of end and reset, after their simulation word.
    void (*end_fields)(struct node_s *kw);
    void (*reset_fields)(struct node_s *kw);
    // Firmware note of a branch, on ... gosub, lookup or lookdown at its
    // keyword, before anything is written.
    void (*list_note)(struct node_s *kw);
    // A destination before a store's fields: notes, rewrites of its code.
    void (*store_begin)(struct node_s *dest, store_kind kind);
    // After a store's last field.
    void (*store_end)();
    // Stops when `var` is a pointer variable the statement refuses.
    void (*pointer_check)(struct node_s *var, pointer_use use);
    // Around the three moves of swap: on before, off after.
    void (*swap_guard)(long line, bool on);
    // A table statement at its keyword, before its checks: refusal, notes.
    void (*table_check)(struct node_s *kw);
    // serin and its own-pin sister (serin_now): everything written before
    // the first qualifier (`qualifiers`) or the first variable.
    void (*serin_fixed)(bool qualifiers);

    // ------------------------------------------------ end marker
    // Set last, so a table left half filled is caught at start-up.
    unsigned magic;
};

enum : unsigned { FAMILY_MAGIC = 0x4D584C54 };

extern const family_s family;

// Stops with an internal error when a hook is missing; run by init.
// The debug display switches of the families whose chips report two banks
// of byte variables (help_debug).
extern const char help_debug_two_banks[];

void check_family();
// The same test on any table (check_family passes `family`).
void check_family_table(const family_s &f);
