/* Infra-red, keyboard, i2c, SPI and shift, one-wire, uni and radio
 * statements. Actions call extended/bus.cpp. */
%{
#include "extended/bus.h"
%}
%%
cmd
    : T_INFRAIN                             { bus_refused("infrain"); }
    | T_INFRAIN2                            { bus_refused("infrain2"); }
    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR
        {
            free_node($2); free_node($4); free_node($5); free_node($7);
            ext_irin($1, $3, NULL, $6, $8); $$ = NULL;
        }
    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR
        {
            free_node($2); free_node($4); free_node($6); free_node($7); free_node($9);
            ext_irin($1, $3, $5, $8, $10); $$ = NULL;
        }
    | T_IRIN cccvvv ',' T_VAR               { free_node($3); ext_irin($1, NULL, NULL, $2, $4); $$ = NULL; }
    | T_INFRAOUT cccvvv ',' cccvvv          { bus_refused("infraout"); }
    | T_IROUT cccvvv ',' cccvvv ',' cccvvv
        {
            free_node($3); free_node($5);
            ext_irout($1, $2, $4, $6); $$ = NULL;
        }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR
        {
            free_node($2); free_node($4); free_node($6); free_node($7);
            ext_kbin($1, $3, $5, $8); $$ = NULL;
        }
    | T_KBIN '[' cccvvv ']' ',' T_VAR
        {
            free_node($2); free_node($4); free_node($5);
            ext_kbin($1, $3, NULL, $6); $$ = NULL;
        }
    | T_KBIN T_VAR                          { ext_kbin($1, NULL, NULL, $2); $$ = NULL; }
    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR
          { bus_refused("kbin #"); }
    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR
          { bus_refused("kbin #"); }
    | T_KBIN '#' T_VAR                      { bus_refused("kbin #"); }
    | T_KEYIN                               { bus_refused("keyin"); }
    | T_KEYLED cccvvv                       { ext_keyled($1, $2); $$ = NULL; }

    | T_I2CREAD cccvvv ',' '('
          { free_node($3); free_node($4); ext_i2c_read($1, NULL, $2); }
      i2cin_list ')'                        { free_node($7); bus_list_end(); $$ = NULL; }
    | T_I2CREAD '('
          { free_node($2); ext_i2c_read($1, NULL, NULL); }
      i2cin_list ')'                        { free_node($5); bus_list_end(); $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '('
          { free_node($2); free_node($4); free_node($5); free_node($7); free_node($8); ext_i2c_read($1, $3, $6); }
      i2cin_list ')'                        { free_node($11); bus_list_end(); $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' '('
          { free_node($2); free_node($4); free_node($5); free_node($6); ext_i2c_read($1, $3, NULL); }
      i2cin_list ')'                        { free_node($9); bus_list_end(); $$ = NULL; }
    | T_I2CWRITE cccvvv ',' '('
          { free_node($3); free_node($4); ext_i2c_write($1, NULL, $2); }
      i2c_list ')'                          { free_node($7); bus_list_end(); $$ = NULL; }
    | T_I2CWRITE '('
          { free_node($2); ext_i2c_write($1, NULL, NULL); }
      i2c_list ')'                          { free_node($5); bus_list_end(); $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '('
          { free_node($2); free_node($4); free_node($5); free_node($7); free_node($8); ext_i2c_write($1, $3, $6); }
      i2c_list ')'                          { free_node($11); bus_list_end(); $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' '('
          { free_node($2); free_node($4); free_node($5); free_node($6); ext_i2c_write($1, $3, NULL); }
      i2c_list ')'                          { free_node($9); bus_list_end(); $$ = NULL; }
    | T_SETUPI2C T_OFF                      { ext_hi2csetup_off($1, $2); $$ = NULL; }
    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
        {
            free_node($2); free_node($3); free_node($5); free_node($7);
            ext_i2c_setup($1, $4, $6, $8, false); $$ = NULL;
        }
    | T_SETUPI2C T_I2CFAMILY ',' cccvvv     { free_node($2); free_node($3); ext_hi2csetup_slave($1, $4); $$ = NULL; }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
        {
            free_node($3); free_node($5);
            ext_i2c_setup($1, $2, $4, $6, true); $$ = NULL;
        }

    | T_HSPIOUT '(' { free_node($2); ext_hspiout($1); } i2c_list ')'
                                            { free_node($5); bus_list_end(); $$ = NULL; }
    | T_HSPIIN '(' { free_node($2); ext_hspiin($1); } i2cin_list ')'
                                            { free_node($5); bus_list_end(); $$ = NULL; }
    | T_SETUPSPI cccvvv ',' cccvvv          { free_node($3); ext_hspisetup($1, $2, $4); $$ = NULL; }
    | T_SETUPSPI T_OFF                      { ext_hspisetup_off($1, $2); $$ = NULL; }
    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($7); free_node($8); ext_shift_begin($1, $2, $4, $6, false); }
      shiftin_list ')'                      { free_node($11); bus_list_end(); $$ = NULL; }
    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($7); free_node($8); ext_shift_begin($1, $2, $4, $6, true); }
      shiftout_list ')'                     { free_node($11); bus_list_end(); $$ = NULL; }

    | T_READOWSN cccvvv                     { ext_readowsn($1, $2); $$ = NULL; }
    | T_READOWCLK cccvvv                    { bus_refused("readowclk"); }
    | T_RESETOWCLK cccvvv                   { bus_refused("resetowclk"); }
    | T_OWIN cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); ext_owin($1, $2, $4); }
      i2cin_list ')'                        { free_node($9); bus_list_end(); $$ = NULL; }
    | T_OWOUT cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); ext_owout($1, $2, $4); }
      i2c_list ')'                          { free_node($9); bus_list_end(); $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($7); free_node($8); ext_uniin($1, $2, $4, $6, NULL, NULL); }
      i2cin_list ')'                        { free_node($11); ext_uniin_end(); $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          {
              free_node($3); free_node($5); free_node($7); free_node($9); free_node($11); free_node($12);
              ext_uniin($1, $2, $4, $6, $8, $10);
          }
      i2cin_list ')'                        { free_node($15); ext_uniin_end(); $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv
        {
            free_node($3); free_node($5);
            ext_uniout($1, $2, $4, $6, NULL, NULL, false); $$ = NULL;
        }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($7); free_node($8); ext_uniout($1, $2, $4, $6, NULL, NULL, true); }
      i2c_list ')'                          { free_node($11); bus_list_end(); $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          {
              free_node($3); free_node($5); free_node($7); free_node($9); free_node($11); free_node($12);
              ext_uniout($1, $2, $4, $6, $8, $10, true);
          }
      i2c_list ')'                          { free_node($15); bus_list_end(); $$ = NULL; }

    | T_RFOUT cccvvv ',' '('
          { free_node($3); free_node($4); ext_rfout_begin($1, $2); }
      rfout_list ')'                        { free_node($7); rfout_end(); $$ = NULL; }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
        {
            NODEP vars[8] = {$4, $6, $8, $10, $12, $14, $16, $18};
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11); free_node($13);
            free_node($15); free_node($17);
            ext_rfin($1, $2, vars); $$ = NULL;
        }
    ;

i2c_list
    : i2c_expr                              { $$ = NULL; }
    | i2c_list ',' i2c_expr                 { free_node($2); $$ = NULL; }
    ;

i2c_expr
    : cccvvv                                { bus_item($1); $$ = NULL; }
    | T_STRING                              { bus_item($1); $$ = NULL; }
    ;

i2cin_list
    : i2cin_expr                            { $$ = NULL; }
    | i2cin_list ',' i2cin_expr             { free_node($2); $$ = NULL; }
    ;

i2cin_expr
    : T_VAR                                 { bus_var($1); $$ = NULL; }
    ;

rfout_list
    : rfout_expr                            { $$ = NULL; }
    | rfout_list ',' rfout_expr             { free_node($2); $$ = NULL; }
    ;

rfout_expr
    : cccvvv                                { rfout_item($1); $$ = NULL; }
    | T_STRING                              { rfout_item($1); $$ = NULL; }
    ;

shiftin_list
    : shiftin_pair
    | shiftin_list ',' shiftin_pair         { free_node($2); $$ = NULL; }
    ;

shiftin_pair
    : T_VAR '/' cccvvv                      { free_node($2); ext_shift_pair($1, $3); $$ = NULL; }
    | T_VAR                                 { ext_shift_pair($1, NULL); $$ = NULL; }
    ;

shiftout_list
    : shiftout_pair
    | shiftout_list ',' shiftout_pair       { free_node($2); $$ = NULL; }
    ;

shiftout_pair
    : cccvvv '/' cccvvv                     { free_node($2); ext_shift_pair($1, $3); $$ = NULL; }
    | cccvvv                                { ext_shift_pair($1, NULL); $$ = NULL; }
    ;
