// Infra-red, keyboard, i2c, one-wire and radio statements of the tasking
// family, and the i2c item lists that "tune" shares.
#pragma once

#include "core/code.h"
#include "core/operand.h"

// ---------------------------------------------------------------- infra-red

void infrain2(NODEP kw);
// irin [t, L], pin, v; irin [t], pin, v (label null); irin pin, v (t null).
void irin(NODEP kw, NODEP t, NODEP label, NODEP pin, NODEP v);
void infraout(NODEP kw, NODEP d, NODEP x);
void irout(NODEP kw, NODEP pin, NODEP d, NODEP x);

// ---------------------------------------------------------------- keyboard

// kbin [t, L], v; kbin [t], v (label null); kbin v (t null); hash for "#v".
void kbin(NODEP kw, NODEP t, NODEP label, NODEP v, bool hash);
void keyin(NODEP kw);
void keyled(NODEP kw, NODEP x);

// ---------------------------------------------------------------- i2c

// The header of an i2c read or write, written once the opening
// parenthesis has been read; addr null for the forms without an address.
void i2c_read_begin(NODEP kw, NODEP addr);
void i2c_write_begin(NODEP kw, NODEP addr);
// The forms with a slave prefix.
[[noreturn]] void i2c_slave_prefix();
// One variable of an input list; one item of an output list (a string
// stands for its characters).
void i2cin_item(NODEP v, bool first);
void i2c_item(NODEP item, bool first);
// Closes an item list (1:0).
void i2c_list_end();
void i2c_setup_off(NODEP kw);
// hi2csetup i2cmaster, s, f, m (slave false) and i2cslave s, f, m.
void i2c_setup(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave);

// ---------------------------------------------------------------- one-wire and radio

void readowsn(NODEP kw, NODEP pin);
void rfout_begin(NODEP kw, NODEP pin);
// rfin pin, followed by eight variables.
void rfin(NODEP kw, NODEP pin, NODEP *vars);
