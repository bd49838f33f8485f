/* Classic grammar: parser settings, the tokens, and the structural rules
 * every statement sits in. The statement rules follow in the later
 * gram_NN_*.y fragments, which are joined after this one in name order.
 *
 * Every token and nonterminal carries a node (or NULL). A statement's
 * action writes its simulation line, then its fields through the emitter,
 * and frees the nodes it does not hand on. */

%code requires {
#include "core/code.h"

#define YYSTYPE NODEP
// Lets the parser, compiled as C++, grow its stack beyond YYINITDEPTH.
#define YYSTYPE_IS_TRIVIAL 1

// T_CONST, T_LABEL, T_STRING and T_VAR are node kinds of code.h that double
// as token numbers; bison's token enum gets other names for the same numbers.
#define T_CONST YYTOK_T_CONST
#define T_LABEL YYTOK_T_LABEL
#define T_STRING YYTOK_T_STRING
#define T_VAR YYTOK_T_VAR
}

%code provides {
#undef T_CONST
#undef T_LABEL
#undef T_STRING
#undef T_VAR
}

%{
#include "core/tokpak.h"

#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

// Gives an operator node its maths operator code.
static NODEP op_code(NODEP np, int code)
{
    np->n_tok = code;
    return np;
}
%}

/* Tracing compiled in (YYDEBUG 1), never switched on. */
%define parse.trace

/* Conflicts are to be resolved with precedence or by rewriting the rules,
   never by raising this number. The one known conflict: a name after
   "debug" is its (dropped) variable rather than the start of the next
   statement, so "debug b0 = 1" is refused at "=". */
%expect 1

/* Node kinds. */
%token T_CONST 1 T_LABEL 2 T_STRING 3 T_VAR 4

/* Commands with a fixed number: the number minus 64 is the chip command
   code, written in 5 bits (94 is the character token '^', code 30). */
%token T_HIGH         64
%token T_LOW          65
%token T_INPUT        66
%token T_OUTPUT       67
%token T_TOGGLE       68
%token T_REVERSE      69
%token T_PWM          70
%token T_POT          71
%token T_PULSOUT      72
%token T_PULSIN       73
%token T_FOR          74
%token T_READ         75
%token T_WRITE        76
%token T_LOOKDOWN     77
%token T_GOSUB        78
%token T_PAUSE        79
%token T_RANDOM       80
%token T_BUTTON       81
%token T_SOUND        82
%token T_SEROUT       83
%token T_SERIN        84
%token T_LET          85
%token T_LOOKUP       86
%token T_NEXT         87
%token T_IF           88
%token T_GOTO         89
%token T_BRANCH       90
%token T_RETURN       91
%token T_NAP          92
%token T_SLEEP        93
%token T_END          95

/* Numbered by bison from 258 in this order; no emitted field depends on
   these numbers. */
%token NEWLINE
%token T_A T_ADCCONFIG T_ANDNOT T_B T_BACKWARD T_BCDTOASCII T_BINTOASCII
%token T_BYTE T_CALIBADC T_CALIBADC10 T_CALIBFREQ T_CASE T_COUNT T_DACLEVEL
%token T_DACSETUP T_DEBUG T_DEC T_DIRSC T_DISABLEBOD T_DISABLETIME
%token T_DISCONNECT T_DO T_EEPROM T_ELSE T_ELSEIF T_ENABLEBOD T_ENABLETIME
%token T_ENDIF T_ENDSELECT T_EXIT T_FORWARD T_FVRSETUP T_HALT T_HI2CSETUP
%token T_HPWM T_I2CFAMILY T_I2CMASTER T_I2CREAD T_I2CWRITE T_INC T_INFRAIN
%token T_INFRAIN2 T_INFRAOUT T_KEYIN T_KEYLED T_LOG_AND T_LOG_G T_LOG_GE
%token T_LOG_L T_LOG_LE T_LOG_NE T_LOG_OR T_LOOP T_MAX T_MIN T_MULT_H T_NAND
%token T_NOR T_NOT T_OFF T_ON T_ORNOT T_OUTPINS T_PEEK T_PLAY T_POKE T_PORTA
%token T_PORTB T_PORTC T_PWMDIV16 T_PWMDIV4 T_PWMDIV64 T_PWMDUTY T_PWMOUT
%token T_READADC T_READADC10 T_READDAC T_READDAC10 T_READMEM T_READOUTPUTS
%token T_READOWCLK T_READOWSN T_READTEMP T_READTEMP12 T_RECONNECT T_RESETOWCLK
%token T_RESTART T_RESUME T_RFIN T_RFOUT T_RUN T_SELECT T_SERRXD T_SERTXD
%token T_SERVO T_SERVOPOS T_SETFREQ T_SETINT T_STEP T_STOP T_SUSPEND T_SWITCH
%token T_SYMBOL T_THEN T_TO T_TOUCH T_TOUCH16 T_TRISC T_TUNE T_UNTIL T_WAIT
%token T_WHILE T_WORD T_WRITEMEM T_XORNOT

%start program

%%

program
    : %empty                            { $$ = NULL; }
    | program line                      { $$ = NULL; }
    ;

line
    : opt_label NEWLINE                 { $$ = NULL; }
    | opt_label stmt_list NEWLINE       { $$ = NULL; }
    ;

opt_label
    : %empty                            { $$ = NULL; }
    | T_LABEL                           { put_label($1); $$ = NULL; }
    ;

stmt_list
    : stmt
    | stmt_list ':' stmt                { free_node($2); $$ = $3; }
    | stmt_list stmt                    { $$ = $2; }
    ;

stmt
    : cmd
    | assign
    ;

cmd
    : '{'                               { free_node($1); $$ = NULL; }
    | '}'                               { free_node($1); $$ = NULL; }
    | T_SYMBOL T_VAR '=' cccvvv
        {
            if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
            c_symbol($1, $2, $3, $4);
            $$ = NULL;
        }
    | T_SYMBOL T_VAR '=' cccvvv math_operator cccvvv
        {
            if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
            c_symbol_add($1, $2, $3, $4, $5, $6);
            $$ = NULL;
        }
    ;

cccvvv
    : T_CONST
    | T_VAR
    ;

label
    : T_LABEL
    | T_VAR                             { $$ = label_conv($1); }
    ;

math_operator
    : '-'                               { $$ = op_code($1, 2); }
    | '+'                               { $$ = op_code($1, 3); }
    | '*'                               { $$ = op_code($1, 4); }
    | T_MULT_H                          { $$ = op_code($1, 5); }
    | '%'                               { $$ = op_code($1, 6); }
    | '/'                               { $$ = op_code($1, 7); }
    | T_ANDNOT                          { $$ = op_code($1, 8); }
    | T_LOG_AND                         { $$ = op_code($1, 9); }
    | '&'                               { $$ = op_code($1, 9); }
    | T_ORNOT                           { $$ = op_code($1, 10); }
    | T_LOG_OR                          { $$ = op_code($1, 11); }
    | '|'                               { $$ = op_code($1, 11); }
    | T_XORNOT                          { $$ = op_code($1, 12); }
    | '^'                               { $$ = op_code($1, 13); }
    | T_MIN                             { $$ = op_code($1, 14); }
    | T_MAX                             { $$ = op_code($1, 15); }
    ;
