/* Statements this compiler parses but does not write yet: serial, buses and
 * sound. Each stops through not_built. */
%{
#include "classic/classic.h"

#define LATER(word) not_built(word)
%}

%%

cmd
    /* serial and debug */
    : T_DEBUG                               { LATER("debug"); }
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
