// Node and symbol flags and the node-kind tokens: shared by the core's
// nodes and symbols and by the predefined-symbol rows of the records.
#pragma once

#include <cstdint>

// Node and symbol flags.
enum : uint8_t {
    F_IS_VAL = 0x01,
    F_BIN_OP = 0x02,
    F_UNI_OP = 0x08,
    F_IS_CONST = 0x10,
    F_UNDEF = 0x20,
    F_IN_USE = 0x80,
};

// Node-kind tokens shared by all families.
enum : int { T_CONST = 1, T_LABEL = 2, T_STRING = 3, T_VAR = 4 };
