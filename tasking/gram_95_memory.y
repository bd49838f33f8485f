/* Memory, data and table statements. Actions call tasking/memory.cpp.
 *
 * The access lists are right-recursive: an item is written when it has
 * been read, and the action after the rest of the list sets the address
 * variable back once, innermost item first. */
%{
#include "tasking/memory.h"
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
          { tasking_access_first(AK_READ, $1, $2, $3, NULL, $4); } read_list          { access_close(); $$ = NULL; }
    | T_READ cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_READ, $1, $2, $3, $4, $5); } read_list            { access_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_VAR
          { tasking_access_first(AK_PEEK, $1, $2, $3, NULL, $4); } read_list          { access_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_PEEK, $1, $2, $3, $4, $5); } read_list            { access_close(); $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_VAR
          { tasking_access_first(AK_PEEKSFR, $1, $2, $3, NULL, $4); } read_list       { access_close(); $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_PEEKSFR, $1, $2, $3, $4, $5); } read_list         { access_close(); $$ = NULL; }
    | T_READTABLE cccvvv ',' T_VAR
          { tasking_access_first(AK_READTABLE, $1, $2, $3, NULL, $4); } read_list     { access_close(); $$ = NULL; }
    | T_READTABLE cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_READTABLE, $1, $2, $3, $4, $5); } read_list       { access_close(); $$ = NULL; }
    | T_GET cccvvv ',' T_VAR
          { tasking_access_first(AK_GET, $1, $2, $3, NULL, $4); } read_list           { access_close(); $$ = NULL; }
    | T_GET cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_GET, $1, $2, $3, $4, $5); } read_list             { access_close(); $$ = NULL; }

    | T_WRITE cccvvv ',' cccvvv
          { tasking_access_first(AK_WRITE, $1, $2, $3, NULL, $4); } write_list        { access_close(); $$ = NULL; }
    | T_WRITE cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_WRITE, $1, $2, $3, $4, $5); } write_list          { access_close(); $$ = NULL; }
    | T_POKE cccvvv ',' cccvvv
          { tasking_access_first(AK_POKE, $1, $2, $3, NULL, $4); } write_list         { access_close(); $$ = NULL; }
    | T_POKE cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_POKE, $1, $2, $3, $4, $5); } write_list           { access_close(); $$ = NULL; }
    | T_POKESFR cccvvv ',' cccvvv
          { tasking_access_first(AK_POKESFR, $1, $2, $3, NULL, $4); } write_list      { access_close(); $$ = NULL; }
    | T_POKESFR cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_POKESFR, $1, $2, $3, $4, $5); } write_list        { access_close(); $$ = NULL; }
    | T_PUT cccvvv ',' cccvvv
          { tasking_access_first(AK_PUT, $1, $2, $3, NULL, $4); } write_list          { access_close(); $$ = NULL; }
    | T_PUT cccvvv ',' T_WORD T_VAR
          { tasking_access_first(AK_PUT, $1, $2, $3, $4, $5); } write_list            { access_close(); $$ = NULL; }

    | T_SECRETPEEK cccvvv ',' T_VAR         { tasking_access_first(AK_SECRETPEEK, $1, $2, $3, NULL, $4); access_close(); $$ = NULL; }
    | T_SECRETPOKE cccvvv ',' cccvvv        { tasking_access_first(AK_SECRETPOKE, $1, $2, $3, NULL, $4); access_close(); $$ = NULL; }
    | T_TABLECOPY cccvvv ',' cccvvv         { tablecopy($1, $2, $3, $4); $$ = NULL; }
    | T_READMEM cccvvv ',' T_VAR            { readmem_refused(false); }
    | T_WRITEMEM cccvvv ',' cccvvv          { readmem_refused(true); }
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
          { access_item($1, NULL, $2); } read_list       { access_close(); $$ = NULL; }
    | ',' T_WORD T_VAR
          { access_item($1, $2, $3); } read_list         { access_close(); $$ = NULL; }
    ;

write_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv
          { access_item($1, NULL, $2); } write_list      { access_close(); $$ = NULL; }
    | ',' T_WORD T_VAR
          { access_item($1, $2, $3); } write_list        { access_close(); $$ = NULL; }
    ;
