// Crosses: the records include the link.
#include "targets/targets.h"
#include <link/moxlet.h>
