/* Serial and debug statements. Actions call tasking/serial.cpp.
 *
 * "debug" may be followed by a variable, which is read and dropped; a name
 * after "debug" is always taken as that variable (shift), so a statement
 * that starts with a name needs a colon after a bare "debug". */
%{
#include "tasking/serial.h"
%}

%%

cmd
    : T_DEBUG                               { debug_stmt($1); $$ = NULL; }
    | T_DEBUG T_VAR                         { free_node($2); debug_stmt($1); $$ = NULL; }
    | T_SEROUT cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); serout_begin($1, $2, $4); }
      ser_list ')'                          { ser_end($9); $$ = NULL; }
    | T_SEROUT T_A0 ',' T_CONST ',' '('
          { free_node($3); free_node($5); free_node($6); serout_a0_begin($1, $2, $4); }
      ser_list ')'                          { ser_end($9); $$ = NULL; }
    | T_SERTXD '('
          { free_node($2); sertxd_begin($1); }
      ser_list ')'                          { ser_end($5); $$ = NULL; }
    | T_HSEROUT cccvvv ',' '('
          { free_node($3); free_node($4); hserout_begin($1, $2); }
      ser_list ')'                          { ser_end($7); $$ = NULL; }
    | T_HSERIN T_VAR                        { hserin_var($1, $2); $$ = NULL; }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
                                            { hserin_format(); }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv
                                            { hserin_format(); }
    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'
                                            { hserin_format(); }
    | T_HSERIN cccvvv ',' cccvvv            { hserin_format(); }
    | T_SETUPSERIAL T_OFF                   { hsersetup_off($1, $2); $$ = NULL; }
    | T_SETUPSERIAL cccvvv ',' cccvvv       { hsersetup($1, $2, $3, $4); $$ = NULL; }
    | serin_head
          { serin_plain(); }
      serv_list                             { serin_vars_close(); $$ = NULL; }
    | serin_head '(' cccvvv
          { serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_vars_close(); $$ = NULL; }
    | serin_head '(' T_STRING
          { serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_vars_close(); $$ = NULL; }
    ;

ser_list
    : ser_expr
    | ser_list ',' ser_expr                 { free_node($2); $$ = NULL; }
    ;

ser_expr
    : cccvvv                                { ser_item(NULL, $1); $$ = NULL; }
    | '#' cccvvv                            { ser_item($1, $2); $$ = NULL; }
    | T_STRING                              { ser_item(NULL, $1); $$ = NULL; }
    ;

/* serin pin, mode, and serrcv, each with an optional time-out in front. */
serin_head
    : T_SERIN serin_timeout cccvvv ',' cccvvv ','
                                            { serin_head($1, $3, $4, $5, $6); $$ = NULL; }
    | T_SERRCV serin_timeout                { serin_own_pin_head($1); $$ = NULL; }
    ;

serin_timeout
    : %empty                                { serin_timeout_none(); $$ = NULL; }
    | '[' cccvvv ',' label ']' ','          { serin_timeout_label($1, $2, $3, $4, $5, $6); $$ = NULL; }
    | '[' cccvvv ']' ','                    { serin_timeout_only($1, $2, $3, $4); $$ = NULL; }
    ;

serv_list
    : serv_expr
    | serv_list ',' serv_expr               { free_node($2); $$ = NULL; }
    ;

serv_expr
    : T_VAR                                 { serin_var_item(NULL, $1); $$ = NULL; }
    | '#' T_VAR                             { serin_var_item($1, $2); $$ = NULL; }
    ;

serv2_list
    : %empty                                { $$ = NULL; }
    | ',' serv_list                         { free_node($1); $$ = NULL; }
    ;

serq_list
    : %empty                                { $$ = NULL; }
    | ',' serq2_list                        { free_node($1); $$ = NULL; }
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr              { free_node($2); $$ = NULL; }
    ;

serq_expr
    : cccvvv                                { serin_qualifier_item($1, false); $$ = NULL; }
    | T_STRING                              { serin_qualifier_item($1, false); $$ = NULL; }
    ;
