// Source preprocessor: source text in, working-copy text and run state out,
// for chips of all three families.

// Before gtest: <signal.h>, which gtest pulls in, defines si_value as a macro.
#include "core/code.h"
#include "targets/targets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a target with just the fields these tests set; t{} zeroes the rest. Macros and chip names
// are appended in the order given, with the counters serving as the next free index, so both lists
// must fit the arrays of target_s. The order of the chip names matters: NameTable expects them in
// the preprocessor's table in the same order.
target_s record(family_t fam, std::initializer_list<macro_e> macros,
                std::initializer_list<const char *> chips, bool data_ee = true)
{
    target_s t{};
    t.family = fam;
    for (macro_e m : macros) t.macros[t.n_macros++] = m;
    for (const char *c : chips) t.chip_names[t.n_chip_names++] = c;
    t.sw.use_data_ee = data_ee;
    return t;
}

// Two macros but one chip name: macros are not symbols for #ifdef, and NameTable finds a single
// predefined entry, JASKO, for this record.
const target_s jasko =
    record(family_t::tasking, {moxletjasko, moxletjaskoplus}, {"JASKO"});
const target_s frosk = record(family_t::tasking, {moxletfrosk}, {"FROSK"});
const target_s mirro = record(family_t::tasking, {moxletmirro}, {"MIRRO"});
const target_s callo = record(family_t::tasking, {moxletcallo}, {"CALLO"});
// Carries the CALLO macro beside its own, and the #slot complaint expected for it in the Slot test
// names CALLO, not DUNMO.
const target_s dunmo =
    record(family_t::tasking, {moxletdunmo, moxletcallo}, {"DUNMO"});
// Both chip names are predefined for #ifdef, so they take two places in the name table and leave
// one fewer for the source than JASKO does.
const target_s salvi =
    record(family_t::extended, {moxletsalvi, belopart}, {"SALVI", "VESKA"});
const target_s nolst =
    record(family_t::extended, {moxletnolst, belopart}, {"NOLST", "WOLMA"});
const target_s rusko =
    record(family_t::extended, {moxletrusko}, {"RUSKO", "URSEL"});
const target_s quent = record(family_t::classic, {moxletquent, moxletoskel},
                              {"QUENT", "TORVE"});
const target_s hesta =
    record(family_t::classic, {moxlethesta, moxletgaldo}, {"HESTA"});
// The one record with use_data_ee off. DownloadFlags relies on it: #no_data is accepted for this
// chip but leaves disable_data at 0.
const target_s alba = record(family_t::classic, {moxletalba}, {"ALBA"}, false);

// Deleter that lets unique_ptr close a stream at the end of a scope; unique_ptr does not call it
// for a null pointer.
struct file_closer {
    void operator()(FILE *f) const { fclose(f); }
};
using file_ptr = std::unique_ptr<FILE, file_closer>;

// Runs the preprocessor once over `src` for chip `t` and returns the whole working copy. It leaves
// the global tgt pointing at `t`, so `t` must outlive later uses of tgt; the fixture's TearDown
// puts the old one back. Other results, such as slot, device or def_array, are read from the
// globals after the call.
std::string preprocessed(const target_s &t, const std::string &src)
{
    tgt = &t;
    std::string text = src; // fmemopen wants a writable buffer
    char *buf = nullptr;
    size_t len = 0;
    {
        // The streams live in this inner block because open_memstream makes buf and len valid only
        // after a flush or close. Leaving the block closes `out`, and only then may the text be
        // read. The empty source of EndOfFile opens with size 0 here.
        file_ptr in(fmemopen(text.data(), text.size(), "r"));
        file_ptr out(open_memstream(&buf, &len));
        if (!in || !out) {
            // ASSERT macros return without a value, which a function returning a string cannot do,
            // so the failure is recorded by hand and an empty text is returned.
            ADD_FAILURE() << "no in-memory file";
            return {};
        }
        preprocess(in.get(), out.get());
    }
    // The buffer allocated by open_memstream belongs to the caller, so it is copied by its length
    // and then freed.
    std::string result(buf, len);
    free(buf);
    return result;
}

