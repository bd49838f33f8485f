// What the sound statements of the families share: the pairs of sound
// and the built-in tunes that play writes out note by note.
#pragma once

#include <cstdint>
#include <span>

#include "core/code.h"

// Pairs of sound: 1:1 between pairs, each on a simulation line of its own
// (the note's line), cv(duration) then cv(note); the list ends with 1:0.
void sound_pairs_open();
void sound_pair_item(NODEP note, NODEP duration);
void sound_pairs_close();

struct builtin_tune_s {
    uint32_t parameter;
    std::span<const uint8_t> notes;
};
// Tunes 1 to 3, and tune 0 for every other number.
const builtin_tune_s &builtin_tune(uint32_t number);
// The note bytes as constant items, 1:1 between them, then 1:0.
void tune_note_bytes(const builtin_tune_s &tune);
