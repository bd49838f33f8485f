// Assignments and maths of the tasking family: the shared engines and the
// unary form, which these chips refuse.
#pragma once

#include "core/maths.h"

[[noreturn]] void maths_unary(NODEP let, NODEP dest);
