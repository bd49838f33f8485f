// Assignments and maths of every family. A maths statement is one list:
// the maths code, cv(first), var(destination), op, then per element
// 1:1 cv(x) op, and a closing 0 bit; elements go in source order.
#include "core/maths.h"

#include "core/code.h"
#include "core/family.h"
#include "core/operand.h"
#include "core/tokpak.h"

// Writes assignments and maths into the bit stream, each with matching simulation text. Ordinary
// maths arrives as maths_begin, a maths_element for each further operator, then maths_end; a lett
// expression runs from bracket_begin through operands, operators and parentheses to bracket_end,
// with its state in static variables. Statements such as inc, swap and the digit conversions are
// built from the same codes in a single call, while look_begin leaves a gap for the destination
// that look_end fills. Where family.store_begin is called, it must come before the destination's
// code is read, since it can remap it.
enum { OP_LOAD_NEG = 0, OP_LOAD = 1, OP_SUB = 2, OP_ADD = 3, OP_MOD = 6, OP_DIV = 7,
       OP_AND = 9, OP_OR = 11, OP_XOR = 13 };

static const stmt_codes &C() { return *family.codes; }

static void op_field(int code) { emit_bits(static_cast<uint32_t>(code), MATH_LEN()); }

// The statement's code, recorded at the keyword's line when there is one.
static void maths_code(NODEP let, NODEP dest, int code)
{
    if (let) emit_cmd(let, code);
    else emit_code(dest->n_lineno, code);
}

// The first bit says that the list goes on, the second that the operand is a constant and not a
// variable.
static void const_element(uint32_t k, int op)
{
    emit_bit(1);
    emit_bit(1);
    emit_word(k);
    op_field(op);
}

// The common part of both assignments: word, destination and value in the
// simulation text, then code, cv(value), var(destination).
static void assign_head(NODEP let, NODEP dest, NODEP value, const char *word, int code)
{
    // Comes first because the text and the code below both use the destination as this call leaves
    // it.
    family.store_begin(dest, STORE_ASSIGN);
    ass_line(let ? let : dest);
    ass_text(word);
    ass_var(dest);
    ass_text("\t");
    ass_convar(value);
    maths_code(let, dest, code);
    emit_convar(value);
    emit_var(dest);
}

void assign_plain(NODEP let, NODEP dest, NODEP eq, NODEP value)
{
    free_node(eq);
    assign_head(let, dest, value, "\tassign\t", C().assign);
    family.store_end();
}

void assign_negated(NODEP let, NODEP dest, NODEP eq, NODEP minus, NODEP value)
{
    free_node(eq);
    free_node(minus);
    assign_head(let, dest, value, "\tassign_1\t", C().maths);
    op_field(OP_LOAD_NEG);
    // The negated load is the whole list, so the closing bit follows at once.
    emit_bit(0);
    family.store_end();
}

static bool same_variable(NODEP a, uint32_t dest_code)
{
    // The token type matters as much as the number: a constant holds its value in n_val, and that
    // value may equal the code of a variable.
    return a->n_tok == T_VAR && a->n_val.l == dest_code;
}

