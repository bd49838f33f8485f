// Pin operands of the tasking compilers: which pins each chip refuses for
// each kind of command, how plain numbers are moved to port C, and the bits
// written for the operands that pass.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/tokpak.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

enum form_e { PIN, OUT, ADC, IN, PWM };

void run_form(form_e f, NODEP np)
{
    switch (f) {
    case PIN: emit_convar_pin(np); break;
    case OUT: emit_convar_pin_out(np); break;
    case ADC: emit_convar_pin_adc(np); break;
    case IN: emit_convar_pin_in(np); break;
    case PWM: emit_convar_pin_pwmout(np); break;
    }
}

const char *form_name(form_e f)
{
    static const char *const n[] = {"pin", "pin_out", "pin_adc", "pin_in", "pin_pwm"};
    return n[f];
}

// A death-test pattern that matches `text` literally.
std::string literal(const std::string &text)
{
    std::string r;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) r += '\\';
        r += c;
    }
    return r;
}

// An operand as the source writes it: a plain number ("3"), a named pin
// constant ("C.4") or a variable ("b1", "PINB.0").
struct operand_s {
    const char *text;
};

class PinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oferr = std::tmpfile();
        sim = open_memstream(&sim_buf, &sim_len);
        ofp = sim;
        use_ofp_file = 1;
    }

    void TearDown() override
    {
        use_ofp_file = 0;
        ofp = nullptr;
        std::fclose(sim);
        std::free(sim_buf);
        std::fclose(oferr);
        oferr = nullptr;
    }

    void use(const char *target)
    {
        tgt = find_target(target);
        ASSERT_NE(tgt, nullptr) << target;
        reset_compile_state();
        use_ofp_file = 1; // as -a: the simulation text goes to `sim`
        start = next;
    }

    NODEP node(const char *text)
    {
        if (text[0] >= '0' && text[0] <= '9') {
            NODEP np = new_node(T_CONST);
            np->n_val.l = uint32_t(std::strtoul(text, nullptr, 10));
            return np;
        }
        NODEP np = sym_scan_quiet(text, T_VAR);
        EXPECT_FALSE(np->n_flags & F_UNDEF) << text << " is not predefined";
        return np;
    }

    // Stream bit b as the deliverable stores it.
    int bit(long b) const
    {
        if (tgt->layout == layout_t::reversed256)
            return (MEM[255 - b / 8] >> (7 - b % 8)) & 1;
        const long k = b / 14, j = b % 14;
        if (j < 8) return (MEM[2 * k] >> (7 - j)) & 1;
        return (MEM[2 * k + 1] >> (7 - (j - 8))) & 1;
    }

    uint32_t bits(long &at, int n) const
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | uint32_t(bit(at++));
        return v;
    }

    std::string sim_text()
    {
        std::fflush(sim);
        return std::string(sim_buf, sim_len);
    }

    // Reads back one operand: the constant flag, then a size-coded number
    // or a 7-bit variable code. Checks that nothing more was written.
    void expect_written(int flag, uint32_t value)
    {
        long at = start;
        ASSERT_EQ(bits(at, 1), uint32_t(flag));
        if (flag) {
            static const int width[] = {1, 4, 8, 16};
            const int size = int(bits(at, 2));
            EXPECT_EQ(bits(at, width[size]), value);
        } else {
            EXPECT_EQ(bits(at, 7), value);
        }
        EXPECT_EQ(next, at);
    }

    FILE *sim = nullptr;
    char *sim_buf = nullptr;
    size_t sim_len = 0;
    long start = 0;
};

// ---------------------------------------------------------------- refused operands

struct refused_s {
    const char *target;
    form_e form;
    const char *operand;
    const char *message;
};

