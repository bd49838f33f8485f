/* Jumps, subroutines, loops, conditions and blocks. Actions call the
 * shared engines (core/flow.cpp) and extended/cond.cpp: the port forms of
 * IF and ELSEIF and the bit tests. cond_start marks where a condition's
 * comparisons begin, after the command that carries them. */
%{
#include "core/flow.h"
#include "extended/cond.h"
%}

/* Statements follow one another without a separator, so a keyword that
   may stand alone or begin a longer form is ambiguous: "end" + "if ...",
   "else" + "if ...", "next" + "b0 = ...", and "if ... then" + a statement
   that begins with exit, goto, gosub or a name. The longer form wins, as
   shifting would; the alone forms carry PREC_ALONE below these tokens.
   The tokens take a level without associativity, so a conflict of any
   other rule at their level is still reported, not settled here. */
%precedence PREC_ALONE
%precedence T_IF T_SELECT T_EXIT T_GOTO T_GOSUB T_VAR

%%

cmd
    : T_GOTO label                      { flow_goto($1, $2); $$ = NULL; }
    | T_GOSUB label                     { flow_gosub($1, $2); $$ = NULL; }
    | T_RETURN                          { flow_return($1); $$ = NULL; }
    | T_END %prec PREC_ALONE            { flow_end($1); $$ = NULL; }
    | T_STOP                            { flow_stop($1); $$ = NULL; }
    | T_RESET                           { flow_reset($1); $$ = NULL; }
    | T_BRANCH cccvvv ',' '('
          { free_node($3); free_node($4); branch_begin($1, $2); }
      label_list ')'                    { free_node($7); branch_end(); $$ = NULL; }
    | T_ON cccvvv T_GOTO
          { free_node($3); branch_begin($1, $2); }
      label_list                        { branch_end(); $$ = NULL; }
    | T_ON cccvvv T_GOSUB
          { ongosub_begin($1, $2, $3); }
      gosub_label_list                  { ongosub_end(); $$ = NULL; }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv
          { for_begin($1, $2, $3, $4, $5, $6, NULL, NULL, NULL); $$ = NULL; }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP cccvvv
          { for_begin($1, $2, $3, $4, $5, $6, $7, NULL, $8); $$ = NULL; }
    | T_FOR T_VAR '=' cccvvv T_TO cccvvv T_STEP '-' cccvvv
          { for_begin($1, $2, $3, $4, $5, $6, $7, $8, $9); $$ = NULL; }
    | T_NEXT %prec PREC_ALONE           { next_end($1, NULL); $$ = NULL; }
    | T_NEXT T_VAR                      { next_end($1, $2); $$ = NULL; }
    | T_EXIT                            { exit_loop($1); $$ = NULL; }
    | T_IF                              { if_begin($1); cond_start(); }
      log_list                          { $$ = NULL; }
    | T_IF T_PORTA                      { if_port($1, $2, false); cond_start(); }
      log_list                          { $$ = NULL; }
    | T_IF T_PORTC                      { if_port($1, $2, true); cond_start(); }
      log_list                          { $$ = NULL; }
    | elseif_head log_list_else         { $$ = NULL; }
    | T_ELSEIF T_PORTA                  { elseif_port($1, false, $2, false); cond_start(); }
      log_list_else                     { $$ = NULL; }
    | T_ELSEIF T_PORTC                  { elseif_port($1, false, $2, true); cond_start(); }
      log_list_else                     { $$ = NULL; }
    | T_ELSE T_IF T_PORTA               { free_node($2); elseif_port($1, true, $3, false); cond_start(); }
      log_list_else                     { $$ = NULL; }
    | T_ELSE T_IF T_PORTC               { free_node($2); elseif_port($1, true, $3, true); cond_start(); }
      log_list_else                     { $$ = NULL; }
    | T_ELSE %prec PREC_ALONE           { else_block($1); $$ = NULL; }
    | T_ENDIF                           { endif_block($1, false); $$ = NULL; }
    | T_END T_IF                        { free_node($2); endif_block($1, true); $$ = NULL; }
    | T_SELECT T_VAR                    { select_begin($1, NULL, $2); $$ = NULL; }
    | T_SELECT T_CASE T_VAR             { select_begin($1, $2, $3); $$ = NULL; }
    | case_head log_operator cccvvv     { case_op($2, $3); $$ = NULL; }
    | case_head                         { case_list_begin(); }
      case_list                         { case_list_end(); $$ = NULL; }
    | T_ENDSELECT                       { endselect_block($1, false); $$ = NULL; }
    | T_END T_SELECT                    { free_node($2); endselect_block($1, true); $$ = NULL; }
    | T_DO                              { do_begin($1); }
      do_list                           { $$ = NULL; }
    | T_LOOP                            { loop_begin($1); cond_start(); }
      loop_list                         { loop_finish(); $$ = NULL; }
    ;

label_list
    : do_label                          { $$ = NULL; }
    | label_list ','                    { branch_more($2); }
      do_label                          { $$ = NULL; }
    ;

do_label
    : label                             { branch_label($1); $$ = NULL; }
    ;

