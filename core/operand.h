// Operands and lists shared by the statement engines of every family:
// cv and var fields of constants, nodes and raw registers, maths chains,
// and the characters of a string written as list items.
#pragma once

#include <cstdint>

#include "core/code.h"

// An operand of a form: a constant, a node (constant or variable, freed
// when written), or a raw variable code such as an internal register.
struct operand {
    enum kind_t { CONST, NODE, REG } kind;
    uint32_t value; // constant value or register code
    NODEP np;
    static operand k(uint32_t v) { return {CONST, v, nullptr}; }
    static operand n(NODEP np) { return {NODE, 0, np}; }
    static operand reg(uint32_t code) { return {REG, code, nullptr}; }
};

enum : uint32_t { H_W0 = 113, H_W1 = 115, H_W2 = 117 }; // internal word registers

// cv(x): 1:1 word(k), 1:0 var; a node through emit_convar.
void emit_cv(const operand &x);
// var(x): a node through emit_var, a register code in VAR_LEN bits.
void emit_var_of(const operand &x);

// Gives a keyword's node a tag (a statement's form or port) in its n_tok.
NODEP tag_node(NODEP np, int tag);

// SFR write r, x: the family's register code, cv(r), 1:1, cv(x).
void sfr_write(long line, const operand &r, const operand &x);
// SFR read r, v: the family's register code, cv(r), 1:0, var(v).
void sfr_read(long line, const operand &r, const operand &v);

// pause value: code, cv(value); wait seconds: the pause of seconds x 1000.
void pause_cmd(NODEP kw, NODEP value);
void wait_cmd(NODEP kw, NODEP seconds);

// Maths chain d = y1 op2 y2 ...: the maths code, cv(y1), var(d), op:1,
// then per step 1:1, cv(y), op, then 1:0 (chain_end).
void chain_begin(long line, const operand &d, const operand &y1);
// The chain that starts from d itself, d = d op y: the maths code, cv(y),
// var(d), op.
void chain_begin_self(long line, const operand &d, int op, const operand &y);
void chain_step(int op, const operand &y);
void chain_end();

// The chains of a pwm duty change, between reading the control register
// into h_w0 and writing h_w1 and h_w0 back: h_w0 = h_w0 AND mask,
// h_w1 = duty AND 3 * 16, h_w0 = h_w0 OR h_w1, h_w1 = duty / 4. Frees duty.
void duty_chains(long line, uint32_t mask, NODEP duty);

// The characters of a string operand as constant list items, up to the
// first zero byte: each on a simulation line of its own (`word`, then its
// code) and written as 1:1 word(c); with `sep`, 1:1 stands between two
// characters; `after`, when given, follows each character. Frees the node.
void emit_string_items(NODEP item, const char *word, bool sep, void (*after)() = nullptr);

// One item of a constant or variable list (lookup, i2c data): 1:1 before
// every item but the first, then cv(item) on a simulation line `word`; a
// string gives one item per character.
void list_item(NODEP item, bool first, const char *word);
// The list's closing 1:0.
void list_end();

// One item of a variable list (i2c reads): a simulation line `word` and
// the variable, then 1:1 before every item but the first and var(v).
void var_list_item(NODEP v, bool first, const char *word);

// rfout's data: each item (a string for its characters) as cv with no
// bits between; rfout_end insists on exactly eight bytes.
enum { RF_BYTES = 8 };
void rfout_open();
void rfout_item(NODEP item);
void rfout_end();
// rfin's lines of its eight variables, on the statement's line.
void rfin_lines(long line, NODEP *vars);
