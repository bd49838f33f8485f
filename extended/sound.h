// Sound statements of the extended family: sound, tune and play (the
// pairs and the built-in tunes are the core's, core/sound.h).
#pragma once

#include "core/code.h"
#include "core/sound.h"

void ext_sound_begin(NODEP kw, NODEP pin);
// tune pin, parameter, (items): the items follow as an i2c item list.
void ext_tune_begin(NODEP kw, NODEP pin, NODEP parameter);
void ext_play(NODEP kw, NODEP pin, NODEP number);
