/* Sound statements. Actions call extended/sound.cpp; the tune items are
 * the i2c item list of the bus statements. */
%{
#include "extended/bus.h"
#include "extended/sound.h"
%}
%%
cmd
    : T_SOUND cccvvv ',' '('
          { free_node($3); free_node($4); ext_sound_begin($1, $2); }
      sound_list ')'                        { free_node($7); sound_pairs_close(); $$ = NULL; }
    | T_TUNE cccvvv ',' cccvvv ',' '('
          { free_node($3); free_node($5); free_node($6); ext_tune_begin($1, $2, $4); bus_list_open(); }
      i2c_list ')'                          { free_node($9); bus_list_end(); $$ = NULL; }
    | T_PLAY cccvvv ',' cccvvv              { free_node($3); ext_play($1, $2, $4); $$ = NULL; }
    ;

sound_list
    : sound_pair
    | sound_list ',' sound_pair             { free_node($2); $$ = NULL; }
    ;

/* note, then duration */
sound_pair
    : cccvvv ',' cccvvv                     { free_node($2); sound_pair_item($1, $3); $$ = NULL; }
    ;
