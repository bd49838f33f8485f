// What the classic family's back end gives the hook table: the wrap-up,
// the register names and the pin rules, and the pin operand forms of the
// ALBA-class chips.
#pragma once

#include "core/code.h"
#include "core/hooks.h"
#include "core/tokpak.h"

void classic_wrap_up();
const reg_names_t &classic_reg_names();
const clash_map_s &classic_clash_map();
const pin_chip_s &classic_pin_chip();

// Output, input and analogue pin operands. On the chips without ALBA-class
// pins they test what emit_convar_pin tests.
void emit_convar_alba(NODEP np);
void emit_convar_albain(NODEP np);
void emit_convar_adcalba(NODEP np);
