// The emitter writes a field whole or stops: values wider than their field
// are internal errors, except bit positions in address fields past the end
// of memory, which keep their low bits for a program the wrap-up refuses.
// Also the start-up test of the family hook table.
#include "core/code.h"
#include "core/family.h"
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
    memset(MEM, 0, sizeof MEM);
    memset(MEM2, 0, sizeof MEM2);
    memset(data_used, 0, sizeof data_used);
    emitter_init();
    disable_data = 0;
}

// Stream bits from `from` to the cursor in the 14-bit word layout.
std::string word14_bits(long from, long to)
{
    std::string s;
    for (long b = from; b < to; ++b) {
        long k = b / 14, j = b % 14;
        uint8_t byte = j < 8 ? MEM[2 * k] : MEM[2 * k + 1];
        uint8_t m = static_cast<uint8_t>(0x80u >> (j < 8 ? j : j - 8));
        s += (byte & m) ? '1' : '0';
    }
    return s;
}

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
    EXPECT_EQ(word14_bits(start, next), "11111101");

    fresh("moxletjasko");
    start = next;
    emit_bits(0xFFFFFFFFu, 32);
    EXPECT_EQ(word14_bits(start, next), std::string(32, '1'));

    // A hole filled later.
    fresh("moxletjasko");
    inc_next(7);
    emit_bit(0);
    insert_bits(22, 127, 7);
    EXPECT_EQ(word14_bits(22, next), "11111110");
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
    EXPECT_EQ(word14_bits(start, next), "00000000000011");

    // A hole of address width takes a position past memory the same way...
    fresh("moxletjasko");
    inc_next(14);
    insert_bits(22, 16384 + 1, 14);
    EXPECT_EQ(word14_bits(22, next), "00000000000001");
    // ... but a hole of another width does not.
    fresh("moxletjasko");
    inc_next(8);
    EXPECT_EXIT(insert_bits(22, 300, 8), testing::ExitedWithCode(1),
                "value 300 does not fit in a field of 8 bits!");

    // DUNMO: 11-bit addresses over 256 bytes.
    fresh("moxletdunmo");
    inc_next(11);
    insert_address(11, 2048 + 2);
    EXPECT_EQ(next, 22);
    // Stream bytes 1 and 2 at 254 and 253; of 2, only bit 20 is set.
    EXPECT_EQ(MEM[254], 0);
    EXPECT_EQ(MEM[253], 0x08);
}

TEST(FamilyTable, TheBuiltFamilyIsComplete)
{
    check_family(); // returns
    EXPECT_STREQ(family.name, "tasking");
}

TEST(FamilyTable, MissingEntryOrMarkerStops)
{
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
