/* Tasks, interrupts, delays, timer, clock and power. Actions call
   tasking/tasks.cpp. */
%{
#include "tasking/tasks.h"
%}

%%

cmd
    : T_SECRETRUN cccvvv                { slot_start($1, $2); $$ = NULL; }
    | T_RUN cccvvv                      { refuse("'run' command not supported by this chip (try 'restart')!"); }
    | T_RESUME cccvvv                   { task_command($1, $2, TASK_RESUME); $$ = NULL; }
    | T_SUSPEND cccvvv                  { task_command($1, $2, TASK_SUSPEND); $$ = NULL; }
    | T_RESTART cccvvv                  { task_command($1, $2, TASK_RESTART); $$ = NULL; }
    | T_SETINT T_OFF                    { setint_off($1, $2); $$ = NULL; }
    | T_SETINT setint_kind cccvvv ',' cccvvv setint_port
                                        { setint_cmd($1, $2, $3, $4, $5, $6); $$ = NULL; }
    | T_SETINTFLAGS cccvvv ',' cccvvv   { refuse("'setintflags' command not supported by this chip!"); }
    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv
                                        { refuse("'setintflags' command not supported by this chip!"); }
    | T_PAUSE cccvvv                    { pause_cmd($1, $2); $$ = NULL; }
    | T_PAUSE_INT cccvvv                { pause_int($1, $2); $$ = NULL; }
    | T_PAUSEU cccvvv                   { pause_us($1, $2); $$ = NULL; }
    | T_WAIT T_CONST                    { wait_cmd($1, $2); $$ = NULL; }
    | T_ENABLETIME                      { timer_cmd($1, true); $$ = NULL; }
    | T_DISABLETIME                     { timer_cmd($1, false); $$ = NULL; }
    | T_SETUPTIMER cccvvv               { refuse("'settimer' command not supported by this chip!"); }
    | T_SETUPTIMER T_COUNT cccvvv       { refuse("'settimer' command not supported by this chip!"); }
    | T_SETUPTIMER T_OFF                { refuse("'settimer' command not supported by this chip!"); }
    | T_STICKY_TASK T_ON                { sticky_task($1, $2, true); $$ = NULL; }
    | T_STICKY_TASK T_OFF               { sticky_task($1, $2, false); $$ = NULL; }
    | T_SETFREQ cccvvv                  { setfreq_cmd($1, $2); $$ = NULL; }
    | T_CALIBFREQ cccvvv                { calibfreq_cmd($1, $2); $$ = NULL; }
    | T_CALIBFREQ '-' cccvvv            { calibfreq_minus($1, $2, $3); $$ = NULL; }
    | T_NAP cccvvv                      { nap_sleep($1, $2, true); $$ = NULL; }
    | T_SLEEP cccvvv                    { nap_sleep($1, $2, false); $$ = NULL; }
    | T_HIBERNATE cccvvv                { refuse("'hibernate' command not supported by this chip!"); }
    | T_DOZE cccvvv                     { refuse("'Doze' command not supported by this chip!"); }
    | T_DISCONNECT                      { system_cmd($1, 0); $$ = NULL; }
    | T_RECONNECT                       { system_cmd($1, 1); $$ = NULL; }
    | T_DISABLEBOD                      { system_cmd($1, 2); $$ = NULL; }
    | T_ENABLEBOD                       { system_cmd($1, 3); $$ = NULL; }
    | T_PUSH push_list                  { refuse("'push' command not supported by this chip!"); }
    | T_POP pop_list                    { refuse("'pop' command not supported by this chip!"); }
    | T_PUSHVAR                         { refuse("'pushvar' command not supported by this chip!"); }
    | T_PUSHVAR_CLR                     { refuse("'pushvar' command not supported by this chip!"); }
    | T_PUSHVAR_POP                     { refuse("'pushvar' command not supported by this chip!"); }
    | T_PUSHVAR_CLR_POP                 { refuse("'pushvar' command not supported by this chip!"); }
    | T_POPVAR                          { refuse("'_restore' command not supported by this chip!"); }
    | T_BOOTI2C cccvvv                  { refuse("'booti2c' command not supported by this chip!"); }
    | T_READREVISION T_VAR              { refuse("'readrevision' command not supported by this chip!"); }
    | T_READFIRMWARE T_VAR              { refuse("'readfirmware' command not supported by this chip!"); }
    | T_READSILICON T_VAR               { refuse("'readsilicon' command not supported by this chip!"); }
    | T_TMR3SETUP cccvvv                { refuse("'tmr3setup' command not supported by this chip!"); }
    ;

setint_kind
    : %empty                            { $$ = NULL; }
    | T_LOG_AND                         { $$ = tag_node($1, SETINT_AND); }
    | T_LOG_OR                          { $$ = tag_node($1, SETINT_OR); }
    | T_NOT                             { $$ = tag_node($1, SETINT_NOT); }
    ;

setint_port
    : %empty                            { $$ = NULL; }
    | ',' T_B                           { free_node($1); $$ = tag_node($2, PORT_B); }
    | ',' T_C                           { free_node($1); $$ = tag_node($2, PORT_C); }
    ;

/* The stack statements are refused; their lists only need to parse. */
push_list
    : push_item                         { free_node($1); $$ = NULL; }
    | push_list ',' push_item           { free_node($2); free_node($3); $$ = NULL; }
    ;

push_item
    : cccvvv
    | T_STRING
    ;

pop_list
    : T_VAR                             { free_node($1); $$ = NULL; }
    | pop_list ',' T_VAR                { free_node($2); free_node($3); $$ = NULL; }
    ;
