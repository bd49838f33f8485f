/* Analogue, pwm, servo and sensor statements. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_READADC cccvvv ',' T_VAR            { not_built("readadc"); }
    | T_READADC10 cccvvv ',' T_VAR          { not_built("readadc10"); }
    | T_CALIBADC T_VAR                      { not_built("calibadc"); }
    | T_CALIBADC10 T_VAR                    { not_built("calibadc10"); }
    | T_READDAC T_VAR                       { not_built("readdac"); }
    | T_READDAC10 T_VAR                     { not_built("readdac10"); }
    | T_ADCCONFIG cccvvv                    { not_built("adcconfig"); }
    | T_FVRSETUP cccvvv                     { not_built("fvrsetup"); }
    | T_FVRSETUP T_OFF                      { not_built("fvrsetup"); }
    | T_DACSETUP cccvvv                     { not_built("dacsetup"); }
    | T_DACSETUP T_OFF                      { not_built("dacsetup"); }
    | T_DACLEVEL cccvvv                     { not_built("daclevel"); }
    | T_READINTERNALTEMP T_CONST ',' cccvvv ',' T_VAR
          { not_built("readinternaltemp"); }
    | T_READINTERNALTEMP T_CONST ',' '-' cccvvv ',' T_VAR
          { not_built("readinternaltemp"); }
    | T_TOUCH cccvvv ',' T_VAR              { not_built("touch"); }
    | T_TOUCH cccvvv ',' T_VAR '-' T_CONST  { not_built("touch"); }
    | T_TOUCH '[' cccvvv ']' ',' cccvvv ',' T_VAR
                                            { not_built("touch"); }
    | T_TOUCH16 cccvvv ',' T_VAR            { not_built("touch16"); }
    | T_TOUCH16 '[' cccvvv ']' ',' cccvvv ',' T_VAR
          { not_built("touch16"); }
    | T_POT cccvvv ',' cccvvv ',' T_VAR     { not_built("pot"); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv
          { not_built("pwmout"); }
    | T_PWMOUT pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv
          { not_built("pwmout"); }
    | T_PWMOUT cccvvv ',' T_OFF             { not_built("pwmout"); }
    | T_PWMOUT pwm_divider ',' T_CONST      { not_built("pwmout"); }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
          { not_built("pwmout"); }
    | T_PWMDUTY T_CONST ',' cccvvv          { not_built("pwmduty"); }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { not_built("hpwm"); }
    | T_HPWM pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
          { not_built("hpwm"); }
    | T_HPWM T_OFF                          { not_built("hpwm"); }
    | T_HPWMDUTY cccvvv                     { not_built("hpwmduty"); }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv
          { not_built("pwm"); }
    | T_SERVO cccvvv ',' cccvvv             { not_built("servo"); }
    | T_SERVO cccvvv ',' T_OFF              { not_built("servo"); }
    | T_SERVO '[' cccvvv ']' ',' cccvvv ',' cccvvv
          { not_built("servo"); }
    | T_SERVOPOS cccvvv ',' cccvvv          { not_built("servopos"); }
    | T_SERVOPOS cccvvv ',' T_OFF           { not_built("servopos"); }
    | T_ULTRA cccvvv ',' T_VAR              { not_built("ultra"); }
    | T_READTEMP cccvvv ',' T_VAR           { not_built("readtemp"); }
    | T_READTEMP12 cccvvv ',' T_VAR         { not_built("readtemp12"); }
    ;

/* The divider keyword of pwmout and hpwm, turned into a constant node that
   holds the timer value. */
pwm_divider
    : T_PWMDIV4                             { $$ = NULL; }
    | T_PWMDIV16                            { $$ = NULL; }
    | T_PWMDIV64                            { $$ = NULL; }
    ;
