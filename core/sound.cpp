// Sound pairs and the built-in tunes.
#include "core/sound.h"

#include <iterator>

#include "core/tokpak.h"

namespace {

// Each note byte is a note value (0-11, 16-27, 32-44) plus a length value
// (0, 64, 128, 192).
const uint8_t tune0_notes[] = {39, 39, 233, 231, 192, 171, 39, 39, 233, 231, 194, 128, 39,
                               39, 199, 196, 192, 235, 233, 5, 5, 196, 192, 194, 128};
// For example, 196 is length 192 with note 4, 132 is length 128 with note 4, and a plain 4 has
// length 0.
const uint8_t tune1_notes[] = {4, 4, 196, 4, 4, 196, 4, 7, 0, 2, 132, 5, 5, 197, 4,
                               4, 196, 2, 2, 2, 4, 194, 199, 4, 4, 196, 4, 4, 196, 4,
                               7, 0, 2, 132, 5, 5, 197, 4, 4, 196, 7, 7, 5, 2, 128};
const uint8_t tune2_notes[] = {199, 73, 7, 132, 199, 73, 7, 132, 210, 18, 139, 208, 16, 135, 201, 9,
                               208, 75, 9, 199, 73, 7, 132, 201, 9, 208, 75, 9, 199, 73, 7, 132,
                               210, 18, 21, 18, 11, 144, 148, 16, 7, 4, 7, 5, 2, 128, 128};
const uint8_t tune3_notes[] = {71, 9, 71, 4, 16, 9, 199, 71, 73, 71, 73, 7, 16, 139,
                               69, 7, 69, 2, 11, 9, 199, 71, 73, 71, 73, 7, 9, 132,
                               71, 9, 71, 4, 16, 9, 199, 71, 73, 71, 73, 7, 16, 139,
                               69, 7, 69, 2, 11, 9, 199, 71, 73, 71, 73, 7, 18, 144};
// The spans take their length from these arrays, so a byte dropped or added by mistake stops the
// build here.
static_assert(std::size(tune0_notes) == 25);
static_assert(std::size(tune1_notes) == 45);
static_assert(std::size(tune2_notes) == 47);
static_assert(std::size(tune3_notes) == 56);

// Indexed by tune number, so the order matters. The spans refer to the static arrays above and
// stay valid for the whole run.
const builtin_tune_s builtin_tunes[4] = {
    {3, tune0_notes}, {3, tune1_notes}, {6, tune2_notes}, {5, tune3_notes},
};

bool first_pair;

} // namespace

void sound_pairs_open()
{
    first_pair = true;
}

void sound_pair_item(NODEP note, NODEP duration)
{
    // Written before each pair but the first; sound_pairs_open must have reset the flag for this
    // list.
    if (!first_pair) emit_bit(1);
    first_pair = false;
    ass_line(note);
    ass_text("\tsound_1\t");
    ass_convar(note);
    ass_text("\t");
    ass_convar(duration);
    // The chip takes the duration first.
    emit_convar(duration);
    emit_convar(note);
}

void sound_pairs_close()
{
    emit_bit(0);
}

const builtin_tune_s &builtin_tune(uint32_t number)
{
    // Numbers 1 to 3 select their own entry; 0, 4 or anything larger falls back to entry 0, so the
    // index stays inside the table.
    return builtin_tunes[number >= 1 && number <= 3 ? number : 0];
}

void tune_note_bytes(const builtin_tune_s &tune)
{
    bool first = true;
    for (uint8_t note : tune.notes) {
        if (!first) emit_bit(1);
        first = false;
        // This 1 marks a constant and is separate from the one between notes. Two notes give 1,
        // word, 1, 1, word, 0.
        emit_bit(1);
        emit_word(note);
    }
    emit_bit(0);
}
