// Token emitter, program image, operand checks, pin operands, label
// fix-ups, simulation text, wrap-up, and the compile state that the grammar
// actions share with the wrap-up. Widths and switches come from `tgt`.
//
// A statement is a command code followed by its operands, each field most
// significant bit first (tasking widths; extended and classic in brackets):
//
//   code      TOK_LEN  5 (6, 5)      command code, low bits of n_tok
//   var(x)    VAR_LEN  7 (8/7, 6)    variable code
//   adr(L)    ADR_LEN 14 (15, 11/14) label bit address; DUNMO 11
//   op        MATH_LEN 4 (5, 4)      maths operator
//   word(x)   2-bit size code 00/01/10/11, then 1/4/8/16 value bits
//   cv(x)     1:1 word(x) for a constant, 1:0 var(x) for a variable
#pragma once

#include <cstdint>

#include "core/code.h"

// ---------------------------------------------------------------- widths

inline int TOK_LEN() { return tgt->TOK_LEN; }
inline int VAR_LEN() { return tgt->VAR_LEN; }
inline int ADR_LEN() { return tgt->ADR_LEN; }
inline int MATH_LEN() { return tgt->MATH_LEN; }
inline int UNARY_LEN() { return tgt->UNARY_LEN; }
inline int ANY_LEN() { return tgt->ANY_LEN; }

// ---------------------------------------------------------------- images

enum {
    MEM_SIZE = 8192,
    MEMD_SIZE = 8192,
    MEM2_SIZE = 512,
    MEMT_SIZE = 512,
    LINE_SIZE = 32768,
    MEMCOPY_SIZE = 256,
    GOSUBS_SIZE = 257,
    LOOP_STACK_SIZE = 20 * 5,
};

extern uint8_t MEM[MEM_SIZE];    // program image
extern uint8_t MEMD[MEMD_SIZE];  // send buffer
extern uint8_t MEM2[MEM2_SIZE];  // data memory image
extern uint8_t MEMT[MEMT_SIZE];  // table memory
extern uint8_t MEMCOPY[MEMCOPY_SIZE]; // classic: data bytes in MEM
extern int LINE[LINE_SIZE];      // source line of the token at each bit
// Data bytes placed by data statements (zero values included), so that
// program bits never land on them where program and data share memory.
extern uint8_t data_used[MEM2_SIZE];

extern long next;          // bit cursor
extern int next_gosub;
extern int next_ee;
extern int memory_full_flag;
extern int Gosubs[GOSUBS_SIZE];
extern int current_line;   // line recorded by fake_highlow
extern int bracket_original;

// Sets the cursor and counters to the deliverable's start values; called
// once by init (and by tests that compile twice in one process).
void emitter_init();

// ---------------------------------------------------------------- emitter (emit.cpp)

void emit_bit(int bit);
void emit_bits(uint32_t value, int num);
void emit_any_bit(int bit);
void emit_any_bits(uint32_t value, int num);
void inc_next(int num);
void insert_bits(long loc, uint32_t value, int num);
void emit_bit_gosub(int bit);
void emit_bits_gosub(uint32_t value, int num);
void emit_word(uint32_t value);
void emit_const(NODEP np);
void emit_token(NODEP np);
void emit_line(long line);
void emit_var(NODEP np);
void emit_convar(NODEP np);
void emit_bracket(int level);
void ass_bracket(int level);
void fake_highlow(int tok1, uint32_t val1, int tok2, uint32_t val2);
// Bit positions in address fields. A field spans at least the memory, so a
// position past it lies past the end of memory, in a program that the
// wrap-up refuses as too long; such a field keeps the position's low bits.
// Every other field takes only values that fit it (else an internal error).
uint32_t address_bits(long position, int width);
void emit_address(long position);            // ADR_LEN bits
void insert_address(long at, long position); // fills an ADR_LEN hole
// Emits a command code: records `line` for the current bit, then the code.
void emit_code(long line, int code);
// The same at a keyword node's line; frees the node.
void emit_cmd(NODEP kw, int code);

// ---------------------------------------------------------------- operand checks (check.cpp)

