// The classic family's entries of the hook table.
#include "core/family.h"

#include "classic/back.h"
#include "classic/engines.h"
#include "classic/exchange.h"

namespace {

// The family has no table statement.
void no_table_check(NODEP) {}

} // namespace

// The shared core reaches this family through the function pointers and data below. Designated
// initialisers must follow the member order of family_s, so a new hook goes in at its declared
// place. Hooks with nothing to do here point to empty functions instead of null, so calling them
// is harmless. The format strings are part of the contract too: source_open_error takes one string
// argument and symbol_alias_record takes two, and a changed conversion would no longer match what
// its caller passes.
const family_s family = {
    .name = "classic",

    .help_debug = "   -d           Leave port open for debug display\n"
                  "   -dh          Leave port open for debug display (hex mode)\n",
    .help_advanced = "",
    .help_examples = "   BRENN chip on COM1 with TQD201 serial cable\n"
                     "      ./moxletbrenn -c/dev/ttyS0 test.bas\n"
                     "   KORVA chip on USB with TQD202 USB cable\n"
                     "      ./moxletkorva -c/dev/ttyUSB0 test.bas\n"
                     "   RUSKO chip syntax check without download\n"
                     "      ./moxletrusko -s test.bas\n",
    // no -e or -g
    .switches = "",
    .source_open_error = "Can't open BASIC source file '%s'!",
    .word_too_big = "Values greater than 65535 are not supported!",
    .symbol_alias_record = "\n#SYMBOL\t%s\t%s",

    .wrap_up = classic_wrap_up,
    .reg_names = classic_reg_names,
    .clash_map = classic_clash_map,
    .pin_chip = classic_pin_chip,

    // statement engines
    .codes = &classic_codes,
    .end_fields = classic_end_fields,
    .reset_fields = classic_reset_fields,
    .list_note = classic_no_note,
    .store_begin = classic_store_begin,
    .store_end = classic_store_end,
    .pointer_check = classic_pointer_check,
    .swap_guard = classic_swap_guard,
    .table_check = no_table_check,
    .serin_fixed = classic_serin_fixed,

    .magic = FAMILY_MAGIC,
};
