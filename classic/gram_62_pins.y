/* Pin statements. The first pin of a list writes its command in a
 * mid-rule action; each further pin of high_list repeats it. Actions call
 * classic/pins.cpp. */
%{
#include "classic/io.h"
%}

%%

cmd
    : T_HIGH cccvvv                         { pin_first($1, NULL, $2, PIN_HIGH); } high_list { $$ = NULL; }
    | T_LOW cccvvv                          { pin_first($1, NULL, $2, PIN_LOW); } high_list { $$ = NULL; }
    | T_TOGGLE cccvvv                       { pin_first($1, NULL, $2, PIN_TOGGLE); } high_list { $$ = NULL; }
    | T_SWITCH T_ON cccvvv                  { pin_first($1, $2, $3, PIN_HIGH); } high_list { $$ = NULL; }
    | T_SWITCH T_OFF cccvvv                 { pin_first($1, $2, $3, PIN_LOW); } high_list { $$ = NULL; }
    | T_INPUT cccvvv                        { pin_first($1, NULL, $2, PIN_INPUT); } high_list { $$ = NULL; }
    | T_OUTPUT cccvvv                       { pin_first($1, NULL, $2, PIN_OUTPUT); } high_list { $$ = NULL; }
    | T_REVERSE cccvvv                      { pin_first($1, NULL, $2, PIN_REVERSE); } high_list { $$ = NULL; }
    | T_HIGH T_PORTB cccvvv                 { pin_portb($1, $2, $3, true); } high_list { $$ = NULL; }
    | T_HIGH T_PORTC cccvvv                 { pin_portc($1, $2, $3, true); } high_list { $$ = NULL; }
    | T_LOW T_PORTB cccvvv                  { pin_portb($1, $2, $3, false); } high_list { $$ = NULL; }
    | T_LOW T_PORTC cccvvv                  { pin_portc($1, $2, $3, false); } high_list { $$ = NULL; }
    | T_FORWARD T_A                         { motor($1, $2, MOTOR_FORWARD, false); $$ = NULL; }
    | T_BACKWARD T_A                        { motor($1, $2, MOTOR_BACKWARD, false); $$ = NULL; }
    | T_HALT T_A                            { motor($1, $2, MOTOR_HALT, false); $$ = NULL; }
    | T_FORWARD T_B                         { motor($1, $2, MOTOR_FORWARD, true); $$ = NULL; }
    | T_BACKWARD T_B                        { motor($1, $2, MOTOR_BACKWARD, true); $$ = NULL; }
    | T_HALT T_B                            { motor($1, $2, MOTOR_HALT, true); $$ = NULL; }
    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        {
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11); free_node($13);
            button_cmd($1, $2, $4, $6, $8, $10, $12, $14);
            $$ = NULL;
        }
    | T_COUNT cccvvv ',' cccvvv ',' T_VAR   { free_node($3); free_node($5); count_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { free_node($3); free_node($5); pulsin_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_PULSOUT cccvvv ',' cccvvv           { free_node($3); pulsout_cmd($1, $2, $4); $$ = NULL; }
    | T_READOUTPUTS T_VAR                   { readoutputs_cmd($1, $2); $$ = NULL; }
    ;

high_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv                            { pin_next($1, $2); } high_list { $$ = NULL; }
    ;