extern int clash_value;
void check_clash(NODEP varp, int j);
void compare_var(NODEP np, NODEP forp);
void check_var(NODEP np);

// ---------------------------------------------------------------- pin operands (pin.cpp)

void emit_convar_pin(NODEP np);
void emit_convar_pin_out(NODEP np);
void emit_convar_pin_adc(NODEP np);
void emit_convar_pin_in(NODEP np);
void emit_convar_pin_pwmout(NODEP np);
// Simulation text of an analogue operand: a constant as the channel it
// stands for (no tests), a variable by name.
void ass_convar_fix_adc(NODEP np);

// ---------------------------------------------------------------- label fix-ups (fixup.cpp)

struct lfixup_s {
    const char *s_name;
    int32_t s_loc;
    uint8_t s_col;
    int32_t s_lineno;
};
typedef struct lfixup_s LFIXUP;

enum { LAB_FIX_SIZE = 2000, LAB_FIX_INT_SIZE = 500, LAB_FIX_START_SIZE = 50 };
extern LFIXUP lab_fix[LAB_FIX_SIZE];
extern int next_fix;
extern LFIXUP lab_fix_int[LAB_FIX_INT_SIZE];
extern int next_fix_int;
extern LFIXUP lab_fix_start[8][LAB_FIX_START_SIZE]; // lab_fix_start0..7
extern int next_fix_start[8];                      // next_fix_start0..7

void emit_label(NODEP np);
void emit_label_int(NODEP np);
void emit_label_start(int task, NODEP np); // emit_label_start0..7

// Labels only: other kinds of symbol never resolve a label reference.
uint32_t label_address(const char *name); // 0 when not a defined label
bool label_defined(const char *name);

// ---------------------------------------------------------------- simulation text (asm.cpp)

void ass_init(const char *source);
void ass_line(NODEP np);
void ass_convar(NODEP np);
void ass_var(NODEP np);
void ass_var_value(int code);
void ass_notovar(int code);
void ass_const(NODEP np);
void ass_number(long n);
void ass_string(int c);
void ass_label(NODEP np);
void ass_text(const char *text);
void firmware_text(const char *text);
void ass_math(NODEP np);
void ass_math_value(int code);
void ass_unary(NODEP np);
void ass_wrapup();
// Register name of a variable code in this family, or nullptr.
const char *reg_name(int code);

// ---------------------------------------------------------------- compile state of the grammar
// Filled by the statement rules, read by wrap_up.

struct endif_s {
    int pointer;
    int add[500];
    int elseptr;
    int select;
    int variable;
    long next;
    uint8_t n_col;
    int32_t n_lineno;
};
typedef struct endif_s ENDIF_A;

struct exit_s {
    int pointer;
    int add[20];
    int kind; // which loop opened the level: 1 FOR, 2 DO
    uint8_t n_col;
    int32_t n_lineno;
};
typedef struct exit_s EXIT_A;

enum { ENDIF_SIZE = 21, EXIT_SIZE = 100, DO_SIZE = 21, IF_STACK_SIZE = 100 };

extern NODEP loop_stack[LOOP_STACK_SIZE];
extern int loop_idx;
extern ENDIF_A endif_array[ENDIF_SIZE];
extern int endif_idx;
extern int if_idx;
extern EXIT_A exit_array[EXIT_SIZE];
extern int exit_idx;
extern int do_idx;

extern int use_interrupt;
extern int use_start[8];     // use_start0..7
extern int use_setfreq, use_disabletime, use_servocmd; // 9999: none
extern int table_used;
extern int usejaskoplus;
extern int use_random;
extern long push;            // a hole or return point kept while a statement is written
extern int firmware_bug;     // JASKO: a statement needs the 2.C firmware note
extern long firmware_lineno;
extern int firmware_col;

// The characters of a string operand, up to the first zero byte; a string
// that starts with a zero byte is refused at its node.
const char *string_text(NODEP np);
// Writes the firmware position suffix "line # %ld, char # %d" of a node.
void firmware_position(NODEP np);

// ---------------------------------------------------------------- wrap-up (wrapup.cpp)

void wrap_up();
