// Control flow of the tasking family: the shared engines and the port
// forms, which these chips refuse.
#pragma once

#include "core/flow.h"

// Port forms of IF and ELSEIF.
[[noreturn]] void port_refused(NODEP port, bool portc);
