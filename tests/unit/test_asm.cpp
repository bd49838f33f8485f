// Simulation text writers: header and footer records, register and
// operator names, and texts that must never be read as formats.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/tokpak.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

class AsmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        use("moxletjasko");
        reset_compile_state();
        sim = open_memstream(&buf, &len);
        ofp = sim;
        use_ofp_file = 1;
    }

    void TearDown() override
    {
        use_ofp_file = 0;
        ofp = nullptr;
        std::fclose(sim);
        std::free(buf);
    }

    void use(const char *target)
    {
        tgt = find_target(target);
        ASSERT_NE(tgt, nullptr) << target;
    }

    // Everything written since the last call.
    std::string text()
    {
        std::fflush(sim);
        std::string t(buf + taken, len - taken);
        taken = len;
        return t;
    }

    NODEP node(int tok, uint32_t val, int32_t line = 0)
    {
        NODEP np = new_node(tok);
        np->n_val.l = val;
        np->n_lineno = line;
        return np;
    }

    FILE *sim = nullptr;
    char *buf = nullptr;
    size_t len = 0, taken = 0;
};

TEST_F(AsmTest, HeaderAndFooterRecords)
{
    ass_init("dir/100%s%d.bas");
    EXPECT_EQ(text(), "\n#REM\tMOXLET Simulation File"
                      "\n#REM\tFile Version:  2.4"
                      "\n#REM\tFrom source:\tdir/100%s%d.bas"
                      "\n#REM\tMOXLET BASIC compiler"
                      "\n#REM\tGenerated file - do not edit"
                      "\n");
    ass_wrapup();
    EXPECT_EQ(text(), "\n0\tend\n#REM\tEnd of File");
}

TEST_F(AsmTest, StatementRecordOfAHighCommand)
{
    NODEP kw = node(64, 0, 3);
    ass_line(kw);
    ass_text("\thigh\t");
    NODEP pin = node(T_CONST, 1);
    ass_convar(pin);
    EXPECT_EQ(text(), "\n3\thigh\t1");
    free_node(kw);
    free_node(pin);
}

TEST_F(AsmTest, TextsAreWrittenLiterally)
{
    ass_text("\t50% %s %d %n");
    firmware_text("\n#FIRM 2A %x");
    EXPECT_EQ(text(), "\t50% %s %d %n\n#FIRM 2A %x");
}

TEST_F(AsmTest, NumbersAndStringCharacters)
{
    ass_number(0);
    ass_text(" ");
    ass_number(65535);
    ass_text(" ");
    ass_number(-3);
    EXPECT_EQ(text(), "0 65535 -3");

    // "AB" character by character; only the low byte counts.
    ass_string('A');
    ass_string('B');
    ass_text(" ");
    ass_string(-1);
    ass_text(" ");
    ass_string(0x141);
    EXPECT_EQ(text(), "6566 255 65");

    NODEP c = node(T_CONST, 40000);
    ass_const(c);
    EXPECT_EQ(text(), "40000");
    free_node(c);
}

struct reg_s {
    int code;
    const char *name;        // JASKO, FROSK, MIRRO
    const char *callo_name;  // CALLO, DUNMO (nullptr: the same)
};

const reg_s regs[] = {
    {0, "PINB.0", nullptr},    {7, "PINB.7", nullptr},     {8, "PINC.0", nullptr},
    {15, "PINC.7", nullptr},   {16, "BIT0", nullptr},      {31, "BIT15", nullptr},
    {32, "PINSB", nullptr},    {33, "PINSC", nullptr},     {34, "B0", nullptr},
    {35, "B1", nullptr},       {47, "B13", nullptr},       {48, "OUTPINSB", nullptr},
    {49, "S_W0", nullptr},     {51, "S_W1", nullptr},      {63, "S_W7", nullptr},
    {50, "W0", nullptr},       {52, "W1", nullptr},        {62, "W6", nullptr},
    {64, "DIRB.0", nullptr},   {71, "DIRB.7", nullptr},    {72, "DIRC.0", nullptr},
    {79, "DIRC.7", nullptr},   {80, "BIT16", nullptr},     {95, "BIT31", nullptr},
    {96, "DIRSB", nullptr},    {97, "DIRSC", nullptr},     {98, "B14", nullptr},
    {111, "B27", nullptr},     {112, "OUTPINSC", nullptr}, {113, "H_W0", nullptr},
    {115, "H_W1", nullptr},    {117, "H_W2", "ADCSETUP"},  {114, "W7", nullptr},
    {116, "W8", nullptr},      {126, "W13", nullptr},      {119, "BPTR", nullptr},
    {121, "ATBPTR", nullptr},  {123, "ATBPTRINC", nullptr}, {125, "ATBPTRDEC", nullptr},
    {127, "ADCSETUP", nullptr},
};

