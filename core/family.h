// What a language family gives the core. Each family library defines
// `family` once; the core calls through it instead of asking which family
// or chip it compiles for. Per-deliverable data (widths, switches, limits)
// stays in the record (`tgt`); behaviour and texts that differ per family
// live here.
#pragma once

#include "core/hooks.h"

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

    // ------------------------------------------------ end marker
    // Set last, so a table left half filled is caught at start-up.
    unsigned magic;
};

enum : unsigned { FAMILY_MAGIC = 0x4D584C54 };

extern const family_s family;

// Stops with an internal error when a hook is missing; run by init.
void check_family();
// The same test on any table (check_family passes `family`).
void check_family_table(const family_s &f);
