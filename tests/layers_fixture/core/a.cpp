// Crosses: the core includes a family.
#include "core/code.h"
#include "link/moxlet.h"
#include "tasking/flow.h"
