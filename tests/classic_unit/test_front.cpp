// Front end of the classic compilers: the bounds of the shared data memory
// that no source reaches, because the program's header always holds the
// bottom byte.
#include "classic/classic.h"
#include "core/code.h"
#include "core/tokpak.h"
#include "targets/targets.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

NODEP byte_node(uint32_t v)
{
    NODEP np = new_node(T_CONST);
    np->n_val.l = v;
    return np;
}

// With no program bits yet, data may fill the memory down to byte 0, and
// the byte after that has no location.
TEST(ClassicData, PointerStopsAtTheBottom)
{
    for (const char *d : {"moxleteppil", "moxletalba"}) {
        tgt = find_target(d);
        ASSERT_NE(tgt, nullptr) << d;
        reset_compile_state();
        next = 0;
        next_ee = 0;
        data_item(byte_node(7));
        EXPECT_EQ(MEM[0], 7) << d;
        EXPECT_EQ(MEMCOPY[0], 1) << d;
        EXPECT_EQ(next_ee, -1) << d;
        EXPECT_EXIT(data_item(byte_node(8)), testing::ExitedWithCode(1), "Invalid EEPROM location!") << d;
    }
}

// A data byte never lands on a byte the program has reached, even one it
// left at 0.
TEST(ClassicData, ReachedZeroByteIsProgram)
{
    tgt = find_target("moxleteppil");
    ASSERT_NE(tgt, nullptr);
    reset_compile_state();
    next = 8 * 10 + 1; // bit 0 of byte 10 written (as 0)
    next_ee = 10;
    EXPECT_EXIT(data_item(byte_node(1)), testing::ExitedWithCode(1), "EEPROM location already used by program!");
    next_ee = 11;
    data_item(byte_node(1));
    EXPECT_EQ(MEM[11], 1);
}

} // namespace
