// Tasking scanner: tokens, node values, lines and columns, and the errors
// that end a scan.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/code.h"
#include "gram.tab.h"

// Declared here by hand, so the signature has to stay in step with the definition it links to.
// scan() calls it ahead of the first yylex(), which ties the scanner to the stream of the current
// test.
void scan_restart(FILE *in); // tasking/lex.l

namespace {

// One returned token with the scanner state of that moment. The line text is copied because the
// scanner reuses its buffer for later lines, while the node is only pointed to: it belongs to
// `live` and is valid until TearDown().
struct Tok {
    int tok;
    NODEP np;         // NULL for NEWLINE
    long line;        // node line, or line_num for NEWLINE
    int col;          // node column, or -1 for NEWLINE
    std::string buf;  // line_buf when the token was returned
};

// Nodes made by the scans of the current test, returned to the pool after it.
std::vector<NODEP> live;

// Scans `src` (NUL bytes allowed) to the end of the input.
std::vector<Tok> scan(const std::string &src)
{
    // fmemopen() wants a writable buffer and reads from it until fclose(), so the stream gets a
    // local copy that outlives it. Passing the size keeps NUL bytes inside the input from ending
    // it.
    std::string copy = src;
    FILE *in = fmemopen(copy.data(), copy.size(), "r");
    if (!in) {
        ADD_FAILURE() << "fmemopen failed";
        return {};
    }
    scan_restart(in);
    std::vector<Tok> out;
    // A return of 0 marks the end of the input and is not recorded, so a scan of "b0\n" gives two
    // entries, the name and the NEWLINE.
    for (int tok; (tok = yylex()) != 0;) {
        NODEP np = yylval;
        // A NEWLINE has no node to take a position from, so its line comes from the global
        // counter. Any other token is dereferenced unchecked, which means the scanner must attach
        // a node to operators and keywords too.
        if (tok == NEWLINE)
            out.push_back({tok, nullptr, line_num, -1, line_buf});
        else
            out.push_back({tok, np, np->n_lineno, np->n_col, line_buf});
        // The scanner has to leave yylval null or pointing to a fresh node after each token. A
        // stale pointer would enter the list twice and be freed twice.
        if (np) live.push_back(np);
    }
    fclose(in);
    return out;
}

// Reduces a scan to its token numbers for tests that don't look at positions or values. The nodes
// still wait in `live` for TearDown().
std::vector<int> kinds(const std::string &src)
{
    std::vector<int> k;
    for (const Tok &t : scan(src)) k.push_back(t.tok);
    return k;
}

// Gives an empty string for a NEWLINE or a node without a symbol, so a wrong token shows up as a
// failed comparison instead of a null dereference.
std::string name_of(const Tok &t)
{
    return t.np && t.np->n_sym ? t.np->n_sym->s_name : "";
}

// A few predefined names, as the deliverables' tables would enter them.
void define(const char *name, uint32_t val, int tok)
{
    SYMBOL *sp = sym_lookup(name);
    // An entry flagged F_UNDEF has been mentioned but has no value yet, so it still gets defined.
    // A name that has its value is left alone, which lets the suite set-up run more than once.
    if (sp && !(sp->s_flags & F_UNDEF)) return;
    NODEP np = sym_scan_quiet(name, T_VAR);
    sym_def(np, val, tok);
    // This node was not made by scan() and so is not in `live`; it has to be released here.
    free_node(np);
}

// Both suite names in this file refer to this one class, and GoogleTest runs the static set-up
// once for each suite. Whatever it does must therefore bear repeating. Symbols belong to the
// suite, not to a single test, while nodes are given back after each test.
class Scanner : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        tgt = find_target("moxletjasko");
        reset_compile_state();
        // The values follow the register numbering of the chosen deliverable, where B13 is 47,
        // that is 34 + 13. NamesAndLabels relies on 35 and 36.
        define("b0", 34, T_VAR);
        define("b1", 35, T_VAR);
        define("b2", 36, T_VAR);
        // Entered in upper case, yet the keyword tests expect T_CONST for both "B.1" and "b.1", so
        // symbol lookup must ignore case.
        define("B.1", 1, T_CONST);
        if (!oferr) oferr = tmpfile();
    }
    void TearDown() override
    {
        for (NODEP np : live) free_node(np);
        // The list outlives the test, so it must be emptied once its nodes are freed, or the next
        // TearDown() would free them again.
        live.clear();
    }
};

