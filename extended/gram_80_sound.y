/* Sound statements. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_SOUND cccvvv ',' '('
          { not_built("sound"); }
      sound_list ')'                        { $$ = NULL; }
    | T_TUNE cccvvv ',' cccvvv ',' '('
          { not_built("tune"); }
      i2c_list ')'                          { $$ = NULL; }
    | T_PLAY cccvvv ',' cccvvv              { not_built("play"); }
    ;

sound_list
    : sound_pair
    | sound_list ',' sound_pair             { $$ = NULL; }
    ;

/* note, then duration */
sound_pair
    : cccvvv ',' cccvvv                     { $$ = NULL; }
    ;
