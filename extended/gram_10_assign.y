/* Assignments and maths. Actions call the shared engines (core/maths.cpp)
 * and extended/assign.cpp. "nand" and "nor" are list operators here, so
 * there are no separate nand and nor forms. */
%{
#include "core/maths.h"
#include "extended/assign.h"
%}

%%

assign
    : T_VAR '=' cccvvv                      { assign_plain(NULL, $1, $2, $3); $$ = NULL; }
    | T_LET T_VAR '=' cccvvv                { assign_plain($1, $2, $3, $4); $$ = NULL; }
    | T_VAR '=' '-' cccvvv                  { assign_negated(NULL, $1, $2, $3, $4); $$ = NULL; }
    | T_LET T_VAR '=' '-' cccvvv            { assign_negated($1, $2, $3, $4, $5); $$ = NULL; }
    | T_VAR '=' cccvvv math_operator cccvvv
          { maths_begin(MATHS_PLAIN, NULL, $1, $2, $3, $4, $5); } op_list  { maths_end(); $$ = NULL; }
    | T_LET T_VAR '=' cccvvv math_operator cccvvv
          { maths_begin(MATHS_PLAIN, $1, $2, $3, $4, $5, $6); } op_list   { maths_end(); $$ = NULL; }
    | T_VAR '=' '-' cccvvv math_operator cccvvv
          { free_node($3); maths_begin(MATHS_NEGATED, NULL, $1, $2, $4, $5, $6); } op_list { maths_end(); $$ = NULL; }
    | T_LET T_VAR '=' '-' cccvvv math_operator cccvvv
          { free_node($4); maths_begin(MATHS_NEGATED, $1, $2, $3, $5, $6, $7); } op_list { maths_end(); $$ = NULL; }
    | T_VAR '=' T_NOT cccvvv
          { maths_not(NULL, $1, $2, $3, $4); } op_list                    { maths_end(); $$ = NULL; }
    | T_LET T_VAR '=' T_NOT cccvvv
          { maths_not($1, $2, $3, $4, $5); } op_list                      { maths_end(); $$ = NULL; }
    | T_VAR '=' unary_operator cccvvv
          { unary_begin(NULL, $1, $2, $3, $4); } op_list                  { maths_end(); $$ = NULL; }
    | T_LET T_VAR '=' unary_operator cccvvv
          { unary_begin($1, $2, $3, $4, $5); } op_list                    { maths_end(); $$ = NULL; }
    | T_LETT T_VAR '=' { bracket_begin($1, $2, $3); } bracket_maths { bracket_end(); $$ = NULL; }
    | T_INC T_VAR                           { inc_dec($1, $2, true); $$ = NULL; }
    | T_DEC T_VAR                           { inc_dec($1, $2, false); $$ = NULL; }
    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR
          { NODEP v[] = {$2, $4, $6}; free_node($3); free_node($5); digits($1, true, v, 3); $$ = NULL; }
    | T_BCDTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
          { NODEP v[] = {$2, $4, $6, $8, $10}; free_node($3); free_node($5); free_node($7); free_node($9);
            digits($1, true, v, 5); $$ = NULL; }
    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
          { NODEP v[] = {$2, $4, $6, $8}; free_node($3); free_node($5); free_node($7);
            digits($1, false, v, 4); $$ = NULL; }
    | T_BINTOASCII T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
          { NODEP v[] = {$2, $4, $6, $8, $10, $12}; free_node($3); free_node($5); free_node($7); free_node($9);
            free_node($11); digits($1, false, v, 6); $$ = NULL; }
    | T_PORTC '=' cccvvv                    { port_c_assign(NULL, $1, $2, $3, PORT_C_PORTC); $$ = NULL; }
    | T_LET T_PORTC '=' cccvvv              { port_c_assign($1, $2, $3, $4, PORT_C_PORTC); $$ = NULL; }
    | T_TRISC '=' cccvvv                    { port_c_assign(NULL, $1, $2, $3, PORT_C_TRISC); $$ = NULL; }
    | T_LET T_TRISC '=' cccvvv              { port_c_assign($1, $2, $3, $4, PORT_C_TRISC); $$ = NULL; }
    | T_DIRSC '=' cccvvv                    { port_c_assign(NULL, $1, $2, $3, PORT_C_DIRSC); $$ = NULL; }
    | T_LET T_DIRSC '=' cccvvv              { port_c_assign($1, $2, $3, $4, PORT_C_DIRSC); $$ = NULL; }
    ;

op_list
    : %empty                                { $$ = NULL; }
    | op_list math_operator cccvvv          { maths_element($2, $3); $$ = NULL; }
    ;

bracket_maths
    : %empty                                { $$ = NULL; }
    | bracket_maths inner_maths             { $$ = NULL; }
    ;

inner_maths
    : '('                                   { bracket_open($1); $$ = NULL; }
    | ')'                                   { bracket_close($1); $$ = NULL; }
    | math_operator                         { bracket_operator($1); $$ = NULL; }
    | cccvvv                                { bracket_operand($1); $$ = NULL; }
    ;

/* A "symbol" of a name that is already a constant: c_symbol refuses it
   with "Symbol is already defined!". */
cmd
    : T_SYMBOL T_CONST '=' cccvvv
        {
            if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
            c_symbol($1, $2, $3, $4);
            $$ = NULL;
        }
    | T_SYMBOL T_CONST '=' cccvvv math_operator cccvvv
        {
            if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
            c_symbol_add($1, $2, $3, $4, $5, $6);
            $$ = NULL;
        }
    | T_SWAP T_VAR ',' T_VAR                { swap_vars($1, $2, $3, $4); $$ = NULL; }
    | T_RANDOM T_VAR                        { random_var($1, $2); $$ = NULL; }
    | T_SETBIT T_VAR ',' cccvvv             { free_node($3); bit_command($1, $2, $4, BIT_SET); $$ = NULL; }
    | T_TOGGLEBIT T_VAR ',' cccvvv          { free_node($3); bit_command($1, $2, $4, BIT_TOGGLE); $$ = NULL; }
    | T_CLEARBIT T_VAR ',' cccvvv           { free_node($3); bit_command($1, $2, $4, BIT_CLEAR); $$ = NULL; }
    | T_LOOKUP cccvvv ',' '('
          { free_node($3); free_node($4); look_begin($1, $2, false); }
      cv_list ')' ','
          { free_node($7); free_node($8); look_close(); }
      fixup_var                             { look_end($10); $$ = NULL; }
    | T_LOOKDOWN cccvvv ',' '('
          { free_node($3); free_node($4); look_begin($1, $2, true); }
      cv_list ')' ','
          { free_node($7); free_node($8); look_close(); }
      fixup_var                             { look_end($10); $$ = NULL; }
    ;

cv_list
    : cv_expr                               { look_item($1, true); $$ = NULL; }
    | cv_list ',' cv_expr                   { free_node($2); look_item($3, false); $$ = NULL; }
    ;

cv_expr
    : cccvvv                                { $$ = $1; }
    | T_STRING                              { $$ = $1; }
    ;

fixup_var
    : T_VAR                                 { $$ = $1; }
    ;
