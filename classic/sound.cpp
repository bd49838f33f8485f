// Sound statements of the classic family: sound, and on the chips with
// tunes, tune and play as numbered firmware commands. Some chips write the
// built-in tunes 2 and 3 out note by note as a tune command.
#include "classic/back.h"
#include "classic/classic.h"
#include "classic/exchange.h"
#include "core/sound.h"
#include "core/tokpak.h"

enum { CODE_SOUND = 18 };

void sound_begin(NODEP kw, NODEP pin, NODEP comma, NODEP paren)
{
    free_node(comma);
    free_node(paren);
    ass_line(kw);
    ass_text("\tsound\t");
    ass_convar(pin);
    ass_text("\t");
    emit_cmd(kw, CODE_SOUND);
    emit_convar_alba(pin);
    sound_pairs_open();
}

void sound_pair(NODEP note, NODEP comma, NODEP duration)
{
    free_node(comma);
    sound_pair_item(note, duration);
}

void sound_end(NODEP paren)
{
    free_node(paren);
    sound_pairs_close();
}

// The items follow as an i2c item list.
void tune_begin(NODEP kw, NODEP a, NODEP b, NODEP paren)
{
    free_node(paren);
    need(tgt->sw.use_tune, "tune");
    ass_line(kw);
    ass_text("\ttune\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    ass_text("\t");
    select_at(kw, tgt->numbers.tune);
    emit_convar(a);
    emit_convar(b);
}

void play(NODEP kw, NODEP a, NODEP comma, NODEP b)
{
    free_node(comma);
    need(tgt->sw.use_tune, "Play");
    ass_line(kw);
    ass_text("\tplay\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    const bool builtin = tgt->io.play_builtin && b->n_tok == T_CONST && (b->n_val.l == 2 || b->n_val.l == 3);
    if (!builtin) {
        select_at(kw, tgt->numbers.play);
        emit_convar(a);
        emit_convar(b);
        return;
    }
    const builtin_tune_s &tune = builtin_tune(b->n_val.l);
    free_node(b);
    select_at(kw, tgt->numbers.tune);
    emit_convar(a);
    emit_bit(1);
    emit_word(tune.parameter);
    tune_note_bytes(tune);
}