using ScannerDeathTest = Scanner;

// ---------------------------------------------------------------- numbers

TEST_F(Scanner, NumbersInEveryBase)
{
    // A leading zero does not mean octal: "017" is 17. Octal exists only in the quoted form, where
    // '\101' is 64 + 0 + 1 = 65.
    const struct { const char *src; uint32_t val; } cases[] = {
        {"%1010", 10}, {"0b1010", 10}, {"0B1010", 10}, {"10", 10},
        {"017", 17},   {"0x0A", 10},   {"0XA", 10},     {"$0a", 10},
        {"$FFFF", 65535}, {"'\\101'", 65}, {"'\\7'", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.src);
        std::vector<Tok> t = scan(std::string(c.src) + "\n");
        // A fatal check, since the lines below index both entries.
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].tok, T_CONST);
        EXPECT_EQ(t[0].np->n_val.l, c.val);
        EXPECT_EQ(t[0].np->n_flags & F_IS_CONST, F_IS_CONST);
        EXPECT_EQ(t[1].tok, NEWLINE);
    }
}

TEST_F(Scanner, NumberEndsWhereItsDigitsEnd)
{
    // A number stops at the first character that is no digit of its base, and the rest starts a
    // new token without needing a blank. "0x1g" gives 1 and the name g, and the 2 in "%12" is not
    // a binary digit.
    std::vector<Tok> t = scan("12ab 0x1g %12 0x\n");
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].tok, T_CONST);
    EXPECT_EQ(t[0].np->n_val.l, 12u);
    EXPECT_EQ(t[1].tok, T_VAR);
    EXPECT_EQ(name_of(t[1]), "ab");
    EXPECT_EQ(t[1].col, 2);
    EXPECT_EQ(t[2].np->n_val.l, 1u);
    EXPECT_EQ(name_of(t[3]), "g");
    EXPECT_EQ(t[4].np->n_val.l, 1u); // %1 ...
    EXPECT_EQ(t[5].tok, T_CONST);    // ... then 2
    EXPECT_EQ(t[5].np->n_val.l, 2u);
    EXPECT_EQ(t[6].np->n_val.l, 0u); // 0 ...
    EXPECT_EQ(name_of(t[7]), "x");   // ... then the name x
    EXPECT_EQ(t[8].tok, NEWLINE);
}

TEST_F(Scanner, OctalCharacterOnlyAtLineEnd)
{
    // Anywhere but at the end of the line the quote opens a comment.
    EXPECT_EQ(kinds("b0 = '\\101' ; x\n"), (std::vector<int>{T_VAR, '=', NEWLINE}));
    // With a blank after it the percent sign has no binary digit to start a number, so it is the
    // operator.
    EXPECT_EQ(kinds("% 3\n"), (std::vector<int>{'%', T_CONST, NEWLINE}));
}

// ---------------------------------------------------------------- keywords

TEST_F(Scanner, KeywordNeedsANonNameCharacterAfterIt)
{
    // Letters, digits, underscores and dots continue a name, so the whole word has to equal the
    // keyword. "a.0" is a keyword of its own, "a.01" is one longer name, and "a 0" is two tokens.
    // A colon after a keyword stays a separate token and makes no label.
    const struct { const char *src; std::vector<int> toks; } cases[] = {
        {"high1", {T_VAR, NEWLINE}},
        {"high_2", {T_VAR, NEWLINE}},
        {"high.x", {T_VAR, NEWLINE}},
        {"highb.1", {T_VAR, NEWLINE}},
        {"high,b.1", {T_HIGH, ',', T_CONST, NEWLINE}},
        {"high:", {T_HIGH, ':', NEWLINE}},
        {"HIGH B.1", {T_HIGH, T_CONST, NEWLINE}},
        {"high b.1", {T_HIGH, T_CONST, NEWLINE}},
        {"High(b0)", {T_HIGH, '(', T_VAR, ')', NEWLINE}},
        {"a.0", {T_A0, NEWLINE}},
        {"A.0", {T_A0, NEWLINE}},
        {"a.01", {T_VAR, NEWLINE}},
        {"a 0", {T_A, T_CONST, NEWLINE}},
        {"a,0", {T_A, ',', T_CONST, NEWLINE}},
        {"a=0", {T_A, '=', T_CONST, NEWLINE}},
        {"touch16 touch", {T_TOUCH16, T_TOUCH, NEWLINE}},
        {"pause_int _sticky_task _pop", {T_PAUSE_INT, T_STICKY_TASK, T_POP, NEWLINE}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.src);
        EXPECT_EQ(kinds(std::string(c.src) + "\n"), c.toks);
    }
}

