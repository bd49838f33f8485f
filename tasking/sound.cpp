// Sound statements of the tasking family. "play" writes one of four
// built-in tunes as a tune command, note byte by note byte. JASKO, FROSK
// and MIRRO write a tune command as code, pin, two parameters and the
// items; CALLO and DUNMO have one field fewer and no pin.
#include "tasking/sound.h"

#include <iterator>
#include <span>

#include "core/tokpak.h"

namespace {

enum { CODE_TUNE = 3, CODE_SOUND = 18 };

// Each note byte is a note value (0-11, 16-27, 32-44) plus a length value
// (0, 64, 128, 192).
const uint8_t tune0_notes[] = {39, 39, 233, 231, 192, 171, 39, 39, 233, 231, 194, 128, 39,
                               39, 199, 196, 192, 235, 233, 5, 5, 196, 192, 194, 128};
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
static_assert(std::size(tune0_notes) == 25);
static_assert(std::size(tune1_notes) == 45);
static_assert(std::size(tune2_notes) == 47);
static_assert(std::size(tune3_notes) == 56);

struct builtin_tune_s {
    uint32_t parameter;
    std::span<const uint8_t> notes;
};
const builtin_tune_s builtin_tunes[4] = {
    {3, tune0_notes}, {3, tune1_notes}, {6, tune2_notes}, {5, tune3_notes},
};

bool short_form() { return tgt->is(moxletcallo); }

bool first_pair;

void const_field(uint32_t value)
{
    emit_bit(1);
    emit_word(value);
}

// The tune that a play statement's number selects; stops for a variable.
const builtin_tune_s &selected_tune(NODEP number)
{
    if (number->n_tok != T_CONST) yyerror("use song number 0 - 3 only");
    const uint32_t n = number->n_val.l;
    free_node(number);
    return builtin_tunes[n >= 1 && n <= 3 ? n : 0];
}

void note_bytes(const builtin_tune_s &tune)
{
    bool first = true;
    for (uint8_t note : tune.notes) {
        if (!first) emit_bit(1);
        first = false;
        const_field(note);
    }
    emit_bit(0);
}

} // namespace

void sound_begin(NODEP kw, NODEP pin)
{
    ass_line(kw);
    ass_text("\tsound\t");
    ass_convar(pin);
    ass_text("\t");
    emit_cmd(kw, CODE_SOUND);
    emit_convar_pin_out(pin);
    first_pair = true;
}

void sound_pair(NODEP note, NODEP duration)
{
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

void sound_end()
{
    emit_bit(0);
}

void tune_begin(NODEP kw, NODEP a, NODEP b, NODEP c)
{
    if (c && short_form()) yyerror("'tune' command not supported in this format!");
    ass_line(kw);
    ass_text("\ttune\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    ass_text("\t");
    if (c) ass_convar(c);
    else ass_text("0");
    ass_text("\t");
    emit_cmd(kw, CODE_TUNE);
    if (short_form()) {
        emit_convar(a);
        emit_convar(b);
        return;
    }
    emit_convar_pin_out(a);
    emit_convar(b);
    if (c) emit_convar(c);
    else const_field(0);
}

void play(NODEP kw, NODEP a, NODEP b, NODEP c)
{
    if (c && short_form()) yyerror("'play' command not supported in this format!");
    ass_line(kw);
    ass_text("\tplay\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    ass_text("\t");
    if (c) ass_convar(c);
    else ass_text("0");
    emit_cmd(kw, CODE_TUNE);
    if (short_form()) {
        // The tune number comes first; the other operand is written as is.
        emit_convar(b);
        const builtin_tune_s &tune = selected_tune(a);
        const_field(tune.parameter);
        note_bytes(tune);
        return;
    }
    emit_convar_pin_out(a);
    const builtin_tune_s &tune = selected_tune(b);
    const_field(tune.parameter);
    if (c) emit_convar(c);
    else const_field(0);
    note_bytes(tune);
}
