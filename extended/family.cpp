// The extended family's hook table: what the shared core asks of this
// family (texts, the wrap-up form, registers and pin rules).
#include "core/family.h"
#include "extended/back.h"

const family_s family = {
    .name = "extended",

    .help_debug = "   -d           Leave port open for debug display (b0-13)\n"
                  "   -dh          Leave port open for debug display (hex mode)\n"
                  "   -e           Leave port open for debug display (b14-b27)\n"
                  "   -eh          Leave port open for debug display (hex mode)\n",
    .help_advanced = "",
    .help_examples = "   SALVI chip on COM1 with TQD201 serial cable\n"
                     "      ./moxletsalvi -c/dev/ttyS0 test.bas\n"
                     "   NOLST chip on USB with TQD202 USB cable\n"
                     "      ./moxletnolst -c/dev/ttyUSB0 test.bas\n"
                     "   RUSKO chip syntax check without download\n"
                     "      ./moxletrusko -s test.bas\n",
    .switches = "e",
    .source_open_error = "Can't open BASIC file '%s'!",
    .word_too_big = "Numbers greater than 65535 not supported!",
    .symbol_alias_record = "\n#SYMVAR\t%s\t%s",

    .wrap_up = extended_wrap_up,
    .reg_names = extended_reg_names,
    .clash_map = extended_clash_map,
    .pin_chip = extended_pin_chip,

    .magic = FAMILY_MAGIC,
};
