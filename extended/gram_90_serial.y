/* Serial and debug statements. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_DEBUG                               { not_built("debug"); }
    | T_DEBUG T_VAR                         { not_built("debug"); }
    | T_SEROUT cccvvv ',' cccvvv ',' '('
          { not_built("serout"); }
      ser_list ')'                          { $$ = NULL; }
    | T_SERTXD '('
          { not_built("sertxd"); }
      ser_list ')'                          { $$ = NULL; }
    | T_HSEROUT cccvvv ',' '('
          { not_built("hserout"); }
      ser_list ')'                          { $$ = NULL; }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
                                            { not_built("hserin"); }
    | T_HSERIN '[' cccvvv ',' label ']' ',' cccvvv ',' cccvvv
                                            { not_built("hserin"); }
    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv ',' '(' cccvvv ')'
                                            { not_built("hserin"); }
    | T_HSERIN '[' cccvvv ']' ',' cccvvv ',' cccvvv
                                            { not_built("hserin"); }
    | T_HSERIN cccvvv ',' cccvvv ',' '(' cccvvv ')'
                                            { not_built("hserin"); }
    | T_HSERIN cccvvv ',' cccvvv            { not_built("hserin"); }
    | T_SETUPSERIAL T_OFF                   { not_built("hsersetup"); }
    | T_SETUPSERIAL cccvvv ',' cccvvv       { not_built("hsersetup"); }
    | serin_head
          { not_built("serin"); }
      serv_list                             { $$ = NULL; }
    | serin_head '(' cccvvv
          { not_built("serin"); }
      serq_list ')'
          { }
      serv2_list                            { $$ = NULL; }
    | serin_head '(' T_STRING
          { not_built("serin"); }
      serq_list ')'
          { }
      serv2_list                            { $$ = NULL; }
    ;

ser_list
    : ser_expr
    | ser_list ',' ser_expr                 { $$ = NULL; }
    ;

ser_expr
    : cccvvv                                { $$ = NULL; }
    | '#' cccvvv                            { $$ = NULL; }
    | T_STRING                              { $$ = NULL; }
    ;

/* serin pin, mode, and serrcv, each with an optional time-out in front. */
serin_head
    : T_SERIN serin_timeout cccvvv ',' cccvvv ','
                                            { $$ = NULL; }
    | T_SERRCV serin_timeout                { $$ = NULL; }
    ;

serin_timeout
    : %empty                                { $$ = NULL; }
    | '[' cccvvv ',' label ']' ','          { $$ = NULL; }
    | '[' cccvvv ']' ','                    { $$ = NULL; }
    ;

serv_list
    : serv_expr
    | serv_list ',' serv_expr               { $$ = NULL; }
    ;

serv_expr
    : T_VAR                                 { $$ = NULL; }
    | '#' T_VAR                             { $$ = NULL; }
    ;

serv2_list
    : %empty                                { $$ = NULL; }
    | ',' serv_list                         { $$ = NULL; }
    ;

serq_list
    : %empty                                { $$ = NULL; }
    | ',' serq2_list                        { $$ = NULL; }
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr              { $$ = NULL; }
    ;

serq_expr
    : cccvvv                                { $$ = NULL; }
    | T_STRING                              { $$ = NULL; }
    ;
