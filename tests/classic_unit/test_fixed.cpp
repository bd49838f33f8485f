// The fixed commands of the classic statements agree with the feature
// switches: a chip writes a statement's command exactly where its switch
// lets it compile, and the few statements without a switch follow the chip.
#include "targets/targets.h"

#include <gtest/gtest.h>

namespace {

struct gate_s {
    classic_stmt_e stmt;
    bool switches_s::*sw;
};

const gate_s gates[] = {
    {CS_SETFREQ, &switches_s::use_setfreq},   {CS_CALIBFREQ, &switches_s::use_setfreq},
    {CS_BOD, &switches_s::use_bod},           {CS_DISCONNECT, &switches_s::use_serrxd},
    {CS_INPUT, &switches_s::use_inout},       {CS_OUTPUT, &switches_s::use_inout},
    {CS_REVERSE, &switches_s::use_inout},     {CS_COUNT, &switches_s::use_count},
    {CS_CALIBADC, &switches_s::use_calibadc}, {CS_PWMOUT, &switches_s::use_pwmout},
    {CS_PWM, &switches_s::use_pwm},           {CS_READTEMP, &switches_s::use_temp},
    {CS_READTEMP12, &switches_s::use_temp12},
};

TEST(ClassicFixed, SwitchesGateTheCommands)
{
    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        for (const gate_s &g : gates)
            EXPECT_EQ(t.fixed[g.stmt].accepted(), t.sw.*g.sw) << t.name << " statement " << int(g.stmt);
        // readadc10: the switch, and ILLOR with a selector of its own.
        EXPECT_EQ(t.fixed[CS_READADC10].accepted(), t.sw.use_readadc10 || t.is(moxletillor)) << t.name;
        EXPECT_EQ(t.fixed[CS_READADC10].n != 0, t.is(moxletillor)) << t.name;
        // Position writes need servo; hpwm off is everywhere.
        if (t.fixed[CS_SERVOPOS].accepted()) EXPECT_TRUE(t.sw.use_servo) << t.name;
        EXPECT_TRUE(t.fixed[CS_HPWM_OFF].accepted()) << t.name;
        EXPECT_EQ(t.fixed[CS_HPWM].accepted(), t.fixed[CS_HPWM_SETTING].accepted()) << t.name;
        // A pwmout chip takes some constant pin.
        EXPECT_EQ(t.pwmout_pins != 0, t.sw.use_pwmout) << t.name;
    }
}

TEST(ClassicFixed, OtherFamiliesHaveNone)
{
    for (const target_s &t : target_table) {
        if (t.classic()) continue;
        for (const fixed_cmd_s &f : t.fixed) EXPECT_FALSE(f.accepted()) << t.name;
    }
}

} // namespace
