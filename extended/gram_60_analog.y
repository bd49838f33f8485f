/* Analogue, pwm, servo and sensor statements. Actions call
   extended/analog.cpp; the chips that lack a statement refuse it there
   (extended/accept.cpp). */
%{
#include "extended/accept.h"
#include "extended/analog.h"
%}
%%
cmd
    : T_READADC cccvvv ',' T_VAR            { free_node($3); readadc_cmd($1, $2, $4, false); $$ = NULL; }
    | T_READADC10 cccvvv ',' T_VAR          { free_node($3); readadc_cmd($1, $2, $4, true); $$ = NULL; }
    | T_CALIBADC T_VAR                      { adc_special_cmd($1, $2, ADC_CALIB, false); $$ = NULL; }
    | T_CALIBADC10 T_VAR                    { adc_special_cmd($1, $2, ADC_CALIB, true); $$ = NULL; }
    | T_READDAC T_VAR                       { adc_special_cmd($1, $2, ADC_DAC, false); $$ = NULL; }
    | T_READDAC10 T_VAR                     { adc_special_cmd($1, $2, ADC_DAC, true); $$ = NULL; }
    | T_ADCCONFIG cccvvv                    { sfr_setup_cmd($1, $2, SETUP_ADCCONFIG); $$ = NULL; }
    | T_FVRSETUP cccvvv                     { sfr_setup_cmd($1, $2, SETUP_FVR); $$ = NULL; }
    | T_FVRSETUP T_OFF                      { free_node($2); sfr_setup_cmd($1, NULL, SETUP_FVR); $$ = NULL; }
    | T_DACSETUP cccvvv                     { sfr_setup_cmd($1, $2, SETUP_DAC); $$ = NULL; }
    | T_DACSETUP T_OFF                      { free_node($2); sfr_setup_cmd($1, NULL, SETUP_DAC); $$ = NULL; }
    | T_DACLEVEL cccvvv                     { sfr_setup_cmd($1, $2, SETUP_DACLEVEL); $$ = NULL; }
    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
          { accept_stmt("readinternaltemp"); }
    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
          { accept_stmt("readinternaltemp"); }
    | T_TOUCH cccvvv ',' T_VAR              { free_node($3); touch_cmd($1, NULL, $2, $4, false); $$ = NULL; }
    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST  { accept_stmt("touch -"); }
    | T_TOUCH '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { free_node($2); free_node($4); free_node($5); free_node($7); touch_cmd($1, $3, $6, $8, false); $$ = NULL; }
    | T_TOUCH16 cccvvv ',' T_VAR            { free_node($3); touch_cmd($1, NULL, $2, $4, true); $$ = NULL; }
    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { free_node($2); free_node($4); free_node($5); free_node($7); touch_cmd($1, $3, $6, $8, true); $$ = NULL; }
    | T_POT cccvvv ',' cccvvv ',' T_VAR     { accept_stmt("pot"); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); pwmout_cmd($1, NULL, $2, $4, $6); $$ = NULL; }
    | T_PWMOUT pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); free_node($7); pwmout_cmd($1, $2, $4, $6, $8); $$ = NULL; }
    | T_PWMOUT cccvvv ',' T_OFF             { free_node($3); free_node($4); pwmout_cmd($1, NULL, $2, NULL, NULL); $$ = NULL; }
    | T_PWMOUT pwm_divider ',' T_CONST      { free_node($3); pwmout_divider($1, $2, $4); $$ = NULL; }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
          { free_node($4); free_node($6); pwmout_portc($1, $2, $3, $5, $7); $$ = NULL; }
    | T_PWMDUTY T_CONST ',' cccvvv          { free_node($3); pwmduty_cmd($1, $2, $4); $$ = NULL; }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$2, $4, $6, $8, $10};
            free_node($3); free_node($5); free_node($7); free_node($9);
            hpwm_cmd($1, NULL, ops); $$ = NULL; }
    | T_HPWM pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$4, $6, $8, $10, $12};
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11);
            hpwm_cmd($1, $2, ops); $$ = NULL; }
    | T_HPWM T_OFF                          { free_node($2); hpwm_cmd($1, NULL, NULL); $$ = NULL; }
    | T_HPWMDUTY cccvvv                     { hpwmduty_cmd($1, $2); $$ = NULL; }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); pwm_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_SERVO cccvvv ',' cccvvv             { free_node($3); servo_cmd($1, NULL, $2, $4); $$ = NULL; }
    | T_SERVO cccvvv ',' T_OFF              { free_node($3); free_node($4); servo_off_cmd($1, $2); $$ = NULL; }
    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv
          { free_node($2); free_node($4); free_node($5); free_node($7); servo_cmd($1, $3, $6, $8); $$ = NULL; }
    | T_SERVOPOS cccvvv ',' cccvvv          { free_node($3); servopos_cmd($1, $2, $4); $$ = NULL; }
    | T_SERVOPOS cccvvv ',' T_OFF           { free_node($3); free_node($4); servo_off_cmd($1, $2); $$ = NULL; }
    | T_ULTRA cccvvv ',' T_VAR              { free_node($3); ultra_cmd($1, $2, $4); $$ = NULL; }
    | T_READTEMP cccvvv ',' T_VAR           { free_node($3); readtemp_cmd($1, $2, $4, false); $$ = NULL; }
    | T_READTEMP12 cccvvv ',' T_VAR         { free_node($3); readtemp_cmd($1, $2, $4, true); $$ = NULL; }
    ;

/* The divider keyword of pwmout and hpwm, turned into a constant node that
   holds the timer value and keeps the keyword's position. */
pwm_divider
    : T_PWMDIV4                             { $$ = divider_node($1, 5); }
    | T_PWMDIV16                            { $$ = divider_node($1, 6); }
    | T_PWMDIV64                            { $$ = divider_node($1, 7); }
    ;