TEST_F(Scanner, Aliases)
{
    // Several spellings lead to one token, and some to a plain operator character. "_backup" is
    // also the start of longer words such as "_backup_clr_pop", so the longest word has to win.
    const struct { const char *word; int tok; } cases[] = {
        {"and", T_LOG_AND}, {"OR", T_LOG_OR}, {"xor", '^'}, {"xnor", T_XORNOT},
        {"is", '='}, {"neg", '-'}, {"atn", T_ATAN}, {"data", T_EEPROM},
        {"call", T_GOSUB}, {"switchon", T_HIGH}, {"switchoff", T_LOW},
        {"switch", T_SWITCH}, {"pauseus", T_PAUSEU}, {"hpwmout", T_HPWM},
        {"hshin", T_HSPIIN}, {"hspiout", T_HSPIOUT}, {"spiin", T_SHIFTIN},
        {"shout", T_SHIFTOUT}, {"slavei2c", T_I2CFAMILY}, {"hi2cin", T_I2CREAD},
        {"writei2c", T_I2CWRITE}, {"kbled", T_KEYLED}, {"serrxd", T_SERRCV},
        {"readowtemp", T_READTEMP}, {"readit", T_READINTERNALTEMP},
        {"readpinsc", T_READPORTC}, {"hi2csetup", T_SETUPI2C},
        {"hsersetup", T_SETUPSERIAL}, {"hspisetup", T_SETUPSPI},
        {"settimer", T_SETUPTIMER}, {"_peek", T_SECRETPEEK}, {"_poke", T_SECRETPOKE},
        {"_run", T_SECRETRUN}, {"_backup", T_PUSHVAR}, {"_backup_clr", T_PUSHVAR_CLR},
        {"_backup_pop", T_PUSHVAR_POP}, {"_backup_clr_pop", T_PUSHVAR_CLR_POP},
        {"_backup_pop_clr", T_PUSHVAR_CLR_POP}, {"_restore", T_POPVAR},
        {"thisisdummyunary", T_UNARY},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(kinds(std::string(c.word) + " \n"), (std::vector<int>{c.tok, NEWLINE}));
    }
}

TEST_F(Scanner, CommandTokensCarryTheirChipCode)
{
    // The node of a fixed-number command emits its code directly: number - 64.
    const struct { const char *word; int code; } cases[] = {
        {"high", 0},  {"switchoff", 1}, {"tune", 3},    {"for", 10},
        {"call", 14}, {"pause", 15},    {"let", 21},    {"if", 24},
        {"goto", 25}, {"branch", 26},   {"setint", 28}, {"pokesfr", 31},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        std::vector<Tok> t = scan(std::string(c.word) + "\n");
        ASSERT_EQ(t.size(), 2u);
        // Checks the number stored in the node, not the token yylex() returned. "pokesfr" must
        // hold 64 + 31 = 95, and an alias such as "switchoff" must hold the number of the command
        // it stands for.
        EXPECT_EQ(t[0].np->n_tok, 64 + c.code);
    }
}

// ---------------------------------------------------------------- remarks, comments, directives

TEST_F(Scanner, RemarksCommentsAndSimulatorLinesLeaveOnlyTheNewline)
{
    // The 0x91 literal is split because a hex escape would swallow the c that follows. The last
    // entry gives its length of 5, since a NUL would otherwise cut the string short.
    const std::string skipped[] = {
        "rem this", "REM this", "rem ", "; comment", "' comment", "`comment",
        "\x91" "comment", "#simspeed 100", "#terminal 4800", "#sim", "#simulate x",
        "#SIMTASK 2", "#freq m8", "#gosubs 16", std::string("; a\0b", 5),
    };
    for (const std::string &s : skipped) {
        SCOPED_TRACE(s);
        EXPECT_EQ(kinds(s + "\n"), (std::vector<int>{NEWLINE}));
    }
}

