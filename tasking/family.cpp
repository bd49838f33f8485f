// The tasking family's entries of the hook table: what the shared core
// asks of this family (texts, the wrap-up form, registers, pin rules and
// the statement engines' hooks).
#include "core/family.h"

#include "tasking/engines.h"
#include "tasking/family.h"
#include "tasking/forms.h"
#include "tasking/memory.h"
#include "tasking/serial.h"

const family_s family = {
    .name = "tasking",

    .help_debug = help_debug_two_banks,
    .help_advanced = "   -g           Start the simulation mode program\n\n",
    .help_examples = "   FROSK chip on COM1 with TQD201 serial cable\n"
                     "      ./moxletfrosk -c/dev/ttyS0 test.bas\n"
                     "   JASKO chip on USB with TQD202 USB cable\n"
                     "      ./moxletjasko -c/dev/ttyUSB0 test.bas\n"
                     "   MIRRO chip syntax check without download\n"
                     "      ./moxletmirro -s test.bas\n",
    .switches = "eg",
    .source_open_error = "Can't open BASIC file '%s'!",
    .word_too_big = "Numbers greater than 65535 are not supported!",
    .symbol_alias_record = "\n#SYMVAR\t%s\t%s",

    .wrap_up = tasking_wrap_up,
    .reg_names = tasking_reg_names,
    .clash_map = tasking_clash_map,
    .pin_chip = tasking_pin_chip,
    // statement engines
    .codes = &tasking_codes,
    .end_fields = tasking_end_fields,
    .reset_fields = tasking_reset_fields,
    .list_note = bug_2c_note,
    .store_begin = tasking_store_begin,
    .store_end = tasking_store_end,
    .pointer_check = tasking_pointer_check,
    .swap_guard = tasking_swap_guard,
    .table_check = tasking_table_check,
    .serin_fixed = tasking_serin_fixed,

    .magic = FAMILY_MAGIC,
};
