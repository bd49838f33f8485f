/* Infra-red, keyboard, i2c, SPI and shift, one-wire, uni and radio
   statements. Actions call tasking/bus.cpp. Statements that no chip of the
   family has parse in full and stop in their first action, before anything
   of them is written; where an item list follows, that action comes at the
   opening parenthesis, ahead of the list's own actions. */
%{
#include "tasking/bus.h"
%}

%%

cmd
    : T_INFRAIN                             { yyerror("'infrain' command not supported - use irin!"); }
    | T_INFRAIN2                            { infrain2($1); $$ = NULL; }
    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { free_node($2); free_node($4); free_node($5); free_node($7); irin($1, $3, NULL, $6, $8); $$ = NULL; }
    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR
          { free_node($2); free_node($4); free_node($6); free_node($7); free_node($9);
            irin($1, $3, $5, $8, $10); $$ = NULL; }
    | T_IRIN cccvvv ',' T_VAR               { free_node($3); irin($1, NULL, NULL, $2, $4); $$ = NULL; }
    | T_INFRAOUT cccvvv ',' cccvvv          { free_node($3); infraout($1, $2, $4); $$ = NULL; }
    | T_IROUT cccvvv ',' cccvvv ',' cccvvv  { free_node($3); free_node($5); irout($1, $2, $4, $6); $$ = NULL; }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR
          { free_node($2); free_node($4); free_node($6); free_node($7); kbin($1, $3, $5, $8, false); $$ = NULL; }
    | T_KBIN '[' cccvvv ']' ',' T_VAR
          { free_node($2); free_node($4); free_node($5); kbin($1, $3, NULL, $6, false); $$ = NULL; }
    | T_KBIN T_VAR                          { kbin($1, NULL, NULL, $2, false); $$ = NULL; }
    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR
          { free_node($2); free_node($4); free_node($6); free_node($7); free_node($8);
            kbin($1, $3, $5, $9, true); $$ = NULL; }
    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR
          { free_node($2); free_node($4); free_node($5); free_node($6); kbin($1, $3, NULL, $7, true); $$ = NULL; }
    | T_KBIN '#' T_VAR                      { free_node($2); kbin($1, NULL, NULL, $3, true); $$ = NULL; }
    | T_KEYIN                               { keyin($1); $$ = NULL; }
    | T_KEYLED cccvvv                       { keyled($1, $2); $$ = NULL; }

    | T_I2CREAD cccvvv ',' '('
          { free_node($3); free_node($4); i2c_read_begin($1, $2); }
      i2cin_list ')'                        { free_node($7); i2c_list_end(); $$ = NULL; }
    | T_I2CREAD '('
          { free_node($2); i2c_read_begin($1, NULL); }
      i2cin_list ')'                        { free_node($5); i2c_list_end(); $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '(' { i2c_slave_prefix(); } i2cin_list ')' { $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' '(' { i2c_slave_prefix(); } i2cin_list ')' { $$ = NULL; }
    | T_I2CWRITE cccvvv ',' '('
          { free_node($3); free_node($4); i2c_write_begin($1, $2); }
      i2c_list ')'                          { free_node($7); i2c_list_end(); $$ = NULL; }
    | T_I2CWRITE '('
          { free_node($2); i2c_write_begin($1, NULL); }
      i2c_list ')'                          { free_node($5); i2c_list_end(); $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '(' { i2c_slave_prefix(); } i2c_list ')' { $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' '(' { i2c_slave_prefix(); } i2c_list ')' { $$ = NULL; }
    | T_SETUPI2C T_OFF                      { free_node($2); i2c_setup_off($1); $$ = NULL; }
    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
          { free_node($2); free_node($3); free_node($5); free_node($7); i2c_setup($1, $4, $6, $8, false); $$ = NULL; }
    | T_SETUPI2C T_I2CFAMILY ',' cccvvv     { yyerror("'hi2csetup' slave mode not supported by this chip!"); }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); i2c_setup($1, $2, $4, $6, true); $$ = NULL; }

    | T_HSPIOUT '(' { yyerror("'hspiout' command not supported by this chip!"); } i2c_list ')' { $$ = NULL; }
    | T_HSPIIN '(' { yyerror("'hspiin' command not supported by this chip!"); } i2cin_list ')' { $$ = NULL; }
    | T_SETUPSPI cccvvv ',' cccvvv          { yyerror("'setupspi' command not supported by this chip!"); }
    | T_SETUPSPI T_OFF                      { yyerror("'setupspi' command not supported by this chip!"); }
    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '(' shiftin_list ')'
          { yyerror("'shiftin' command not supported directly, use routines within manual"); }
    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' shiftout_list ')'
          { yyerror("'shiftout' command not supported directly, use routines within manual"); }

    | T_READOWSN cccvvv                     { readowsn($1, $2); $$ = NULL; }
    | T_READOWCLK cccvvv                    { yyerror("'readowclk' command not supported. Use i2c with DS1307 instead!"); }
    | T_RESETOWCLK cccvvv                   { yyerror("'resetowclk' command not supported. Use i2c with DS1307 instead!"); }
    | T_OWIN cccvvv ',' cccvvv ',' '(' { yyerror("'owin' command not supported by this chip!"); } i2cin_list ')'
          { $$ = NULL; }
    | T_OWOUT cccvvv ',' cccvvv ',' '(' { yyerror("'owout' command not supported by this chip!"); } i2c_list ')'
          { $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '('
          { yyerror("'uniin' command not supported by this chip!"); } i2cin_list ')' { $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          { yyerror("'uniin' command not supported by this chip!"); } i2cin_list ')' { $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv { yyerror("'uniout' command not supported by this chip!"); }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
          { yyerror("'uniout' command not supported by this chip!"); } i2c_list ')' { $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          { yyerror("'uniout' command not supported by this chip!"); } i2c_list ')' { $$ = NULL; }

    | T_RFOUT cccvvv ',' '('
          { free_node($3); free_node($4); rfout_begin($1, $2); }
      rfout_list ')'                        { free_node($7); rfout_end(); $$ = NULL; }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
          { NODEP v[] = {$4, $6, $8, $10, $12, $14, $16, $18};
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11);
            free_node($13); free_node($15); free_node($17);
            rfin($1, $2, v); $$ = NULL; }
    ;

i2c_list
    : i2c_expr                              { i2c_item($1, true); $$ = NULL; }
    | i2c_list ',' i2c_expr                 { free_node($2); i2c_item($3, false); $$ = NULL; }
    ;

i2c_expr
    : cccvvv
    | T_STRING
    ;

i2cin_list
    : i2cin_expr                            { i2cin_item($1, true); $$ = NULL; }
    | i2cin_list ',' i2cin_expr             { free_node($2); i2cin_item($3, false); $$ = NULL; }
    ;

i2cin_expr
    : T_VAR
    ;

rfout_list
    : rfout_expr                            { rfout_item($1); $$ = NULL; }
    | rfout_list ',' rfout_expr             { free_node($2); rfout_item($3); $$ = NULL; }
    ;

rfout_expr
    : cccvvv
    | T_STRING
    ;

/* Parsed only: the statements that use them are refused. */
shiftin_list
    : shiftin_pair
    | shiftin_list ',' shiftin_pair
    ;

shiftin_pair
    : T_VAR '/' cccvvv
    | T_VAR
    ;

shiftout_list
    : shiftout_pair
    | shiftout_list ',' shiftout_pair
    ;

shiftout_pair
    : cccvvv '/' cccvvv
    | cccvvv
    ;