std::string repeat(const std::string &s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Starts every case from the state `init` leaves, and gives the rest of the
// test program its globals back.
class Preproc : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_tgt = tgt;
        saved_device = device;
        // The reset runs with a record from find_target selected, because the records above fill
        // just a few fields. preprocessed() replaces tgt again for each run.
        tgt = find_target("moxletjasko");
        reset_compile_state();
    }
    void TearDown() override
    {
        // preprocessed() left tgt at one of this file's records and #com may have changed device.
        // Globals like slot, revision and the download flags are not restored here; the tests that
        // check their values per case clear them first.
        tgt = saved_tgt;
        device = saved_device;
    }
    const target_s *saved_tgt = nullptr;
    std::string saved_device;
};

struct text_case {
    const char *what;
    const target_s *t;
    std::string in;
    std::string out;
};

// Runs the cases one after another in the same process. They stay independent because each run
// rebuilds the name table and the nesting state, which NameTable checks. EXPECT lets the remaining
// cases run after a mismatch, and the trace tells which one failed.
void check_texts(const std::vector<text_case> &cases)
{
    for (const text_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(preprocessed(*c.t, c.in), c.out);
    }
}

// Inside a block each line gets one "rem" and only #endrem is obeyed. In "nothing else obeyed
// inside" the #define is skipped, so the later #ifdef FOO is false and y is commented out. A block
// also opens in a false branch: there the first #endif is plain text, and the one after #endrem
// closes the #ifdef.
TEST_F(Preproc, RemBlocks)
{
    check_texts({
        {"upper case, indented #endrem", &jasko,
         "#REM\nhigh 1\n\t #endrem\nlow 1\n",
         "rem #REM\nrem high 1\nrem \t #endrem\nlow 1\n\n"},
        {"lower case, indented", &jasko, " \t#rem\nx\n#endrem\n",
         "rem  \t#rem\nrem x\nrem #endrem\n\n"},
        {"word may run on", &jasko, "#remark\nx\n#endrem\n",
         "rem #remark\nrem x\nrem #endrem\n\n"},
        {"second #rem is harmless", &jasko, "#rem\n#rem\n#endrem\nx\n",
         "rem #rem\nrem #rem (without previous #endrem)\nrem #endrem\nx\n\n"},
        {"#endrem without #rem", &jasko, "x\n#endrem\n",
         "x\n#endrem (without #rem)\n\n"},
        {"nothing else obeyed inside", &jasko,
         "#rem\n#define FOO\n#endif\n#endrem\n#ifdef FOO\ny\n#endif\n",
         "rem #rem\nrem #define FOO\nrem #endif\nrem #endrem\n"
         "rem rem #ifdef FOO\nrem y\nrem #endif\n\n"},
        {"obeyed inside a false branch", &jasko,
         "#ifdef NOPE\n#rem\n#endif\n#endrem\n#endif\nx\n",
         "rem rem #ifdef NOPE\nrem #rem\nrem #endif\nrem rem #endrem\n"
         "rem #endif\nx\n\n"},
    });
}

// A source that ends in a line end gains one empty line, and one that does not just gets its line
// end: "high 1" gives "high 1\n" and the empty source gives "\n". Before a complaint the missing
// line end is added first, so the complaint starts a line of its own. With both kinds open, the
// #ifdef complaint comes before the #rem one.
TEST_F(Preproc, EndOfFile)
{
    check_texts({
        {"rem block open", &jasko, "#rem\nx\n",
         "rem #rem\nrem x\n#rem without #endrem\n\n"},
        {"rem block open, no final line end", &jasko, "#rem\nx",
         "rem #rem\nrem x\n#rem without #endrem\n\n"},
        {"block open, no final line end", &jasko, "#ifdef JASKO\nhigh 1",
         "rem #ifdef JASKO\nhigh 1\n#ifdef/#ifndef without #endif\n\n"},
        {"both open", &jasko, "#ifdef X\n#rem\n",
         "rem rem #ifdef X\nrem #rem\n#ifdef/#ifndef without #endif\n"
         "#rem without #endrem\n\n"},
        {"no final line end", &jasko, "high 1", "high 1\n"},
        {"empty source", &jasko, "", "\n"},
    });
}

