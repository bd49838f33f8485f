/* Statements this compiler parses but does not write yet: timing and power,
 * pins and analogue. Each stops through not_built. */
%{
#include "classic/classic.h"

#define LATER(word) not_built(word)
%}

%%

cmd
    /* timing, interrupts and power */
    : T_PAUSE cccvvv                        { LATER("pause"); }
    | T_WAIT cccvvv                         { LATER("wait"); }
    | T_NAP cccvvv                          { LATER("nap"); }
    | T_SLEEP cccvvv                        { LATER("sleep"); }
    | T_SETINT cccvvv ',' cccvvv            { LATER("setint"); }
    | T_SETINT T_LOG_AND cccvvv ',' cccvvv  { LATER("setint and"); }
    | T_SETINT T_LOG_OR cccvvv ',' cccvvv   { LATER("setint or"); }
    | T_SETINT T_NOT cccvvv ',' cccvvv      { LATER("setint not"); }
    | T_SETINT T_OFF                        { LATER("setint off"); }
    | T_SETFREQ cccvvv                      { LATER("setfreq"); }
    | T_CALIBFREQ cccvvv                    { LATER("calibfreq"); }
    | T_CALIBFREQ '-' cccvvv                { LATER("calibfreq"); }
    | T_ENABLEBOD                           { LATER("enablebod"); }
    | T_DISABLEBOD                          { LATER("disablebod"); }
    | T_DISCONNECT                          { LATER("disconnect"); }
    | T_RECONNECT                           { LATER("reconnect"); }
    | T_ENABLETIME                          { LATER("enabletime"); }
    | T_DISABLETIME                         { LATER("disabletime"); }
    | T_RESUME cccvvv                       { LATER("resume"); }
    | T_SUSPEND cccvvv                      { LATER("suspend"); }
    | T_RESTART cccvvv                      { LATER("restart"); }
    | T_RUN cccvvv                          { LATER("run"); }

    /* pins */
    | T_HIGH cccvvv high_list               { LATER("high"); }
    | T_LOW cccvvv high_list                { LATER("low"); }
    | T_TOGGLE cccvvv high_list             { LATER("toggle"); }
    | T_SWITCH T_ON cccvvv high_list        { LATER("switch on"); }
    | T_SWITCH T_OFF cccvvv high_list       { LATER("switch off"); }
    | T_INPUT cccvvv high_list              { LATER("input"); }
    | T_OUTPUT cccvvv high_list             { LATER("output"); }
    | T_REVERSE cccvvv high_list            { LATER("reverse"); }
    | T_HIGH T_PORTB cccvvv high_list       { LATER("high portb"); }
    | T_HIGH T_PORTC cccvvv high_list       { LATER("high portc"); }
    | T_LOW T_PORTB cccvvv high_list        { LATER("low portb"); }
    | T_LOW T_PORTC cccvvv high_list        { LATER("low portc"); }
    | T_FORWARD T_A                         { LATER("forward"); }
    | T_BACKWARD T_A                        { LATER("backward"); }
    | T_HALT T_A                            { LATER("halt"); }
    | T_FORWARD T_B                         { LATER("forward"); }
    | T_BACKWARD T_B                        { LATER("backward"); }
    | T_HALT T_B                            { LATER("halt"); }
    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
                                            { LATER("button"); }
    | T_COUNT cccvvv ',' cccvvv ',' T_VAR   { LATER("count"); }
    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR  { LATER("pulsin"); }
    | T_PULSOUT cccvvv ',' cccvvv           { LATER("pulsout"); }
    | T_READOUTPUTS T_VAR                   { LATER("readoutputs"); }

    /* analogue, pwm and servo */
    | T_READADC cccvvv ',' T_VAR            { LATER("readadc"); }
    | T_READADC10 cccvvv ',' T_VAR          { LATER("readadc10"); }
    | T_CALIBADC T_VAR                      { LATER("calibadc"); }
    | T_CALIBADC10 T_VAR                    { LATER("calibadc10"); }
    | T_READDAC T_VAR                       { LATER("readdac"); }
    | T_READDAC10 T_VAR                     { LATER("readdac10"); }
    | T_ADCCONFIG cccvvv                    { LATER("adcconfig"); }
    | T_FVRSETUP cccvvv                     { LATER("fvrsetup"); }
    | T_FVRSETUP T_OFF                      { LATER("fvrsetup"); }
    | T_DACSETUP cccvvv                     { LATER("dacsetup"); }
    | T_DACSETUP T_OFF                      { LATER("dacsetup"); }
    | T_DACLEVEL cccvvv                     { LATER("daclevel"); }
    | T_TOUCH cccvvv ',' T_VAR              { LATER("touch"); }
    | T_TOUCH16 cccvvv ',' T_VAR            { LATER("touch16"); }
    | T_POT cccvvv ',' cccvvv ',' T_VAR     { LATER("pot"); }
    | T_PWMOUT cccvvv ',' cccvvv ',' cccvvv { LATER("pwmout"); }
    | T_PWMOUT pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("pwmout"); }
    | T_PWMOUT cccvvv ',' T_OFF             { LATER("pwmout"); }
    | T_PWMOUT T_PORTC cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("pwmout"); }
    | T_PWMDUTY cccvvv ',' cccvvv           { LATER("pwmduty"); }
    | T_HPWM cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("hpwm"); }
    | T_HPWM pwm_divider ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("hpwm"); }
    | T_HPWM T_OFF                          { LATER("hpwm"); }
    | T_PWM cccvvv ',' cccvvv ',' cccvvv    { LATER("pwm"); }
    | T_SERVO cccvvv ',' cccvvv             { LATER("servo"); }
    | T_SERVO cccvvv ',' T_OFF              { LATER("servo"); }
    | T_SERVOPOS T_CONST ',' cccvvv         { LATER("servopos"); }
    | T_SERVOPOS T_CONST ',' T_OFF          { LATER("servopos"); }
    | T_SERVOPOS T_VAR ',' T_OFF            { LATER("servopos"); }
    | T_READTEMP cccvvv ',' T_VAR           { LATER("readtemp"); }
    | T_READTEMP12 cccvvv ',' T_VAR         { LATER("readtemp12"); }

    ;

high_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv high_list                  { $$ = NULL; }
    ;

pwm_divider
    : T_PWMDIV4
    | T_PWMDIV16
    | T_PWMDIV64
    ;
