/* Sound statements. Actions call classic/sound.cpp. */
%{
#include "classic/exchange.h"
%}

%%

cmd
    : T_SOUND cccvvv ',' '('
          { sound_begin($1, $2, $3, $4); }
      sound_list ')'                        { sound_end($7); $$ = NULL; }
    | T_TUNE cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); tune_begin($1, $2, $4, $6); }
      i2c_list ')'                          { i2c_list_end($9); $$ = NULL; }
    | T_PLAY cccvvv ',' cccvvv              { play($1, $2, $3, $4); $$ = NULL; }
    ;

sound_list
    : sound_pair
    | sound_list ',' sound_pair             { free_node($2); $$ = NULL; }
    ;

/* note, then duration */
sound_pair
    : cccvvv ',' cccvvv                     { sound_pair($1, $2, $3); $$ = NULL; }
    ;