// The number of "rem" shows the state: an obeyed conditional gets one, and a second if the lines
// after it are switched off. So a false #ifdef reads "rem rem", and an #else that switches back on
// reads "rem". In the nested case JASKO is defined, yet a and b both stay commented out because
// the outer branch is false, and c does too, since the inner #endif closes just the inner level.
TEST_F(Preproc, Conditionals)
{
    // The same source goes to two chips, so the branches must swap: JASKO keeps "high 1" and FROSK
    // keeps "low 1".
    const std::string own =
        "#ifdef JASKO\nhigh 1\n#else\nlow 1\n#endif\n";
    check_texts({
        {"own chip name", &jasko, own,
         "rem #ifdef JASKO\nhigh 1\nrem rem #else\nrem low 1\nrem #endif\n\n"},
        {"another chip's name", &frosk, own,
         "rem rem #ifdef JASKO\nrem high 1\nrem #else\nlow 1\nrem #endif\n\n"},
        {"case ignored", &jasko, "#define FOO\n#ifdef foo\nx\n#endif\n",
         "rem #define FOO\nrem #ifdef foo\nx\nrem #endif\n\n"},
        {"#ifndef", &jasko, "#ifndef FOO\na\n#else\nb\n#endif\n",
         "rem #ifndef FOO\na\nrem rem #else\nrem b\nrem #endif\n\n"},
        {"nested in a false branch", &jasko,
         "#ifdef NOPE\n#ifdef JASKO\na\n#else\nb\n#endif\nc\n#endif\nd\n",
         "rem rem #ifdef NOPE\nrem rem #ifdef JASKO\nrem a\nrem rem #else\n"
         "rem b\nrem rem #endif\nrem c\nrem #endif\nd\n\n"},
        {"#endif at depth 0 leaves depth 0", &jasko,
         "#endif\n#ifdef JASKO\nx\n#endif\n",
         "#endif without #ifdef/#ifndef\nrem #ifdef JASKO\nx\nrem #endif\n\n"},
        {"#else at depth 0", &jasko, "#else\n",
         "#else without #ifdef/#ifndef\n\n"},
        {"word may run on", &jasko, "#ifdef JASKO\n#elsewhere\nx\n#endif\n",
         "rem #ifdef JASKO\nrem rem #elsewhere\nrem x\nrem #endif\n\n"},
        {"#undefine", &jasko,
         "#define FOO\n#undefine FOO\n#ifdef FOO\nx\n#endif\n",
         "rem #define FOO\nrem #undefine FOO\nrem rem #ifdef FOO\nrem x\n"
         "rem #endif\n\n"},
        {"chip name defined again is a second entry", &jasko,
         "#define JASKO\n#undefine JASKO\n#ifdef JASKO\nx\n#endif\n",
         "rem #define JASKO\nrem #undefine JASKO\nrem #ifdef JASKO\nx\n"
         "rem #endif\n\n"},
        {"directives asleep in a false branch", &jasko,
         "#ifdef NOPE\n#define BAR\n#slot 1\n#endif\n#ifdef BAR\nx\n#endif\n",
         "rem rem #ifdef NOPE\nrem rem #define BAR\nrem rem #slot 1\n"
         "rem #endif\nrem rem #ifdef BAR\nrem x\nrem #endif\n\n"},
    });
}

// In the tasking family a blank, a quote, a semicolon or a back quote ends a name, but a carriage
// return does not, so names match there because both lines carry it. An #ifdef or #ifndef without
// a symbol still opens a level: the #endif after it is accepted instead of being reported as
// unmatched. The predefined chip name cannot be undefined; a #define of the same name adds a
// separate entry, and #undefine removes that one.
TEST_F(Preproc, NameRule)
{
    check_texts({
        {"no symbol: #define", &jasko, "#define\n", "#define - no symbol!\n\n"},
        {"no symbol: #ifdef", &jasko, "#ifdef \t\n#endif\n",
         "#ifdef - no symbol!\nrem #endif\n\n"},
        {"no symbol: #ifndef", &jasko, "#ifndef\n#endif\n",
         "#ifndef - no symbol!\nrem #endif\n\n"},
        {"no symbol: #undefine", &jasko, "#undefine\n",
         "#undefine - no symbol!\n\n"},
        {"#undefine of the chip name", &jasko, "#undefine JASKO\n",
         "#undefine - not yet defined!\n\n"},
        {"#undefine of an unknown name", &jasko, "#undefine FOO\n",
         "#undefine - not yet defined!\n\n"},
        {"empty name is a name", &jasko, "#define 'x\n", "rem #define 'x\n\n"},
        {"semicolon and back quote end a name", &jasko,
         "#define FOO;x\n#ifdef FOO`y\nz\n#endif\n",
         "rem #define FOO;x\nrem #ifdef FOO`y\nz\nrem #endif\n\n"},
        {"a blank ends a name", &jasko, "#define A B\n#ifdef A\nx\n#endif\n",
         "rem #define A B\nrem #ifdef A\nx\nrem #endif\n\n"},
        {"carriage return belongs to the name", &jasko,
         "#define A\r\n#ifdef A\r\nx\r\n#endif\r\n",
         "rem #define A\r\nrem #ifdef A\r\nx\r\nrem #endif\r\n\n"},
    });
}

