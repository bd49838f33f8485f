// The tasking family's entries of the hook table.
#include "core/family.h"

#include "tasking/engines.h"
#include "tasking/forms.h"
#include "tasking/memory.h"

const family_s family = {
    .name = "tasking",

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

    .magic = FAMILY_MAGIC,
};
