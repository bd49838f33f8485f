// Sound statements of the tasking family. "play" writes one of four
// built-in tunes as a tune command, note byte by note byte. JASKO, FROSK
// and MIRRO write a tune command as code, pin, two parameters and the
// items; CALLO and DUNMO have one field fewer and no pin.
#include "tasking/sound.h"

#include "core/sound.h"
#include "core/tokpak.h"

namespace {

enum { CODE_TUNE = 3, CODE_SOUND = 18 };

bool short_form() { return tgt->is(moxletcallo); }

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
    return builtin_tune(n);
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
    sound_pairs_open();
}

void sound_pair(NODEP note, NODEP duration)
{
    sound_pair_item(note, duration);
}

void sound_end()
{
    sound_pairs_close();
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
        tune_note_bytes(tune);
        return;
    }
    emit_convar_pin_out(a);
    const builtin_tune_s &tune = selected_tune(b);
    const_field(tune.parameter);
    if (c) emit_convar(c);
    else const_field(0);
    tune_note_bytes(tune);
}