// Leaves the list open after the first operator. maths_element may add to it, and maths_end must
// close it and end the store.
void maths_begin(maths_form form, NODEP let, NODEP dest, NODEP eq, NODEP a, NODEP op, NODEP b)
{
    free_node(eq);
    // An operator's token number is also its maths code; nand and nor borrow the codes of and and
    // or, and the inversion is added at the end.
    int code = op->n_tok;
    if (form == MATHS_NAND) code = OP_AND;
    if (form == MATHS_NOR) code = OP_OR;
    family.store_begin(dest, form == MATHS_PLAIN || form == MATHS_NEGATED ? STORE_ASSIGN : STORE_LOGIC);
    // Taken after the "PINS" remap: pins = pins + 1 reads port C and writes
    // port B, so it must not fold into one register.
    const uint32_t dest_code = dest->n_val.l;

    ass_line(let ? let : dest);
    ass_text(form == MATHS_NEGATED ? "\tlet_1\t" : "\tlet\t");
    ass_var(dest);
    ass_text("\t");
    ass_convar(a);
    if (form == MATHS_NAND) ass_text("\tNAND\t");
    else if (form == MATHS_NOR) ass_text("\tNOR\t");
    else {
        ass_text("\t");
        ass_math_value(code);
        ass_text("\t");
    }
    ass_convar(b);
    free_node(op);

    maths_code(let, dest, C().maths);
    if (form == MATHS_NEGATED) {
        emit_convar(a);
        emit_var(dest);
        // The minus belongs to the first value only: "b1 = -b2 + 3" loads -b2 and then adds 3.
        // This form is never folded, even if both variables are the same.
        op_field(OP_LOAD_NEG);
        emit_bit(1);
        emit_convar(b);
        op_field(code);
    } else if (same_variable(a, dest_code)) {
        // The destination already holds the first value, so the load is left out: "b1 = b1 + 2"
        // becomes cv(2) var(b1) add, while "b1 = b2 + 2" needs cv(b2) var(b1) load, 1, cv(2) add.
        free_node(a);
        emit_convar(b);
        emit_var(dest);
        op_field(code);
    } else {
        emit_convar(a);
        emit_var(dest);
        op_field(OP_LOAD);
        emit_bit(1);
        emit_convar(b);
        op_field(code);
    }
    // nand and nor are and and or followed by an exclusive or with 65535.
    if (form == MATHS_NAND || form == MATHS_NOR) const_element(65535, OP_XOR);
}

// An exclusive or with 65535 flips all sixteen bits, so 5 becomes 65530. As in maths_begin, a
// source that is also the destination needs no load.
void maths_not(NODEP let, NODEP dest, NODEP eq, NODEP notp, NODEP a)
{
    free_node(eq);
    free_node(notp);
    family.store_begin(dest, STORE_ASSIGN);
    const uint32_t dest_code = dest->n_val.l;
    ass_line(let ? let : dest);
    ass_text("\tlet\t");
    ass_var(dest);
    ass_text("\t");
    ass_convar(a);
    ass_text("\tXOR\t65535");
    maths_code(let, dest, C().maths);
    if (same_variable(a, dest_code)) {
        free_node(a);
        emit_bit(1);
        emit_word(65535);
        emit_var(dest);
        op_field(OP_XOR);
    } else {
        emit_convar(a);
        emit_var(dest);
        op_field(OP_LOAD);
        const_element(65535, OP_XOR);
    }
    family.store_end();
}

// Works on the result so far, strictly from left to right with no precedence: 2 + 3 * 4 comes to
// 20, not 14.
void maths_element(NODEP op, NODEP x)
{
    ass_line(op);
    ass_text("\tlet_2\t");
    ass_math(op);
    ass_text("\t");
    ass_convar(x);
    emit_bit(1);
    emit_convar(x);
    op_field(op->n_tok);
    free_node(op);
}

void maths_end()
{
    emit_bit(0);
    family.store_end();
}

// ---------------------------------------------------------------- lett

// What came last in a bracketed expression.
enum { BR_NOTHING = 0, BR_OPEN = 1, BR_CLOSE = 2, BR_OPERATOR = 3, BR_OPERAND = 4 };
// The number of brackets open; it also selects the level that emit_bracket writes.
static int bracket_stack;
static int bracket_pointer;
// The operator read last, kept until its right-hand side arrives.
static int bracket_maths_last;

void bracket_begin(NODEP lett, NODEP dest, NODEP eq)
{
    free_node(eq);
    family.store_begin(dest, STORE_BRACKET);
    check_var(dest);
    bracket_stack = 0;
    bracket_pointer = BR_NOTHING;
    // The destination node is freed below and later writes name only a bracket level, so its code
    // is kept here.
    bracket_original = static_cast<int>(dest->n_val.l);
    ass_line(lett);
    ass_text("\tlet\t");
    ass_var(dest);
    ass_text("\t");
    free_node(dest);
    emit_cmd(lett, C().maths);
}

void bracket_operand(NODEP x)
{
    if (bracket_pointer == BR_OPERAND) yyerror("Invalid mathematical equation - double operator");
    if (bracket_pointer == BR_CLOSE) yyerror("Invalid mathematical equation - constant/variable cannot follow )");
    // With an operator waiting, the operand becomes a further element of the running statement.
    if (bracket_pointer == BR_OPERATOR) {
        ass_line(x);
        ass_text("\tlet_2\t");
        ass_math_value(bracket_maths_last);
        ass_text("\t");
        ass_convar(x);
        emit_bit(1);
        emit_convar(x);
        op_field(bracket_maths_last);
    } else {
        if (bracket_pointer == BR_OPEN) {
            ass_bracket(bracket_stack);
            ass_text("\t");
        }
        ass_convar(x);
        emit_convar(x);
        // With no operator waiting, this is the first value of a statement, so it is loaded into
        // the current level.
        emit_bracket(bracket_stack);
        op_field(OP_LOAD);
    }
    bracket_pointer = BR_OPERAND;
}

