// The extended family's back-end entries under each extended record: pin
// and ADC channel rules, the simulation text of analogue operands and the
// register names of both generations.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/tokpak.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

// Selects the emitter that run() calls: PIN goes to emit_convar_pin, ADC to emit_convar_pin_adc.
enum form_e { PIN, ADC };

// EXPECT_EXIT takes its expected text as a regular expression, so every character special to one
// gets a backslash: "PORT.PIN!" becomes "PORT\.PIN!" and the dot matches only a dot.
std::string literal(const std::string &text)
{
    std::string r;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) r += '\\';
        r += c;
    }
    return r;
}

// The code under test works on globals (tgt, ofp, oferr, MEM, next). SetUp points the two streams
// at private ones, and use() must then choose a target before anything is emitted or looked up.
class BackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oferr = std::tmpfile();
        // The stream allocates and grows sim_buf itself; pointer and length are valid only after a
        // flush or close.
        sim = open_memstream(&sim_buf, &sim_len);
        ofp = sim;
    }

    void TearDown() override
    {
        use_ofp_file = 0;
        ofp = nullptr;
        // The close has to precede the free, because closing still flushes into the buffer and may
        // move it.
        std::fclose(sim);
        std::free(sim_buf);
        std::fclose(oferr);
        oferr = nullptr;
    }

    void use(const char *target)
    {
        // A failed ASSERT here leaves only use(), not the calling test.
        tgt = find_target(target);
        ASSERT_NE(tgt, nullptr) << target;
        reset_compile_state();
        use_ofp_file = 1;
        // Read after the reset, since that moves next to the first free bit of the target, 23 for
        // moxletsalvi. expect_written() decodes from this position.
        start = next;
    }

    // "12" a plain number, "B.0" a pin constant, "b1" a variable, "=name"
    // a user constant of the value of B.0 (0).
    NODEP node(const char *text)
    {
        // The first character alone decides, so a number never passes through the symbol lookup.
        if (text[0] >= '0' && text[0] <= '9') {
            NODEP np = new_node(T_CONST);
            np->n_val.l = uint32_t(std::strtoul(text, nullptr, 10));
            return np;
        }
        if (text[0] == '=') {
            NODEP np = sym_scan_quiet(text + 1, T_VAR);
            // Defined only while still undefined, so the same name can be used twice in a test.
            if (np->n_flags & F_UNDEF) sym_def(np, 0, T_CONST);
            // Scanned again so that the returned node is made from the symbol as now defined, not
            // from its undefined state.
            return sym_scan_quiet(text + 1, T_VAR);
        }
        return sym_scan_quiet(text, T_VAR);
    }

    void run(form_e f, NODEP np)
    {
        if (f == PIN) emit_convar_pin(np);
        else emit_convar_pin_adc(np);
    }

    // The constant flag, then a size-coded number or a variable code.
    void expect_written(int flag, uint32_t value)
    {
        long at = start;
        // Reads n bits, highest first, and moves at along with them; bit 23 is the lowest bit of
        // MEM[2].
        auto bits = [&](int n) {
            uint32_t v = 0;
            for (int i = 0; i < n; ++i, ++at) v = (v << 1) | ((MEM[at / 8] >> (7 - at % 8)) & 1u);
            return v;
        };
        ASSERT_EQ(bits(1), uint32_t(flag));
        if (flag) {
            static const int width[] = {1, 4, 8, 16};
            // The two size bits are read first and select the width: 00 means 1 bit, 01 means 4,
            // 10 means 8 and 11 means 16. Only the decoded value is compared, so a wider coding
            // than necessary would pass here.
            EXPECT_EQ(bits(width[bits(2)]), value);
        } else {
            EXPECT_EQ(bits(VAR_LEN()), value);
        }
        // Catches bits written after the operand as well as an operand cut short.
        EXPECT_EQ(next, at);
    }

    std::string sim_text()
    {
        // Without the flush sim_buf and sim_len could lag behind what was printed.
        std::fflush(sim);
        return std::string(sim_buf, sim_len);
    }

    FILE *sim = nullptr;
    char *sim_buf = nullptr;
    size_t sim_len = 0;
    long start = 0;
};

// The message is held without its "Error: " prefix, which the test adds.
struct refused_s {
    const char *target;
    form_e form;
    const char *operand;
    const char *message;
};

