// Predefined-symbol tables of the deliverables, and the pieces they are
// built from. Each table is built once, on first use; sister deliverables
// derive theirs from a base table with a few additions and removals.
#pragma once

#include <string>
#include <vector>

#include "targets/targets.h"

typedef std::vector<SYM_INIT> sym_rows;

// ---------------------------------------------------------------- tables

const sym_rows &sym_jasko();
const sym_rows &sym_frosk();
const sym_rows &sym_mirro();
const sym_rows &sym_callo();
const sym_rows &sym_dunmo();

const sym_rows &sym_salvi();
const sym_rows &sym_nolst();
const sym_rows &sym_rusko(); // both RUSKO builds

const sym_rows &sym_eppil();
const sym_rows &sym_quent(); // both QUENT builds
const sym_rows &sym_korva(); // both KORVA builds
const sym_rows &sym_pravi();
const sym_rows &sym_hesta();
const sym_rows &sym_lunde();
const sym_rows &sym_oskel();
const sym_rows &sym_illor();
const sym_rows &sym_alba();
const sym_rows &sym_galdo();
const sym_rows &sym_brenn();

// ---------------------------------------------------------------- rows

// prefix followed by n in decimal ("B" + std::to_string(n) trips a false
// -Wrestrict in GCC 12 at -O2).
std::string numbered(const std::string &prefix, long n);

void add_var(sym_rows &r, const std::string &name, int value);
void add_const(sym_rows &r, const std::string &name, int value);

// prefix + n for n = first .. last, valued value0, value0 + step, ...
void add_vars(sym_rows &r, const std::string &prefix, int first, int last,
              int value0, int step = 1);
void add_consts(sym_rows &r, const std::string &prefix, int first, int last,
                int value0, int step = 1);

// Edits of a base table. A name that is not in the table is a fault in the
// table's definition and throws std::logic_error.
void drop(sym_rows &r, const std::string &name);
void drop_range(sym_rows &r, const std::string &prefix, int first, int last);
void set_value(sym_rows &r, const std::string &name, int value);
void set_values(sym_rows &r, const std::string &prefix, int first, int last,
                int value0, int step = 1);
void rename(sym_rows &r, const std::string &from, const std::string &to);

// ---------------------------------------------------------------- rules

// CLS, CR and LF, common to every table.
void add_text_controls(sym_rows &r);

// PWMSINGLE .. PWMLLLL.
void add_pwm_modes(sym_rows &r);

// Serial modes T<baud>_<mhz> and N<baud>_<mhz> of one clock (no suffix for
// the default clock). fast_top: the value 3 belongs to twice the base baud;
// otherwise to an eighth of it (classic chips without baud9600).
void add_serial_modes(sym_rows &r, int mhz, bool suffix, bool fast_top);

// Baud divisors B<baud>_<mhz> of one clock.
void add_baud_divisors(sym_rows &r, int mhz);

// I2C speed constants per clock.
struct i2c_speed_s {
    int mhz;
    int slow;   // I2CSLOW<mhz>
    int slow_u; // I2CSLOW_<mhz>
    int fast;   // I2CFAST<mhz> and I2CFAST_<mhz>
};
extern const i2c_speed_s i2c_speeds[7];         // tasking and extended
extern const i2c_speed_s i2c_speeds_classic[3]; // classic

// I2CBYTE, I2CWORD, I2CSLOW and I2CFAST (the default clock's names), then
// the speeds of every clock of `speeds` up to max_mhz.
void add_i2c_constants(sym_rows &r, const i2c_speed_s *speeds, int n,
                       int max_mhz, int slow, int fast);
