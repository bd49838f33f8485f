// The emitter under the extended records: the byte-linear image, the
// capacity with and without a table, the first generation's reserved byte
// 2048 and the family's texts.
#include <cstdio>
#include <cstring>

#include "core/tokpak.h"

#include <gtest/gtest.h>

namespace {

class ExtendedEmit : public ::testing::Test {
protected:
    void SetUp() override { oferr = std::tmpfile(); }
    void TearDown() override
    {
        std::fclose(oferr);
        oferr = nullptr;
    }
    void use(const char *target)
    {
        tgt = find_target(target);
        ASSERT_NE(tgt, nullptr);
        reset_compile_state();
    }
    static int bit(long b) { return (MEM[b / 8] >> (7 - b % 8)) & 1; }
};

TEST_F(ExtendedEmit, ByteLinearImage)
{
    use("moxletsalvi");
    EXPECT_EQ(next, 23);
    emit_bits(0, TOK_LEN()); // a command with code 0 and the constant 1
    emit_bit(1);
    emit_word(1);
    EXPECT_EQ(MEM[3], 0x04);
    EXPECT_EQ(MEM[4], 0x80);
    EXPECT_EQ(next, 33);
}

TEST_F(ExtendedEmit, FirstGenerationStepsOverByte2048)
{
    for (const char *t : {"moxletrusko", "moxletrusko_0"}) {
        SCOPED_TRACE(t);
        use(t);
        next = 16383;
        emit_bits(3, 2);
        EXPECT_EQ(bit(16383), 1);
        EXPECT_EQ(MEM[2048], 0);
        EXPECT_EQ(bit(16392), 1);
        EXPECT_EQ(next, 16393);
        next = 16380;
        inc_next(6); // a hole across the reserved byte
        EXPECT_EQ(next, 16394);
        next = 16383;
        emit_any_bit(1);
        EXPECT_EQ(next, 16392);
    }
    use("moxletsalvi"); // the second generation has no reserved byte
    next = 16383;
    emit_bits(3, 2);
    EXPECT_EQ(MEM[2048], 0x80);
    EXPECT_EQ(next, 16385);
}

TEST_F(ExtendedEmit, CapacityAndTable)
{
    use("moxletnolst");
    next = 3840 * 8;
    emit_bit(1); // without a table page 15 is program
    EXPECT_EQ(memory_full_flag, 0);
    EXPECT_EQ(MEM[3840], 0x80);
    table_used = 1;
    emit_bit(1); // with a table it is full, the bit still stored
    EXPECT_NE(memory_full_flag, 0);
    EXPECT_EQ(MEM[3840], 0xC0);
    use("moxletnolst");
    next = 4096 * 8;
    emit_bit(1); // beyond the image: dropped
    EXPECT_EQ(memory_full_flag, 4095);
    EXPECT_EQ(MEM[4096], 0);
}

TEST_F(ExtendedEmit, Stops)
{
    use("moxletrusko");
    next = 6401L * 8;
    EXPECT_EXIT(emit_bit(0), ::testing::ExitedWithCode(1), "Memory full - program far too long!");
    use("moxletrusko");
    MEM[100] = 0x01;
    next = 807;
    EXPECT_EXIT(emit_bit(0), ::testing::ExitedWithCode(1), "Memory location already used!");
    use("moxletrusko");
    MEM[2048] = 0x40; // never by code; a fault if it is ever met
    next = 16385;
    EXPECT_EXIT(emit_bit(1), ::testing::ExitedWithCode(1), "compiler error - byte 2048!");
    use("moxletsalvi");
    EXPECT_EXIT(emit_word(65536), ::testing::ExitedWithCode(1), "Numbers greater than 65535 not supported!");
}

} // namespace
