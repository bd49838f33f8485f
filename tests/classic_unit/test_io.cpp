// The per-chip details of the classic serial, bus and sound statements:
// a note or a pin rule stands only on a chip whose switch has the
// statement, and the chips the firmware notes name carry them.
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

TEST(ClassicIo, DetailsFollowTheSwitches)
{
    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        if (t.io.infrain2_note) EXPECT_TRUE(t.sw.use_infra2) << t.name;
        if (t.io.sertxd_note) EXPECT_TRUE(t.sw.use_sertxd) << t.name;
        // Every chip with i2c notes its address-less forms.
        EXPECT_EQ(t.io.i2c_note != nullptr, t.sw.use_i2c) << t.name;
        if (t.io.readowsn_bad_pin >= 0 || t.io.readowsn_adc) EXPECT_TRUE(t.sw.use_1wire) << t.name;
        if (t.io.play_builtin) EXPECT_TRUE(t.sw.use_tune) << t.name;
        // The read note needs a chip without its own data memory.
        if (t.io.read_note) EXPECT_TRUE(t.sw.use_prog_ee) << t.name;
    }
}

TEST(ClassicIo, ChipsOfTheNotesAndPins)
{
    EXPECT_STREQ(rec("moxletquent_1").io.infrain2_note, "76");
    EXPECT_STREQ(rec("moxletkorva").io.infrain2_note, "84");
    EXPECT_STREQ(rec("moxletpravi").io.sertxd_note, "64");
    EXPECT_STREQ(rec("moxletillor").io.sertxd_note, "54");
    EXPECT_EQ(rec("moxleteppil").io.infrain2_note, nullptr);
    EXPECT_STREQ(rec("moxletkorva_1").io.i2c_note, "86");
    EXPECT_EQ(rec("moxleteppil").io.readowsn_bad_pin, 3);
    EXPECT_EQ(rec("moxletlunde").io.readowsn_bad_pin, 6);
    EXPECT_EQ(rec("moxletbrenn").io.readowsn_bad_pin, 3);
    EXPECT_TRUE(rec("moxletbrenn").io.readowsn_adc);
    EXPECT_EQ(rec("moxletquent").io.readowsn_bad_pin, -1);
    EXPECT_FALSE(rec("moxletbrenn").io.play_builtin);
    EXPECT_TRUE(rec("moxletillor").io.play_builtin);
    EXPECT_TRUE(rec("moxleteppil").io.serial_notes);
    EXPECT_TRUE(rec("moxletlunde").io.read_note);
}

} // namespace
