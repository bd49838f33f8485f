// Operand checks of the tasking family: word/byte clashes, the NEXT
// variable, and defined variables.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/tokpak.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

std::string literal(const std::string &text)
{
    std::string r;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) r += '\\';
        r += c;
    }
    return r;
}

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oferr = std::tmpfile();
        tgt = find_target("moxletjasko");
        ASSERT_NE(tgt, nullptr);
        reset_compile_state();
    }

    void TearDown() override
    {
        std::fclose(oferr);
        oferr = nullptr;
    }

    NODEP var(const char *name) { return sym_scan_quiet(name, T_VAR); }

    // The variable code of a predefined register.
    int code(const char *name)
    {
        SYMBOL *s = sym_lookup(name);
        EXPECT_NE(s, nullptr) << name;
        return s ? int(s->s_val) : -1;
    }
};

// ---------------------------------------------------------------- check_clash

struct clash_s {
    const char *word;
    const char *other; // nullptr: the other operand is not a variable
    const char *message;
};

const clash_s clashes[] = {
    {"w1", "b2", "Variable b2 clashes with variable w1!"},
    {"w1", "b3", "Variable b3 clashes with variable w1!"},
    {"w1", "w1", "Word variable w1 used twice!"},
    {"w0", "b0", "Variable b0 clashes with variable w0!"},
    {"w0", "b1", "Variable b1 clashes with variable w0!"},
    {"w6", "b13", "Variable b13 clashes with variable w6!"},
    {"w7", "b14", "Variable b14 clashes with variable w7!"},
    {"w7", "b15", "Variable b15 clashes with variable w7!"},
    {"w7", "w7", "Word variable w7 used twice!"},
    {"w13", "b27", "Variable b27 clashes with variable w13!"},
    {"w13", "b26", "Variable b26 clashes with variable w13!"},
    {"s_w0", "s_w0", "Word variable s_w0(task) used twice!"},
    {"s_w3", "s_w3", "Word variable s_w3 used twice!"},
    {"s_w6", "s_w6", "Word variable s_w6 used twice!"},
    {"time", "time", "Word variable time used twice!"},
    {"b0", nullptr, "Word variable required!"},
    {"b0", "b1", "Word variable required!"},
    {"PINB.0", nullptr, "Word variable required!"},
    {"h_w0", nullptr, "Word variable required!"},
};

TEST_F(CheckTest, ClashesStopWithTheirMessage)
{
    for (const clash_s &c : clashes) {
        SCOPED_TRACE(std::string(c.word) + " / " + (c.other ? c.other : "-"));
        const int j = c.other ? code(c.other) : 0;
        EXPECT_EXIT(check_clash(var(c.word), j), ::testing::ExitedWithCode(1),
                    literal(std::string("Error: ") + c.message));
    }
}

struct pass_s {
    const char *word;
    const char *other;
    int clash_value; // code written for the word: its low byte, or itself
};

const pass_s passes[] = {
    {"w1", "b4", 36},
    {"w1", "b1", 36},
    {"w7", nullptr, 98},
    {"w7", "b16", 98},
    {"w0", "w1", 34},
    {"w6", "b11", 46},
    {"w13", "b25", 110},
    {"s_w3", "w0", 55},
    {"s_w3", "s_w4", 55},
    {"s_w0", nullptr, 49},
    {"time", "b0", 63},
};

TEST_F(CheckTest, ClashFreeOperandsSetTheWordCode)
{
    for (const pass_s &c : passes) {
        SCOPED_TRACE(std::string(c.word) + " / " + (c.other ? c.other : "-"));
        clash_value = -1;
        NODEP np = var(c.word);
        const uint32_t before = np->n_val.l;
        check_clash(np, c.other ? code(c.other) : 0);
        EXPECT_EQ(clash_value, c.clash_value);
        // The operand itself is still the caller's to write.
        EXPECT_EQ(np->n_val.l, before);
        EXPECT_TRUE(np->n_flags & F_IN_USE);
        free_node(np);
    }
}

// ---------------------------------------------------------------- compare_var, check_var

TEST_F(CheckTest, NextMustNameTheForVariable)
{
    NODEP forp = var("b1");
    EXPECT_EXIT(compare_var(var("b2"), forp), ::testing::ExitedWithCode(1),
                "Error: Incorrect next variable '[bB]2' - should be '[bB]1'");
    EXPECT_EXIT(compare_var(var("counter"), forp), ::testing::ExitedWithCode(1),
                "Error: Unknown symbol - counter");

    // Same register under another spelling is the same variable.
    compare_var(var("B1"), forp);
    EXPECT_TRUE(forp->n_flags & F_IN_USE);
    free_node(forp);
}

TEST_F(CheckTest, VariableMustBeDefined)
{
    EXPECT_EXIT(check_var(var("counter")), ::testing::ExitedWithCode(1),
                "Error: Unknown symbol - counter");
    NODEP np = var("b5");
    check_var(np);
    EXPECT_TRUE(np->n_flags & F_IN_USE);
    free_node(np);
}

// The checks run inside rule actions, while the scanner is already past
// the operand: they must not move the column of later tokens.
TEST_F(CheckTest, ChecksLeaveTheScannerColumnAlone)
{
    col = 7;
    yyleng = 3;
    NODEP forp = var("w2");
    NODEP np = var("w2");
    check_var(np);
    check_clash(np, 0);
    compare_var(np, forp);
    EXPECT_EQ(col, 7);
    free_node(forp);
}

} // namespace