TEST_F(AsmTest, RegisterNamesOfTheTaskingCompilers)
{
    for (const char *t : {"moxletjasko", "moxletfrosk", "moxletmirro", "moxletcallo",
                          "moxletdunmo"}) {
        use(t);
        const bool callo = tgt->is(moxletcallo);
        for (const reg_s &r : regs) {
            SCOPED_TRACE(std::string(t) + " code " + std::to_string(r.code));
            const char *want = callo && r.callo_name ? r.callo_name : r.name;
            ASSERT_NE(reg_name(r.code), nullptr);
            EXPECT_STREQ(reg_name(r.code), want);
            ass_var_value(r.code);
            EXPECT_EQ(text(), want);
            ass_notovar(r.code);
            EXPECT_EQ(text(), want);
        }
        // Every 7-bit code has a name; nothing beyond.
        for (int c = 0; c < 128; ++c) EXPECT_NE(reg_name(c), nullptr) << t << " " << c;
        EXPECT_EQ(reg_name(128), nullptr);
        EXPECT_EQ(reg_name(-1), nullptr);
    }
}

TEST_F(AsmTest, CodesWithoutANameFallBack)
{
    ass_var_value(200);
    EXPECT_EQ(text(), "?");
    ass_notovar(200);
    EXPECT_EQ(text(), "");

    // A variable whose code has no name shows the name the source used.
    NODEP np = sym_scan_quiet("counter", T_VAR);
    np->n_val.l = 200;
    ass_var(np);
    EXPECT_EQ(text(), "counter");

    np->n_val.l = 36;
    ass_var(np);
    EXPECT_EQ(text(), "B2");
    free_node(np);
}

TEST_F(AsmTest, ConvarWritesConstantsAndVariablesOnly)
{
    NODEP c = node(T_CONST, 12);
    NODEP v = node(T_VAR, 52);
    NODEP s = node(T_STRING, 0);
    ass_convar(c);
    ass_text(",");
    ass_convar(v);
    ass_text(",");
    ass_convar(s);
    EXPECT_EQ(text(), "12,W1,");
    free_node(c);
    free_node(v);
    free_node(s);
}

TEST_F(AsmTest, OperatorNames)
{
    const char *const math[] = {"?",      "?",    "-",   "+",    "*",   "**",  "MOD",
                                "/",      "ANDNOT", "AND", "ORNOT", "OR", "XNOR", "XOR",
                                "MIN",    "MAX",  "SL",  "SR",   "*/",  "DIG", "REV",
                                "NAND",   "NOR",  "?"};
    for (int code = 0; code < int(std::size(math)); ++code) {
        SCOPED_TRACE(code);
        ass_math_value(code);
        EXPECT_EQ(text(), math[code]);
        NODEP op = node(code, 0);
        ass_math(op);
        EXPECT_EQ(text(), math[code]);
        free_node(op);
    }
    ass_math_value(-1);
    EXPECT_EQ(text(), "?");

    const char *const unary[] = {"dcd", "inv", "ncd", "sin", "cos", "sqr",
                                 "bintobcd", "bcdtobin", "nob", "atan", "?"};
    for (int code = 0; code < int(std::size(unary)); ++code) {
        SCOPED_TRACE(code);
        NODEP op = node(code, 0);
        ass_unary(op);
        EXPECT_EQ(text(), unary[code]);
        free_node(op);
    }
}

TEST_F(AsmTest, ClassicOperatorListEndsAtMax)
{
    use("moxleteppil");
    ass_math_value(15);
    EXPECT_EQ(text(), "MAX");
    ass_math_value(16);
    EXPECT_EQ(text(), "?");
}

TEST_F(AsmTest, NothingIsWrittenWithoutTheSwitch)
{
    use_ofp_file = 0;
    ass_init("x.bas");
    ass_text("high");
    ass_var_value(34);
    ass_wrapup();
    EXPECT_EQ(text(), "");
}

} // namespace
