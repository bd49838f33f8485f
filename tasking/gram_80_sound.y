/* Sound statements. Actions call tasking/sound.cpp; the tune items are the
   i2c output list of gram_70_bus.y. */
%{
#include "tasking/bus.h"
#include "tasking/sound.h"
%}

%%

cmd
    : T_SOUND cccvvv ',' '('
          { free_node($3); free_node($4); sound_begin($1, $2); }
      sound_list ')'                        { free_node($7); sound_end(); $$ = NULL; }
    | T_TUNE cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); tune_begin($1, $2, $4, NULL); }
      i2c_list ')'                          { free_node($9); i2c_list_end(); $$ = NULL; }
    | T_TUNE cccvvv ',' cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($7); free_node($8); tune_begin($1, $2, $4, $6); }
      i2c_list ')'                          { free_node($11); i2c_list_end(); $$ = NULL; }
    | T_PLAY cccvvv ',' cccvvv              { free_node($3); play($1, $2, $4, NULL); $$ = NULL; }
    | T_PLAY cccvvv ',' cccvvv ',' cccvvv   { free_node($3); free_node($5); play($1, $2, $4, $6); $$ = NULL; }
    ;

sound_list
    : sound_pair
    | sound_list ',' sound_pair             { free_node($2); $$ = NULL; }
    ;

/* note, then duration */
sound_pair
    : cccvvv ',' cccvvv                     { free_node($2); sound_pair($1, $3); $$ = NULL; }
    ;
