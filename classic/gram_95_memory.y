/* Data memory and memory access statements. The data statement calls
 * classic/data.cpp, the access statements classic/memory.cpp. */
%{
#include "classic/classic.h"
#include "classic/exchange.h"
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
          { classic_access_first(AK_READ, $1, $2, $3, NULL, $4); } read_list      { access_close(); $$ = NULL; }
    | T_READ cccvvv ',' T_WORD T_VAR
          { classic_access_first(AK_READ, $1, $2, $3, $4, $5); } read_list        { access_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_VAR
          { classic_access_first(AK_PEEK, $1, $2, $3, NULL, $4); } read_list      { access_close(); $$ = NULL; }
    | T_PEEK cccvvv ',' T_WORD T_VAR
          { classic_access_first(AK_PEEK, $1, $2, $3, $4, $5); } read_list        { access_close(); $$ = NULL; }
    | T_WRITE cccvvv ',' cccvvv
          { classic_access_first(AK_WRITE, $1, $2, $3, NULL, $4); } write_list    { access_close(); $$ = NULL; }
    | T_WRITE cccvvv ',' T_WORD T_VAR
          { classic_access_first(AK_WRITE, $1, $2, $3, $4, $5); } write_list      { access_close(); $$ = NULL; }
    | T_POKE cccvvv ',' cccvvv
          { classic_access_first(AK_POKE, $1, $2, $3, NULL, $4); } write_list     { access_close(); $$ = NULL; }
    | T_POKE cccvvv ',' T_WORD T_VAR
          { classic_access_first(AK_POKE, $1, $2, $3, $4, $5); } write_list       { access_close(); $$ = NULL; }
    | T_READMEM cccvvv ',' T_VAR            { classic_access_first(AK_READMEM, $1, $2, $3, NULL, $4); access_close(); $$ = NULL; }
    | T_WRITEMEM cccvvv ',' cccvvv          { classic_access_first(AK_WRITEMEM, $1, $2, $3, NULL, $4); access_close(); $$ = NULL; }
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
