/* Pin statements. The first pin of a list writes its command in a
   mid-rule action; each further pin of high_list repeats it. Actions call
   extended/pins.cpp. */
%{
#include "extended/accept.h"
#include "extended/pins.h"
%}
%%
cmd
    : T_HIGH cccvvv                     { xpin_first($1, NULL, $2, XPIN_HIGH); } high_list { $$ = NULL; }
    | T_LOW cccvvv                      { xpin_first($1, NULL, $2, XPIN_LOW); } high_list { $$ = NULL; }
    | T_TOGGLE cccvvv                   { xpin_first($1, NULL, $2, XPIN_TOGGLE); } high_list { $$ = NULL; }
    | T_SWITCH T_ON cccvvv              { xpin_first($1, $2, $3, XPIN_SWITCH_ON); } high_list { $$ = NULL; }
    | T_SWITCH T_OFF cccvvv             { xpin_first($1, $2, $3, XPIN_SWITCH_OFF); } high_list { $$ = NULL; }
    | T_INPUT cccvvv                    { xpin_first($1, NULL, $2, XPIN_INPUT); } high_list { $$ = NULL; }
    | T_OUTPUT cccvvv                   { xpin_first($1, NULL, $2, XPIN_OUTPUT); } high_list { $$ = NULL; }
    | T_REVERSE cccvvv                  { xpin_first($1, NULL, $2, XPIN_REVERSE); } high_list { $$ = NULL; }
    | T_HIGH T_PORTB cccvvv             { xpin_first($1, $2, $3, XPIN_HIGH_B); } high_list { $$ = NULL; }
    | T_HIGH T_PORTC cccvvv             { xpin_first($1, $2, $3, XPIN_HIGH_C); } high_list { $$ = NULL; }
    | T_LOW T_PORTB cccvvv              { xpin_first($1, $2, $3, XPIN_LOW_B); } high_list { $$ = NULL; }
    | T_LOW T_PORTC cccvvv              { xpin_first($1, $2, $3, XPIN_LOW_C); } high_list { $$ = NULL; }
    | T_FORWARD T_A                     { free_node($2); motor_words($1, MOTOR_FORWARD, false); $$ = NULL; }
    | T_BACKWARD T_A                    { free_node($2); motor_words($1, MOTOR_BACKWARD, false); $$ = NULL; }
    | T_HALT T_A                        { free_node($2); motor_words($1, MOTOR_HALT, false); $$ = NULL; }
    | T_FORWARD T_B                     { free_node($2); motor_words($1, MOTOR_FORWARD, true); $$ = NULL; }
    | T_BACKWARD T_B                    { free_node($2); motor_words($1, MOTOR_BACKWARD, true); $$ = NULL; }
    | T_HALT T_B                        { free_node($2); motor_words($1, MOTOR_HALT, true); $$ = NULL; }
    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        {
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11); free_node($13);
            button_cmd($1, $2, $4, $6, $8, $10, $12, $14);
            $$ = NULL;
        }
    | T_COUNT cccvvv ',' cccvvv ',' T_VAR
        { free_node($3); free_node($5); count_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR
        { free_node($3); free_node($5); pulsin_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_PULSOUT cccvvv ',' cccvvv       { free_node($3); pulsout_cmd($1, $2, $4); $$ = NULL; }
    | T_PULLUP cccvvv                   { pullup_mask($1, $2, NULL, PULLUP_B); $$ = NULL; }
    | T_PULLUP T_ON                     { pullup_switch($1, $2, true); $$ = NULL; }
    | T_PULLUP T_OFF                    { pullup_switch($1, $2, false); $$ = NULL; }
    | T_PULLUP cccvvv ',' T_B           { free_node($3); pullup_mask($1, $2, $4, PULLUP_B); $$ = NULL; }
    | T_PULLUP cccvvv ',' T_A           { free_node($3); pullup_mask($1, $2, $4, PULLUP_A); $$ = NULL; }
    | T_PULLUP cccvvv ',' T_C           { free_node($3); pullup_mask($1, $2, $4, PULLUP_C); $$ = NULL; }
    | T_PULLUP cccvvv ',' T_D           { free_node($3); pullup_mask($1, $2, $4, PULLUP_D); $$ = NULL; }
    | T_INPUTTYPE cccvvv                { accept_stmt("inputtype"); }
    | T_READOUTPUTS T_VAR               { read_outputs($1, $2, false); $$ = NULL; }
    | T_READPORTC T_VAR                 { read_outputs($1, $2, true); $$ = NULL; }
    | T_SRLATCH cccvvv ',' cccvvv       { srlatch_cmd($1, $2, $3, $4); $$ = NULL; }
    | T_SRLATCH T_OFF                   { srlatch_off($1, $2); $$ = NULL; }
    | T_SRSET                           { sr_cmd($1, true); $$ = NULL; }
    | T_SRRESET                         { sr_cmd($1, false); $$ = NULL; }
    | T_HINTSETUP cccvvv                { hintsetup_cmd($1, $2); $$ = NULL; }
    | T_COMPSETUP cccvvv ',' cccvvv     { compsetup_cmd($1, $2, $3, $4); $$ = NULL; }
    ;

high_list
    : %empty                            { $$ = NULL; }
    | ',' cccvvv                        { xpin_next($1, $2); } high_list { $$ = NULL; }
    ;