// The complaint does not stop the run: the source line is copied with its line end, the message
// follows on the next line, and later lines are handled as usual. The families differ in what they
// compare. Tasking cuts the name at a comment and also accepts names from #define. Extended drops
// blanks, so "NO LST" matches NOLST, but keeps the comment, which then spoils the match. Classic
// keeps the comment too and accepts no user names.
TEST_F(Preproc, Moxlet)
{
    check_texts({
        {"own name, small letters, comment", &jasko, "#moxlet jasko 'chip\n",
         "rem #moxlet jasko 'chip\n\n"},
        {"another chip's name", &jasko, "#moxlet FROSK\nhigh 1\n",
         "#moxlet FROSK\n - invalid type for this compiler!\nhigh 1\n\n"},
        {"carriage return makes the name foreign", &jasko, "#moxlet JASKO\r\n",
         "#moxlet JASKO\r\n - invalid type for this compiler!\n\n"},
        {"no name", &jasko, "#moxlet\n",
         "#moxlet\n - invalid type for this compiler!\n\n"},
        {"asleep in a false branch", &jasko,
         "#ifdef NOPE\n#moxlet FROSK\n#endif\n",
         "rem rem #ifdef NOPE\nrem rem #moxlet FROSK\nrem #endif\n\n"},
        {"a defined name is accepted", &jasko, "#define FOO\n#moxlet FOO\n",
         "rem #define FOO\nrem #moxlet FOO\n\n"},
        {"second name of the extended chip", &nolst, "#moxlet WOLMA\n",
         "rem #moxlet WOLMA\n\n"},
        {"blanks vanish in the extended name", &nolst, "#moxlet NO LST\n",
         "rem #moxlet NO LST\n\n"},
        {"extended: a comment spoils the name", &nolst, "#moxlet nolst 'c\n",
         "#moxlet nolst 'c\n - invalid type for this compiler!\n\n"},
        {"classic: second name", &quent, "#moxlet TORVE\n",
         "rem #moxlet TORVE\n\n"},
        {"classic: own name alone", &alba, "#moxlet ALBA\n",
         "rem #moxlet ALBA\n\n"},
        {"classic: a comment spoils the name", &alba, "#moxlet ALBA 'c\n",
         "#moxlet ALBA 'c\n - invalid type for this compiler!\n\n"},
        {"classic: user names are no chip", &alba, "#define FOO\n#moxlet FOO\n",
         "rem #define FOO\n#moxlet FOO\n - invalid type for this compiler!\n\n"},
    });
}

// Extended and classic drop blanks inside a name, so "A B" defines AB and leaves A undefined;
// tasking would define A. A directive the family does not know is copied without "rem" and without
// a complaint.
TEST_F(Preproc, FamilyForms)
{
    check_texts({
        {"extended: blanks vanish from names", &salvi,
         "# define A B\n#ifdef AB\nx\n#endif\n#ifdef A\ny\n#endif\n",
         "rem # define A B\nrem #ifdef AB\nx\nrem #endif\n"
         "rem rem #ifdef A\nrem y\nrem #endif\n\n"},
        {"extended: second chip name is defined", &salvi,
         "#ifdef VESKA\nx\n#endif\n", "rem #ifdef VESKA\nx\nrem #endif\n\n"},
        {"classic: blanks vanish from names", &alba,
         "#define A B\n#ifdef AB\nx\n#endif\n",
         "rem #define A B\nrem #ifdef AB\nx\nrem #endif\n\n"},
        {"classic: second chip name is defined", &quent,
         "#ifdef TORVE\nx\n#endif\n", "rem #ifdef TORVE\nx\nrem #endif\n\n"},
        {"classic: #slot passes through", &quent, "#slot 3\n", "#slot 3\n\n"},
        {"tasking: no #no_table", &jasko, "#no_table\n", "#no_table\n\n"},
        {"tasking: no #revision", &jasko, "#revision 5\n", "#revision 5\n\n"},
        {"classic: no #revision", &alba, "#revision 5\n", "#revision 5\n\n"},
    });
    // Passing a line through must also mean not acting on it: #revision 5 and #no_table above may
    // not have touched these.
    EXPECT_EQ(revision, 0);
    EXPECT_EQ(disable_table, 0);
}

