// The classic family's entries of the hook table.
#include "core/family.h"

#include "classic/engines.h"

const family_s family = {
    .name = "classic",

    // statement engines
    .codes = &classic_codes,
    .end_fields = classic_end_fields,
    .reset_fields = classic_reset_fields,
    .list_note = classic_no_note,
    .store_begin = classic_store_begin,
    .store_end = classic_store_end,
    .pointer_check = classic_pointer_check,
    .swap_guard = classic_swap_guard,

    .magic = FAMILY_MAGIC,
};
