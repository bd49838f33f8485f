// Deliverable records and their predefined-symbol tables.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/code.h"
#include "targets/targets.h"

namespace {

// Returns a reference, so it can't use a fatal assertion. An unknown name is reported as a failure
// and the first record stands in, which lets the caller carry on without a null pointer.
const target_s &record_of(const char *name)
{
    const target_s *t = find_target(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? *t : target_table[0];
}

// The row the symbol table ends up with: later rows shadow earlier ones.
std::optional<SYM_INIT> lookup(const char *deliverable, const std::string &name)
{
    std::optional<SYM_INIT> found;
    // There is no early exit on a match, because the last matching row has to win. The comparison
    // is exact, so callers must give names in upper case, as the tables hold them.
    for (const SYM_INIT &s : record_of(deliverable).sym_init())
        if (name == s.si_name) found = s;
    // An empty result means that the table has no such name; callers must test for it before they
    // read the row.
    return found;
}

// ---------------------------------------------------------------- records

struct record_case {
    // The full name as find_target() takes it, including a suffix such as "_1" that tells two
    // builds of one chip apart.
    const char *name;
    family_t family;
    // What is() answers to, in the stored order. The first entry need not match the name:
    // moxleteppil carries moxletfenla, and moxletbrenn carries moxletholta and moxletalba.
    std::vector<macro_e> macros;
    // One or two names. For the tasking and extended families they must also be the first rows of
    // the symbol table, in this order.
    std::vector<std::string> chips;
    const char *title;
    int capacity, code_start;
    // Compared one by one with the upper-case length fields of the record. The classic rows have 0
    // for the last three, and any_len is nonzero only in the tasking rows.
    int tok_len, var_len, adr_len, math_len, unary_len, any_len, top_scratch;
};

// Short names that keep each row of the table below on one line.
const family_t TK = family_t::tasking, EX = family_t::extended,
               CL = family_t::classic;

// Rows stand in the order of target_table, since the test pairs them by position: tasking at 0 to
// 4, extended at 5 to 8, classic from 9 on. In most rows 2 to the power of adr_len is eight times
// the capacity, as in 2048 * 8 = 2^14 and 4096 * 8 = 2^15; the two rows with capacity 128 keep 11,
// the value for 256. The paired builds of QUENT and KORVA differ in code_start, 40 against 22, and
// in one extra macro.
const record_case records[] = {
    {"moxletjasko", TK, {moxletjasko, moxletjaskoplus}, {"JASKO"}, "MOXLET-JASKO", 2048, 22, 5, 7, 14, 4, 4, 4, 255},
    {"moxletfrosk", TK, {moxletfrosk}, {"FROSK"}, "MOXLET-FROSK", 2048, 22, 5, 7, 14, 4, 4, 4, 255},
    {"moxletmirro", TK, {moxletmirro}, {"MIRRO"}, "MOXLET-MIRRO", 2048, 22, 5, 7, 14, 4, 4, 4, 255},
    {"moxletcallo", TK, {moxletcallo}, {"CALLO"}, "MOXLET-CALLO", 2048, 22, 5, 7, 14, 4, 4, 4, 255},
    {"moxletdunmo", TK, {moxletdunmo, moxletcallo}, {"DUNMO"}, "MOXLET-DUNMO", 256, 11, 5, 7, 11, 4, 4, 4, 255},
    {"moxletsalvi", EX, {moxletsalvi, belopart}, {"SALVI", "VESKA"}, "MOXLET-SALVI (VESKA)", 4096, 23, 6, 8, 15, 5, 4, 0, 1023},
    {"moxletnolst", EX, {moxletnolst, belopart}, {"NOLST", "WOLMA"}, "MOXLET-NOLST", 4096, 23, 6, 8, 15, 5, 4, 0, 127},
    {"moxletrusko_0", EX, {moxletrusko_0, moxletrusko, A0fix}, {"RUSKO", "URSEL"}, "MOXLET-RUSKO (URSEL)", 4096, 23, 6, 7, 15, 5, 4, 0, 255},
    {"moxletrusko", EX, {moxletrusko}, {"RUSKO", "URSEL"}, "MOXLET-RUSKO (URSEL)", 4096, 23, 6, 7, 15, 5, 4, 0, 255},
    {"moxleteppil", CL, {moxletfenla}, {"EPPIL"}, "MOXLET-EPPIL", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletquent", CL, {moxletquent, moxletoskel}, {"QUENT", "TORVE"}, "MOXLET-QUENT", 2048, 40, 5, 6, 14, 4, 0, 0, 0},
    {"moxletquent_1", CL, {moxletquent_1, moxletquent, moxletoskel}, {"QUENT", "TORVE"}, "MOXLET-QUENT", 2048, 22, 5, 6, 14, 4, 0, 0, 0},
    {"moxletkorva", CL, {moxletkorva, moxletgaldo}, {"KORVA"}, "MOXLET-KORVA", 2048, 40, 5, 6, 14, 4, 0, 0, 0},
    {"moxletkorva_1", CL, {moxletkorva_1, moxletkorva, moxletgaldo}, {"KORVA"}, "MOXLET-KORVA", 2048, 22, 5, 6, 14, 4, 0, 0, 0},
    {"moxletpravi", CL, {moxletpravi, moxletoskel}, {"PRAVI"}, "MOXLET-PRAVI", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxlethesta", CL, {moxlethesta, moxletgaldo}, {"HESTA"}, "MOXLET-HESTA", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletlunde", CL, {moxletgorma}, {"LUNDE"}, "MOXLET-LUNDE", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletoskel", CL, {moxletoskel}, {"OSKEL"}, "MOXLET-OSKEL", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletillor", CL, {moxletillor, moxlethesta, moxletgaldo}, {"ILLOR"}, "MOXLET-ILLOR", 256, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletalba", CL, {moxletalba}, {"ALBA"}, "MOXLET-ALBA", 128, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletgaldo", CL, {moxletgaldo}, {"GALDO"}, "MOXLET-GALDO", 128, 19, 5, 6, 11, 4, 0, 0, 0},
    {"moxletbrenn", CL, {moxletholta, moxletalba}, {"BRENN"}, "MOXLET-BRENN", 256, 19, 5, 6, 11, 4, 0, 0, 0},
};

TEST(Targets, RecordsInDeliverableOrder)
{
    // Has to be fatal and come first, because the loop indexes both tables with the same counter.
    ASSERT_EQ(std::size(records), std::size(target_table));
    for (size_t i = 0; i < std::size(records); ++i) {
        const record_case &c = records[i];
        const target_s &t = target_table[i];
        SCOPED_TRACE(c.name);
        // Compares the characters; a plain EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(t.name, c.name);
        EXPECT_EQ(t.family, c.family);
        // The count must match before the next loop runs, as that loop indexes the expected vector
        // up to the count of the record.
        ASSERT_EQ(t.n_macros, static_cast<int>(c.macros.size()));
        for (int m = 0; m < t.n_macros; ++m) EXPECT_EQ(t.macros[m], c.macros[m]);
        ASSERT_EQ(t.n_chip_names, static_cast<int>(c.chips.size()));
        // The expected side is a std::string, so this compares text although the record holds a C
        // string.
        for (int n = 0; n < t.n_chip_names; ++n) EXPECT_EQ(t.chip_names[n], c.chips[n]);
        EXPECT_STREQ(t.title, c.title);
        EXPECT_EQ(t.capacity, c.capacity);
        EXPECT_EQ(t.code_start, c.code_start);
        EXPECT_EQ(t.TOK_LEN, c.tok_len);
        EXPECT_EQ(t.VAR_LEN, c.var_len);
        EXPECT_EQ(t.ADR_LEN, c.adr_len);
        EXPECT_EQ(t.MATH_LEN, c.math_len);
        EXPECT_EQ(t.UNARY_LEN, c.unary_len);
        EXPECT_EQ(t.ANY_LEN, c.any_len);
        EXPECT_EQ(t.TOP_SCRATCH, c.top_scratch);
    }
}

TEST(Targets, FindTarget)
{
    // The positions are those of the records table above. Inserting a deliverable ahead of these
    // two shifts the numbers here.
    EXPECT_EQ(find_target("moxletdunmo"), &target_table[4]);
    EXPECT_EQ(find_target("moxletbrenn"), &target_table[21]);
    // A known name with a different suffix must not fall back to its base record.
    EXPECT_EQ(find_target("moxletquent_2"), nullptr);
    // Unlike symbol lookup in the scanner, the search for a deliverable heeds case.
    EXPECT_EQ(find_target("MOXLETJASKO"), nullptr);
    EXPECT_EQ(find_target(""), nullptr);
    // A null name is a valid argument and gives the same answer as an unknown one.
    EXPECT_EQ(find_target(nullptr), nullptr);
}

TEST(Targets, MacroTest)
{
    // The relation runs one way. DUNMO lists the CALLO macro and so counts as a CALLO, but CALLO
    // does not list DUNMO.
    EXPECT_TRUE(record_of("moxletdunmo").is(moxletcallo));
    EXPECT_FALSE(record_of("moxletcallo").is(moxletdunmo));
    EXPECT_TRUE(record_of("moxletillor").is(moxletgaldo));
    // Of the two RUSKO builds, just moxletrusko_0 carries this macro.
    EXPECT_FALSE(record_of("moxletrusko").is(A0fix));
}

// The memory part of a record, kept apart from record_case so that each table stays readable. Its
// rows are matched by name, not by position.
struct memory_case {
    const char *name;
    layout_t layout;
    mirror_t mirror;
    // The first two are limits and the last two are the starting values of the next_ counters. In
    // the rows below next_ee_start equals mem_limit.
    int mem_limit, gosub_limit, next_gosub_start, next_ee_start;
    int obj_bytes, eee_bytes, line_size, lab_fix_cap, lab_fix_int_cap;
};

// Abbreviations for the table below, like the family names above.
const layout_t W14 = layout_t::word14, R256 = layout_t::reversed256,
               LIN = layout_t::linear;
const mirror_t NO = mirror_t::none;

// mem_limit is the capacity from the records table less one, so 2048 gives 2047 and 128 gives 127.
// gosub_limit equals it except for JASKO, FROSK and MIRRO, where it is 2239, or 192 more.
// next_gosub_start is 0 for OSKEL, ALBA and GALDO, the same three classic deliverables that lack
// use_int. In the classic rows eee_bytes is 256 exactly where use_data_ee is set and 0 elsewhere,
// so a change to that switch has to be carried over here.
const memory_case memory_models[] = {
    {"moxletjasko", W14, mirror_t::upper, 2047, 2239, 1, 2047, 4096, 512, 32768, 2000, 500},
    {"moxletfrosk", W14, NO, 2047, 2239, 1, 2047, 4096, 512, 32768, 2000, 500},
    {"moxletmirro", W14, NO, 2047, 2239, 1, 2047, 4096, 512, 32768, 2000, 500},
    {"moxletcallo", W14, mirror_t::lower, 2047, 2047, 1, 2047, 4096, 512, 32768, 2000, 500},
    {"moxletdunmo", R256, NO, 255, 255, 1, 255, 4096, 512, 32768, 2000, 500},
    {"moxletsalvi", LIN, NO, 4095, 4095, 1, 4095, 4096, 256, 32768, 2000, 500},
    {"moxletnolst", LIN, NO, 4095, 4095, 1, 4095, 4096, 256, 32768, 2000, 500},
    {"moxletrusko_0", LIN, NO, 4095, 4095, 1, 4095, 4096, 256, 32768, 2000, 500},
    {"moxletrusko", LIN, NO, 4095, 4095, 1, 4095, 4096, 256, 32768, 2000, 500},
    {"moxleteppil", LIN, NO, 255, 255, 1, 255, 256, 0, 16384, 1000, 100},
    {"moxletquent", LIN, NO, 2047, 2047, 1, 2047, 2048, 256, 16384, 1000, 100},
    {"moxletquent_1", LIN, NO, 2047, 2047, 1, 2047, 2048, 256, 16384, 1000, 100},
    {"moxletkorva", LIN, NO, 2047, 2047, 1, 2047, 2048, 256, 16384, 1000, 100},
    {"moxletkorva_1", LIN, NO, 2047, 2047, 1, 2047, 2048, 256, 16384, 1000, 100},
    {"moxletpravi", LIN, NO, 255, 255, 1, 255, 256, 256, 16384, 1000, 100},
    {"moxlethesta", LIN, NO, 255, 255, 1, 255, 256, 256, 16384, 1000, 100},
    {"moxletlunde", LIN, NO, 255, 255, 1, 255, 256, 0, 16384, 1000, 100},
    {"moxletoskel", LIN, NO, 255, 255, 0, 255, 256, 256, 16384, 1000, 100},
    {"moxletillor", LIN, NO, 255, 255, 1, 255, 256, 0, 16384, 1000, 100},
    {"moxletalba", LIN, NO, 127, 127, 0, 127, 256, 0, 16384, 1000, 100},
    {"moxletgaldo", LIN, NO, 127, 127, 0, 127, 256, 0, 16384, 1000, 100},
    {"moxletbrenn", LIN, NO, 255, 255, 1, 255, 256, 0, 16384, 1000, 100},
};

TEST(Targets, MemoryModels)
{
    for (const memory_case &c : memory_models) {
        SCOPED_TRACE(c.name);
        // Found by name, so the rows may stand in any order. A new deliverable needs a row of its
        // own in this table to be covered.
        const target_s &t = record_of(c.name);
        EXPECT_EQ(t.layout, c.layout);
        EXPECT_EQ(t.mirror, c.mirror);
        EXPECT_EQ(t.mem_limit, c.mem_limit);
        EXPECT_EQ(t.gosub_limit, c.gosub_limit);
        EXPECT_EQ(t.next_gosub_start, c.next_gosub_start);
        EXPECT_EQ(t.next_ee_start, c.next_ee_start);
        EXPECT_EQ(t.obj_bytes, c.obj_bytes);
        EXPECT_EQ(t.eee_bytes, c.eee_bytes);
        EXPECT_EQ(t.line_size, c.line_size);
        EXPECT_EQ(t.lab_fix_cap, c.lab_fix_cap);
        EXPECT_EQ(t.lab_fix_int_cap, c.lab_fix_int_cap);
    }
}

// ---------------------------------------------------------------- switches

TEST(Targets, TaskingAndExtendedSwitchesAreFixed)
{
    for (const target_s &t : target_table) {
        // Classic deliverables choose their switches one by one and are checked in
        // ClassicSwitches.
        if (t.classic()) continue;
        SCOPED_TRACE(t.name);
        const switches_s &s = t.sw;
        // The values are copied into a plain list, so a failure reports the deliverable but not
        // which switch was wrong. A new switch has to be added to this list or to the one for
        // false.
        for (bool on : {s.use_motor, s.use_switch, s.use_switch_all, s.use_wait,
                        s.use_readadc, s.use_peekpoke, s.use_data_ee, s.use_serin,
                        s.use_debug, s.use_button, s.use_infra, s.use_servo,
                        s.use_LCD, s.use_long_gosub, s.use_infra2, s.use_i2cbyte,
                        s.use_int, s.use_key, s.use_i2c, s.use_temp, s.use_temp12,
                        s.use_readadc10, s.use_1wire, s.use_count, s.use_pwmout,
                        s.use_sertxd, s.baud9600, s.longadd})
            EXPECT_TRUE(on);
        for (bool off : {s.use_rwmem, s.use_prog_ee, s.use_tune, s.use_infraout,
                         s.use_setfreq, s.use_bod, s.use_serrxd, s.use_1wireclk,
                         s.use_calibadc, s.use_inout, s.use_pwm, s.use_seroton})
            EXPECT_FALSE(off);
        // Set for the four tasking deliverables whose layout is word14. DUNMO belongs to the same
        // family but uses reversed256.
        EXPECT_EQ(s.READ_14BITS, t.tasking() && !t.is(moxletdunmo));
    }
}

// Deliverables (by chip column) that define a switch.
std::set<std::string> classic_with(bool switches_s::*sw)
{
    // A set makes the comparison independent of table order, and a failure prints the names on
    // both sides.
    std::set<std::string> names;
    for (const target_s &t : target_table)
        if (t.classic() && t.sw.*sw) names.insert(t.name);
    return names;
}

TEST(Targets, ClassicSwitches)
{
    using S = std::set<std::string>;
    // Both builds of QUENT and KORVA, the classic deliverables with a capacity of 2048. The same
    // set is expected for use_i2c.
    const S longadd = {"moxletquent", "moxletquent_1", "moxletkorva", "moxletkorva_1"};
    EXPECT_EQ(classic_with(&switches_s::longadd), longadd);
    EXPECT_EQ(classic_with(&switches_s::use_i2c), longadd);
    // The builds without the "_1" suffix, which are also the two with code_start 40 instead of 22.
    EXPECT_EQ(classic_with(&switches_s::use_long_gosub), (S{"moxletquent", "moxletkorva"}));
    EXPECT_EQ(classic_with(&switches_s::baud9600),
              (S{"moxleteppil", "moxletquent", "moxletquent_1", "moxletkorva",
                 "moxletkorva_1", "moxletlunde", "moxletillor"}));
    // These seven are the classic rows with 256 eee_bytes in the memory table.
    EXPECT_EQ(classic_with(&switches_s::use_data_ee),
              (S{"moxletquent", "moxletquent_1", "moxletkorva", "moxletkorva_1",
                 "moxletpravi", "moxlethesta", "moxletoskel"}));
    EXPECT_EQ(classic_with(&switches_s::use_rwmem), (S{"moxletpravi", "moxletoskel"}));
    EXPECT_EQ(classic_with(&switches_s::use_1wireclk), (S{"moxlethesta"}));
    EXPECT_EQ(classic_with(&switches_s::use_calibadc), (S{"moxletlunde"}));
    EXPECT_EQ(classic_with(&switches_s::use_seroton), (S{"moxletalba", "moxletbrenn"}));
    EXPECT_EQ(classic_with(&switches_s::use_setfreq),
              (S{"moxleteppil", "moxletkorva", "moxletkorva_1", "moxlethesta",
                 "moxletlunde", "moxletillor", "moxletbrenn"}));
    // There are 13 classic deliverables, and 13 - 3 = 10.
    EXPECT_EQ(classic_with(&switches_s::use_int).size(), 10u); // not OSKEL, ALBA, GALDO
    EXPECT_FALSE(record_of("moxletillor").sw.use_readadc10);
    EXPECT_TRUE(classic_with(&switches_s::READ_14BITS).empty());

    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(t.sw.use_switch && t.sw.use_wait && t.sw.use_readadc &&
                    t.sw.use_serin && t.sw.use_debug && t.sw.use_button);
        // On two bools, inequality means that exactly one is set: each classic deliverable has
        // either use_prog_ee or use_data_ee, not both and not neither.
        EXPECT_NE(t.sw.use_prog_ee, t.sw.use_data_ee);
    }
}

// ---------------------------------------------------------------- symbols

const std::map<std::string, size_t> row_counts = {
    {"moxletjasko", 362},   {"moxletfrosk", 335},   {"moxletmirro", 335},
    {"moxletcallo", 351},   {"moxletdunmo", 326},   {"moxletsalvi", 654},
    {"moxletnolst", 546},   {"moxletrusko_0", 431}, {"moxletrusko", 431},
    {"moxleteppil", 125},   {"moxletquent", 155},   {"moxletquent_1", 155},
    {"moxletkorva", 145},   {"moxletkorva_1", 145}, {"moxletpravi", 138},
    {"moxlethesta", 129},   {"moxletlunde", 157},   {"moxletoskel", 138},
    {"moxletillor", 146},   {"moxletalba", 138},    {"moxletgaldo", 144},
    {"moxletbrenn", 141},
};

TEST(Symbols, RowCounts)
{
    // Together with at() below, which throws on an unknown name, this requires one count for each
    // deliverable and no extra ones. The counts are of rows, so repeated names are included.
    ASSERT_EQ(row_counts.size(), std::size(target_table));
    for (const target_s &t : target_table)
        EXPECT_EQ(t.sym_init().size(), row_counts.at(t.name)) << t.name;
}

TEST(Symbols, SisterBuildsShareTables)
{
    // Compares addresses, not contents: both builds must return the very same table. An edit to
    // the rows of one build therefore reaches the other, and two equal copies would fail.
    EXPECT_EQ(&record_of("moxletrusko").sym_init(), &record_of("moxletrusko_0").sym_init());
    EXPECT_EQ(&record_of("moxletquent").sym_init(), &record_of("moxletquent_1").sym_init());
    EXPECT_EQ(&record_of("moxletkorva").sym_init(), &record_of("moxletkorva_1").sym_init());
}

TEST(Symbols, RowsAreWellFormed)
{
    for (const target_s &t : target_table) {
        SCOPED_TRACE(t.name);
        // Holds the first value seen for each name. The unsigned 16-bit type is wide enough for
        // large divisors such as B300_64 at 53332, which a signed one could not hold.
        std::map<std::string, uint16_t> seen;
        std::set<std::string> repeated;
        for (const SYM_INIT &s : t.sym_init()) {
            const std::string name = s.si_name;
            EXPECT_FALSE(name.empty());
            // The longest name a table may hold is 31 characters.
            EXPECT_LE(name.size(), 31u) << name;
            // Refuses lower-case letters only; digits, dots, underscores and a leading @ are
            // allowed. lookup() compares exactly and depends on this.
            for (char ch : name) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << name;
            // The flag has to follow from the token: a variable has none and a constant has
            // F_IS_CONST. A row with any other token fails.
            if (s.si_tok == T_VAR)
                EXPECT_EQ(s.si_flags, 0) << name;
            else if (s.si_tok == T_CONST)
                EXPECT_EQ(s.si_flags, F_IS_CONST) << name;
            else
                ADD_FAILURE() << name << " has token " << int(s.si_tok);
            // emplace() leaves an existing entry untouched, so on a repeated name `it` points to
            // the first row's value.
            auto [it, fresh] = seen.emplace(name, s.si_value);
            if (!fresh) {
                repeated.insert(name);
                // A repeat must agree with the first row. That way it makes no difference that
                // later rows shadow earlier ones.
                EXPECT_EQ(it->second, s.si_value) << name << " defined twice";
            }
        }
        // ALBA and BRENN hold C.1 to C.3 twice; no other table repeats a name.
        const std::set<std::string> expected =
            t.is(moxletalba) ? std::set<std::string>{"C.1", "C.2", "C.3"}
                             : std::set<std::string>{};
        // BRENN needs no case of its own, because it carries the moxletalba macro and is() is true
        // for both. The comparison is exact, so a repeat that disappears fails as well.
        EXPECT_EQ(repeated, expected);
    }
}

TEST(Symbols, ChipNamesLeadTaskingAndExtendedTables)
{
    for (const target_s &t : target_table) {
        SCOPED_TRACE(t.name);
        const auto &rows = t.sym_init();
        if (t.classic()) {
            // Classic tables must not define the name of the chip at all, so there is no leading
            // row to check.
            EXPECT_FALSE(lookup(t.name, t.chip_names[0]).has_value());
            continue;
        }
        // The loop below reads up to two leading rows, one for each chip name.
        ASSERT_GE(rows.size(), 2u);
        for (int i = 0; i < t.n_chip_names; ++i) {
            // The order counts too: SALVI has to come before VESKA, as in the record.
            EXPECT_STREQ(rows[i].si_name, t.chip_names[i]);
            EXPECT_EQ(rows[i].si_value, 1);
            EXPECT_EQ(rows[i].si_tok, T_VAR);
        }
    }
}

// Expected rows, hand-computed; ABSENT: the table has no such name.
constexpr int ABSENT = -1;
// Abbreviations for the token column of the table below.
const int V = T_VAR, C = T_CONST;

// One expected row, or one name that must be missing. `value` is an int so that it can hold -1 as
// well as divisors above 32767; when it is ABSENT, the token is not looked at.
struct symbol_case {
    const char *target;
    const char *name;
    int value;
    int tok;
};

// Many neighbours differ on purpose. C.3 is 8 + 3 = 11 on JASKO but 3 on CALLO, and B13 at 47 is
// followed by B14 at 98. The 20 MHz divisors can't be recomputed throughout: 600 baud follows the
// rule, 20000000 / 2400 - 1 = 8332.33 and so 8332, but for 9600 the rule would give 520 while the
// table has 693. Absent names matter as much as values, since they keep constants of one
// deliverable from leaking into another.
const symbol_case symbol_values[] = {
    // Tasking: ports C and A share their bits; CALLO's port C starts at 0.
    {"moxletjasko", "PINA.3", 11, V},
    {"moxletjasko", "PINC.3", 11, V},
    {"moxletjasko", "C.3", 11, C},
    {"moxletjasko", "A.7", 15, C},
    {"moxletjasko", "B13", 47, V},
    {"moxletjasko", "B14", 98, V},
    {"moxletjasko", "W13", 126, V},
    {"moxletjasko", "_H_W2", 117, V},
    {"moxletjasko", "@BPTRINC", 123, V},
    {"moxletjasko", "ADCSETUP", 127, V},
    {"moxletjasko", "BIT31", 95, V},
    {"moxletjasko", "TIME", 63, V},
    {"moxletjasko", "M32", 242, C},
    {"moxletjasko", "PWMHALF", ABSENT, C},
    {"moxletcallo", "C.3", 3, C},
    {"moxletcallo", "PINC.3", 3, V},
    {"moxletcallo", "INPUT7", 7, V},
    {"moxletcallo", "DIRC.7", 71, V},
    {"moxletcallo", "PINS", 32, V},
    {"moxletcallo", "OUTPUT2", 2, C},
    {"moxletcallo", "DIR5", 69, V},
    {"moxletcallo", "ADCSETUP", 117, V},
    {"moxletcallo", "_H_W2", ABSENT, V},
    {"moxletcallo", "KEYVALUE", ABSENT, V},
    {"moxletcallo", "PINA.0", ABSENT, V},
    {"moxletcallo", "TASK", 49, V},
    {"moxletdunmo", "C.3", 3, C},
    {"moxletdunmo", "TASK", ABSENT, V},
    {"moxletdunmo", "I2CBYTE", ABSENT, C},
    {"moxletdunmo", "I2CFAST_8", ABSENT, C},
    {"moxletdunmo", "CALLO", ABSENT, V},
    {"moxletdunmo", "T4800_8", 0, C},
    {"moxletfrosk", "PWMFULL_R", 3, C},
    {"moxletfrosk", "PWMLHLH", 1, C},
    {"moxletfrosk", "A.0", ABSENT, C},
    {"moxletfrosk", "OUTPINSA", ABSENT, V},
    {"moxletfrosk", "PINC.3", 11, V},
    {"moxletmirro", "JASKO", ABSENT, V},

    // Tasking serial modes: 4 MHz default, clocks 4 to 32.
    {"moxletjasko", "T2400", 0, C},
    {"moxletjasko", "T1200", 1, C},
    {"moxletjasko", "N600", 6, C},
    {"moxletjasko", "N4800", 7, C},
    {"moxletjasko", "T19200_32", 0, C},
    {"moxletjasko", "T38400_32", 3, C},
    {"moxletjasko", "N2400_16", 6, C},
    {"moxletjasko", "T300_4", ABSENT, C},

    // Baud divisors by rule: round(hz / (4 * baud) - 1).
    {"moxletjasko", "B9600_4", 103, C},     // 104.17 - 1
    {"moxletjasko", "B115200_4", 8, C},     // 8.68 - 1 rounds up
    {"moxletjasko", "B300_4", 3332, C},     // 3333.33 - 1
    {"moxletjasko", "B31250_16", 127, C},   // 128 - 1
    {"moxletjasko", "B115200_32", 68, C},   // 69.44 - 1
    {"moxletjasko", "B9600_20", ABSENT, C}, // no 20 MHz in the tasking family
    {"moxletsalvi", "B300_64", 53332, C},   // 53333.33 - 1
    {"moxletsalvi", "B76800_40", 129, C},   // 130.21 - 1
    {"moxletsalvi", "B31250_4", 31, C},
    // 20 MHz: listed values, except where the rule holds.
    {"moxletsalvi", "B9600_20", 693, C},
    {"moxletsalvi", "B300_20", 16665, C},
    {"moxletsalvi", "B4800_20", 1040, C},
    {"moxletsalvi", "B76800_20", 86, C},
    {"moxletsalvi", "B600_20", 8332, C},
    {"moxletsalvi", "B115200_20", 42, C},
    {"moxletsalvi", "B31250_20", ABSENT, C},
    {"moxletnolst", "B14400_20", 520, C},
    {"moxletrusko", "B57600_20", 129, C},
    {"moxletrusko", "B28800_20", 259, C},

    // I2C speeds.
    {"moxletjasko", "I2CSLOW", 137, C},
    {"moxletjasko", "I2CFAST", 3, C},
    {"moxletjasko", "I2CFAST_20", 11, C},
    {"moxletjasko", "I2CSLOW_40", ABSENT, C},
    {"moxletsalvi", "I2CSLOW", 147, C},
    {"moxletsalvi", "I2CFAST", 4, C},
    {"moxletsalvi", "I2CSLOW_64", 255, C},
    {"moxletsalvi", "I2CFAST40", 23, C},
    {"moxletrusko", "I2CSLOW", 137, C},
    {"moxletrusko", "I2CFAST", 1, C},
    {"moxletrusko", "I2CFAST_4", 3, C},

    // Second extended generation.
    {"moxletsalvi", "PIND.7", 31, V},
    {"moxletsalvi", "DIRSB", 33, V},
    {"moxletsalvi", "TIMER3", 55, V},
    {"moxletsalvi", "B55", 239, V},
    {"moxletsalvi", "W27", 254, V},
    {"moxletsalvi", "BIT31", 159, V},
    {"moxletsalvi", "PTR15", 223, V},
    {"moxletsalvi", "TOFLAG", 199, V},
    {"moxletsalvi", "S.0", 15, C},
    {"moxletsalvi", "S.A4", 3, C},
    {"moxletsalvi", "PINS.13", 11, V},
    {"moxletsalvi", "DIRS.A0", 80, V},
    {"moxletsalvi", "D.7", 31, C},
    {"moxletsalvi", "MSBPOST_H", 6, C},
    {"moxletsalvi", "OWRESETFIRST_BIT", 5, C},
    {"moxletsalvi", "UNI_WREN", 150, C},
    {"moxletsalvi", "T4800", 0, C},
    {"moxletsalvi", "T9600", 3, C},
    {"moxletsalvi", "N2400", 5, C},
    {"moxletsalvi", "T76800_64", 3, C},
    {"moxletsalvi", "T9600_64", 2, C},
    {"moxletsalvi", "M32", ABSENT, C},
    {"moxletnolst", "WOLMA", 1, V},
    {"moxletnolst", "SPEED_ON_TIME", 51, V},
    {"moxletnolst", "M64", 242, C},
    {"moxletnolst", "OUTPINA.0", 16, V},
    {"moxletnolst", "DIRA.0", 80, V},
    {"moxletnolst", "OUTPINA.1", ABSENT, V},
    {"moxletnolst", "PINA.0", ABSENT, V},
    {"moxletnolst", "DIRD.0", ABSENT, V},
    {"moxletnolst", "PINSD", 224, V},
    {"moxletnolst", "A.5", 21, C},
    {"moxletnolst", "S.A1", ABSENT, C},
    {"moxletnolst", "DIRS.3", ABSENT, V},
    {"moxletnolst", "EM40", ABSENT, C},
    {"moxletnolst", "ADCSETUP2", ABSENT, V},

    // First extended generation: interleaved byte registers.
    {"moxletrusko", "B2", 98, V},
    {"moxletrusko", "B4", 36, V},
    {"moxletrusko", "B25", 47, V},
    {"moxletrusko", "B27", 111, V},
    {"moxletrusko", "W1", 114, V},
    {"moxletrusko", "W12", 62, V},
    {"moxletrusko", "PTRL", 97, V},
    {"moxletrusko", "T1FLAG", 15, V},
    {"moxletrusko", "OUTPUT6", 6, C},
    {"moxletrusko", "EM20", 10, C},
    {"moxletrusko", "T2400", 0, C},
    {"moxletrusko", "T4800", 3, C},
    {"moxletrusko", "UNI_READ", ABSENT, C},
    {"moxletrusko", "C.0", ABSENT, C},

    // Classic.
    {"moxleteppil", "PINSC", 32, V},
    {"moxleteppil", "INFRA", 47, V},
    {"moxleteppil", "M8", 1, C},
    {"moxleteppil", "C.4", 4, C},
    {"moxleteppil", "OUTPUT5", 5, C},
    {"moxleteppil", "INPUT5", ABSENT, V},
    {"moxleteppil", "T4800", 3, C},
    {"moxleteppil", "T4800_4", 3, C},
    {"moxleteppil", "N9600_8", 7, C},
    {"moxleteppil", "T19200_16", 3, C},
    {"moxleteppil", "T300_4", ABSENT, C},
    {"moxleteppil", "I2CBYTE", ABSENT, C},
    {"moxletquent", "INFRA", 33, V},
    {"moxletquent", "KEYVALUE", 33, V},
    {"moxletquent", "C.5", 5, C},
    {"moxletquent", "INPUT5", 5, V},
    {"moxletquent", "PINSC", ABSENT, V},
    {"moxletquent", "M4", ABSENT, C},
    {"moxletquent", "I2CSLOW", 9, C},
    {"moxletquent", "I2CFAST", 2, C},
    {"moxletquent", "I2CSLOW_16", 39, C},
    {"moxletquent", "I2CFAST16", 10, C},
    {"moxletquent", "I2CFAST_8", 4, C},
    {"moxletquent", "I2CSLOW32", ABSENT, C},
    {"moxletkorva", "C.3", ABSENT, C},
    {"moxletkorva", "PIN5", ABSENT, V},
    {"moxletkorva", "INPUT2", 2, V},
    {"moxletkorva", "INPUT5", ABSENT, V},
    {"moxletkorva", "C.6", 6, C},
    {"moxletkorva", "M4", 0, C},
    {"moxletpravi", "T300_4", 3, C},
    {"moxletpravi", "N300_4", 7, C},
    {"moxletpravi", "T300", 3, C},
    {"moxletpravi", "T600_8", 3, C},
    {"moxletpravi", "T1200_16", 3, C},
    {"moxletpravi", "T4800_16", 1, C},
    {"moxletpravi", "T4800_4", ABSENT, C},
    {"moxletpravi", "T4800", ABSENT, C},
    {"moxletpravi", "T9600_8", ABSENT, C},
    {"moxletpravi", "KEYVALUE", ABSENT, V},
    {"moxletoskel", "INFRA", 33, V},
    {"moxletoskel", "N1200_16", 7, C},
    {"moxlethesta", "M4", 96, C},
    {"moxlethesta", "M8", 112, C},
    {"moxlethesta", "PINSC", ABSENT, V},
    {"moxlethesta", "T300", 3, C},
    {"moxletlunde", "DIRC.0", 8, V},
    {"moxletlunde", "DIR7", 15, V},
    {"moxletlunde", "C.7", 7, C},
    {"moxletlunde", "M4", 0, C},
    {"moxletlunde", "T19200_16", 3, C},
    {"moxletillor", "KEYVALUE", 47, V},
    {"moxletillor", "PINSC", 32, V},
    {"moxletillor", "DIRC.3", 11, V},
    {"moxletillor", "PINC.4", ABSENT, V},
    {"moxletillor", "M8", 112, C},
    {"moxletalba", "B.4", 4, C},
    {"moxletalba", "B.3", ABSENT, C},
    {"moxletalba", "B.5", ABSENT, C},
    {"moxletalba", "C.2", 2, C},
    {"moxletalba", "PIN4", 4, V},
    {"moxletalba", "PIN5", ABSENT, V},
    {"moxletalba", "OUTPIN4", 4, V},
    {"moxletalba", "OUTPIN3", ABSENT, V},
    {"moxletalba", "OT2400", 8, C},
    {"moxletalba", "ON300", 15, C},
    {"moxletalba", "DIRSC", 33, V},
    {"moxletalba", "INFRA", ABSENT, V},
    {"moxletalba", "M8", ABSENT, C},
    {"moxletalba", "T300_4", 3, C},
    {"moxletbrenn", "INFRA", 47, V},
    {"moxletbrenn", "M4", 0, C},
    {"moxletbrenn", "OT600", 10, C},
    {"moxletgaldo", "C.7", 7, C},
    {"moxletgaldo", "C.4", ABSENT, C},
    {"moxletgaldo", "DIRS", 33, V},
    {"moxletgaldo", "INFRA", ABSENT, V},
    {"moxletgaldo", "OT2400", ABSENT, C},
};

TEST(Symbols, Values)
{
    for (const symbol_case &c : symbol_values) {
        SCOPED_TRACE(std::string(c.target) + " " + c.name);
        // Goes through lookup(), so the value tested is the one that remains after shadowing.
        const auto row = lookup(c.target, c.name);
        if (c.value == ABSENT) {
            EXPECT_FALSE(row.has_value());
            // Skips the checks below, which would read an empty optional.
            continue;
        }
        // Fatal, because the next lines dereference the row. It leaves the whole test, so rows
        // after a missing name are not checked in that run.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->si_value, c.value);
        EXPECT_EQ(row->si_tok, c.tok);
    }
}

TEST(Symbols, I2cSlow32DiffersFromUnderscoreForm)
{
    std::set<std::string> holders;
    for (const target_s &t : target_table) {
        const auto plain = lookup(t.name, "I2CSLOW32");
        const auto underscore = lookup(t.name, "I2CSLOW_32");
        // A table must hold both spellings or neither.
        EXPECT_EQ(plain.has_value(), underscore.has_value()) << t.name;
        if (!plain || !underscore) continue;
        holders.insert(t.name);
        // The two spellings are separate constants with different values, 167 and 207. Making one
        // an alias of the other would change what existing programs get.
        EXPECT_EQ(plain->si_value, 167) << t.name;
        EXPECT_EQ(underscore->si_value, 207) << t.name;
    }
    // Every tasking and extended table but DUNMO's; no classic one.
    EXPECT_EQ(holders, (std::set<std::string>{"moxletjasko", "moxletfrosk",
                                              "moxletmirro", "moxletcallo",
                                              "moxletsalvi", "moxletnolst",
                                              "moxletrusko_0", "moxletrusko"}));
}

// In the classic family the switch decides which constant groups exist.
TEST(Symbols, ClassicConstantsFollowSwitches)
{
    for (const target_s &t : target_table) {
        if (!t.classic()) continue;
        SCOPED_TRACE(t.name);
        // Together with the next line this means that a classic table has exactly one of T4800 and
        // T300, depending on the switch. EPPIL has T4800, for example, and PRAVI has T300.
        EXPECT_EQ(lookup(t.name, "T4800").has_value(), t.sw.baud9600);
        EXPECT_EQ(lookup(t.name, "T300").has_value(), !t.sw.baud9600);
        EXPECT_EQ(lookup(t.name, "I2CWORD").has_value(), t.sw.use_i2c);
        EXPECT_EQ(lookup(t.name, "KEYVALUE").has_value(), t.sw.use_key);
        // By the switch test above, this leaves the constant to ALBA and BRENN. Turning a switch
        // on in a record therefore also calls for its rows in the table.
        EXPECT_EQ(lookup(t.name, "ON1200").has_value(), t.sw.use_seroton);
    }
}

} // namespace
