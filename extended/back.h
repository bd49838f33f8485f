// The extended family's entries of the core's hook table for the back end
// (core/family.h): wrap-up, registers and pin rules.
#pragma once

#include "core/hooks.h"

void extended_wrap_up();
const reg_names_t &extended_reg_names();
const clash_map_s &extended_clash_map();
const pin_chip_s &extended_pin_chip();
