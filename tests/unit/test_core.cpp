// Node pool, symbol table, constants and the side-file writers.
#include "core/code.h"
#include "core/tokpak.h"
#include "core/wrapup.h"
#include "targets/targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

TEST(NodePool, BlocksAndFirstInFirstOut)
{
    // A fresh block hands out its last node first, then 30 down to 0.
    free_head = free_tail = nullptr;
    NODEP first = new_node(T_CONST);
    NODEP prev = first;
    for (int i = 0; i < 31; ++i) {
        NODEP np = new_node(T_CONST);
        EXPECT_EQ(np, prev - 1) << i;
        prev = np;
    }
    EXPECT_EQ(free_head, nullptr);

    // Freed nodes come back in the order they were freed.
    NODEP a = first - 3, b = first - 7;
    free_node(a);
    free_node(b);
    EXPECT_EQ(new_node(T_VAR), a);
    NODEP again = new_node(T_VAR);
    EXPECT_EQ(again, b);
    NODEP other = new_node(T_CONST); // the next call takes a new block
    EXPECT_TRUE(other < first - 31 || other > first);
    EXPECT_EQ(again->n_right, nullptr);
    EXPECT_EQ(again->n_sym, nullptr);
    EXPECT_EQ(again->n_val.l, 0u);
    EXPECT_EQ(again->n_flags, F_IN_USE);
    free_node(nullptr); // ignored
}

TEST(NodePool, DoubleFreeStops)
{
    NODEP np = new_node(T_CONST);
    free_node(np);
    EXPECT_EXIT(free_node(np), testing::ExitedWithCode(1), "Program contains Next without For!");
}

TEST(NodePool, DupOfAStringOwnsItsText)
{
    NODEP np = new_node(T_STRING);
    np->n_val.str = static_cast<char *>(alloc(4, "String constant"));
    strcpy(np->n_val.str, "abc");
    NODEP cp = dup_node(np, 0);
    EXPECT_NE(cp->n_val.str, np->n_val.str);
    free_node(np);
    EXPECT_STREQ(cp->n_val.str, "abc");
    free_node(cp);
}

TEST(Names, TokensAndCharacters)
{
    EXPECT_STREQ(tok_name(0), "");
    EXPECT_STREQ(tok_name(3), "$03");
    EXPECT_STREQ(prtable_char(65), "'A' (0x41)");
    EXPECT_STREQ(prtable_char(9), "'^I' (0x09)");
    EXPECT_STREQ(prtable_char(200), "(0xC8)");
}

TEST(Symbols, HashAndCompare)
{
    EXPECT_EQ(hash_val("b0"), 114);
    EXPECT_EQ(hash_val("B0"), 114);
    EXPECT_EQ(cmp_ncase("main", "MAIN"), 0);
    EXPECT_LT(cmp_ncase("a", "b"), 0);
    EXPECT_GT(cmp_ncase("ab", "a"), 0);
}

TEST(Symbols, WaitingChainAndDefinition)
{
    tgt = find_target("moxletjasko");
    reset_compile_state();
    col = 10;
    yyleng = 4;
    NODEP ref1 = sym_scan("loop", T_VAR); // the scanner's call advances col
    EXPECT_EQ(col, 14);
    NODEP ref2 = sym_scan_quiet("LOOP", T_VAR);
    EXPECT_EQ(col, 14);
    EXPECT_TRUE(ref1->n_flags & F_UNDEF);
    EXPECT_EQ(sym_find("loop"), 0);
    EXPECT_EQ(col, 14); // lookups leave the column alone

    free_node(ref2); // leaves the waiting chain
    label_conv(ref1);
    EXPECT_EQ(ref1->n_tok, T_LABEL);
    NODEP def = sym_scan_quiet("loop:", T_LABEL);
    next = 100;
    sym_def(def, 100, T_LABEL);
    EXPECT_EQ(ref1->n_val.l, 100u);
    EXPECT_FALSE(ref1->n_flags & F_UNDEF);
    EXPECT_EQ(sym_find("LOOP:"), 1);
    EXPECT_EQ(label_address("loop"), 100u);
    EXPECT_TRUE(label_defined("loop"));
}

