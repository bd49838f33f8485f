// Serial, debug, bus, infra-red, keyboard, sound and memory access
// statements of the classic family: the actions of their rules. Most are
// numbered firmware commands (code 7, 1:1, word(N), N from the record);
// a statement whose switch is off stops with its refusal.
#pragma once

#include "core/access.h"
#include "core/code.h"
#include "core/serial.h"

// The numbered firmware command `number` at the keyword's line (code 7,
// 1:1, word(number)). Frees kw.
void select_at(NODEP kw, int number);

// ---------------------------------------------------------------- serial and debug

void debug_stmt(NODEP kw);
void serout_begin(NODEP kw, NODEP pin, NODEP mode);
void serout_item(NODEP hash, NODEP item);
void serout_end(NODEP paren);
void sertxd_begin(NODEP kw);
void sertxd_item(NODEP hash, NODEP item);
void sertxd_end(NODEP paren);
// serin and serrxd: the heads, the lists and the qualifiers are the
// core's (core/serial.h); serrxd_head stops where the chip has none.
void serrxd_head(NODEP kw);
// serin and serrxd up to the first qualifier (the family's serin_fixed).
void classic_serin_fixed(bool qualifiers);
void serin_var(NODEP hash, NODEP var);
void serin_end();

// ---------------------------------------------------------------- buses, infra-red, keyboard, radio

void infrain(NODEP kw);
void infrain2(NODEP kw);
void infraout(NODEP kw, NODEP d, NODEP comma, NODEP x);
void keyin(NODEP kw);
void keyled(NODEP kw, NODEP x);
// i2c reads and writes, with an address or null, when "(" has been read.
void i2c_read_begin(NODEP kw, NODEP addr, NODEP paren);
void i2c_write_begin(NODEP kw, NODEP addr, NODEP paren);
void i2cin_item(NODEP v, bool first);
// Items of the i2c output list (writei2c, tune).
void i2c_item(NODEP item, bool first);
void i2c_list_end(NODEP paren);
// i2cslave s, f, m and hi2csetup i2cmaster, s, f, m (`word` names the
// statement in its refusal).
void i2c_setup(NODEP kw, const char *word, NODEP s, NODEP f, NODEP m);
[[noreturn]] void i2c_slave_mode();
void owclk(NODEP kw, bool read, NODEP p);
void readowsn(NODEP kw, NODEP p);
[[noreturn]] void rf_refused(bool in);

// ---------------------------------------------------------------- sound

void sound_begin(NODEP kw, NODEP pin, NODEP comma, NODEP paren);
void sound_pair(NODEP note, NODEP comma, NODEP duration);
void sound_end(NODEP paren);
void tune_begin(NODEP kw, NODEP a, NODEP b, NODEP paren);
void play(NODEP kw, NODEP a, NODEP comma, NODEP b);

// ---------------------------------------------------------------- memory access

// The first item, before the shared access engine (core/access.h), which
// takes the further items and closes the statement; `word` is the "word"
// node of a word item, or null; `item` is the destination (reads) or the
// value (writes).
void classic_access_first(access_kind kind, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item);