TEST_F(Scanner, RemNeedsOneSpace)
{
    // After a tab, or at the end of the line, "rem" is an ordinary name, and with a colon it can
    // even be a label.
    EXPECT_EQ(kinds("rem\tthis\n"), (std::vector<int>{T_VAR, T_VAR, NEWLINE}));
    EXPECT_EQ(kinds("rem\n"), (std::vector<int>{T_VAR, NEWLINE}));
    EXPECT_EQ(kinds("rem:\n"), (std::vector<int>{T_LABEL, NEWLINE}));
    // A remark may also follow a statement; it takes the rest of the line but leaves the NEWLINE.
    EXPECT_EQ(kinds("high 1 rem x\n"), (std::vector<int>{T_HIGH, T_CONST, NEWLINE}));
    EXPECT_EQ(kinds("b0 = 1 ; x\n"), (std::vector<int>{T_VAR, '=', T_CONST, NEWLINE}));
    EXPECT_EQ(kinds("# 5\n"), (std::vector<int>{'#', T_CONST, NEWLINE}));
}

// ---------------------------------------------------------------- operators

TEST_F(Scanner, Operators)
{
    const struct { const char *text; int tok; } cases[] = {
        {"+", '+'}, {"-", '-'}, {"*", '*'}, {"/", '/'}, {"%", '%'}, {"&", '&'},
        {"|", '|'}, {"^", '^'}, {"=", '='}, {"(", '('}, {")", ')'}, {"[", '['},
        {"]", ']'}, {",", ','}, {":", ':'}, {"{", '{'}, {"}", '}'}, {"#", '#'},
        {"//", '%'}, {"**", T_MULT_H}, {"*/", T_MULT_M}, {"&/", T_ANDNOT},
        {"|/", T_ORNOT}, {"^/", T_XORNOT}, {"<<", T_SL}, {">>", T_SR},
        {"~", T_INV}, {"<>", T_LOG_NE}, {"!=", T_LOG_NE}, {"<=", T_LOG_LE},
        {"=<", T_LOG_LE}, {">=", T_LOG_GE}, {"=>", T_LOG_GE}, {"<", T_LOG_L},
        {">", T_LOG_G},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The blanks fix the expected columns: the operator starts at 3 and the operand one blank
        // after it, so "<<" puts it at 4 + 2 = 6. They also keep "% 1" from being read as the
        // binary number %1.
        std::vector<Tok> t = scan(std::string("b0 ") + c.text + " 1\n");
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[1].tok, c.tok);
        EXPECT_EQ(t[1].col, 3);
        EXPECT_EQ(t[2].col, 4 + (int)std::string(c.text).size());
    }
}

// ---------------------------------------------------------------- strings

TEST_F(Scanner, Strings)
{
    // Every text here has at least two characters after its escapes are resolved, because shorter
    // ones come back as T_CONST. Comment characters inside the quotes are plain text.
    const struct { const char *src; std::string text; } cases[] = {
        {R"("AB")", "AB"},
        {R"("a\"b")", "a\"b"},
        {R"("\"x\"y\"")", "\"x\"y\""},   // escaped quotes, any number of them
        {R"("x\\")", "x\\"},
        {R"("it's; `fine`")", "it's; `fine`"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.src);
        std::string src = std::string(c.src) + ", 5\n";
        std::vector<Tok> t = scan(src);
        ASSERT_EQ(t.size(), 4u);
        ASSERT_EQ(t[0].tok, T_STRING);
        EXPECT_EQ(std::string(t[0].np->n_val.str), c.text);
        EXPECT_EQ(t[0].np->n_extra.l, c.text.size());
        // The column has moved over every character of the literal.
        EXPECT_EQ(t[1].tok, ',');
        // Columns count source characters, not the resolved text. "a\"b" takes six characters for
        // a text of three, so the comma is at 6 and the 5 at 8.
        EXPECT_EQ(t[1].col, (int)std::string(c.src).size());
        EXPECT_EQ(t[2].col, (int)std::string(c.src).size() + 2);
    }
}

