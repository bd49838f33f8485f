/* Pin statements. Their productions are complete; the
 * statements stop in their first action until they are built
 * (extended/later.h). */
%%
cmd
    : T_HIGH cccvvv                     { not_built("high"); } high_list { $$ = NULL; }
    | T_LOW cccvvv                      { not_built("low"); } high_list { $$ = NULL; }
    | T_TOGGLE cccvvv                   { not_built("toggle"); } high_list { $$ = NULL; }
    | T_SWITCH T_ON cccvvv              { not_built("switch"); } high_list { $$ = NULL; }
    | T_SWITCH T_OFF cccvvv             { not_built("switch"); } high_list { $$ = NULL; }
    | T_INPUT cccvvv                    { not_built("input"); } high_list { $$ = NULL; }
    | T_OUTPUT cccvvv                   { not_built("output"); } high_list { $$ = NULL; }
    | T_REVERSE cccvvv                  { not_built("reverse"); } high_list { $$ = NULL; }
    | T_HIGH T_PORTB cccvvv             { not_built("high"); } high_list { $$ = NULL; }
    | T_HIGH T_PORTC cccvvv             { not_built("high"); } high_list { $$ = NULL; }
    | T_LOW T_PORTB cccvvv              { not_built("low"); } high_list { $$ = NULL; }
    | T_LOW T_PORTC cccvvv              { not_built("low"); } high_list { $$ = NULL; }
    | T_FORWARD T_A                     { not_built("forward"); }
    | T_BACKWARD T_A                    { not_built("backward"); }
    | T_HALT T_A                        { not_built("halt"); }
    | T_FORWARD T_B                     { not_built("forward"); }
    | T_BACKWARD T_B                    { not_built("backward"); }
    | T_HALT T_B                        { not_built("halt"); }
    | T_BUTTON cccvvv ',' cccvvv ',' cccvvv ',' cccvvv ',' T_VAR ',' cccvvv ',' label
        { not_built("button"); }
    | T_COUNT cccvvv ',' cccvvv ',' T_VAR
        { not_built("count"); }
    | T_PULSIN cccvvv ',' cccvvv ',' T_VAR
        { not_built("pulsin"); }
    | T_PULSOUT cccvvv ',' cccvvv       { not_built("pulsout"); }
    | T_PULLUP cccvvv                   { not_built("pullup"); }
    | T_PULLUP T_ON                     { not_built("pullup"); }
    | T_PULLUP T_OFF                    { not_built("pullup"); }
    | T_PULLUP cccvvv ',' T_B           { not_built("pullup"); }
    | T_PULLUP cccvvv ',' T_A           { not_built("pullup"); }
    | T_PULLUP cccvvv ',' T_C           { not_built("pullup"); }
    | T_PULLUP cccvvv ',' T_D           { not_built("pullup"); }
    | T_INPUTTYPE cccvvv                { not_built("inputtype"); }
    | T_READOUTPUTS T_VAR               { not_built("readoutputs"); }
    | T_READPORTC T_VAR                 { not_built("readportc"); }
    | T_SRLATCH cccvvv ',' cccvvv       { not_built("srlatch"); }
    | T_SRLATCH T_OFF                   { not_built("srlatch"); }
    | T_SRSET                           { not_built("srset"); }
    | T_SRRESET                         { not_built("srreset"); }
    | T_HINTSETUP cccvvv                { not_built("hintsetup"); }
    | T_COMPSETUP cccvvv ',' cccvvv     { not_built("compsetup"); }
    ;

high_list
    : %empty                            { $$ = NULL; }
    | ',' cccvvv                        { } high_list { $$ = NULL; }
    ;