void bracket_operator(NODEP op)
{
    if (bracket_pointer == BR_OPERATOR) yyerror("Invalid mathematical equation - double operator");
    if (bracket_pointer == BR_OPEN) yyerror("Invalid mathematical equation - operator cannot follow (");
    // Only remembered here, because what gets written depends on whether a value or a ( comes
    // next.
    bracket_maths_last = op->n_tok;
    bracket_pointer = BR_OPERATOR;
    free_node(op);
}

// Ends the running statement with a reference to the new level and starts another for the inside.
// In "lett b1 = 2 * (b2 + 3)" the 2 is loaded into level 0, the ( adds the element "* level 1" and
// the closing 0, and a second maths statement then loads b2 into level 1 and adds 3.
void bracket_open(NODEP paren)
{
    if (bracket_pointer == BR_CLOSE) yyerror("Invalid mathematical equation - ( cannot directly follow )");
    ++bracket_stack;
    // Brackets use levels 1 to 8; level 0 belongs to the statement itself.
    if (bracket_stack > 8) yyerror("Mathematical equation too complex - exceeds stack");
    const int L = bracket_stack;
    switch (bracket_pointer) {
    case BR_NOTHING:
    case BR_OPEN:
        if (bracket_pointer == BR_OPEN) {
            ass_bracket(L - 1);
            ass_text("\t");
        }
        // With no operator before the (, the outer level has no value yet, so its statement is
        // just a load from the new level.
        emit_bit(0);
        emit_bracket(L);
        emit_bracket(L - 1);
        op_field(OP_LOAD);
        emit_bit(0);
        break;
    case BR_OPERATOR:
        ass_line(paren);
        ass_text("\tlet_2\t");
        ass_math_value(bracket_maths_last);
        ass_text("\t");
        // The statement already has its first value, so the new level joins it as one more element
        // under the waiting operator.
        emit_bit(1);
        emit_bit(0);
        emit_bracket(L);
        op_field(bracket_maths_last);
        emit_bit(0);
        break;
    default: // after an operand
        ass_bracket(L - 1);
        ass_text("\t");
        ass_math_value(bracket_maths_last);
        ass_text("\t");
        emit_bit(0);
        emit_bracket(L);
        emit_bracket(L - 1);
        op_field(bracket_maths_last);
        emit_bit(0);
        break;
    }
    ass_bracket(L);
    emit_code(paren->n_lineno, C().maths);
    ass_line(paren);
    ass_text("\tlet_push");
    ass_line(paren);
    ass_text("\tlet\t");
    bracket_pointer = BR_OPEN;
    free_node(paren);
}

void bracket_close(NODEP paren)
{
    --bracket_stack;
    // The count is lowered first, so a ) too many shows at once as -1.
    if (bracket_stack < 0) yyerror("Invalid mathematical equation - ) before (");
    if (bracket_pointer == BR_OPEN) yyerror("Invalid mathematical equation - no data between brackets");
    if (bracket_pointer == BR_OPERATOR) yyerror("Invalid mathematical equation - ) cannot follow operator");
    const int L = bracket_stack;
    emit_bit(0);
    ass_line(paren);
    ass_text("\tlet_pop");
    emit_code(paren->n_lineno, C().maths);
    ass_line(paren);
    ass_text("\tlet\t");
    ass_bracket(L);
    ass_text("\t");
    ass_bracket(L);
    ass_text("\t");
    // The new statement loads the outer level into itself. That gives it a first value, so an
    // operator after the ) can add plain elements.
    emit_bit(0);
    emit_bracket(L);
    emit_bracket(L);
    op_field(OP_LOAD);
    bracket_pointer = BR_CLOSE;
    free_node(paren);
}

