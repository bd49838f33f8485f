/* Serial and debug statements. Actions call extended/serial.cpp and the
 * shared lists of core/serial.cpp.
 *
 * "debug" may be followed by a variable, which is read and dropped. */
%{
#include "extended/serial.h"
%}
%%
cmd
    : T_DEBUG                               { ext_debug($1); $$ = NULL; }
    | T_DEBUG T_VAR                         { free_node($2); ext_debug($1); $$ = NULL; }
    | T_SEROUT cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); ext_serout_begin($1, $2, $4); }
      ser_list ')'                          { ser_list_close($9); $$ = NULL; }
    | T_SERTXD '('
          { free_node($2); ext_sertxd_begin($1); }
      ser_list ')'                          { ser_list_close($5); $$ = NULL; }
    | T_HSEROUT cccvvv ',' '('
          { free_node($3); free_node($4); ext_hserout_begin($1, $2); }
      ser_list ')'                          { ser_list_close($7); $$ = NULL; }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
        {
            free_node($2); free_node($4); free_node($6); free_node($7); free_node($9); free_node($11);
            free_node($12); free_node($14);
            ext_hserin($1, $3, $5, $8, $10, $13); $$ = NULL;
        }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv
        {
            free_node($2); free_node($4); free_node($6); free_node($7); free_node($9);
            ext_hserin($1, $3, $5, $8, $10, NULL); $$ = NULL;
        }
    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
        {
            free_node($2); free_node($4); free_node($5); free_node($7); free_node($9); free_node($10);
            free_node($12);
            ext_hserin($1, $3, NULL, $6, $8, $11); $$ = NULL;
        }
    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv
        {
            free_node($2); free_node($4); free_node($5); free_node($7);
            ext_hserin($1, $3, NULL, $6, $8, NULL); $$ = NULL;
        }
    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'
        {
            free_node($3); free_node($5); free_node($6); free_node($8);
            ext_hserin($1, NULL, NULL, $2, $4, $7); $$ = NULL;
        }
    | T_HSERIN cccvvv ',' cccvvv
        {
            free_node($3);
            ext_hserin($1, NULL, NULL, $2, $4, NULL); $$ = NULL;
        }
    | T_SETUPSERIAL T_OFF                   { ext_hsersetup_off($1, $2); $$ = NULL; }
    | T_SETUPSERIAL cccvvv ',' cccvvv       { free_node($3); ext_hsersetup($1, $2, $4); $$ = NULL; }
    | serin_head
          { serin_plain(); }
      serv_list                             { serin_vars_close(); $$ = NULL; }
    | serin_head '(' cccvvv
          { ext_serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_vars_close(); $$ = NULL; }
    | serin_head '(' T_STRING
          { ext_serin_first_qualifier($2, $3); }
      serq_list ')'
          { serin_qualifiers_close($6); }
      serv2_list                            { serin_vars_close(); $$ = NULL; }
    ;

ser_list
    : ser_expr
    | ser_list ',' ser_expr                 { free_node($2); $$ = NULL; }
    ;

ser_expr
    : cccvvv                                { ser_list_item(NULL, $1); $$ = NULL; }
    | '#' cccvvv                            { ser_list_item($1, $2); $$ = NULL; }
    | T_STRING                              { ser_list_item(NULL, $1); $$ = NULL; }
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
