// Emitter: field encodings, the image layouts and the clash checks.
#include "core/code.h"
#include "core/tokpak.h"
#include "targets/targets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void fresh(const char *deliverable)
{
    tgt = find_target(deliverable);
    ASSERT_NE(tgt, nullptr);
    reset_compile_state();
}

// The bits written from `from` to the cursor, read back from the word
// layout before the wrap-up's shift.
std::string word14_bits(long from)
{
    std::string s;
    for (long b = from; b < next; ++b) {
        long k = b / 14, j = b % 14;
        uint8_t byte = j < 8 ? MEM[2 * k] : MEM[2 * k + 1];
        uint8_t m = static_cast<uint8_t>(0x80u >> (j < 8 ? j : j - 8));
        s += (byte & m) ? '1' : '0';
    }
    return s;
}

TEST(EmitWord, SizeCodes)
{
    struct { uint32_t v; const char *bits; } cases[] = {
        {0, "000"}, {1, "001"}, {2, "010010"}, {15, "011111"},
        {16, "1000010000"}, {255, "1011111111"},
        {256, "110000000100000000"}, {65535, "111111111111111111"},
    };
    for (auto &c : cases) {
        fresh("moxletfrosk");
        long start = next;
        emit_word(c.v);
        EXPECT_EQ(word14_bits(start), c.bits) << c.v;
    }
}

TEST(EmitWord, AboveSixteenBitsStops)
{
    fresh("moxletjasko");
    EXPECT_EXIT(emit_word(65536), testing::ExitedWithCode(1),
                "Numbers greater than 65535 are not supported!");
}

TEST(Layout, WordPairsSplitAtBitFourteen)
{
    fresh("moxletmirro");
    next = 13;
    emit_bit(1);
    EXPECT_EQ(MEM[1], 0x04);
    emit_bit(1); // bit 14 starts word 1
    EXPECT_EQ(MEM[2], 0x80);
}

TEST(Layout, HighB1WorkedExample)
{
    // high B.1: code 0, then 1 (constant), 00, 1.
    fresh("moxletjasko");
    emit_bits(0, 5);
    emit_bit(1);
    emit_word(1);
    EXPECT_EQ(MEM[3], 0x04);
    EXPECT_EQ(MEM[4], 0x20);

    fresh("moxletdunmo");
    emit_bits(0, 5);
    emit_bit(1);
    emit_word(1);
    EXPECT_EQ(MEM[253], 0x90);
    EXPECT_EQ(MEM2[253], 0x90);
}

TEST(Clash, SecondWriteOfABitStopsEvenWhenZero)
{
    fresh("moxletjasko");
    emit_bit(1);
    next = 22;
    EXPECT_EXIT(emit_bit(0), testing::ExitedWithCode(1), "Memory location already used!");
    // emit_any_bit patches instead.
    next = 22;
    emit_any_bit(0);
    EXPECT_EQ(MEM[2] & 0x80, 0);
}

TEST(Mirror, JaskoUpperHalfFromBit14336)
{
    fresh("moxletjasko");
    disable_data = 1;
    next = 14336; // stream byte 1792 -> data byte 256 + 2047 - 1792 = 511
    emit_bit(1);
    EXPECT_EQ(MEM2[511], 0x80);
    EXPECT_EQ(disable_data, 0);
}

TEST(Mirror, CalloProgramMeetsDataByte)
{
    fresh("moxletcallo");
    data_used[255] = 1; // a data statement stored 0 at address 255
    next = 14336;       // mirror byte 2047 - 1792 = 255
    EXPECT_EXIT(emit_bit(0), testing::ExitedWithCode(1),
                "Memory location already used! \\(Byte 255\\)");
}

TEST(Capacity, DunmoOverflowSetsFlagAndContinues)
{
    fresh("moxletdunmo");
    next = 256 * 8;
    emit_bit(1);
    EXPECT_EQ(memory_full_flag, 255);
    EXPECT_EQ(next, 256 * 8 + 1);
    next = 6401L * 8;
    EXPECT_EXIT(emit_bit(0), testing::ExitedWithCode(1), "Memory full - program far too long!");
}

TEST(Capacity, GosubTableMayRunFurtherOnJasko)
{
    fresh("moxletjasko");
    next = 2100L * 8;
    emit_bit_gosub(1);
    EXPECT_EQ(memory_full_flag, 0);
    next = 2240L * 8;
    emit_bit_gosub(1);
    EXPECT_EQ(memory_full_flag, 2239);

    fresh("moxletcallo");
    next = 2100L * 8;
    emit_bit_gosub(1);
    EXPECT_EQ(memory_full_flag, 2047);
}

TEST(Bracket, LevelsAndLineRecords)
{
    fresh("moxletjasko");
    long start = next;
    emit_bracket(3);
    EXPECT_EQ(word14_bits(start), "1110101"); // 117
    start = next;
    emit_bracket(9);
    EXPECT_EQ(next, start);

    next = 32768;
    emit_line(4); // beyond LINE: not recorded, no crash
    SUCCEED();
}

} // namespace
