// What the extended family's statements share: the generation, its
// pointer variables, the command codes it writes itself and the need-fix
// bracket around assignments.
#pragma once

#include <cstdint>

#include "core/code.h"

// The second generation (SALVI, NOLST) has the belopart macro.
bool second_generation();
// The RUSKO build for firmware A.0.
bool a0_build();

// Pointer variables of the deliverable's generation.
uint32_t ptr_code();
uint32_t ptrinc_code();
uint32_t ptrdec_code();

// Command codes the extended statements write directly.
enum {
    CODE_HIGH = 0, CODE_LOW = 1, CODE_PORT_A = 5, CODE_PORT_C = 6, CODE_OUTPUT = 3,
    CODE_GOTO = 25, CODE_SLEEP = 29, CODE_IF = 24, CODE_UNARY = 62, CODE_END = 63,
};
enum { OP_AND = 9, OP_OR = 11, OP_XOR = 13 };

// Before an assignment's fields: the firmware notes of its destination
// and whether the A.0 firmware needs the output refresh after it.
void check_need_fix(NODEP dest);
// After the assignment's last field: the output refresh of the A.0 build.
void do_need_fix();
// The "#FIRM A2" note of a first-generation pointer destination.
void pointer_dest_note(NODEP dest);
