/* Interrupts, delays, timer, clock, power, register access, the stack
 * statements and run. Actions call extended/tasks.cpp; the chips that lack
 * a statement refuse it there (extended/accept.cpp). */
%{
#include "extended/accept.h"
#include "extended/tasks.h"
%}
%%
cmd
    : T_RUN cccvvv                      { run_cmd($1, $2); $$ = NULL; }
    | T_RESUME cccvvv                   { accept_stmt("resume"); }
    | T_SUSPEND cccvvv                  { accept_stmt("suspend"); }
    | T_RESTART cccvvv                  { accept_stmt("restart"); }
    | T_SETINT T_OFF                    { setint_off($1, $2); $$ = NULL; }
    | T_SETINT setint_kind cccvvv ',' cccvvv setint_port
                                        { setint_cmd($1, $2, $3, $4, $5, $6); $$ = NULL; }
    | T_SETINTFLAGS cccvvv ',' cccvvv   { setintflags_cmd($1, NULL, $2, $3, $4); $$ = NULL; }
    | T_SETINTFLAGS T_OFF               { setintflags_off($1, $2); $$ = NULL; }
    | T_SETINTFLAGS T_LOG_AND cccvvv ',' cccvvv
                                        { setintflags_cmd($1, tag_node($2, INT_AND), $3, $4, $5); $$ = NULL; }
    | T_SETINTFLAGS T_LOG_OR cccvvv ',' cccvvv
                                        { setintflags_cmd($1, tag_node($2, INT_OR), $3, $4, $5); $$ = NULL; }
    | T_SETINTFLAGS T_NOT cccvvv ',' cccvvv
                                        { setintflags_cmd($1, tag_node($2, INT_NOT), $3, $4, $5); $$ = NULL; }
    | T_PAUSE cccvvv                    { pause_cmd($1, $2); $$ = NULL; }
    | T_PAUSEU cccvvv                   { pauseus_cmd($1, $2); $$ = NULL; }
    | T_WAIT T_CONST                    { wait_cmd($1, $2); $$ = NULL; }
    | T_ENABLETIME                      { accept_stmt("enabletime"); }
    | T_DISABLETIME                     { accept_stmt("disabletime"); }
    | T_SETUPTIMER cccvvv               { settimer_cmd($1, $2, false); $$ = NULL; }
    | T_SETUPTIMER T_COUNT cccvvv       { free_node($2); settimer_cmd($1, $3, true); $$ = NULL; }
    | T_SETUPTIMER T_OFF                { free_node($2); settimer_cmd($1, NULL, false); $$ = NULL; }
    | T_SETFREQ cccvvv                  { setfreq_cmd($1, $2); $$ = NULL; }
    | T_CALIBFREQ cccvvv                { calibfreq_cmd($1, $2); $$ = NULL; }
    | T_CALIBFREQ '-' cccvvv            { calibfreq_minus($1, $2, $3); $$ = NULL; }
    | T_NAP cccvvv                      { power($1, $2, POWER_NAP); $$ = NULL; }
    | T_SLEEP cccvvv                    { power($1, $2, POWER_SLEEP); $$ = NULL; }
    | T_HIBERNATE cccvvv                { power($1, $2, POWER_HIBERNATE); $$ = NULL; }
    | T_DOZE cccvvv                     { power($1, $2, POWER_DOZE); $$ = NULL; }
    | T_DISCONNECT                      { system_command($1, SYS_DISCONNECT); $$ = NULL; }
    | T_RECONNECT                       { system_command($1, SYS_RECONNECT); $$ = NULL; }
    | T_DISABLEBOD                      { system_command($1, SYS_DISABLEBOD); $$ = NULL; }
    | T_ENABLEBOD                       { system_command($1, SYS_ENABLEBOD); $$ = NULL; }
    | T_PUSH                            { stack_begin($1, true); } push_list { stack_end(true); $$ = NULL; }
    | T_POP                             { stack_begin($1, false); } pop_list { stack_end(false); $$ = NULL; }
    | T_PUSHVAR                         { system_command($1, SYS_BACKUP); $$ = NULL; }
    | T_PUSHVAR_CLR                     { system_command($1, SYS_BACKUP_CLR); $$ = NULL; }
    | T_PUSHVAR_POP                     { system_command($1, SYS_BACKUP_POP); $$ = NULL; }
    | T_PUSHVAR_CLR_POP                 { system_command($1, SYS_BACKUP_CLR_POP); $$ = NULL; }
    | T_POPVAR                          { system_command($1, SYS_RESTORE); $$ = NULL; }
    | T_BOOTI2C cccvvv                  { booti2c_cmd($1, $2); $$ = NULL; }
    | T_READREVISION T_VAR              { reg_read_cmd($1, $2, READ_REVISION); $$ = NULL; }
    | T_READFIRMWARE T_VAR              { reg_read_cmd($1, $2, READ_FIRMWARE); $$ = NULL; }
    | T_READSILICON T_VAR               { reg_read_cmd($1, $2, READ_SILICON); $$ = NULL; }
    | T_TMR3SETUP cccvvv                { tmr3setup_cmd($1, $2); $$ = NULL; }
    ;

setint_kind
    : %empty                            { $$ = NULL; }
    | T_LOG_AND                         { $$ = tag_node($1, INT_AND); }
    | T_LOG_OR                          { $$ = tag_node($1, INT_OR); }
    | T_NOT                             { $$ = tag_node($1, INT_NOT); }
    ;

setint_port
    : %empty                            { $$ = NULL; }
    | ',' T_B                           { free_node($1); $$ = tag_node($2, INT_PORT_B); }
    | ',' T_C                           { free_node($1); $$ = tag_node($2, INT_PORT_C); }
    | ',' T_A                           { free_node($1); $$ = tag_node($2, INT_PORT_A); }
    | ',' T_D                           { free_node($1); $$ = tag_node($2, INT_PORT_D); }
    ;

push_list
    : push_item                         { stack_item($1, true, true); $$ = NULL; }
    | push_list ',' push_item           { free_node($2); stack_item($3, true, false); $$ = NULL; }
    ;

push_item
    : cccvvv
    | T_STRING
    ;

pop_list
    : T_VAR                             { stack_item($1, false, true); $$ = NULL; }
    | pop_list ',' T_VAR                { free_node($2); stack_item($3, false, false); $$ = NULL; }
    ;