TEST_F(Scanner, ShortStringsAreConstants)
{
    // The length is judged after the escapes are resolved: "\"" takes four source characters but
    // holds one, so it becomes the constant 34.
    const struct { const char *src; uint32_t val; } cases[] = {
        {R"("")", 0}, {R"("A")", 65}, {R"("\"")", 34}, {R"("\\")", 92},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.src);
        std::vector<Tok> t = scan(std::string(c.src) + "\n");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].tok, T_CONST);
        EXPECT_EQ(t[0].np->n_val.l, c.val);
    }
}

TEST_F(ScannerDeathTest, UnclosedStringStopsOnItsOwnLine)
{
    // EXPECT_EXIT matches stderr against a regular expression, hence the double escaping: four
    // backslashes here stand for one in the message.
    const char *msg = "Error: Missing speech mark at end of line or incorrect use of \\\\ character\\.";
    EXPECT_EXIT(scan("sertxd (\"abc\n"), ::testing::ExitedWithCode(1),
                std::string("line# 1, col# 12\n\n") + msg);
    // A backslash before the line end does not carry the string on.
    EXPECT_EXIT(scan("b0 = 1\nb0 = \"ab\\\nhigh 1\"\n"), ::testing::ExitedWithCode(1),
                std::string("line# 2, col# 8\n\n") + msg);
    // The escaped quote does not close the string, and the quote on the next line must not be
    // taken as its end. Column 10 is the end of the first line.
    EXPECT_EXIT(scan("b0 = \"ab\\\"\nhigh 1\"\n"), ::testing::ExitedWithCode(1),
                std::string("line# 1, col# 10\n\n") + msg);
    // End of input inside a string.
    EXPECT_EXIT(scan("sertxd (\"abc"), ::testing::ExitedWithCode(1),
                std::string("line# 1, col# 12\n\n") + msg);
}

// ---------------------------------------------------------------- lines, columns, line_buf

TEST_F(Scanner, LinesAndColumns)
{
    // Lines and columns count from 0 here, while error messages print the line from 1. A tab
    // counts as one column, which puts "low" at 1.
    std::vector<Tok> t = scan("  high b0, 5\n\tlow 1\n\n");
    ASSERT_EQ(t.size(), 9u);
    const struct { int tok; long line; int col; } want[] = {
        {T_HIGH, 0, 2}, {T_VAR, 0, 7}, {',', 0, 9}, {T_CONST, 0, 11}, {NEWLINE, 0, -1},
        {T_LOW, 1, 1},  {T_CONST, 1, 5}, {NEWLINE, 1, -1}, {NEWLINE, 2, -1},
    };
    for (size_t i = 0; i < t.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].tok, want[i].tok);
        EXPECT_EQ(t[i].line, want[i].line);
        EXPECT_EQ(t[i].col, want[i].col);
    }
    EXPECT_EQ(t[0].buf, "  high b0, 5"); // the first line too
    EXPECT_EQ(t[4].buf, "  high b0, 5"); // still the finished line at NEWLINE
    EXPECT_EQ(t[5].buf, "\tlow 1");
    EXPECT_EQ(t[8].buf, "");
}

TEST_F(Scanner, LongLinesAreCutIn255)
{
    const std::string tail(300, 'x');
    std::vector<Tok> t = scan("b0 = 1 ;" + tail + "\nb1 = 2 ;" + tail + "\n");
    ASSERT_EQ(t.size(), 8u);
    // The cut keeps 255 characters: 8 of code and 247 of the 300 in the tail. The second line must
    // show its own text, with nothing left over from the first.
    EXPECT_EQ(t[0].buf, "b0 = 1 ;" + std::string(247, 'x'));
    EXPECT_EQ(t[4].buf, "b1 = 2 ;" + std::string(247, 'x'));
}

TEST_F(Scanner, Continuation)
{
    // The underscore and the line end yield no token, so the statement runs on without a NEWLINE.
    // The line number still advances and the column restarts at 0.
    std::vector<Tok> t = scan("high 1 _\n, 2\nlow 1\n");
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(kinds("high 1 _\n, 2\n"), (std::vector<int>{T_HIGH, T_CONST, ',', T_CONST, NEWLINE}));
    EXPECT_EQ(t[1].line, 0);
    EXPECT_EQ(t[2].line, 1);
    EXPECT_EQ(t[2].col, 0);
    EXPECT_EQ(t[3].col, 2);
    EXPECT_EQ(t[2].buf, ", 2"); // the continued line shows its own text
    EXPECT_EQ(t[5].tok, T_LOW);
    EXPECT_EQ(t[5].line, 2);
    // Not continuations: a blank before the line end, or "_" ending a name.
    EXPECT_EQ(kinds("high 1 _ \n"), (std::vector<int>{T_HIGH, T_CONST, T_VAR, NEWLINE}));
    EXPECT_EQ(kinds("high abc_\n"), (std::vector<int>{T_HIGH, T_VAR, NEWLINE}));
}

