/* Infra-red, keyboard, i2c, SPI and shift, one-wire, uni and radio
 * statements. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_INFRAIN                             { not_built("infrain"); }
    | T_INFRAIN2                            { not_built("infrain2"); }
    | T_IRIN '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { not_built("irin"); }
    | T_IRIN '[' cccvvv ',' label ']' ',' cccvvv ',' T_VAR
          { not_built("irin"); }
    | T_IRIN cccvvv ',' T_VAR               { not_built("irin"); }
    | T_INFRAOUT cccvvv ',' cccvvv          { not_built("infraout"); }
    | T_IROUT cccvvv ',' cccvvv ',' cccvvv  { not_built("irout"); }

    | T_KBIN '[' cccvvv ',' label ']' ',' T_VAR
          { not_built("kbin"); }
    | T_KBIN '[' cccvvv ']' ',' T_VAR
          { not_built("kbin"); }
    | T_KBIN T_VAR                          { not_built("kbin"); }
    | T_KBIN '[' cccvvv ',' label ']' ',' '#' T_VAR
          { not_built("kbin"); }
    | T_KBIN '[' cccvvv ']' ',' '#' T_VAR
          { not_built("kbin"); }
    | T_KBIN '#' T_VAR                      { not_built("kbin"); }
    | T_KEYIN                               { not_built("keyin"); }
    | T_KEYLED cccvvv                       { not_built("keyled"); }

    | T_I2CREAD cccvvv ',' '('
          { not_built("i2cread"); }
      i2cin_list ')'                        { $$ = NULL; }
    | T_I2CREAD '('
          { not_built("i2cread"); }
      i2cin_list ')'                        { $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' cccvvv ',' '(' { not_built("i2cread"); } i2cin_list ')' { $$ = NULL; }
    | T_I2CREAD '[' cccvvv ']' ',' '(' { not_built("i2cread"); } i2cin_list ')' { $$ = NULL; }
    | T_I2CWRITE cccvvv ',' '('
          { not_built("i2cwrite"); }
      i2c_list ')'                          { $$ = NULL; }
    | T_I2CWRITE '('
          { not_built("i2cwrite"); }
      i2c_list ')'                          { $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' cccvvv ',' '(' { not_built("i2cwrite"); } i2c_list ')' { $$ = NULL; }
    | T_I2CWRITE '[' cccvvv ']' ',' '(' { not_built("i2cwrite"); } i2c_list ')' { $$ = NULL; }
    | T_SETUPI2C T_OFF                      { not_built("hi2csetup"); }
    | T_SETUPI2C T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
          { not_built("hi2csetup"); }
    | T_SETUPI2C T_I2CFAMILY ',' cccvvv     { not_built("hi2csetup"); }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
          { not_built("i2cslave"); }

    | T_HSPIOUT '(' { not_built("hspiout"); } i2c_list ')' { $$ = NULL; }
    | T_HSPIIN '(' { not_built("hspiin"); } i2cin_list ')' { $$ = NULL; }
    | T_SETUPSPI cccvvv ',' cccvvv          { not_built("hspisetup"); }
    | T_SETUPSPI T_OFF                      { not_built("hspisetup"); }
    | T_SHIFTIN cccvvv ',' cccvvv ',' cccvvv ',' '(' shiftin_list ')'
          { not_built("shiftin"); }
    | T_SHIFTOUT cccvvv ',' cccvvv ',' cccvvv ',' '(' shiftout_list ')'
          { not_built("shiftout"); }

    | T_READOWSN cccvvv                     { not_built("readowsn"); }
    | T_READOWCLK cccvvv                    { not_built("readowclk"); }
    | T_RESETOWCLK cccvvv                   { not_built("resetowclk"); }
    | T_OWIN cccvvv ',' cccvvv ',' '(' { not_built("owin"); } i2cin_list ')'
          { $$ = NULL; }
    | T_OWOUT cccvvv ',' cccvvv ',' '(' { not_built("owout"); } i2c_list ')'
          { $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' '('
          { not_built("uniin"); } i2cin_list ')' { $$ = NULL; }
    | T_UNIIN cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          { not_built("uniin"); } i2cin_list ')' { $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv { not_built("uniout"); }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' '('
          { not_built("uniout"); } i2c_list ')' { $$ = NULL; }
    | T_UNIOUT cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' '('
          { not_built("uniout"); } i2c_list ')' { $$ = NULL; }

    | T_RFOUT cccvvv ',' '('
          { not_built("rfout"); }
      rfout_list ')'                        { $$ = NULL; }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
          { not_built("rfin"); }
    ;

i2c_list
    : i2c_expr                              { $$ = NULL; }
    | i2c_list ',' i2c_expr                 { $$ = NULL; }
    ;

i2c_expr
    : cccvvv
    | T_STRING
    ;

i2cin_list
    : i2cin_expr                            { $$ = NULL; }
    | i2cin_list ',' i2cin_expr             { $$ = NULL; }
    ;

i2cin_expr
    : T_VAR
    ;

rfout_list
    : rfout_expr                            { $$ = NULL; }
    | rfout_list ',' rfout_expr             { $$ = NULL; }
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
