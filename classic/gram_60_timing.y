/* Interrupts, delays, clock and power, and the task statements the family
 * refuses. Actions call classic/timing.cpp. */
%{
#include "classic/io.h"
%}

%%

cmd
    : T_PAUSE cccvvv                        { pause_cmd($1, $2); $$ = NULL; }
    | T_WAIT T_CONST                        { wait_cmd($1, $2); $$ = NULL; }
    | T_NAP cccvvv                          { nap_sleep($1, $2, true); $$ = NULL; }
    | T_SLEEP cccvvv                        { nap_sleep($1, $2, false); $$ = NULL; }
    | T_SETINT cccvvv ',' cccvvv            { setint_cmd($1, SETINT_PLAIN, $2, $3, $4); $$ = NULL; }
    | T_SETINT T_LOG_AND cccvvv ',' cccvvv  { free_node($2); setint_cmd($1, SETINT_AND, $3, $4, $5); $$ = NULL; }
    | T_SETINT T_LOG_OR cccvvv ',' cccvvv   { setint_cmd($1, SETINT_OR, $3, $4, $5); $$ = NULL; }
    | T_SETINT T_NOT cccvvv ',' cccvvv      { setint_cmd($1, SETINT_NOT, $3, $4, $5); $$ = NULL; }
    | T_SETINT T_OFF                        { setint_off($1, $2); $$ = NULL; }
    | T_SETFREQ cccvvv                      { setfreq_cmd($1, $2); $$ = NULL; }
    | T_CALIBFREQ cccvvv                    { calibfreq_cmd($1, NULL, $2); $$ = NULL; }
    | T_CALIBFREQ '-' cccvvv                { calibfreq_cmd($1, $2, $3); $$ = NULL; }
    | T_ENABLEBOD                           { bod_cmd($1, true); $$ = NULL; }
    | T_DISABLEBOD                          { bod_cmd($1, false); $$ = NULL; }
    | T_DISCONNECT                          { connect_cmd($1, true); $$ = NULL; }
    | T_RECONNECT                           { connect_cmd($1, false); $$ = NULL; }
    | T_ENABLETIME                          { refuse("enabletime"); }
    | T_DISABLETIME                         { refuse("disabletime"); }
    | T_RESUME cccvvv                       { refuse("resume"); }
    | T_SUSPEND cccvvv                      { refuse("suspend"); }
    | T_RESTART cccvvv                      { refuse("restart"); }
    | T_RUN cccvvv                          { refuse("run"); }
    ;