// The first line and a continued line show their own text above the caret.
TEST_F(ScannerDeathTest, ErrorShowsItsOwnLine)
{
    // The caret sits under the offending character, so column 5 means five blanks before it.
    EXPECT_EXIT(scan("b0 = ?\n"), ::testing::ExitedWithCode(1),
                "b0 = \\?\n     \\^\nline# 1, col# 5\n");
    EXPECT_EXIT(scan("high 1 _\n, ?\n"), ::testing::ExitedWithCode(1),
                ", \\?\n  \\^\nline# 2, col# 2\n");
}

// ---------------------------------------------------------------- names and labels

TEST_F(Scanner, NamesAndLabels)
{
    std::vector<Tok> t = scan("scanmain: goto scanmain\n");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].tok, T_LABEL);
    EXPECT_EQ(name_of(t[0]), "scanmain");
    EXPECT_EQ(t[1].tok, T_GOTO);
    EXPECT_EQ(t[1].col, 10); // the colon went with the label
    EXPECT_EQ(t[2].tok, T_VAR); // not yet defined
    EXPECT_EQ(name_of(t[2]), "scanmain");

    // A defined name with a colon inside a statement keeps its own token.
    t = scan("b1: b2 = 3\n");
    // No ':' token appears among the five: the colon is consumed even though the name is already
    // defined and keeps its T_VAR.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].tok, T_VAR);
    EXPECT_EQ(t[0].np->n_val.l, 35u);
    EXPECT_EQ(t[1].tok, T_VAR);
    EXPECT_EQ(t[1].col, 4);
    EXPECT_EQ(t[1].np->n_val.l, 36u);

    const char *names[] = {"scanpin0", "@scanptr", "_", "a.b.c", "B.1x"};
    for (const char *n : names) {
        SCOPED_TRACE(n);
        // The blank before the line end matters for "_", which would otherwise continue the line.
        t = scan(std::string(n) + " \n");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].tok, T_VAR);
        EXPECT_EQ(name_of(t[0]), n);
    }
}

// ---------------------------------------------------------------- illegal input

TEST_F(ScannerDeathTest, IllegalCharacters)
{
    // Control characters are shown in caret notation, and 0x80 by its code alone. A carriage
    // return is refused like any other stray byte, so input with CR LF line ends stops at its
    // first line.
    const struct { std::string src; const char *shown; int col; } cases[] = {
        {"b0 = 1\r\n", "'\\^M' \\(0x0D\\)", 6},
        {"b0 = ?\n", "'\\?' \\(0x3F\\)", 5},
        {"b0 = .5\n", "'\\.' \\(0x2E\\)", 5},
        {"b0 = !5\n", "'!' \\(0x21\\)", 5},
        {"b0 = $\n", "'\\$' \\(0x24\\)", 5},
        {"b0 = \\\n", "'\\\\' \\(0x5C\\)", 5},
        {"b0 = \x80\n", "\\(0x80\\)", 5},
        {std::string("b0 = \0\n", 7), "'\\^@' \\(0x00\\)", 5},
        {std::string("b0 = 1 \x01\n"), "'\\^A' \\(0x01\\)", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EXIT(scan(c.src), ::testing::ExitedWithCode(1),
                    "line# 1, col# " + std::to_string(c.col) +
                        "\n\nError: Illegal character: \\(" + c.shown + "\\)\n");
    }
}

TEST_F(Scanner, NothingIsEchoed)
{
    ::testing::internal::CaptureStdout();
    // A lex scanner copies text that no rule matches to standard output. The input mixes a label,
    // a continuation, strings, comments and a directive, so a gap in the rules for these would
    // show up as captured output.
    scan("main: high 1 _\n, 2 ; c\n\"ab\\\"c\\\"d\", 1\n#sim x\n\nrem x\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace
