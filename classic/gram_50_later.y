/* Statements this compiler parses but does not write yet: timing and power,
 * pins, analogue, serial, buses and sound. Each stops through not_built. */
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

    /* serial and debug */
    | T_DEBUG                               { LATER("debug"); }
    | T_DEBUG T_VAR                         { LATER("debug"); }
    | T_SEROUT cccvvv ',' cccvvv ',' '(' ser_list ')'
                                            { LATER("serout"); }
    | T_SERTXD '(' ser_list ')'             { LATER("sertxd"); }
    | T_SERIN cccvvv ',' cccvvv ',' serv_list
                                            { LATER("serin"); }
    | T_SERIN cccvvv ',' cccvvv ',' '(' cccvvv serq_list ')' serv2_list
                                            { LATER("serin"); }
    | T_SERIN cccvvv ',' cccvvv ',' '(' T_STRING serq_list ')' serv2_list
                                            { LATER("serin"); }
    | T_SERRXD serv_list                    { LATER("serrxd"); }
    | T_SERRXD '(' cccvvv serq_list ')' serv2_list
                                            { LATER("serrxd"); }
    | T_SERRXD '(' T_STRING serq_list ')' serv2_list
                                            { LATER("serrxd"); }

    /* buses, infra-red, keyboard and radio */
    | T_INFRAIN                             { LATER("infrain"); }
    | T_INFRAIN2                            { LATER("infrain2"); }
    | T_INFRAOUT cccvvv ',' cccvvv          { LATER("infraout"); }
    | T_KEYIN                               { LATER("keyin"); }
    | T_KEYLED cccvvv                       { LATER("keyled"); }
    | T_I2CREAD cccvvv ',' '(' i2cin_list ')'
                                            { LATER("readi2c"); }
    | T_I2CREAD '(' i2cin_list ')'          { LATER("readi2c"); }
    | T_I2CWRITE cccvvv ',' '(' i2c_list ')'
                                            { LATER("writei2c"); }
    | T_I2CWRITE '(' i2c_list ')'           { LATER("writei2c"); }
    | T_I2CFAMILY cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("i2cslave"); }
    | T_HI2CSETUP T_I2CMASTER ',' cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("hi2csetup"); }
    | T_HI2CSETUP T_I2CFAMILY ',' cccvvv ',' cccvvv ',' cccvvv
                                            { LATER("hi2csetup"); }
    | T_RESETOWCLK cccvvv                   { LATER("resetowclk"); }
    | T_READOWCLK cccvvv                    { LATER("readowclk"); }
    | T_READOWSN cccvvv                     { LATER("readowsn"); }
    | T_RFOUT cccvvv ',' '(' rfout_list ')' { LATER("rfout"); }
    | T_RFIN cccvvv ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR ',' T_VAR
                                            { LATER("rfin"); }

    /* sound */
    | T_SOUND cccvvv ',' '(' sound_list ')' { LATER("sound"); }
    | T_TUNE cccvvv ',' cccvvv ',' '(' i2c_list ')'
                                            { LATER("tune"); }
    | T_PLAY cccvvv ',' cccvvv              { LATER("play"); }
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

ser_list
    : ser_expr
    | ser_list ',' ser_expr                 { $$ = NULL; }
    ;

ser_expr
    : cccvvv
    | '#' cccvvv                            { $$ = NULL; }
    | T_STRING
    ;

serv_list
    : serv_expr
    | serv_list ',' serv_expr               { $$ = NULL; }
    ;

serv_expr
    : T_VAR
    | '#' T_VAR                             { $$ = NULL; }
    ;

serv2_list
    : %empty                                { $$ = NULL; }
    | ',' serv_list                         { $$ = NULL; }
    ;

serq_list
    : %empty                                { $$ = NULL; }
    | ',' serq2_list                        { $$ = NULL; }
    ;

serq2_list
    : serq_expr
    | serq2_list ',' serq_expr              { $$ = NULL; }
    ;

serq_expr
    : cccvvv
    | T_STRING
    ;

i2c_list
    : i2c_expr
    | i2c_list ',' i2c_expr                 { $$ = NULL; }
    ;

i2c_expr
    : cccvvv
    | T_STRING
    ;

i2cin_list
    : T_VAR
    | i2cin_list ',' T_VAR                  { $$ = NULL; }
    ;

rfout_list
    : i2c_expr
    | rfout_list ',' i2c_expr               { $$ = NULL; }
    ;

sound_list
    : sound_pair
    | sound_list ',' sound_pair             { $$ = NULL; }
    ;

/* note, then duration */
sound_pair
    : cccvvv ',' cccvvv                     { $$ = NULL; }
    ;
