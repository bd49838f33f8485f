/* Analogue, pwm, servo and temperature statements. Actions call
 * classic/analog.cpp. */
%{
#include "classic/io.h"
%}

%%

cmd
    : T_READADC cccvvv ',' T_VAR            { free_node($3); readadc_cmd($1, $2, $4, false); $$ = NULL; }
    | T_READADC10 cccvvv ',' T_VAR          { free_node($3); readadc_cmd($1, $2, $4, true); $$ = NULL; }
    | T_CALIBADC T_VAR                      { calibadc_cmd($1, $2, false); $$ = NULL; }
    | T_CALIBADC10 T_VAR                    { calibadc_cmd($1, $2, true); $$ = NULL; }
    | T_READDAC T_VAR                       { refuse("readdac"); }
    | T_READDAC10 T_VAR                     { refuse("readdac10"); }
    | T_ADCCONFIG cccvvv                    { refuse("adcconfig"); }
    | T_FVRSETUP cccvvv                     { refuse("fvrsetup"); }
    | T_FVRSETUP T_OFF                      { refuse("fvrsetup"); }
    | T_DACSETUP cccvvv                     { refuse("dacsetup"); }
    | T_DACSETUP T_OFF                      { refuse("dacsetup"); }
    | T_DACLEVEL cccvvv                     { refuse("daclevel"); }
    | T_TOUCH cccvvv ',' T_VAR              { refuse("touch"); }
    | T_TOUCH16 cccvvv ',' T_VAR            { refuse("touch16"); }
    | T_POT cccvvv ',' cccvvv ',' T_VAR     { refuse("Pot"); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); pwmout_cmd($1, NULL, $2, $4, $6, false); $$ = NULL; }
    | T_PWMOUT pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv
          { free_node($3); free_node($5); free_node($7); pwmout_cmd($1, $2, $4, $6, $8, false); $$ = NULL; }
    | T_PWMOUT cccvvv ',' T_OFF
          { free_node($3); free_node($4); pwmout_cmd($1, NULL, $2, NULL, NULL, false); $$ = NULL; }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
          { free_node($2); free_node($4); free_node($6); pwmout_cmd($1, NULL, $3, $5, $7, true); $$ = NULL; }
    | T_PWMDUTY cccvvv ',' cccvvv           { yyerror("'pwmduty' command not supported by this chip, use pwmout!"); }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$2, $4, $6, $8, $10};
            free_node($3); free_node($5); free_node($7); free_node($9);
            hpwm_cmd($1, NULL, ops); $$ = NULL; }
    | T_HPWM pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { NODEP ops[] = {$4, $6, $8, $10, $12};
            free_node($3); free_node($5); free_node($7); free_node($9); free_node($11);
            hpwm_cmd($1, $2, ops); $$ = NULL; }
    | T_HPWM T_OFF                          { free_node($2); hpwm_cmd($1, NULL, NULL); $$ = NULL; }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv    { free_node($3); free_node($5); pwm_cmd($1, $2, $4, $6); $$ = NULL; }
    | T_SERVO cccvvv ',' cccvvv             { free_node($3); servo_cmd($1, $2, $4); $$ = NULL; }
    | T_SERVO cccvvv ',' T_OFF              { free_node($3); free_node($4); servo_off($1, $2, false); $$ = NULL; }
    | T_SERVOPOS T_CONST ',' cccvvv         { free_node($3); servopos_cmd($1, $2, $4); $$ = NULL; }
    | T_SERVOPOS T_CONST ',' T_OFF          { free_node($3); free_node($4); servo_off($1, $2, true); $$ = NULL; }
    | T_SERVOPOS T_VAR ',' T_OFF            { free_node($3); free_node($4); servo_off($1, $2, true); $$ = NULL; }
    | T_READTEMP cccvvv ',' T_VAR           { free_node($3); readtemp_cmd($1, $2, $4, false); $$ = NULL; }
    | T_READTEMP12 cccvvv ',' T_VAR         { free_node($3); readtemp_cmd($1, $2, $4, true); $$ = NULL; }
    ;

/* The divider keyword of pwmout and hpwm, carrying its value. */
pwm_divider
    : T_PWMDIV4                             { $$ = divider_node($1, DIV_4); }
    | T_PWMDIV16                            { $$ = divider_node($1, DIV_16); }
    | T_PWMDIV64                            { $$ = divider_node($1, DIV_64); }
    ;
