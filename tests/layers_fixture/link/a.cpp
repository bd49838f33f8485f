// Crosses: the link includes the core.
#include "link/serial.h"
#include "core/code.h"
