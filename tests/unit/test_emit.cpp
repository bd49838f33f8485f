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

// A field is written whole or not at all; bit positions in address fields
// (emit_address, insert_address) past the end of memory keep their low
// bits, as the wrap-up refuses such a program.
const char *const too_wide = "Internal error: value 32 does not fit in a field of 5 bits!";

TEST(Fields, ValuesWiderThanTheirFieldStop)
{
    fresh("moxletjasko");
    EXPECT_EXIT(emit_bits(32, 5), testing::ExitedWithCode(1), too_wide);
    EXPECT_EXIT(emit_any_bits(32, 5), testing::ExitedWithCode(1), too_wide);
    EXPECT_EXIT(emit_bits_gosub(32, 5), testing::ExitedWithCode(1), too_wide);
    EXPECT_EXIT(insert_bits(22, 32, 5), testing::ExitedWithCode(1), too_wide);
    EXPECT_EXIT(emit_bits(1, 0), testing::ExitedWithCode(1),
                "value 1 does not fit in a field of 0 bits!");
    EXPECT_EXIT(emit_bits(0, 33), testing::ExitedWithCode(1),
                "value 0 does not fit in a field of 33 bits!");
    EXPECT_EXIT(emit_bits(0, -1), testing::ExitedWithCode(1),
                "value 0 does not fit in a field of -1 bits!");
}

TEST(Fields, ValuesThatFitAreWrittenWhole)
{
    fresh("moxletjasko");
    long start = next;
    emit_bits(31, 5);
    emit_bits(0, 0);
    emit_any_bits(5, 3);
    EXPECT_EQ(word14_bits(start), "11111101");

    fresh("moxletjasko");
    start = next;
    emit_bits(0xFFFFFFFFu, 32);
    EXPECT_EQ(word14_bits(start), std::string(32, '1'));

    // A hole filled later.
    fresh("moxletjasko");
    inc_next(7);
    emit_bit(0);
    insert_bits(22, 127, 7);
    EXPECT_EQ(word14_bits(22), "11111110");
}

TEST(Fields, AddressFieldsKeepTheLowBitsOfPositionsPastMemory)
{
    EXPECT_EQ(address_bits(16384, 14), 0u);
    EXPECT_EQ(address_bits(16435, 14), 51u);
    EXPECT_EQ(address_bits(2048 + 5, 11), 5u);
    EXPECT_EQ(address_bits(16383, 14), 16383u);

    fresh("moxletjasko");
    long start = next;
    emit_address(16384 + 3); // bit 2051 * 8 + 3 lies past the 2048 bytes
    EXPECT_EQ(word14_bits(start), "00000000000011");

    // An address hole takes a position past memory the same way, but only
    // through insert_address: insert_bits cuts nothing.
    fresh("moxletjasko");
    inc_next(14);
    insert_address(22, 16384 + 1);
    EXPECT_EQ(word14_bits(22), "00000000000001");
    EXPECT_EXIT(insert_bits(22, 16384 + 1, 14), testing::ExitedWithCode(1),
                "value 16385 does not fit in a field of 14 bits!");

    // DUNMO: 11-bit addresses over 256 bytes.
    fresh("moxletdunmo");
    inc_next(11);
    insert_address(11, 2048 + 2);
    EXPECT_EQ(next, 22);
    // Stream bytes 1 and 2 at 254 and 253; of 2, only bit 20 is set.
    EXPECT_EQ(MEM[254], 0);
    EXPECT_EQ(MEM[253], 0x08);
}

} // namespace
