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
          { mem_first(MK_READ, $1, $2, $3, NULL, $4); } read_list          { mem_close(); $$ = NULL; }
    | T_READ cccvvv ',' T_WORD T_VAR
          { mem_first(MK_READ, $1, $2, $3, $4, $5); } read_list            { mem_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_VAR
          { mem_first(MK_PEEK, $1, $2, $3, NULL, $4); } read_list          { mem_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_WORD T_VAR
          { mem_first(MK_PEEK, $1, $2, $3, $4, $5); } read_list            { mem_close(); $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_VAR
          { mem_first(MK_PEEKSFR, $1, $2, $3, NULL, $4); } read_list       { mem_close(); $$ = NULL; }
    | T_PEEKSFR cccvvv ',' T_WORD T_VAR
          { mem_first(MK_PEEKSFR, $1, $2, $3, $4, $5); } read_list         { mem_close(); $$ = NULL; }
    | T_READTABLE cccvvv ',' T_VAR
          { mem_first(MK_READTABLE, $1, $2, $3, NULL, $4); } read_list     { mem_close(); $$ = NULL; }
    | T_READTABLE cccvvv ',' T_WORD T_VAR
          { mem_first(MK_READTABLE, $1, $2, $3, $4, $5); } read_list       { mem_close(); $$ = NULL; }
    | T_GET cccvvv ',' T_VAR
          { mem_first(MK_GET, $1, $2, $3, NULL, $4); } read_list           { mem_close(); $$ = NULL; }
    | T_GET cccvvv ',' T_WORD T_VAR
          { mem_first(MK_GET, $1, $2, $3, $4, $5); } read_list             { mem_close(); $$ = NULL; }

    | T_WRITE cccvvv ',' cccvvv
          { mem_first(MK_WRITE, $1, $2, $3, NULL, $4); } write_list        { mem_close(); $$ = NULL; }
    | T_WRITE cccvvv ',' T_WORD T_VAR
          { mem_first(MK_WRITE, $1, $2, $3, $4, $5); } write_list          { mem_close(); $$ = NULL; }
    | T_POKE cccvvv ',' cccvvv
          { mem_first(MK_POKE, $1, $2, $3, NULL, $4); } write_list         { mem_close(); $$ = NULL; }
    | T_POKE cccvvv ',' T_WORD T_VAR
          { mem_first(MK_POKE, $1, $2, $3, $4, $5); } write_list           { mem_close(); $$ = NULL; }
    | T_POKESFR cccvvv ',' cccvvv
          { mem_first(MK_POKESFR, $1, $2, $3, NULL, $4); } write_list      { mem_close(); $$ = NULL; }
    | T_POKESFR cccvvv ',' T_WORD T_VAR
          { mem_first(MK_POKESFR, $1, $2, $3, $4, $5); } write_list        { mem_close(); $$ = NULL; }
    | T_PUT cccvvv ',' cccvvv
          { mem_first(MK_PUT, $1, $2, $3, NULL, $4); } write_list          { mem_close(); $$ = NULL; }
    | T_PUT cccvvv ',' T_WORD T_VAR
          { mem_first(MK_PUT, $1, $2, $3, $4, $5); } write_list            { mem_close(); $$ = NULL; }

    | T_SECRETPEEK cccvvv ',' T_VAR         { mem_first(MK_SECRETPEEK, $1, $2, $3, NULL, $4); mem_close(); $$ = NULL; }
    | T_SECRETPOKE cccvvv ',' cccvvv        { mem_first(MK_SECRETPOKE, $1, $2, $3, NULL, $4); mem_close(); $$ = NULL; }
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
          { mem_item($1, NULL, $2); } read_list       { mem_close(); $$ = NULL; }
    | ',' T_WORD T_VAR
          { mem_item($1, $2, $3); } read_list         { mem_close(); $$ = NULL; }
    ;

write_list
    : %empty                                { $$ = NULL; }
    | ',' cccvvv
          { mem_item($1, NULL, $2); } write_list      { mem_close(); $$ = NULL; }
    | ',' T_WORD T_VAR
          { mem_item($1, $2, $3); } write_list        { mem_close(); $$ = NULL; }
    ;
