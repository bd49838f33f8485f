// Sound pieces shared by the families: the sound statement's pairs and
// the chip's built-in tunes, which play writes out as tune commands.
#pragma once

#include <cstdint>
#include <span>

#include "core/code.h"

// Each note byte is a note value (0-11, 16-27, 32-44) plus a length value
// (0, 64, 128, 192).
struct builtin_tune_s {
    uint32_t parameter;
    std::span<const uint8_t> notes;
};
// Tunes 0 to 3.
const builtin_tune_s &builtin_tune(uint32_t n);
// The note bytes as cv, 1:1 between them, then 1:0.
void tune_notes(const builtin_tune_s &tune);

// sound: sound_open when the fixed part is written, then per pair
// cv(duration), cv(note) (the chip takes the duration first), 1:1 between
// pairs, and 1:0 at the end.
void sound_open();
void sound_pair(NODEP note, NODEP duration);
void sound_end();