const refused_s refused[] = {
    // JASKO
    {"moxletjasko", OUT, "C.4", "Pin C.4 is input only\n"},
    {"moxletjasko", OUT, "C.5", "Pin C.5 is input only\n"},
    {"moxletjasko", ADC, "B.0", "Pin B.0 does not have ADC capability\n"},
    {"moxletjasko", ADC, "C.3", "Pin C.3 does not have ADC capability\n"},
    {"moxletjasko", ADC, "C.7", "Pin C.7 does not have ADC capability\n"},
    {"moxletjasko", ADC, "11", "Pin C.3 does not have ADC capability\n"},
    {"moxletjasko", IN, "3", "Pin C.3 cannot be an input\n"},
    {"moxletjasko", PWM, "B.4", "Invalid pwmout pin (use B.3 or B.6)\n"},
    {"moxletjasko", PWM, "16", "Invalid pwmout pin (use B.3 or B.6)\n"},
    // FROSK: B.6 exists for no command
    {"moxletfrosk", PIN, "B.6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", OUT, "B.6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", ADC, "B.6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "B.6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", PWM, "B.6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", PIN, "B.7", "Pin B.7 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", PIN, "C.6", "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", OUT, "C.7", "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", PIN, "6", "Pin B.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "6", "Pin C.6 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "7", "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "B.7", "Pin B.7 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "C.7", "Pin C.7 does not exist on MOXLET-FROSK\n"},
    {"moxletfrosk", IN, "B.0", "Pin B.0 is output only on MOXLET-FROSK\n"},
    {"moxletfrosk", OUT, "C.3", "Pin C.3 is input only\n"},
    {"moxletfrosk", OUT, "C.5", "Pin C.5 is input only\n"},
    {"moxletfrosk", ADC, "B.0", "Pin B.0 does not have ADC capability\n"},
    {"moxletfrosk", ADC, "C.1", "Pin C.1 does not have ADC capability\n"},
    {"moxletfrosk", ADC, "C.3", "Pin C.3 does not have ADC capability\n"},
    {"moxletfrosk", PWM, "C.1", "Invalid pwmout pin (use C.0 or C.2 or B.2 or B.4)\n"},
    // MIRRO
    {"moxletmirro", OUT, "C.6", "Pin C.6 is input only\n"},
    {"moxletmirro", ADC, "B.7", "Pin B.7 does not have ADC capability\n"},
    {"moxletmirro", ADC, "C.0", "Pin C.0 does not have ADC capability\n"},
    {"moxletmirro", ADC, "C.6", "Pin C.6 does not have ADC capability\n"},
    {"moxletmirro", PWM, "C.4", "Invalid pwmout pin (use C.2 or C.3 or C.5 or B.1)\n"},
    // CALLO, and DUNMO with the CALLO texts
    {"moxletcallo", PWM, "C.1", "Invalid pwmout pin (use C.2)\n"},
    {"moxletcallo", PIN, "C.7", "Pin C.7 does not exist on MOXLET-CALLO\n"},
    {"moxletcallo", OUT, "C.7", "Pin C.7 does not exist on MOXLET-CALLO\n"},
    {"moxletcallo", ADC, "C.6", "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {"moxletcallo", IN, "C.7", "Pin C.7 does not exist on MOXLET-CALLO\n"},
    {"moxletcallo", PWM, "C.6", "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {"moxletcallo", OUT, "C.3", "Pin C.3 is input only\n"},
    {"moxletcallo", OUT, "C.5", "Pin C.5 is input only\n"},
    {"moxletcallo", ADC, "C.0", "Pin C.0 does not have ADC capability\n"},
    {"moxletcallo", ADC, "C.5", "Pin C.5 does not have ADC capability\n"},
    {"moxletcallo", IN, "C.0", "Pin C.0 is output only on MOXLET-CALLO\n"},
    {"moxletdunmo", PIN, "C.6", "Pin C.6 does not exist on MOXLET-CALLO\n"},
    {"moxletdunmo", PWM, "C.1", "Invalid pwmout pin (use C.2)\n"},
    {"moxletdunmo", IN, "C.0", "Pin C.0 is output only on MOXLET-CALLO\n"},
};

TEST_F(PinTest, RefusedOperandsStopWithTheChipsMessage)
{
    for (const refused_s &c : refused) {
        SCOPED_TRACE(std::string(c.target) + " " + form_name(c.form) + " " + c.operand);
        use(c.target);
        EXPECT_EXIT(run_form(c.form, node(c.operand)), ::testing::ExitedWithCode(1),
                    literal(std::string("Error: ") + c.message));
    }
}

// Every form of every compiler: a constant beyond port C and a pin's input
// bit are not pin numbers.
TEST_F(PinTest, EveryFormRefusesNonPinNumbers)
{
    const char *const targets[] = {"moxletjasko", "moxletfrosk", "moxletmirro",
                                   "moxletcallo", "moxletdunmo"};
    for (const char *t : targets) {
        for (form_e f : {PIN, OUT, ADC, IN, PWM}) {
            SCOPED_TRACE(std::string(t) + " " + form_name(f));
            use(t);
            if (f != PWM) { // pwm pins are checked against their own list first
                EXPECT_EXIT(run_form(f, node("16")), ::testing::ExitedWithCode(1),
                            literal("This command requires the pin number in format PORT.PIN!"));
            }
            EXPECT_EXIT(run_form(f, node("PINB.0")), ::testing::ExitedWithCode(1),
                        literal("This command requires the pin number in format PORT.PIN not PINx!"));
            EXPECT_EXIT(run_form(f, node("PINC.7")), ::testing::ExitedWithCode(1),
                        literal("format PORT.PIN not PINx!"));
        }
    }
}

// ---------------------------------------------------------------- accepted operands

struct accepted_s {
    const char *target;
    form_e form;
    const char *operand;
    int flag;          // 1 constant, 0 variable
    uint32_t value;    // pin written, or variable code
    const char *sim;   // simulation text of the input and analogue forms
};

const accepted_s accepted[] = {
    // JASKO: plain numbers of analogue and input commands mean port C
    {"moxletjasko", OUT, "C.3", 1, 11, ""},
    {"moxletjasko", PIN, "C.4", 1, 12, ""},
    {"moxletjasko", PIN, "15", 1, 15, ""},
    {"moxletjasko", ADC, "1", 1, 9, "9"},
    {"moxletjasko", ADC, "B.1", 1, 1, "1"},
    {"moxletjasko", ADC, "0", 1, 8, "8"},
    {"moxletjasko", ADC, "2", 1, 10, "10"},
    {"moxletjasko", ADC, "B.2", 1, 2, "2"},
    {"moxletjasko", ADC, "C.2", 1, 10, "10"},
    {"moxletjasko", IN, "C.3", 1, 11, "11"},
    {"moxletjasko", IN, "0", 1, 8, "8"},
    {"moxletjasko", IN, "4", 1, 12, "12"},
    {"moxletjasko", IN, "7", 1, 15, "15"},
    {"moxletjasko", IN, "B.3", 1, 3, "3"},
    {"moxletjasko", PWM, "B.3", 1, 3, ""},
    {"moxletjasko", PWM, "B.6", 1, 6, ""},
    {"moxletjasko", OUT, "b1", 0, 35, ""},
    {"moxletjasko", IN, "b1", 0, 35, "B1"},
    {"moxletjasko", ADC, "w0", 0, 50, "W0"},
    // FROSK
    {"moxletfrosk", ADC, "0", 1, 8, "8"},
    {"moxletfrosk", ADC, "4", 1, 12, "12"},
    {"moxletfrosk", ADC, "B.4", 1, 4, "4"},
    {"moxletfrosk", IN, "1", 1, 9, "9"},
    {"moxletfrosk", IN, "5", 1, 13, "13"},
    {"moxletfrosk", OUT, "C.4", 1, 12, ""},
    {"moxletfrosk", PWM, "C.0", 1, 8, ""},
    {"moxletfrosk", PWM, "C.2", 1, 10, ""},
    {"moxletfrosk", PWM, "B.2", 1, 2, ""},
    {"moxletfrosk", PWM, "B.4", 1, 4, ""},
    // MIRRO
    {"moxletmirro", ADC, "7", 1, 15, "15"},
    {"moxletmirro", ADC, "3", 1, 11, "11"},
    {"moxletmirro", ADC, "C.7", 1, 15, "15"},
    {"moxletmirro", IN, "0", 1, 8, "8"},
    {"moxletmirro", IN, "B.0", 1, 0, "0"},
    {"moxletmirro", OUT, "C.5", 1, 13, ""},
    {"moxletmirro", PWM, "B.1", 1, 1, ""},
    {"moxletmirro", PWM, "C.5", 1, 13, ""},
    // CALLO and DUNMO: C.0 to C.7 are 0 to 7, no remapping
    {"moxletcallo", PWM, "C.2", 1, 2, ""},
    {"moxletcallo", IN, "C.1", 1, 1, "1"},
    {"moxletcallo", IN, "3", 1, 3, "3"},
    {"moxletcallo", ADC, "C.1", 1, 1, "1"},
    {"moxletcallo", OUT, "C.4", 1, 4, ""},
    {"moxletdunmo", PWM, "C.2", 1, 2, ""},
    {"moxletdunmo", OUT, "b1", 0, 35, ""},
};

TEST_F(PinTest, AcceptedOperandsAreWrittenAsConstantOrVariable)
{
    for (const accepted_s &c : accepted) {
        SCOPED_TRACE(std::string(c.target) + " " + form_name(c.form) + " " + c.operand);
        use(c.target);
        const std::string before = sim_text();
        run_form(c.form, node(c.operand));
        expect_written(c.flag, c.value);
        EXPECT_EQ(sim_text().substr(before.size()), c.sim);
    }
}

// A node that is neither constant nor variable is left alone.
TEST_F(PinTest, OtherNodesWriteNothing)
{
    use("moxletjasko");
    NODEP np = new_node(T_STRING);
    for (form_e f : {PIN, OUT, ADC, IN, PWM}) run_form(f, np);
    EXPECT_EQ(next, start);
    EXPECT_EQ(sim_text(), "");
    EXPECT_TRUE(np->n_flags & F_IN_USE);
    free_node(np);
}

} // namespace
