/* Memory, data and table statements. eeprom (also "data") and table fill
 * their images through the shared data statements (core/data.cpp). The
 * access statements have their complete productions and stop in their
 * first action until they are built (extended/later.h). */
%{
#include "core/data.h"
%}
%%
cmd
    : T_EEPROM '('
          { eeprom_begin($1, $2); }
      data_list ')'                         { eeprom_end($5); $$ = NULL; }
    | T_EEPROM T_CONST ',' '('
          { eeprom_start($1, $2, $3, $4); }
      data_list ')'                         { eeprom_end($7); $$ = NULL; }
    | T_TABLE '('
          { table_begin($1, $2); }
      table_list ')'                        { table_end($5); $$ = NULL; }
    | T_TABLE T_CONST ',' '('
          { table_start($1, $2, $3, $4); }
      table_list ')'                        { table_end($7); $$ = NULL; }
    | T_READ cccvvv ',' T_VAR
          { not_built("read"); } read_list          { $$ = NULL; }
    | T_READ cccvvv ',' T_WORD T_VAR
          { not_built("read"); } read_list            { $$ = NULL; }
    | T_PEEK cccvvv ',' T_VAR
          { not_built("peek"); } read_list          { $$ = NULL; }
    | T_PEEK cccvvv ',' T_WORD T_VAR
          { not_built("peek"); } read_list            { $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_VAR
          { not_built("peeksfr"); } read_list       { $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_WORD T_VAR
          { not_built("peeksfr"); } read_list         { $$ = NULL; }
    | T_READTABLE cccvvv ',' T_VAR
          { not_built("readtable"); } read_list     { $$ = NULL; }
    | T_READTABLE cccvvv ',' T_WORD T_VAR
          { not_built("readtable"); } read_list       { $$ = NULL; }
    | T_GET cccvvv ',' T_VAR
          { not_built("get"); } read_list           { $$ = NULL; }
    | T_GET cccvvv ',' T_WORD T_VAR
          { not_built("get"); } read_list             { $$ = NULL; }

    | T_WRITE cccvvv ',' cccvvv
          { not_built("write"); } write_list        { $$ = NULL; }
    | T_WRITE cccvvv ',' T_WORD T_VAR
          { not_built("write"); } write_list          { $$ = NULL; }
    | T_POKE cccvvv ',' cccvvv
          { not_built("poke"); } write_list         { $$ = NULL; }
    | T_POKE cccvvv ',' T_WORD T_VAR
          { not_built("poke"); } write_list           { $$ = NULL; }
    | T_POKESFR cccvvv ',' cccvvv
          { not_built("pokesfr"); } write_list      { $$ = NULL; }
    | T_POKESFR cccvvv ',' T_WORD T_VAR
          { not_built("pokesfr"); } write_list        { $$ = NULL; }
    | T_PUT cccvvv ',' cccvvv
          { not_built("put"); } write_list          { $$ = NULL; }
    | T_PUT cccvvv ',' T_WORD T_VAR
          { not_built("put"); } write_list            { $$ = NULL; }

    | T_TABLECOPY cccvvv ',' cccvvv         { not_built("tablecopy"); }
    | T_READMEM cccvvv ',' T_VAR            { not_built("readmem"); }
    | T_WRITEMEM cccvvv ',' cccvvv          { not_built("writemem"); }
    ;

data_list
    : data_eeprom
    | data_list ',' data_eeprom             { free_node($2); $$ = NULL; }
    ;

data_eeprom
    : T_CONST                               { eeprom_item($1); $$ = NULL; }
    | T_STRING                              { eeprom_item($1); $$ = NULL; }
    ;

table_list
    : table_eeprom
    | table_list ',' table_eeprom           { free_node($2); $$ = NULL; }
    ;

table_eeprom
    : T_CONST                               { table_item($1); $$ = NULL; }
    | T_STRING                              { table_item($1); $$ = NULL; }
    ;

read_list
    : %empty                                { $$ = NULL; }
    | ',' T_VAR
          { } read_list       { $$ = NULL; }
    | ',' T_WORD T_VAR
          { } read_list         { $$ = NULL; }
    ;

write_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv
          { } write_list      { $$ = NULL; }
    | ',' T_WORD T_VAR
          { } write_list        { $$ = NULL; }
    ;
