/* Serial and debug statements. Actions call classic/serial.cpp.
 *
 * A name after "debug" is always taken as its (dropped) variable. */
%{
#include "classic/exchange.h"
%}

%%

cmd
    : T_DEBUG                               { debug_stmt($1); $$ = NULL; }
    | T_DEBUG T_VAR                         { free_node($2); debug_stmt($1); $$ = NULL; }
    | T_SEROUT cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); serout_begin($1, $2, $4); }
      ser_list ')'                          { serout_end($9); $$ = NULL; }
    | T_SERTXD '('
          { free_node($2); sertxd_begin($1); }
      sertxd_list ')'                       { sertxd_end($5); $$ = NULL; }
    | serin_head
          { serin_plain(); }
      serv_list                             { serin_end(); $$ = NULL; }
    | serin_head '(' cccvvv
          { serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_end(); $$ = NULL; }
    | serin_head '(' T_STRING
          { serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_end(); $$ = NULL; }
    ;

serin_head
    : T_SERIN cccvvv ',' cccvvv ','         { serin_head($1, $2, $3, $4, $5); $$ = NULL; }
    | T_SERRXD                              { serrxd_head($1); $$ = NULL; }
    ;

ser_list
    : ser_expr
    | ser_list ',' ser_expr                 { free_node($2); $$ = NULL; }
    ;

ser_expr
    : cccvvv                                { serout_item(NULL, $1); $$ = NULL; }
    | '#' cccvvv                            { serout_item($1, $2); $$ = NULL; }
    | T_STRING                              { serout_item(NULL, $1); $$ = NULL; }
    ;

sertxd_list
    : sertxd_expr
    | sertxd_list ',' sertxd_expr           { free_node($2); $$ = NULL; }
    ;

sertxd_expr
    : cccvvv                                { sertxd_item(NULL, $1); $$ = NULL; }
    | '#' cccvvv                            { sertxd_item($1, $2); $$ = NULL; }
    | T_STRING                              { sertxd_item(NULL, $1); $$ = NULL; }
    ;

serv_list
    : serv_expr
    | serv_list ',' serv_expr               { free_node($2); $$ = NULL; }
    ;

serv_expr
    : T_VAR                                 { serin_var(NULL, $1); $$ = NULL; }
    | '#' T_VAR                             { serin_var($1, $2); $$ = NULL; }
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