void bracket_end()
{
    if (bracket_stack < 0) yyerror("Invalid mathematical equation  - missing (");
    if (bracket_stack > 0) yyerror("Invalid mathematical equation  - missing )");
    emit_bit(0);
    // After a final ) the text line opened by bracket_close never gets an operand, and this extra
    // line marks it as one to ignore.
    if (bracket_pointer == BR_CLOSE) emit("\n0\tlet_ignore_last");
    family.store_end();
}

// ---------------------------------------------------------------- inc, dec, swap, random

void inc_dec(NODEP kw, NODEP var, bool inc)
{
    family.pointer_check(var, PTR_DEST);
    family.store_begin(var, STORE_INCDEC);
    ass_line(kw);
    ass_text("\tlet\t");
    ass_var(var);
    ass_text("\t");
    ass_var(var);
    ass_text(inc ? "\t+\t1" : "\t-\t1");
    emit_cmd(kw, C().maths);
    // The folded form with the constant 1 as its operand: var = var + 1 or var - 1, with no load.
    emit_bit(1);
    emit_word(1);
    emit_var(var);
    op_field(inc ? OP_ADD : OP_SUB);
    emit_bit(0);
    family.store_end();
}

// Three assignments through H_W0: H_W0 = b, b = a, a = H_W0. With a = 1 and b = 2, H_W0 takes 2, b
// becomes 1 and a becomes 2.
void swap_vars(NODEP kw, NODEP a, NODEP comma, NODEP b)
{
    free_node(comma);
    const long line = kw->n_lineno;
    ass_line(kw);
    ass_text("\tswap\t");
    ass_var(a);
    ass_text("\t");
    ass_var(b);
    free_node(kw);
    // The two guard calls must enclose all three assignments, the span in which H_W0 is in use.
    family.swap_guard(line, true);
    emit_code(line, C().assign);
    emit_bit(0);
    // Only the code is written here, because the node is still needed as the destination of the
    // second assignment.
    emit_bits(b->n_val.l, VAR_LEN());
    emit_bits(H_W0, VAR_LEN());
    emit_code(line, C().assign);
    emit_bit(0);
    emit_bits(a->n_val.l, VAR_LEN());
    emit_var(b);
    emit_code(line, C().assign);
    emit_bit(0);
    emit_bits(H_W0, VAR_LEN());
    emit_var(a);
    family.swap_guard(line, false);
}

void random_var(NODEP kw, NODEP var)
{
    ++use_random;
    ass_line(kw);
    ass_text("\trandom\t");
    ass_var(var);
    emit_cmd(kw, C().random);
    emit_var(var);
}

// ---------------------------------------------------------------- bcdtoascii, bintoascii

struct digit_step {
    int op;
    uint32_t k;
};

// One digit: digit = source op1 k1 op2 k2 ...
static void digit_statement(NODEP kw, bool last, NODEP src, NODEP digit, const digit_step *steps, int n)
{
    ass_line(kw);
    ass_text("\tlet\t");
    ass_var(digit);
    ass_text("\t");
    ass_var(src);
    ass_text("\t");
    ass_math_value(steps[0].op);
    ass_text("\t");
    ass_number(static_cast<long>(steps[0].k));
    for (int i = 1; i < n; ++i) {
        ass_line(kw);
        ass_text("\tlet_2\t");
        ass_math_value(steps[i].op);
        ass_text("\t");
        ass_number(static_cast<long>(steps[i].k));
    }
    // The keyword node is handed to emit_cmd once, with the last digit; the statements before it
    // use just its line number.
    if (last) emit_cmd(kw, C().maths);
    else emit_code(kw->n_lineno, C().maths);
    emit_bit(0);
    // Each digit starts again from the source, so the source must keep its value until the last
    // one is done.
    emit_bits(src->n_val.l, VAR_LEN());
    emit_var(digit);
    op_field(OP_LOAD);
    for (int i = 0; i < n; ++i) const_element(steps[i].k, steps[i].op);
    emit_bit(0);
}

