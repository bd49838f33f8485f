// Shared statement engines: what the record decides (gosub numbers, the
// byte code never uses) and the jumps written in another family's widths.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/flow.h"
#include "core/tokpak.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

void fresh(const char *deliverable)
{
    tgt = find_target(deliverable);
    ASSERT_NE(tgt, nullptr);
    reset_compile_state();
}

// Bits from `from` to the cursor in a byte-linear image.
std::string linear_bits(long from)
{
    std::string s;
    for (long b = from; b < next; ++b) s += (MEM[b / 8] & (0x80u >> (b % 8))) ? '1' : '0';
    return s;
}

NODEP keyword()
{
    NODEP np = new_node(0);
    np->n_lineno = 3;
    return np;
}

// A label already defined at `address`, so no fix-up is taken.
NODEP label_at(uint32_t address)
{
    NODEP np = new_node(T_LABEL);
    np->n_val.l = address;
    return np;
}

struct gosub_row {
    const char *deliverable;
    int width, first, last;
    const char *full;
};

const gosub_row gosub_rows[] = {
    {"moxletjasko", 8, 1, 255, "Only 255 gosub commands allowed!"},
    {"moxletdunmo", 8, 1, 255, "Only 255 gosub commands allowed!"},
    {"moxletsalvi", 8, 1, 255, "Only 255 gosub commands allowed!"},
    {"moxletrusko_0", 8, 1, 255, "Only 255 gosub commands allowed!"},
    {"moxletquent", 8, 1, 255, "Only 256 gosub commands allowed!"},
    {"moxletkorva", 8, 1, 255, "Only 256 gosub commands allowed!"},
    {"moxletquent_1", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletkorva_1", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletoskel", 4, 0, 15, "Only 16 gosub commands allowed!"},
    {"moxletalba", 4, 0, 15, "Only 16 gosub commands allowed!"},
    {"moxletgaldo", 4, 0, 15, "Only 16 gosub commands allowed!"},
    {"moxleteppil", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletpravi", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxlethesta", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletlunde", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletillor", 4, 1, 15, "Only 16 gosub commands allowed!"},
    {"moxletbrenn", 4, 1, 15, "Only 16 gosub commands allowed!"},
};

TEST(Engines, GosubNumbersOfEachRecord)
{
    for (const gosub_row &r : gosub_rows) {
        SCOPED_TRACE(r.deliverable);
        const target_s *t = find_target(r.deliverable);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GOSUB_LEN, r.width);
        EXPECT_EQ(t->next_gosub_start, r.first);
        EXPECT_EQ(t->gosub_last, r.last);
        EXPECT_STREQ(t->gosub_full, r.full);
    }
}

// EPPIL: code 14 in 5 bits, the number in 4, an 11-bit address; numbers 1
// to 15, and the sixteenth gosub stops before anything is stored.
TEST(Engines, GosubInFourBitsStopsAfterTheLastNumber)
{
    oferr = std::tmpfile();
    fresh("moxleteppil");
    long start = next;
    flow_gosub(keyword(), label_at(300));
    EXPECT_EQ(linear_bits(start), "01110" "0001" "00100101100");
    EXPECT_EQ(Gosubs[1], start + 20);
    for (int n = 2; n <= 15; ++n) flow_gosub(keyword(), label_at(300));
    EXPECT_EQ(next_gosub, 16);
    start = next;
    EXPECT_EXIT(flow_gosub(keyword(), label_at(300)), ::testing::ExitedWithCode(1),
                "Error: Only 16 gosub commands allowed!");
    std::fclose(oferr);
    oferr = nullptr;
}

// ALBA numbers its subroutines from 0, so sixteen of them fit.
TEST(Engines, GosubFromZeroTakesSixteen)
{
    oferr = std::tmpfile();
    fresh("moxletalba");
    const long start = next;
    flow_gosub(keyword(), label_at(5));
    EXPECT_EQ(linear_bits(start), "01110" "0000" "00000000101");
    for (int n = 1; n <= 15; ++n) flow_gosub(keyword(), label_at(5));
    EXPECT_EXIT(flow_gosub(keyword(), label_at(5)), ::testing::ExitedWithCode(1),
                "Error: Only 16 gosub commands allowed!");
    std::fclose(oferr);
    oferr = nullptr;
}

// QUENT: a goto is code 25 and a 14-bit address.
TEST(Engines, GotoTakesTheRecordsAddressWidth)
{
    fresh("moxletquent");
    const long start = next;
    flow_goto(keyword(), label_at(1000));
    EXPECT_EQ(linear_bits(start), "11001" "00001111101000");
}

TEST(Engines, PositionsStepOverTheUnusedByte)
{
    fresh("moxletrusko");
    EXPECT_EQ(tgt->skip_bit, 16384);
    EXPECT_EQ(bit_move(16383, 1), 16392);
    EXPECT_EQ(bit_move(16370, 15), 16393);
    EXPECT_EQ(bit_move(16000, 15), 16015);
    EXPECT_EQ(bit_move(16392, -1), 16383);
    EXPECT_EQ(bit_move(16394, -6), 16380);
    EXPECT_EQ(bit_move(16400, -6), 16394);
    fresh("moxletsalvi");
    EXPECT_EQ(tgt->skip_bit, -1);
    EXPECT_EQ(bit_move(16383, 1), 16384);
    EXPECT_EQ(bit_move(16392, -1), 16391);
}

} // namespace
