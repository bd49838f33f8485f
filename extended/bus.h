// Infra-red, keyboard, i2c, SPI and shift, one-wire, uni and radio
// statements of the extended family: the actions of the grammar's bus
// rules.
#pragma once

#include "core/code.h"
#include "core/operand.h"

// A refused statement: stops with its acceptance row's text.
[[noreturn]] void bus_refused(const char *stmt);

// irin and kbin: t null without a time-out, label null for [t].
void ext_irin(NODEP kw, NODEP t, NODEP label, NODEP pin, NODEP v);
void ext_irout(NODEP kw, NODEP pin, NODEP d, NODEP x);
void ext_kbin(NODEP kw, NODEP t, NODEP label, NODEP v);
void ext_keyled(NODEP kw, NODEP x);

// Item lists: i2c items (constants, variables, strings) and variables;
// the statements above open their own, others call bus_list_open.
void bus_list_open();
void bus_item(NODEP item);
void bus_var(NODEP v);
void bus_list_end();

// i2c read and write: slave null without the [s] prefix, addr null
// without an address.
void ext_i2c_read(NODEP kw, NODEP slave, NODEP addr);
void ext_i2c_write(NODEP kw, NODEP slave, NODEP addr);
void ext_hi2csetup_off(NODEP kw, NODEP off);
void ext_hi2csetup_slave(NODEP kw, NODEP a);
// hi2csetup i2cmaster, s, f, m (slave false) and i2cslave s, f, m.
void ext_i2c_setup(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave);

void ext_hspiout(NODEP kw);
void ext_hspiin(NODEP kw);
void ext_hspisetup(NODEP kw, NODEP a, NODEP b);
void ext_hspisetup_off(NODEP kw, NODEP off);

// shiftin and shiftout g, h, m, (pairs): n null for a pair without "/n".
void ext_shift_begin(NODEP kw, NODEP g, NODEP h, NODEP m, bool out);
void ext_shift_pair(NODEP x, NODEP n);

void ext_readowsn(NODEP kw, NODEP pin);
void ext_owin(NODEP kw, NODEP pin, NODEP m);
void ext_owout(NODEP kw, NODEP pin, NODEP m);
// uniin and uniout: a1 and a2 null in the three-operand forms.
void ext_uniin(NODEP kw, NODEP pin, NODEP d, NODEP k, NODEP a1, NODEP a2);
void ext_uniin_end();
// uniout with items (list true) or without.
void ext_uniout(NODEP kw, NODEP pin, NODEP d, NODEP k, NODEP a1, NODEP a2, bool list);

// rfout: the items and their count are the core's (rfout_item, rfout_end).
void ext_rfout_begin(NODEP kw, NODEP pin);
void ext_rfin(NODEP kw, NODEP pin, NODEP *vars);