// Tasking ends the port at a blank, while extended removes blanks: "/dev/tty USB0" gives
// "/dev/tty" for JASKO and "/dev/ttyUSB0" for SALVI. No blank is needed after the word, and a port
// of 100 characters is kept whole.
TEST_F(Preproc, Com)
{
    const std::string port100(100, 'p');
    struct com_case {
        const target_s *t;
        std::string in, out, device;
    };
    const com_case cases[] = {
        {&jasko, "#com /dev/ttyS1 'port\n", "rem #com /dev/ttyS1 'port\n\n",
         "/dev/ttyS1"},
        {&jasko, "#com\n", "#com - no port!\n\n", "/dev/ttyUSB0"},
        {&jasko, "#comCOM1\n", "rem #comCOM1\n\n", "COM1"},
        {&jasko, "#com /dev/ttyS1", "rem #com /dev/ttyS1\n", "/dev/ttyS1"},
        {&jasko, "#com /dev/tty USB0\n", "rem #com /dev/tty USB0\n\n",
         "/dev/tty"},
        {&salvi, "#com /dev/tty USB0\n", "rem #com /dev/tty USB0\n\n",
         "/dev/ttyUSB0"},
        {&jasko, "#com " + port100 + "\n", "rem #com " + port100 + "\n\n",
         port100},
        {&quent, "#com " + port100 + "\n", "rem #com " + port100 + "\n\n",
         port100},
    };
    for (const com_case &c : cases) {
        SCOPED_TRACE(c.in);
        // Set before each run so that the case without a port can show that device is left alone.
        device = "/dev/ttyUSB0";
        EXPECT_EQ(preprocessed(*c.t, c.in), c.out);
        EXPECT_EQ(device, c.device);
    }
}

// A refused line may still change slot. "#slot 1" on JASKO complains and leaves 1, and "%12" on
// SALVI leaves 2, while hex and out-of-range values leave the preset 0. On a chip with slot 0
// alone, a nonzero result is reported before a bad binary digit: JASKO answers "%12" with the slot
// complaint but "%2", which leaves 0, with the binary one. In the extended family blanks vanish,
// so "%1 1" is read as %11, which is 3.
TEST_F(Preproc, Slot)
{
    struct slot_case {
        const target_s *t;
        std::string in, out;
        int slot; // as an unsigned byte
    };
    const slot_case cases[] = {
        {&jasko, "#slot 0\n", "rem #slot 0\n\n", 0},
        {&jasko, "#slot\n", "rem #slot\n\n", 0},
        {&jasko, "#slot 1\n", "#slot - JASKO only has slot 0!\n\n", 1},
        {&jasko, "#slot %1\n", "#slot - JASKO only has slot 0!\n\n", 1},
        {&jasko, "#slot $1\n", "#slot - hex values not currently supported!\n\n", 0},
        {&jasko, "#slot %2\n", "#slot - invalid binary number!\n\n", 0},
        {&jasko, "#slot %12\n", "#slot - JASKO only has slot 0!\n\n", 2},
        {&jasko, "#slot % 1", "#slot - JASKO only has slot 0!\n\n", 1},
        {&frosk, "#slot 1\n", "#slot - FROSK only has slot 0!\n\n", 1},
        {&mirro, "#slot 1\n", "#slot - MIRRO only has slot 0!\n\n", 1},
        {&callo, "#slot 1\n", "#slot - CALLO only has slot 0!\n\n", 1},
        {&dunmo, "#slot 1\n", "#slot - CALLO only has slot 0!\n\n", 1},
        {&salvi, "#slot 3\n", "rem #slot 3\n\n", 3},
        {&rusko, "#slot 3\n", "rem #slot 3\n\n", 3},
        {&nolst, "#slot 3\n", "#slot - NOLST only has slot 0!\n\n", 3},
        {&salvi, "#slot %12\n", "#slot - invalid binary number!\n\n", 2},
        {&salvi, "# slot %1 1", "rem # slot %1 1\n", 3},
        {&salvi, "#slot 12abc\n", "rem #slot 12abc\n\n", 12},
        {&salvi, "#slot 255\n", "rem #slot 255\n\n", 255},
        {&salvi, "#slot 256\n", "#slot - value out of range!\n\n", 0},
        {&salvi, "#slot %100000000\n", "#slot - value out of range!\n\n", 0},
        {&salvi, "#slot 99999999999999999999\n", "#slot - value out of range!\n\n", 0},
        {&salvi, "#slot -1\n", "#slot - value out of range!\n\n", 0},
    };
    for (const slot_case &c : cases) {
        SCOPED_TRACE(c.in);
        // Cleared for each case; otherwise a 0 expected after a refused value could be hidden by
        // the number of the case before.
        slot = 0;
        EXPECT_EQ(preprocessed(*c.t, c.in), c.out);
        // The cast makes 255 compare as 255 even if slot is kept in a signed byte.
        EXPECT_EQ(static_cast<unsigned char>(slot), c.slot);
    }
}

