// The tasking family's entries of the core's hook table (core/family.h).
#pragma once

#include "core/hooks.h"

void tasking_wrap_up();
const reg_names_t &tasking_reg_names();
const clash_map_s &tasking_clash_map();
const pin_chip_s &tasking_pin_chip();
