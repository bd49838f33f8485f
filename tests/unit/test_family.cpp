// The start-up test of the family hook table.
#include "core/code.h"
#include "core/family.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyTable, TheBuiltFamilyIsComplete)
{
    // A table that fails the check ends the process with code 1, so getting past this call is
    // already half the test.
    check_family(); // returns
    EXPECT_STREQ(family.name, "tasking");
}

TEST(FamilyTable, MissingEntryOrMarkerStops)
{
    // The damage is done to a copy, which is renewed from the global table before the next fault,
    // so one fault is present at a time.
    family_s broken = family;
    broken.wrap_up = nullptr;
    EXPECT_EXIT(check_family_table(broken), testing::ExitedWithCode(1),
                "Internal error: the tasking family table has no 'wrap_up' entry!");

    broken = family;
    broken.help_examples = nullptr;
    EXPECT_EXIT(check_family_table(broken), testing::ExitedWithCode(1), "no 'help_examples' entry");

    broken = family;
    broken.magic = 0;
    EXPECT_EXIT(check_family_table(broken), testing::ExitedWithCode(1), "no 'end marker' entry");
}

} // namespace
