/* Extended grammar: parser settings, the tokens, and the structural rules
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

// Gives an operator node its maths or unary operator code.
static NODEP op_code(NODEP np, int code)
{
    np->n_tok = code;
    return np;
}
%}

/* Tracing compiled in (YYDEBUG 1), never switched on. */
%define parse.trace

/* Conflicts are to be resolved with precedence or by rewriting the rules,
   never by raising this number. The two known conflicts: a name after a
   "lett" expression continues the expression (shift) rather than starting
   the next statement, so "lett b0 = b1 b2 = 3" is refused as a syntax
   error at "=". The second: a name after "debug" is its (dropped)
   variable rather than the start of the next statement, so "debug b0 = 1"
   is refused at "=". */
%expect 2

/* Node kinds. */
%token T_CONST 1 T_LABEL 2 T_STRING 3 T_VAR 4

/* Commands with a fixed number: the number minus 64 is the chip command
   code, written in six bits (91, 93, 94, 123, 124 and 125 are the
   character tokens '[', ']', '^', '{', '|' and '}'). */
%token T_HIGH         64
%token T_LOW          65
%token T_INPUT        66
%token T_OUTPUT       67
%token T_TOGGLE       68
%token T_REVERSE      69
%token T_PWM          70
%token T_READADC      71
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
%token T_NAP          92
%token T_I2CFAMILY    95
%token T_IRIN         96
%token T_IROUT        97
%token T_HSERIN       98
%token T_HSEROUT      99
%token T_PAUSEU       100
%token T_READTEMP     101
%token T_OWIN         102
%token T_OWOUT        103
%token T_SHIFTIN      104
%token T_SHIFTOUT     105
%token T_SERRCV       106
%token T_SERTXD       107
%token T_RECONNECT    108
%token T_RUN          109
%token T_PEEK         110
%token T_POKE         111
%token T_I2CWRITE     112
%token T_I2CREAD      113
%token T_HSPIIN       114
%token T_HSPIOUT      115
%token T_PLAY         116
%token T_TUNE         117
%token T_PWMOUT       118
%token T_SERVO        119
%token T_KEYLED       120
%token T_KBIN         121
%token T_COUNT        122
%token T_UNARY        126
%token T_END          127

/* Numbered by bison from 258 in this order; no emitted field depends on
   these numbers. */
%token NEWLINE
%token T_LOG_AND T_LOG_OR T_LOG_NE T_LOG_LE T_LOG_GE T_LOG_L T_LOG_G T_MULT_H
%token T_MULT_M T_SL T_SR T_DATA T_DIRSC T_A T_ABS T_ADCCONFIG T_ANDNOT T_ATAN
%token T_B T_BACKWARD T_BCDTOASCII T_BCDTOBIN T_BINTOASCII T_BINTOBCD T_BIT
%token T_BOOTI2C T_BYTE T_C T_CALIBADC T_CALIBADC10 T_CALIBFREQ T_CASE T_CLEAR
%token T_CLEARBIT T_COMPSETUP T_COS T_D T_DACLEVEL T_DACSETUP T_DCD T_DEBUG
%token T_DEC T_DIG T_DISABLEBOD T_DISABLETIME T_DO T_DOZE T_EEPROM T_ELSE
%token T_ELSEIF T_ENABLEBOD T_ENABLETIME T_ENDIF T_ENDSELECT T_EXIT T_FORWARD
%token T_FVRSETUP T_GET T_HALT T_HIBERNATE T_HINTSETUP T_HPWM T_HPWMDUTY T_HYP
%token T_I2CMASTER T_INC T_INFRAIN T_INFRAIN2 T_INFRAOUT T_INPUTTYPE T_INV
%token T_KEYIN T_LETT T_LOOP T_MAX T_MIN T_NAND T_NCD T_NOR T_NOT T_OFF T_ON
%token T_ORNOT T_PEEKSFR T_POP T_PORTA T_PORTB T_PORTC T_POT T_PULLUP T_PUSH
%token T_PUT T_PWMDIV16 T_PWMDIV4 T_PWMDIV64 T_PWMDUTY T_READADC10 T_READDAC
%token T_READDAC10 T_READFIRMWARE T_READINTERNALTEMP T_READMEM T_READOUTPUTS
%token T_READOWCLK T_READOWSN T_READPORTC T_READREVISION T_READSILICON
%token T_READTABLE T_READTEMP12 T_RESET T_RESETOWCLK T_RESTART T_RESUME
%token T_RETURN T_REV T_RFIN T_RFOUT T_SELECT T_SERVOPOS T_SET T_SETBIT
%token T_SETFREQ T_SETINTFLAGS T_SIN T_SLEEP T_SQR T_SRLATCH T_SRRESET T_SRSET
%token T_STEP T_STOP T_SUSPEND T_SWAP T_SWITCH T_SYMBOL T_TABLE T_TABLECOPY
%token T_THEN T_TMR3SETUP T_TO T_TOGGLEBIT T_TOUCH T_TRISC T_ULTRA T_UNIIN
%token T_UNIOUT T_UNTIL T_WAIT T_WHILE T_WORD T_WRITEMEM T_XORNOT T_SETUPI2C
%token T_SETUPSERIAL T_SETUPSPI T_SETUPTIMER T_PUSHVAR T_PUSHVAR_CLR
%token T_PUSHVAR_POP T_PUSHVAR_CLR_POP T_POPVAR T_NOB T_TOUCH16 T_DISCONNECT
%token T_SETINT T_POKESFR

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
    | T_SL                              { $$ = op_code($1, 16); }
    | T_SR                              { $$ = op_code($1, 17); }
    | T_MULT_M                          { $$ = op_code($1, 18); }
    | T_DIG                             { $$ = op_code($1, 19); }
    | T_REV                             { $$ = op_code($1, 20); }
    | T_NAND                            { $$ = op_code($1, 21); }
    | T_NOR                             { $$ = op_code($1, 22); }
    ;

unary_operator
    : T_DCD                             { $$ = op_code($1, 0); }
    | T_INV                             { $$ = op_code($1, 1); }
    | T_NCD                             { $$ = op_code($1, 2); }
    | T_SIN                             { $$ = op_code($1, 3); }
    | T_COS                             { $$ = op_code($1, 4); }
    | T_SQR                             { $$ = op_code($1, 5); }
    | T_BINTOBCD                        { $$ = op_code($1, 6); }
    | T_BCDTOBIN                        { $$ = op_code($1, 7); }
    | T_NOB                             { $$ = op_code($1, 8); }
    | T_ATAN                            { $$ = op_code($1, 9); }
    ;
