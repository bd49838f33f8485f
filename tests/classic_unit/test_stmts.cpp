// Records of the classic chips: the numbers and pin data of the interrupt,
// timing, pin, analogue, pwm and servo statements stand only where the
// chip's switches let the statement compile.
#include "targets/targets.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassicStatementData, FollowTheSwitches)
{
    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        const command_numbers_s &n = t.numbers;
        // Selectors where the ALBA has codes of its own.
        if (n.input || n.output || n.reverse) EXPECT_TRUE(t.sw.use_inout) << t.name;
        if (n.pwm) EXPECT_TRUE(t.sw.use_pwm) << t.name;
        // Position locations need servo; a servo chip without them is LUNDE.
        if (n.servopos_loc) EXPECT_TRUE(t.sw.use_servo) << t.name;
        EXPECT_EQ(t.sw.use_servo && !n.servopos_loc, t.is(moxletgorma)) << t.name;
        // hpwm writes its setting, then its command; hpwm off is everywhere.
        EXPECT_EQ(n.hpwm_loc != 0, n.hpwm_second != 0) << t.name;
        EXPECT_NE(n.hpwm_off, 0) << t.name;
        EXPECT_EQ(n.portc_highlow != 0, n.portc_assign != 0) << t.name;
        // Pins that only a chip with the statement refuses or takes.
        EXPECT_EQ(t.pwmout_pins != 0, t.sw.use_pwmout) << t.name;
        EXPECT_EQ(t.pwmout_pins >> 8, 0) << t.name;
        if (t.temp_bad_pin >= 0) EXPECT_TRUE(t.sw.use_temp && t.sw.use_temp12) << t.name;
        if (*t.setint_absent || *t.setint_unusable) EXPECT_TRUE(t.sw.use_int) << t.name;
        if (t.notes.count || t.notes.count_period) EXPECT_TRUE(t.sw.use_count) << t.name;
        if (t.notes.readtemp12) EXPECT_TRUE(t.sw.use_temp12) << t.name;
        if (t.notes.bod) EXPECT_TRUE(t.sw.use_bod) << t.name;
    }
}

} // namespace
