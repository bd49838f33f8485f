// The entry point of one deliverable: selects its record, then runs the
// shared driver. MOXLET_TARGET is set by the build.
#include "core/code.h"
#include "targets/targets.h"

int main(int argc, char **argv)
{
    tgt = find_target(MOXLET_TARGET);
    return moxlet_main(argc, argv);
}