gosub_label_list
    : do_gosub_label                    { $$ = NULL; }
    | gosub_label_list ','              { free_node($2); }
      do_gosub_label                    { $$ = NULL; }
    ;

do_gosub_label
    : label                             { ongosub_label($1); $$ = NULL; }
    ;

/* One comparison: writes cv(value) var(variable); the value is the
   operator node holding its comparison code. A bit test takes the place
   of the command already written (only as a condition's first
   comparison), with code 4 for set and 3 for clear, which the chains
   negate as they do any other code. */
log_expr
    : T_VAR log_operator cccvvv         { $$ = cond_compare($1, $2, $3); }
    | T_VAR log_operator T_ON           { $$ = cond_compare($1, $2, on_off($3, 1)); }
    | T_VAR log_operator T_OFF          { $$ = cond_compare($1, $2, on_off($3, 0)); }
    | T_VAR T_BIT cccvvv T_SET          { $$ = bit_test($1, $2, $3, $4, true); }
    | T_VAR T_BIT cccvvv T_CLEAR        { $$ = bit_test($1, $2, $3, $4, false); }
    ;

log_operator
    : T_LOG_L                           { $$ = log_code($1, 1); }
    | T_LOG_G                           { $$ = log_code($1, 2); }
    | T_LOG_NE                          { $$ = log_code($1, 3); }
    | '='                               { $$ = log_code($1, 4); }
    | T_LOG_LE                          { $$ = log_code($1, 5); }
    | T_LOG_GE                          { $$ = log_code($1, 6); }
    ;

log_list
    : log_expr T_THEN %prec PREC_ALONE  { if_then_block($1, $2); $$ = NULL; }
    | log_expr T_THEN T_EXIT            { if_then_exit($1, $2, $3); $$ = NULL; }
    | log_expr T_THEN label             { if_then_goto($1, $2, NULL, $3); $$ = NULL; }
    | log_expr T_THEN T_GOTO label      { if_then_goto($1, $2, $3, $4); $$ = NULL; }
    | log_expr T_THEN T_GOSUB label     { if_then_gosub($1, $2, $3, $4); $$ = NULL; }
    | log_expr T_LOG_AND                { if_join($1, $2, 2); }
      log_list                          { $$ = NULL; }
    | log_expr T_LOG_OR                 { if_join($1, $2, 3); }
      log_list                          { $$ = NULL; }
    ;

elseif_head
    : T_ELSEIF                          { elseif_begin($1, false); cond_start(); $$ = NULL; }
    | T_ELSE T_IF                       { free_node($2); elseif_begin($1, true); cond_start(); $$ = NULL; }
    ;

log_list_else
    : log_expr T_THEN                   { elseif_then($1, $2); $$ = NULL; }
    | log_expr T_LOG_OR                 { elseif_join($1, $2, 3); }
      log_list_else                     { $$ = NULL; }
    | log_expr T_LOG_AND                { elseif_join($1, $2, 2); }
      log_list_else                     { $$ = NULL; }
    ;

case_head
    : T_CASE                            { case_begin($1); $$ = NULL; }
    ;

case_list
    : case_exp                          { $$ = NULL; }
    | case_list ',' case_exp2           { free_node($2); $$ = NULL; }
    | cccvvv T_TO cccvvv                { case_range($1, $2, $3); $$ = NULL; }
    ;

case_exp
    : cccvvv                            { case_item($1, true); $$ = NULL; }
    ;

case_exp2
    : cccvvv                            { case_item($1, false); $$ = NULL; }
    ;

do_list
    : %empty                            { do_plain(); $$ = NULL; }
    | T_WHILE                           { do_code(); cond_start(); }
      log_expr                          { chain_first($1, $3, true, true); }
      do_notandor                       { do_cond_end(); $$ = NULL; }
    | T_UNTIL                           { do_code(); cond_start(); }
      log_expr                          { chain_first($1, $3, false, false); }
      do_andor                          { do_cond_end(); $$ = NULL; }
    ;

loop_list
    : %empty                            { loop_plain(); $$ = NULL; }
    | T_WHILE log_expr                  { chain_first($1, $2, true, false); }
      do_andor                          { loop_cond_end(); $$ = NULL; }
    | T_UNTIL log_expr                  { chain_first($1, $2, false, true); }
      do_notandor                       { loop_cond_end(); $$ = NULL; }
    ;

/* Plain codes and joins. */
do_andor
    : %empty                            { $$ = NULL; }
    | T_LOG_AND                         { chain_join($1, false, 2); }
      log_expr                          { chain_term($3, false); }
      do_andor                          { $$ = NULL; }
    | T_LOG_OR                          { chain_join($1, true, 3); }
      log_expr                          { chain_term($3, false); }
      do_andor                          { $$ = NULL; }
    ;

/* Negated codes with the joins swapped. */
do_notandor
    : %empty                            { $$ = NULL; }
    | T_LOG_OR                          { chain_join($1, true, 2); }
      log_expr                          { chain_term($3, true); }
      do_notandor                       { $$ = NULL; }
    | T_LOG_AND                         { chain_join($1, false, 3); }
      log_expr                          { chain_term($3, true); }
      do_notandor                       { $$ = NULL; }
    ;
