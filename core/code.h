// Compiler core: parse-tree nodes, symbols, constants, error reporting and
// the run state of the driver. Shared by every family.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/download.h"
#include "targets/kinds.h"
#include "targets/targets.h"

// ---------------------------------------------------------------- values

union value_u {
    uint32_t l;
    uint16_t s[2];
    uint8_t c[4];
    char *str;          // text of a T_STRING node (owned by the node)
    struct node_s *np;
};
typedef union value_u VAL;

struct symbol_s;

struct node_s {
    struct node_s *n_left; // also the free-list and waiting-chain link
    struct node_s *n_right;
    struct node_s *n_parent;
    uint8_t n_tok;
    uint8_t n_type;
    uint8_t n_flags;
    uint8_t n_col;
    int32_t n_lineno;
    struct symbol_s *n_sym;
    VAL n_extra; // string length; first byte readable as n_prec
    VAL n_val;
};
typedef struct node_s NODE;
typedef struct node_s *NODEP;
#define n_next n_left
#define n_prec n_extra.c[0]

struct symbol_s {
    struct symbol_s *s_next;
    uint8_t s_tok;
    uint8_t s_flags;
    uint8_t s_col;
    int32_t s_lineno;
    uint32_t s_val;
    NODEP s_node;
    char s_name[1]; // stored inline, allocated with the record
};
typedef struct symbol_s SYMBOL;

// ---------------------------------------------------------------- limits

enum {
    MAJOR = 2,
    MINOR = 4,
    LINE_LEN = 256,
    SYM_LEN = 32,
    NUM_HASH = 256,
    ALLOC_NODES = 32,
};

// ---------------------------------------------------------------- scanner state
// Owned by the family scanner; kept here so the reporters can read it.

extern long line_num;        // current line, from 0
extern int col;              // current column
extern std::string line_buf; // current line without its newline, at most 255
// The generated scanner's own globals (one scanner per executable).
extern int yyleng;
extern char *yytext;
extern FILE *yyin;
int yylex();
int yyparse();

// ---------------------------------------------------------------- nodes (node.cpp)

NODEP more_nodes();
NODEP new_node(int tok);
int new_tok(int tok);
void free_node(NODEP np);
NODEP dup_node(NODEP np, int tok);
void free_tree(NODEP np);
const char *tok_name(int tok);
const char *prtable_char(int c);
extern NODEP free_head, free_tail;

// ---------------------------------------------------------------- symbols (symbol.cpp)

extern SYMBOL *sym_hash[NUM_HASH];
int hash_val(const char *name);
int cmp_ncase(const char *a, const char *b);
SYMBOL *sym_lookup(const char *name);
int sym_find(const char *name);
NODEP sym_scan(const char *name, int tok);
NODEP sym_scan_quiet(const char *name, int tok); // no column advance
int sym_def(NODEP np, uint32_t val, int tok);
void sym_unlink(NODEP np);
NODEP label_conv(NODEP np);
int put_label(NODEP np);
void init_symbols();

// ---------------------------------------------------------------- constants (constant.cpp)

int const_n(const char *text, int base);
void begin_string_const();
void more_string_const();
int end_string_const();
void str_proc(const char *text, int len);
int c_symbol(NODEP kw, NODEP varp, NODEP eq, NODEP valp);
int c_symbol_add(NODEP kw, NODEP varp, NODEP eq, NODEP valp, NODEP opp,
                 NODEP valp2);

// ---------------------------------------------------------------- errors (error.cpp)

[[noreturn]] void nerr(NODEP np, const char *fmt, ...)
    __attribute__((format(printf, 2, 3)));
void err(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void yyerror(const char *msg);
void *alloc(size_t size, const char *label);
void emit(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void emit_lst(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
extern FILE *oferr;
extern std::string report_file; // the report's path once it is created

// ---------------------------------------------------------------- driver (driver.cpp)

extern int syntax_only, firmware_only, use_terminal, use_debug_high;
extern int report_pass, use_lst_file, use_obj_file, use_ofp_file;
extern int shift_line_numbers;
extern std::string device;
extern char slot, revision;
extern int disable_table, disable_data, disable_auto_end;
extern std::string out_file, out_file2;
extern FILE *ofp, *obj, *eee, *lst;
extern const char *progname;
extern std::string source_name;

int moxlet_main(int argc, char **argv);
// Puts every piece of core compile state back to its start value for the
// deliverable `tgt` (predefined symbols loaded, images empty); init starts
// with it, and unit fixtures call it between cases. Open files are left
// alone.
void reset_compile_state();
void init(int argc, char **argv);
[[noreturn]] void usage();
[[noreturn]] void die(int code);
extern "C" int yywrap();

// ---------------------------------------------------------------- preprocessor (preproc.cpp)

struct def_s {
    int active;
    int defined;
    std::string str; // the name with the line end that followed it
};
typedef struct def_s DEF_A;
enum { DEF_ARRAY_SIZE = 100 };
extern DEF_A def_array[DEF_ARRAY_SIZE];
extern int def_array_idx, def_idx, rem_active;
extern std::string firstline;
// Copies `in` to `out` line by line, carrying out the directives.
void preprocess(FILE *in, FILE *out);