// Run for SALVI because FamilyForms shows the tasking and classic chips passing #revision through.
// Numbers follow the forms of #slot: %101 is 4 + 1 = 5, and 300 is beyond a byte, so it is refused
// and revision keeps the 0 set before the run.
TEST_F(Preproc, Revision)
{
    struct revision_case {
        std::string in, out;
        int revision;
    };
    const revision_case cases[] = {
        {"#revision %101\n", "rem #revision %101\n\n", 5},
        {"#revision 7\n", "rem #revision 7\n\n", 7},
        {"#revision %11", "rem #revision %11\n", 3},
        {"#revision $5\n", "#revision - hex values not currently supported!\n\n", 0},
        {"#revision %2\n", "#revision - invalid binary number!\n\n", 0},
        {"#revision 300\n", "#revision - value out of range!\n\n", 0},
    };
    for (const revision_case &c : cases) {
        SCOPED_TRACE(c.in);
        revision = 0;
        EXPECT_EQ(preprocessed(salvi, c.in), c.out);
        EXPECT_EQ(static_cast<unsigned char>(revision), c.revision);
    }
}

// In the extended family #no_table sets disable_data as well as disable_table. Text after the word
// is ignored, and in a false branch the directive has no effect.
TEST_F(Preproc, DownloadFlags)
{
    struct flag_case {
        const target_s *t;
        std::string in, out;
        int data, end, table;
    };
    const flag_case cases[] = {
        {&jasko, "#no_data junk\n", "rem #no_data junk\n\n", 1, 0, 0},
        {&jasko, "#NO_END\n", "rem #NO_END\n\n", 0, 1, 0},
        {&salvi, "#no_table\n", "rem #no_table\n\n", 1, 0, 1},
        {&hesta, "#no_data\n", "rem #no_data\n\n", 1, 0, 0},
        {&alba, "#no_data\n", "rem #no_data\n\n", 0, 0, 0},
        {&jasko, "#ifdef NOPE\n#no_data\n#endif\n",
         "rem rem #ifdef NOPE\nrem rem #no_data\nrem #endif\n\n", 0, 0, 0},
    };
    for (const flag_case &c : cases) {
        SCOPED_TRACE(c.in);
        // The runs do not clear the flags for these cases, so a 1 from one case must not reach the
        // next.
        disable_data = disable_auto_end = disable_table = 0;
        EXPECT_EQ(preprocessed(*c.t, c.in), c.out);
        EXPECT_EQ(disable_data, c.data);
        EXPECT_EQ(disable_auto_end, c.end);
        EXPECT_EQ(disable_table, c.table);
    }
}

// Chip names come first, then the names of the source, and def_array_idx counts the entries in
// use. Names are stored together with their line end, which is why the texts compared here end in
// "\n".
TEST_F(Preproc, NameTable)
{
    preprocessed(jasko, "x\n");
    EXPECT_EQ(def_array_idx, 1);
    EXPECT_EQ(def_array[0].str, "JASKO\n");
    EXPECT_EQ(def_array[0].defined, 1);

    preprocessed(salvi, "#define FOO\n");
    // ASSERT, not EXPECT, since the checks below index the entries this count promises.
    ASSERT_EQ(def_array_idx, 3);
    EXPECT_EQ(def_array[0].str, "SALVI\n");
    EXPECT_EQ(def_array[1].str, "VESKA\n");
    EXPECT_EQ(def_array[2].str, "FOO\n");

    // The last line has no line end, so neither has the name.
    EXPECT_EQ(preprocessed(jasko, "#define FOO"), "rem #define FOO\n");
    ASSERT_EQ(def_array_idx, 2);
    EXPECT_EQ(def_array[1].str, "FOO");

    // Each run starts afresh.
    preprocessed(jasko, "#define FOO\n#ifdef FOO\n#rem\n");
    // The run before left FOO defined, an #ifdef open and a rem block open. Here #ifdef FOO must
    // be false, and x gets its "rem" from the false branch.
    EXPECT_EQ(preprocessed(jasko, "#ifdef FOO\nx\n#endif\n"),
              "rem rem #ifdef FOO\nrem x\nrem #endif\n\n");
    // This source closes its own #ifdef, so a depth other than 0 would be one carried over from
    // the run before.
    EXPECT_EQ(def_idx, 0);
    EXPECT_EQ(rem_active, 0);
}

