// Crosses: one family includes another.
#include "extended/x.h"
  #  include "tasking/flow.h"
