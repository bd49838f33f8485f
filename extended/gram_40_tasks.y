/* Tasks, interrupts, delays, timer, clock and power. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_RUN cccvvv                      { not_built("run"); }
    | T_RESUME cccvvv                   { not_built("resume"); }
    | T_SUSPEND cccvvv                  { not_built("suspend"); }
    | T_RESTART cccvvv                  { not_built("restart"); }
    | T_SETINT T_OFF                    { not_built("setint"); }
    | T_SETINT setint_kind cccvvv ',' cccvvv setint_port
                                        { not_built("setint"); }
    | T_SETINTFLAGS cccvvv ',' cccvvv   { not_built("setintflags"); }
    | T_SETINTFLAGS T_OFF               { not_built("setintflags"); }
    | T_SETINTFLAGS T_LOG_AND cccvvv ',' cccvvv
                                        { not_built("setintflags"); }
    | T_SETINTFLAGS T_LOG_OR cccvvv ',' cccvvv
                                        { not_built("setintflags"); }
    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv
                                        { not_built("setintflags"); }
    | T_PAUSE cccvvv                    { not_built("pause"); }
    | T_PAUSEU cccvvv                   { not_built("pauseus"); }
    | T_WAIT T_CONST                    { not_built("wait"); }
    | T_ENABLETIME                      { not_built("enabletime"); }
    | T_DISABLETIME                     { not_built("disabletime"); }
    | T_SETUPTIMER cccvvv               { not_built("settimer"); }
    | T_SETUPTIMER T_COUNT cccvvv       { not_built("settimer"); }
    | T_SETUPTIMER T_OFF                { not_built("settimer"); }
    | T_SETFREQ cccvvv                  { not_built("setfreq"); }
    | T_CALIBFREQ cccvvv                { not_built("calibfreq"); }
    | T_CALIBFREQ '-' cccvvv            { not_built("calibfreq"); }
    | T_NAP cccvvv                      { not_built("nap"); }
    | T_SLEEP cccvvv                    { not_built("sleep"); }
    | T_HIBERNATE cccvvv                { not_built("hibernate"); }
    | T_DOZE cccvvv                     { not_built("doze"); }
    | T_DISCONNECT                      { not_built("disconnect"); }
    | T_RECONNECT                       { not_built("reconnect"); }
    | T_DISABLEBOD                      { not_built("disablebod"); }
    | T_ENABLEBOD                       { not_built("enablebod"); }
    | T_PUSH push_list                  { not_built("_push"); }
    | T_POP pop_list                    { not_built("_pop"); }
    | T_PUSHVAR                         { not_built("_backup"); }
    | T_PUSHVAR_CLR                     { not_built("_backup_clr"); }
    | T_PUSHVAR_POP                     { not_built("_backup_pop"); }
    | T_PUSHVAR_CLR_POP                 { not_built("_backup_clr_pop"); }
    | T_POPVAR                          { not_built("_restore"); }
    | T_BOOTI2C cccvvv                  { not_built("booti2c"); }
    | T_READREVISION T_VAR              { not_built("readrevision"); }
    | T_READFIRMWARE T_VAR              { not_built("readfirmware"); }
    | T_READSILICON T_VAR               { not_built("readsilicon"); }
    | T_TMR3SETUP cccvvv                { not_built("tmr3setup"); }
    ;

setint_kind
    : %empty                            { $$ = NULL; }
    | T_LOG_AND                         { $$ = NULL; }
    | T_LOG_OR                          { $$ = NULL; }
    | T_NOT                             { $$ = NULL; }
    ;

setint_port
    : %empty                            { $$ = NULL; }
    | ',' T_B                           { $$ = NULL; }
    | ',' T_C                           { $$ = NULL; }
    | ',' T_A                           { $$ = NULL; }
    | ',' T_D                           { $$ = NULL; }
    ;

/* The stack statements are refused; their lists only need to parse. */
push_list
    : push_item                         { $$ = NULL; }
    | push_list ',' push_item           { $$ = NULL; }
    ;

push_item
    : cccvvv
    | T_STRING
    ;

pop_list
    : T_VAR                             { $$ = NULL; }
    | pop_list ',' T_VAR                { $$ = NULL; }
    ;