TEST(Symbols, OnlyLabelsResolveLabelReferences)
{
    tgt = find_target("moxletjasko");
    reset_compile_state();
    NODEP np = sym_scan_quiet("notalabel", T_VAR);
    sym_def(np, 77, T_CONST);
    EXPECT_EQ(label_address("notalabel"), 0u);
    EXPECT_FALSE(label_defined("notalabel"));
}

TEST(Symbols, NamesOfOneSumKeepTheirChain)
{
    // "xq7" and "XQ7" are one name; "7qx" is another of the same byte sum.
    tgt = find_target("moxletjasko");
    const int h = hash_val("xq7");
    ASSERT_EQ(hash_val("7qx"), h);
    NODEP a = sym_scan_quiet("xq7", T_VAR);
    NODEP b = sym_scan_quiet("7qx", T_VAR);
    NODEP c = sym_scan_quiet("XQ7", T_VAR);
    EXPECT_NE(a->n_sym, b->n_sym);
    EXPECT_EQ(c->n_sym, a->n_sym);
    EXPECT_EQ(sym_lookup("7QX:"), b->n_sym);
    // The newest entry heads its chain.
    EXPECT_EQ(sym_hash[h], b->n_sym);
    EXPECT_EQ(b->n_sym->s_next, a->n_sym);

    // A table emptied through its chains forgets the names.
    std::fill(std::begin(sym_hash), std::end(sym_hash), nullptr);
    EXPECT_EQ(sym_lookup("xq7"), nullptr);
    NODEP d = sym_scan_quiet("7qx", T_VAR);
    EXPECT_NE(d->n_sym, b->n_sym);
    EXPECT_EQ(sym_hash[h], d->n_sym);
    EXPECT_EQ(d->n_sym->s_next, nullptr);
}

// What one run leaves behind is gone after the reset, for the record then
// in use: a second compile in the same process starts as the first did.
TEST(CompileState, ResetLeavesNothingOfTheLastRun)
{
    tgt = find_target("moxletdunmo");
    reset_compile_state();
    EXPECT_EQ(next, 11);
    emit_bits(0x1F, 5);
    NODEP np = sym_scan_quiet("here:", T_LABEL);
    sym_def(np, 16, T_LABEL);
    use_obj_file = report_pass = 1;
    shift_line_numbers = 0;
    device = "/dev/ttyS1";
    slot = 3;
    disable_data = 1;
    use_setfreq = 12;
    table_used = 1;
    loop_idx = endif_idx = 2;
    next_fix = 5;
    def_array_idx = 4;

    tgt = find_target("moxletjasko");
    reset_compile_state();
    EXPECT_EQ(next, 22);
    EXPECT_EQ(next_gosub, 1);
    EXPECT_EQ(next_ee, 2047);
    for (uint8_t b : MEM) ASSERT_EQ(b, 0);
    EXPECT_FALSE(label_defined("here"));
    SYMBOL *b0 = sym_lookup("b0");
    ASSERT_NE(b0, nullptr);
    EXPECT_EQ(b0->s_val, 34u);
    EXPECT_EQ(use_obj_file + report_pass, 0);
    EXPECT_EQ(shift_line_numbers, 1);
    EXPECT_EQ(device, "/dev/ttyUSB0");
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(disable_data, 0);
    EXPECT_EQ(use_setfreq, 9999);
    EXPECT_EQ(table_used, 0);
    EXPECT_EQ(loop_idx + endif_idx + next_fix + def_array_idx, 0);
}

TEST(SideFiles, FailedWriteIsReported)
{
    tgt = find_target("moxletjasko");
    EXPECT_EXIT(
        {
            use_obj_file = 1;
            obj = fopen("/dev/full", "wb");
            eee = nullptr;
            write_side_files();
        },
        testing::ExitedWithCode(1), "Can't write to object file !");
}

} // namespace
