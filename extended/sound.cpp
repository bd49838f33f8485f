// Sound statements of the extended family. play writes a built-in tune
// out as a tune command where the chip has no such tune of its own: tunes
// 2 and 3 on the second generation, 1 to 3 on the first; any other number
// is the chip's play command.
#include "extended/sound.h"

#include "core/operand.h"
#include "core/tokpak.h"
#include "extended/accept.h"
#include "extended/ext.h"

enum { CODE_SOUND = 18, CODE_PLAY = 52, CODE_TUNE = 53 };

void ext_sound_begin(NODEP kw, NODEP pin)
{
    accept_stmt("sound");
    ass_line(kw);
    ass_text("\tsound\t");
    ass_convar(pin);
    ass_text("\t");
    emit_cmd(kw, CODE_SOUND);
    emit_convar_pin(pin);
    sound_pairs_open();
}

void ext_tune_begin(NODEP kw, NODEP pin, NODEP parameter)
{
    accept_stmt("tune");
    ass_line(kw);
    ass_text("\ttune\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(parameter);
    ass_text("\t");
    emit_cmd(kw, CODE_TUNE);
    emit_convar_pin(pin);
    emit_convar(parameter);
}

// The lowest tune number written out as a tune command.
static uint32_t first_written_tune()
{
    return second_generation() ? 2 : 1;
}

void ext_play(NODEP kw, NODEP pin, NODEP number)
{
    accept_stmt("play");
    ass_line(kw);
    ass_text("\tplay\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(number);
    const uint32_t n = number->n_val.l;
    if (number->n_tok == T_CONST && n >= first_written_tune() && n <= 3) {
        free_node(number);
        const builtin_tune_s &tune = builtin_tune(n);
        emit_cmd(kw, CODE_TUNE);
        emit_convar_pin(pin);
        emit_cv(operand::k(tune.parameter));
        tune_note_bytes(tune);
        return;
    }
    emit_cmd(kw, CODE_PLAY);
    emit_convar_pin(pin);
    emit_convar(number);
}
