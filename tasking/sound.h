// Sound statements of the tasking family: sound, tune and play.
#pragma once

#include "core/code.h"

// sound pin, (note, duration, ...): the header at the opening parenthesis,
// then one pair at a time, then the closing bit.
void sound_begin(NODEP kw, NODEP pin);
void sound_pair(NODEP note, NODEP duration);
void sound_end();

// tune a, b, (items) and tune a, b, c, (items) (c null for the first); the
// items are an i2c item list, closed by i2c_list_end.
void tune_begin(NODEP kw, NODEP a, NODEP b, NODEP c);

// play a, b and play a, b, c (c null for the first).
void play(NODEP kw, NODEP a, NODEP b, NODEP c);
