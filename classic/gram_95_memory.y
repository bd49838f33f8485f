/* Data memory and memory access statements. The data statement calls
 * classic/data.cpp; the access statements give their chip refusals and
 * are not written yet. */
%{
#include "classic/classic.h"
%}

%%

cmd
    : T_EEPROM '('
          { data_begin($1, $2); }
      data_list ')'                         { data_end($5); $$ = NULL; }
    | T_EEPROM T_CONST ',' '('
          { data_start($1, $2, $3, $4); }
      data_list ')'                         { data_end($7); $$ = NULL; }

    | T_READ cccvvv ',' T_VAR
          { not_built("read"); } read_list                                   { $$ = NULL; }
    | T_READ cccvvv ',' T_WORD T_VAR
          { not_built("read"); } read_list                                   { $$ = NULL; }
    | T_PEEK cccvvv ',' T_VAR
          { need(tgt->sw.use_peekpoke, "Peek"); not_built("peek"); } read_list { $$ = NULL; }
    | T_PEEK cccvvv ',' T_WORD T_VAR
          { not_built("peek"); } read_list                                   { $$ = NULL; }
    | T_WRITE cccvvv ',' cccvvv
          { not_built("write"); } write_list                                 { $$ = NULL; }
    | T_WRITE cccvvv ',' T_WORD T_VAR
          { not_built("write"); } write_list                                 { $$ = NULL; }
    | T_POKE cccvvv ',' cccvvv
          { need(tgt->sw.use_peekpoke, "Poke"); not_built("poke"); } write_list { $$ = NULL; }
    | T_POKE cccvvv ',' T_WORD T_VAR
          { not_built("poke"); } write_list                                  { $$ = NULL; }
    | T_READMEM cccvvv ',' T_VAR            { need(tgt->sw.use_rwmem, "Readmem"); not_built("readmem"); }
    | T_WRITEMEM cccvvv ',' cccvvv          { need(tgt->sw.use_rwmem, "Writemem"); not_built("writemem"); }
    ;

data_list
    : data_eeprom
    | data_list ',' data_eeprom             { free_node($2); $$ = NULL; }
    ;

data_eeprom
    : T_CONST                               { data_item($1); $$ = NULL; }
    | T_STRING                              { data_item($1); $$ = NULL; }
    ;

read_list
    : %empty                                { $$ = NULL; }
    | ',' T_VAR
          { not_built("read"); } read_list  { $$ = NULL; }
    | ',' T_WORD T_VAR
          { not_built("read"); } read_list  { $$ = NULL; }
    ;

write_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv
          { not_built("write"); } write_list { $$ = NULL; }
    | ',' T_WORD T_VAR
          { not_built("write"); } write_list { $$ = NULL; }
    ;
