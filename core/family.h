// What a language family gives the core. Each family library defines
// `family` once; the core calls through it instead of asking which family
// or chip it compiles for. Per-deliverable data (widths, switches, limits)
// stays in the record (`tgt`); behaviour and texts that differ per family
// live here.
#pragma once

struct family_s {
    const char *name; // "tasking", "extended", "classic"

    // ------------------------------------------------ driver, preprocessor,
    // wrap-up, simulation text and pin rules (core hooks)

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