// firstline holds the first source line as it was written to the copy, with its "rem" or
// complaint. A refused #moxlet therefore makes it two lines long.
TEST_F(Preproc, FirstLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"#define X\nfoo\n", "rem #define X\n"},
        {"high 1", "high 1\n"},
        {"#moxlet FROSK\nx\n", "#moxlet FROSK\n - invalid type for this compiler!\n"},
    };
    for (const auto &[in, first] : cases) {
        SCOPED_TRACE(in);
        preprocessed(jasko, in);
        EXPECT_EQ(firstline, first);
    }
}

// Long lines stay whole, so each source line is one line of the copy.
TEST_F(Preproc, LongLines)
{
    const std::string x300(300, 'x');
    // The 254 letters put the "#" at character 255. Had #endif been obeyed, it would have
    // complained at depth 0; had #define been obeyed, the #ifdef X after it would be true and y
    // would stand without "rem".
    const std::string a254(254, 'a');
    check_texts({
        {"inside a rem block", &jasko, "#rem\n" + x300 + "\n#endrem\n",
         "rem #rem\nrem " + x300 + "\nrem #endrem\n\n"},
        {"a directive word at character 255 is text", &jasko,
         a254 + "#endif\nx\n", a254 + "#endif\nx\n\n"},
        {"nor does it define", &jasko,
         a254 + "#define X\n#ifdef X\ny\n#endif\n",
         a254 + "#define X\nrem rem #ifdef X\nrem y\nrem #endif\n\n"},
    });
}

// The chip name and S1 to S99 fill the table: 1 + 99 = 100 entries. LAST then finds no room, but
// #define S5 still succeeds because a name already defined by the source needs no new entry.
TEST_F(Preproc, FullNameTable)
{
    std::string in, out;
    for (int i = 1; i <= 99; ++i) {
        in += "#define S" + std::to_string(i) + "\n";
        out += "rem #define S" + std::to_string(i) + "\n";
    }
    in += "#define LAST\n#define S5\n";
    out += "#define - too many symbols!\nrem #define S5\n\n";
    EXPECT_EQ(preprocessed(jasko, in), out);
    EXPECT_EQ(def_array_idx, DEF_ARRAY_SIZE);

    // Two chip names leave room for 98.
    std::string in2, out2;
    // SALVI starts with two entries, so 2 + 98 = 100 fills the table and the next name is refused.
    for (int i = 1; i <= 98; ++i) {
        in2 += "#define S" + std::to_string(i) + "\n";
        out2 += "rem #define S" + std::to_string(i) + "\n";
    }
    EXPECT_EQ(preprocessed(salvi, in2 + "#define LAST\n"),
              out2 + "#define - too many symbols!\n\n");
}

// Of 100 nested #ifdef lines, 99 open a level and the last is refused. However many levels are
// open at the end, the missing #endif is reported once.
TEST_F(Preproc, NestingTooDeep)
{
    EXPECT_EQ(preprocessed(jasko, repeat("#ifdef JASKO\n", 100)),
              repeat("rem #ifdef JASKO\n", 99) + "#ifdef - nesting too deep!\n"
              "#ifdef/#ifndef without #endif\n\n");
    // The refused #ifdef did not raise the depth, which stays at 99.
    EXPECT_EQ(def_idx, DEF_ARRAY_SIZE - 1);

    // A false branch must not hide the complaint.
    EXPECT_EQ(preprocessed(jasko, "#ifdef NOPE\n" + repeat("#ifdef X\n", 99)),
              "rem rem #ifdef NOPE\n" + repeat("rem rem #ifdef X\n", 98) +
                  "#ifdef - nesting too deep!\n"
                  "#ifdef/#ifndef without #endif\n\n");
}

} // namespace
