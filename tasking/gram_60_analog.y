/* Analogue, pwm, servo and sensor statements. Actions call tasking/analog.cpp. */
%{
#include "tasking/analog.h"
%}

%%

cmd
    : T_READADC cccvvv ',' T_VAR            { free_node($3); readadc($1, $2, $4, false); $$ = NULL; }
    | T_READADC10 cccvvv ',' T_VAR          { free_node($3); readadc($1, $2, $4, true); $$ = NULL; }
    | T_CALIBADC T_VAR                      { adc_channel($1, $2, "\tcalibadc\t", 31, false); $$ = NULL; }
    | T_CALIBADC10 T_VAR                    { adc_channel($1, $2, "\tcalibadc10\t", 31, true); $$ = NULL; }
    | T_READDAC T_VAR                       { adc_channel($1, $2, "\treaddac\t", 30, false); $$ = NULL; }
    | T_READDAC10 T_VAR                     { adc_channel($1, $2, "\treaddac10\t", 30, true); $$ = NULL; }
    | T_ADCCONFIG cccvvv                    { adcconfig($1, $2); $$ = NULL; }
    | T_FVRSETUP cccvvv                     { sfr_setup($1, "\tfvrsetup\t", 87, $2); $$ = NULL; }
    | T_FVRSETUP T_OFF                      { free_node($2); sfr_setup($1, "\tfvrsetup\t", 87, NULL); $$ = NULL; }
    | T_DACSETUP cccvvv                     { sfr_setup($1, "\tdacsetup\t", 88, $2); $$ = NULL; }
    | T_DACSETUP T_OFF                      { free_node($2); sfr_setup($1, "\tDACSETUP\t", 88, NULL); $$ = NULL; }
    | T_DACLEVEL cccvvv                     { sfr_setup($1, "\tdaclevel\t", 89, $2); $$ = NULL; }
    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
          { free_node($3); free_node($5); readinternaltemp($1, $2, $4, false, $6); $$ = NULL; }
    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
          { free_node($3); free_node($4); free_node($6); readinternaltemp($1, $2, $5, true, $7); $$ = NULL; }
    | T_TOUCH cccvvv ',' T_VAR              { free_node($3); touch($1, $2, $4, NULL); $$ = NULL; }
    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST  { free_node($3); free_node($5); touch($1, $2, $4, $6); $$ = NULL; }
    | T_TOUCH16 cccvvv ',' T_VAR            { free_node($3); touch16($1, NULL, $2, $4); $$ = NULL; }
    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { free_node($2); free_node($4); free_node($5); free_node($7); touch16($1, $3, $6, $8); $$ = NULL; }
    | T_POT cccvvv ',' cccvvv ',' T_VAR     { yyerror("'Pot' command not supported by this chip!"); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); pwmout($1, $2, $4, $6, DIV_NONE); $$ = NULL; }
    | T_PWMOUT pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv
          { int t = $2->n_val.l; free_node($2); free_node($3); free_node($5); free_node($7);
            pwmout($1, $4, $6, $8, t); $$ = NULL; }
    | T_PWMOUT cccvvv ',' T_OFF             { free_node($3); free_node($4); pwmout($1, $2, NULL, NULL, 0); $$ = NULL; }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
          { yyerror("'portc' command not supported by this chip!"); }
    | T_PWMDUTY T_CONST ',' cccvvv          { free_node($3); pwmduty($1, $2, $4); $$ = NULL; }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$2, $4, $6, $8, $10};
            free_node($3); free_node($5); free_node($7); free_node($9);
            hpwm($1, ops, DIV_NONE); $$ = NULL; }
    | T_HPWM pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$4, $6, $8, $10, $12}; int t = $2->n_val.l;
            free_node($2); free_node($3); free_node($5); free_node($7); free_node($9); free_node($11);
            hpwm($1, ops, t); $$ = NULL; }
    | T_HPWM T_OFF                          { free_node($2); hpwm($1, NULL, 0); $$ = NULL; }
    | T_HPWMDUTY cccvvv                     { yyerror("'hpwmduty' command not supported by this chip!"); }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); pwm($1, $2, $4, $6); $$ = NULL; }
    | T_SERVO cccvvv ',' cccvvv             { free_node($3); servo($1, $2, $4, false); $$ = NULL; }
    | T_SERVO cccvvv ',' T_OFF              { free_node($3); free_node($4); servo_off($1, $2, false); $$ = NULL; }
    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv
          { yyerror("'servo' preload not supported!"); }
    | T_SERVOPOS cccvvv ',' cccvvv          { free_node($3); servo($1, $2, $4, true); $$ = NULL; }
    | T_SERVOPOS cccvvv ',' T_OFF           { free_node($3); free_node($4); servo_off($1, $2, true); $$ = NULL; }
    | T_ULTRA cccvvv ',' T_VAR              { free_node($3); ultra($1, $2, $4); $$ = NULL; }
    | T_READTEMP cccvvv ',' T_VAR           { free_node($3); readtemp($1, $2, $4, false); $$ = NULL; }
    | T_READTEMP12 cccvvv ',' T_VAR         { free_node($3); readtemp($1, $2, $4, true); $$ = NULL; }
    ;

/* The divider keyword of pwmout and hpwm, turned into a constant node that
   holds the timer value. */
pwm_divider
    : T_PWMDIV4                             { $$ = divider_const($1, DIV_4); }
    | T_PWMDIV16                            { $$ = divider_const($1, DIV_16); }
    | T_PWMDIV64                            { $$ = divider_const($1, DIV_64); }
    ;
