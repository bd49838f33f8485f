// Front end of the classic compilers: the numbers that select statements
// per chip, and the bounds of the shared data memory that no source
// reaches, because the program's header always holds the bottom byte.
#include "classic/classic.h"
#include "core/code.h"
#include "core/tokpak.h"
#include "targets/targets.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

const target_s &rec(const char *name)
{
    const target_s *t = find_target(name);
    EXPECT_NE(t, nullptr) << name;
    return *t;
}

TEST(ClassicNumbers, SameStatementOtherNumbers)
{
    EXPECT_EQ(rec("moxleteppil").numbers.infrain2, 149);
    EXPECT_EQ(rec("moxletquent").numbers.infrain2, 160);
    EXPECT_EQ(rec("moxletpravi").numbers.infrain2, 133);
    EXPECT_EQ(rec("moxletkorva").numbers.sertxd, 133);
    EXPECT_EQ(rec("moxletquent_1").numbers.sertxd, 148);
    EXPECT_EQ(rec("moxletbrenn").numbers.sertxd, 146);
    EXPECT_EQ(rec("moxletlunde").numbers.setfreq, 129);
    EXPECT_EQ(rec("moxletbrenn").numbers.setfreq, 134);
    EXPECT_EQ(rec("moxlethesta").numbers.setfreq_loc, 143);
    EXPECT_EQ(rec("moxletillor").numbers.readadc10, 149);
    EXPECT_EQ(rec("moxletillor").readadc_flag, false);
    EXPECT_EQ(rec("moxletbrenn").readadc_flag, true);
}

// A chip has a statement's number exactly when its switch allows the
// statement (the records' switches and numbers are separate tables).
TEST(ClassicNumbers, FollowTheSwitches)
{
    struct pair_s {
        int command_numbers_s::*number;
        bool switches_s::*on;
        const char *what;
    };
    using N = command_numbers_s;
    using S = switches_s;
    const pair_s pairs[] = {
        {&N::calibadc, &S::use_calibadc, "calibadc"},
        {&N::infrain, &S::use_infra, "infrain"},
        {&N::serrxd, &S::use_serrxd, "serrxd"},
        {&N::connect_loc, &S::use_serrxd, "disconnect"},
        {&N::keyin, &S::use_key, "keyin"},
        {&N::keyled, &S::use_key, "keyled"},
        {&N::count, &S::use_count, "count"},
        {&N::readowsn, &S::use_1wire, "readowsn"},
        {&N::pwmout, &S::use_pwmout, "pwmout"},
        {&N::infrain2, &S::use_infra2, "infrain2"},
        {&N::sertxd, &S::use_sertxd, "sertxd"},
        {&N::i2cread_at, &S::use_i2c, "i2cread"},
        {&N::i2cwrite_at, &S::use_i2c, "i2cwrite"},
        {&N::i2cslave, &S::use_i2c, "i2cslave"},
        {&N::play, &S::use_tune, "play"},
        {&N::tune, &S::use_tune, "tune"},
        {&N::infraout, &S::use_infraout, "infraout"},
        {&N::readtemp, &S::use_temp, "readtemp"},
        {&N::readtemp12, &S::use_temp12, "readtemp12"},
        {&N::readowclk, &S::use_1wireclk, "readowclk"},
        {&N::resetowclk, &S::use_1wireclk, "resetowclk"},
        {&N::bod_loc, &S::use_bod, "enablebod"},
        {&N::calibfreq_loc, &S::use_setfreq, "calibfreq"},
        {&N::readoutputs_loc, &S::use_peekpoke, "readoutputs"},
    };
    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        for (const pair_s &p : pairs)
            EXPECT_EQ(t.numbers.*p.number != 0, t.sw.*p.on) << t.name << " " << p.what;
        // setfreq is a code 7 selector on some chips, a fixed location on others.
        EXPECT_EQ(t.numbers.setfreq != 0 || t.numbers.setfreq_loc != 0, t.sw.use_setfreq) << t.name;
        EXPECT_FALSE(t.numbers.setfreq != 0 && t.numbers.setfreq_loc != 0) << t.name;
        // The readadc10 chips write the result flag of readadc; ILLOR takes
        // readadc10 through its selector instead.
        EXPECT_EQ(t.readadc_flag, t.sw.use_readadc10) << t.name;
        if (t.numbers.readadc10 != 0) EXPECT_FALSE(t.sw.use_readadc10) << t.name;
    }
}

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