// Several rows sit just past a limit whose last good value is in accepted: channel 28 against 27
// on moxletsalvi, channel 12 against 11 and pin 17 against 16 on moxletnolst.
const refused_s refused[] = {
    {"moxletsalvi", PIN, "32", "This command requires the pin number in format PORT.PIN!"},
    {"moxletsalvi", PIN, "PINB.0", "This command requires the pin number in format PORT.PIN!"},
    {"moxletsalvi", PIN, "PIND.7", "This command requires the pin number in format PORT.PIN!"},
    {"moxletsalvi", ADC, "PINC.1", "This command requires the pin number in format PORT.PIN!"},
    {"moxletsalvi", ADC, "C.1", "Pin C.1 has no ADC channel!"},
    {"moxletsalvi", ADC, "S.9", "Pin S.9 has no ADC channel!"},
    {"moxletsalvi", ADC, "B.6", "Pin B.6 has no ADC channel!"},
    {"moxletsalvi", ADC, "S.7", "Pin S.7 has no ADC channel!"},
    {"moxletsalvi", ADC, "A.4", "Pin A.4 has no ADC channel!"},
    {"moxletsalvi", ADC, "28", "Valid ADC channels are 0-27 only!"},
    {"moxletsalvi", ADC, "31", "Valid ADC channels are 0-27 only!"},
    {"moxletsalvi", ADC, "40", "Valid ADC channels are 0-27 only!"},
    {"moxletnolst", PIN, "D.0", "This pin does not exist on the NOLST!"},
    {"moxletnolst", PIN, "17", "This pin does not exist on the NOLST!"},
    {"moxletnolst", PIN, "32", "This command requires the pin number in format PORT.PIN!"},
    {"moxletnolst", ADC, "0", "ADC channel 0 does not exist!"},
    {"moxletnolst", ADC, "B.7", "Pin B.7 has no ADC channel!"},
    {"moxletnolst", ADC, "C.0", "Pin C.0 has no ADC channel!"},
    {"moxletnolst", ADC, "C.4", "Pin C.4 has no ADC channel!"},
    {"moxletnolst", ADC, "12", "Valid ADC channels are 1-11 only!"},
    {"moxletnolst", ADC, "17", "Valid ADC channels are 1-11 only!"},
    {"moxletrusko", PIN, "pin3", "This command requires '3' not the variable 'pin3'!"},
    {"moxletrusko_0", ADC, "pin0", "This command requires '0' not the variable 'pin0'!"},
    {"moxletrusko", PIN, "nosuchname", "Unknown symbol - nosuchname"},
};

TEST_F(BackTest, RefusedPinOperands)
{
    for (const refused_s &c : refused) {
        SCOPED_TRACE(std::string(c.target) + " " + c.operand);
        use(c.target);
        // The statement runs in a child process, so the exit and any changed state stay out of the
        // next row. node() is inside it too, so a refusal during lookup counts like one from the
        // emitter.
        EXPECT_EXIT(run(c.form, node(c.operand)), ::testing::ExitedWithCode(1),
                    literal(std::string("Error: ") + c.message));
    }
}

TEST_F(BackTest, AUserConstantIsNoPinConstant)
{
    use("moxletsalvi");
    run(ADC, node("=mypin")); // the value of B.0, but channel 0
    // The real pin constant B.0 would give channel 12 here; the user constant is taken as the
    // plain number 0.
    expect_written(1, 0);
    use("moxletnolst");
    NODEP np = node("=mypin0");
    EXPECT_EXIT(run(ADC, np), ::testing::ExitedWithCode(1), literal("ADC channel 0 does not exist!"));
}

// With flag 1 value is the number written, with flag 0 the variable's code. The sim text always
// comes from the analogue routine, even for PIN rows.
struct accepted_s {
    const char *target;
    form_e form;
    const char *operand;
    int flag;
    uint32_t value;
    const char *sim; // ass_convar_fix_adc of the same operand
};