void digits(NODEP kw, bool bcd, NODEP *vars, int count)
{
    NODEP src = vars[0];
    check_var(src);
    // The count includes the source: BCD has 3 variables for a byte and 5 for a word, binary has 4
    // and 6.
    const bool word = count == (bcd ? 5 : 6);
    for (int i = 1; i < count; ++i) {
        // A digit stored over the source would spoil the digits after it. For a word source,
        // check_clash makes the test instead of a plain comparison of codes.
        if (word) check_clash(src, static_cast<int>(vars[i]->n_val.l));
        else if (vars[i]->n_val.l == src->n_val.l) yyerror("Variable cannot be source and destination!");
    }
    // Digits come highest first, and adding 48 gives the ASCII character. BCD 47 is the value 71:
    // 71 / 16 = 4 gives 52, "4", and 71 AND 15 = 7 gives 55, "7".
    static const digit_step bcd_byte[2][2] = {{{OP_DIV, 16}, {OP_ADD, 48}}, {{OP_AND, 15}, {OP_ADD, 48}}};
    // For BCD 1234, the value 4660, the second digit is 4660 / 256 = 18, 18 AND 15 = 2, plus 48 =
    // 50, "2".
    static const digit_step bcd_word[4][3] = {{{OP_DIV, 4096}, {OP_ADD, 48}},
                                              {{OP_DIV, 256}, {OP_AND, 15}, {OP_ADD, 48}},
                                              {{OP_DIV, 16}, {OP_AND, 15}, {OP_ADD, 48}},
                                              {{OP_AND, 15}, {OP_ADD, 48}}};
    // The number of steps in use per row; shorter rows are padded with zeros that must not be
    // written.
    static const int bcd_word_n[4] = {2, 3, 3, 2};
    // The highest digit needs no remainder, since 255 / 100 is only 2, and the lowest needs no
    // division.
    static const digit_step bin_byte[3][3] = {{{OP_DIV, 100}, {OP_ADD, 48}},
                                              {{OP_DIV, 10}, {OP_MOD, 10}, {OP_ADD, 48}},
                                              {{OP_MOD, 10}, {OP_ADD, 48}}};
    static const int bin_byte_n[3] = {2, 3, 2};
    // For 12345 the third digit is 12345 / 100 = 123, 123 mod 10 = 3, plus 48 = 51, "3".
    static const digit_step bin_word[5][3] = {{{OP_DIV, 10000}, {OP_ADD, 48}},
                                              {{OP_DIV, 1000}, {OP_MOD, 10}, {OP_ADD, 48}},
                                              {{OP_DIV, 100}, {OP_MOD, 10}, {OP_ADD, 48}},
                                              {{OP_DIV, 10}, {OP_MOD, 10}, {OP_ADD, 48}},
                                              {{OP_MOD, 10}, {OP_ADD, 48}}};
    static const int bin_word_n[5] = {2, 3, 3, 3, 2};

    const int n_digits = count - 1;
    for (int d = 0; d < n_digits; ++d) {
        const digit_step *steps;
        int n;
        if (bcd && !word) { steps = bcd_byte[d]; n = 2; }
        else if (bcd) { steps = bcd_word[d]; n = bcd_word_n[d]; }
        else if (!word) { steps = bin_byte[d]; n = bin_byte_n[d]; }
        else { steps = bin_word[d]; n = bin_word_n[d]; }
        digit_statement(kw, d == n_digits - 1, src, vars[d + 1], steps, n);
    }
    free_node(src);
}

// ---------------------------------------------------------------- lookup, lookdown

void look_begin(NODEP kw, NODEP value, bool down)
{
    family.list_note(kw);
    ass_line(kw);
    ass_text(down ? "\tlookdown\t" : "\tlookup\t");
    ass_convar(value);
    emit_cmd(kw, down ? C().lookdown : C().lookup);
    emit_bits(static_cast<uint32_t>(down ? C().lookdown_sub : C().lookup_sub), ANY_LEN());
    emit_convar(value);
    // The destination is read last, but its field comes before the items, so VAR_LEN bits are left
    // open here. `push` is shared with other statements and must keep this position until
    // look_end.
    push = next;
    inc_next(VAR_LEN());
}

void look_item(NODEP item, bool first)
{
    list_item(item, first, "\tlook_d\t");
}

void look_close()
{
    list_end();
}

void look_end(NODEP var)
{
    ass_line(var);
    ass_text("\tlook_2\t");
    ass_var(var);
    // Must come before the code is inserted, so that a remapped destination reaches the gap.
    family.store_begin(var, STORE_LOOKUP);
    check_var(var);
    insert_bits(push, var->n_val.l, VAR_LEN());
    free_node(var);
}
