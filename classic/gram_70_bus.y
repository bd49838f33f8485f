/* Infra-red, keyboard, i2c, one-wire and radio statements. Actions call
 * classic/bus.cpp. */
%{
#include "classic/exchange.h"
%}

%%

cmd
    : T_INFRAIN                             { infrain($1); $$ = NULL; }
    | T_INFRAIN2                            { infrain2($1); $$ = NULL; }
    | T_INFRAOUT cccvvv ',' cccvvv          { infraout($1, $2, $3, $4); $$ = NULL; }
    | T_KEYIN                               { keyin($1); $$ = NULL; }
    | T_KEYLED cccvvv                       { keyled($1, $2); $$ = NULL; }
    | T_I2CREAD cccvvv ',' '('
          { free_node($3); i2c_read_begin($1, $2, $4); }
      i2cin_list ')'                        { i2c_list_end($7); $$ = NULL; }
    | T_I2CREAD '('
          { i2c_read_begin($1, NULL, $2); }
      i2cin_list ')'                        { i2c_list_end($5); $$ = NULL; }
    | T_I2CWRITE cccvvv ',' '('
          { free_node($3); i2c_write_begin($1, $2, $4); }
      i2c_list ')'                          { i2c_list_end($7); $$ = NULL; }
    | T_I2CWRITE '('
          { i2c_write_begin($1, NULL, $2); }
      i2c_list ')'                          { i2c_list_end($5); $$ = NULL; }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); i2c_setup($1, "i2cslave", $2, $4, $6); $$ = NULL; }
    | T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
          { free_node($2); free_node($3); free_node($5); free_node($7);
            i2c_setup($1, "hi2csetup", $4, $6, $8); $$ = NULL; }
    | T_HI2CSETUP T_I2CFAMILY ',' cccvvv ',' cccvvv ',' cccvvv
                                            { i2c_slave_mode(); }
    | T_RESETOWCLK cccvvv                   { owclk($1, false, $2); $$ = NULL; }
    | T_READOWCLK cccvvv                    { owclk($1, true, $2); $$ = NULL; }
    | T_READOWSN cccvvv                     { readowsn($1, $2); $$ = NULL; }
    | T_RFOUT cccvvv ',' '('
          { rf_refused(false); }
      rfout_list ')'                        { $$ = NULL; }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
                                            { rf_refused(true); }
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
    : T_VAR                                 { i2cin_item($1, true); $$ = NULL; }
    | i2cin_list ',' T_VAR                  { free_node($2); i2cin_item($3, false); $$ = NULL; }
    ;

/* Parsed only: rfout is refused before its items. */
rfout_list
    : i2c_expr
    | rfout_list ',' i2c_expr
    ;