const accepted_s accepted[] = {
    {"moxletsalvi", ADC, "B.0", 1, 12, "12"},
    {"moxletsalvi", ADC, "S.3", 1, 12, "12"},
    {"moxletsalvi", ADC, "12", 1, 12, "12"},   // a plain number is the channel
    {"moxletsalvi", ADC, "C.7", 1, 19, "19"},
    {"moxletsalvi", ADC, "S.A4", 1, 9, "9"},
    {"moxletsalvi", ADC, "D.7", 1, 27, "27"},
    {"moxletsalvi", ADC, "27", 1, 27, "27"},
    {"moxletsalvi", ADC, "b1", 0, 35, "B1"},
    {"moxletsalvi", PIN, "D.7", 1, 31, "27"}, // pin 31, ADC channel 27
    {"moxletsalvi", PIN, "b0", 0, 34, "B0"},
    {"moxletnolst", ADC, "C.7", 1, 3, "3"},
    {"moxletnolst", ADC, "B.0", 1, 1, "1"},
    {"moxletnolst", ADC, "B.6", 1, 11, "11"},
    {"moxletnolst", ADC, "5", 1, 5, "5"},
    {"moxletnolst", PIN, "A.0", 1, 16, "16"},
    {"moxletrusko", PIN, "9", 1, 9, "9"},      // no test in the first generation
    {"moxletrusko", ADC, "40", 1, 40, "40"},
    {"moxletrusko_0", PIN, "b1", 0, 35, "B1"},
};

TEST_F(BackTest, AcceptedPinOperandsAndTheirSimulationText)
{
    for (const accepted_s &c : accepted) {
        SCOPED_TRACE(std::string(c.target) + " " + c.operand);
        use(c.target);
        NODEP np = node(c.operand);
        // One stream serves all rows, so only the text added after this point belongs to the
        // current operand.
        const std::string before = sim_text();
        ass_convar_fix_adc(np);
        EXPECT_EQ(sim_text().substr(before.size()), c.sim);
        // Decoding begins at the position saved by use(), so this also requires that
        // ass_convar_fix_adc above wrote no program bits.
        run(c.form, np);
        expect_written(c.flag, c.value);
    }
}

// The channel map shows in the text without the tests of the emitter.
TEST_F(BackTest, AnalogueTextHasNoTests)
{
    use("moxletsalvi");
    ass_convar_fix_adc(node("C.1")); // no channel: the pin number
    ass_convar_fix_adc(node("40"));
    // Two outputs without a separator: "9" for C.1, then "40", both of which the ADC emitter
    // refuses.
    EXPECT_EQ(sim_text(), "940");
    EXPECT_EQ(next, start);
}

TEST_F(BackTest, RegisterNames)
{
    // Names depend on the target as well as the code. Code 65 under moxletrusko yields the text
    // "?", not a null pointer.
    const struct {
        const char *target;
        int code;
        const char *name;
    } rows[] = {
        {"moxletsalvi", 0, "PINB.0"}, {"moxletsalvi", 33, "DIRSB"}, {"moxletsalvi", 49, "S_W0"},
        {"moxletsalvi", 63, "S_W7"}, {"moxletsalvi", 113, "H_W0"}, {"moxletsalvi", 126, "W13"},
        {"moxletsalvi", 159, "BIT31"}, {"moxletsalvi", 178, "W14"}, {"moxletsalvi", 181, "ATPTRDEC"},
        {"moxletsalvi", 189, "PTR"}, {"moxletsalvi", 191, "ADCSETUP"}, {"moxletsalvi", 223, "PTR15"},
        {"moxletsalvi", 239, "B55"}, {"moxletsalvi", 247, "OUTPINSD"}, {"moxletsalvi", 254, "W27"},
        {"moxletsalvi", 255, "PTRH"}, {"moxletnolst", 96, "PINSC"},
        {"moxletrusko", 36, "B4"}, {"moxletrusko", 47, "B25"}, {"moxletrusko", 52, "W2"},
        {"moxletrusko", 65, "?"}, {"moxletrusko", 71, "ATPTRDEC"}, {"moxletrusko", 97, "PTR"},
        {"moxletrusko", 98, "B2"}, {"moxletrusko", 111, "B27"}, {"moxletrusko", 112, "ATPTRINC"},
        {"moxletrusko_0", 114, "W1"}, {"moxletrusko_0", 126, "W13"}, {"moxletrusko_0", 127, "H_W7"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.target) + " " + std::to_string(r.code));
        use(r.target);
        const char *n = reg_name(r.code);
        // Stops the test before a null name reaches the string comparison.
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n, r.name);
    }
    // Every code of each generation's width has a name.
    for (const char *t : {"moxletsalvi", "moxletrusko"}) {
        use(t);
        // The bound is taken after use(), so it follows the current target's code width. Only null
        // fails here; a "?" passes.
        for (int c = 0; c < (1 << VAR_LEN()); ++c) EXPECT_NE(reg_name(c), nullptr) << t << " " << c;
    }
}

} // namespace
