// Source preprocessor: copies the BASIC source into the working copy line by
// line and carries out the "#" directives. Every source line keeps its place
// (commented with "rem " or replaced by a complaint where needed), so the
// parser's line numbers stay those of the source.
// The families differ only in their form (preproc_form) and the slot rule.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/code.h"
#include "targets/targets.h"

DEF_A def_array[DEF_ARRAY_SIZE];
int def_array_idx, def_idx, rem_active;
std::string firstline;

namespace {

// The form of this deliverable's family (order of the directive tests,
// blank handling, the "#moxlet" and "#no_data" rules).
const preproc_form_s &form()
{
    return preproc_form(*tgt);
}

// One line on its way to the working copy.
struct line_s {
    const std::string &read; // as read, with its line end if it had one
    std::string out;         // what will be written
    bool final = false;      // a complaint that a false branch must not hide
};

DEF_A &entry(int i)
{
    if (i < 0 || i >= DEF_ARRAY_SIZE) {
        fprintf(stderr, "preprocessor table index %d out of range\n", i);
        abort();
    }
    return def_array[i];
}

// State of the conditional block at the current depth.
int &state() { return entry(def_idx).active; }
bool live() { return state() == 0 || state() == 1; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool same_name(const std::string &a, const std::string &b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

bool starts_with_word(const std::string &copy, const std::string &word)
{
    return copy.size() >= word.size() &&
           same_name(copy.substr(0, word.size()), word);
}

// Last name entry equal to `name`, or -1.
int find_last(const std::string &name, int limit)
{
    for (int i = limit - 1; i >= 0; --i)
        if (same_name(entry(i).str, name)) return i;
    return -1;
}

// The name after a directive word: leading blanks and tabs skipped, ended
// by a blank, tab, "'", ",", ";", "`" or the line end, and carrying a line
// end unless it ran into the end of a last line that has none. Nothing
// (only blanks, tabs and the line end) gives nullopt.
std::optional<std::string> read_name(const std::string &arg)
{
    size_t i = arg.find_first_not_of(" \t");
    if (i == std::string::npos || arg[i] == '\n') return std::nullopt;
    size_t end = arg.find_first_of(" \t',;`\n", i);
    if (end == std::string::npos) return arg.substr(i);
    return arg.substr(i, end - i) + "\n";
}

// A "#slot" or "#revision" value: "%" binary, "$" refused, else decimal.
// Complaints go into the line; nullopt when the value does not fit a byte.
std::optional<int> read_number(const std::string &arg, const std::string &word,
                               line_s &ln)
{
    const long cap = 1L << 20; // anything above a byte, kept from overflowing
    std::string t;
    for (char c : arg)
        if (c != ' ' && c != '\t') t += c;
    if (!t.empty() && t.back() == '\n') t.pop_back();

    long v = 0;
    if (!t.empty() && t[0] == '%') {
        // Every character shifts, so "%12" is 2 as well as a bad digit.
        for (size_t i = 1; i < t.size(); ++i) {
            v = std::min(v * 2 + (t[i] == '1' ? 1 : 0), cap);
            if (t[i] != '0' && t[i] != '1')
                ln.out = word + " - invalid binary number!\n";
        }
    } else if (!t.empty() && t[0] == '$') {
        ln.out = word + " - hex values not currently supported!\n";
    } else {
        size_t i = 0;
        bool neg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            v = std::min(v * 10 + (t[i] - '0'), cap);
        if (neg) v = -v;
    }
    if (v < 0 || v > 255) {
        ln.out = word + " - value out of range!\n";
        return std::nullopt;
    }
    return int(v);
}

// ---------------------------------------------------------------- directives

void do_moxlet(line_s &ln, const std::string &arg)
{
    std::optional<std::string> name =
        form().moxlet_rest ? std::optional<std::string>(arg) : read_name(arg);
    int limit = form().moxlet_chips_only ? tgt->n_chip_names : def_array_idx;
    int i = name ? find_last(*name, limit) : -1;
    if (i >= 0)
        entry(i).defined = 1;
    else // after the line, so the report shows the directive itself
        ln.out = ln.read + " - invalid type for this compiler!\n";
}

void do_com(line_s &ln, const std::string &arg)
{
    std::optional<std::string> name = read_name(arg);
    if (!name) {
        ln.out = "#com - no port!\n";
        return;
    }
    if (!name->empty() && name->back() == '\n') name->pop_back();
    device = *name;
}

void do_no_data(line_s &, const std::string &)
{
    disable_data = (!form().no_data_needs_ee || tgt->sw.use_data_ee) ? 1 : 0;
}

void do_no_end(line_s &, const std::string &) { disable_auto_end = 1; }

void do_no_table(line_s &, const std::string &)
{
    disable_table = 1;
    disable_data = 1;
}

void do_slot(line_s &ln, const std::string &arg)
{
    std::optional<int> v = read_number(arg, "#slot", ln);
    if (!v) return;
    slot = char(*v);
    const char *chip = slot0_chip(*tgt);
    if (*v != 0 && chip)
        ln.out = std::string("#slot - ") + chip + " only has slot 0!\n";
}

void do_revision(line_s &ln, const std::string &arg)
{
    std::optional<int> v = read_number(arg, "#revision", ln);
    if (v) revision = char(*v);
}

void do_define(line_s &ln, const std::string &arg)
{
    std::optional<std::string> name = read_name(arg);
    if (!name) {
        ln.out = "#define - no symbol!\n";
        return;
    }
    int i = find_last(*name, def_array_idx);
    if (i > 0) {
        entry(i).defined = 1;
    } else if (def_array_idx >= DEF_ARRAY_SIZE) {
        ln.out = "#define - too many symbols!\n";
    } else {
        DEF_A &e = entry(def_array_idx++);
        e.str = *name;
        e.defined = 1;
    }
}

void do_undefine(line_s &ln, const std::string &arg)
{
    std::optional<std::string> name = read_name(arg);
    if (!name) {
        ln.out = "#undefine - no symbol!\n";
        return;
    }
    int i = find_last(*name, def_array_idx);
    if (i > 0)
        entry(i).defined = 0;
    else
        ln.out = "#undefine - not yet defined!\n";
}

void open_block(line_s &ln, const std::string &arg, bool negate,
                const char *no_symbol)
{
    if (def_idx + 1 >= DEF_ARRAY_SIZE) {
        ln.out = "#ifdef - nesting too deep!\n";
        ln.final = true;
        return;
    }
    if (!live()) {
        ++def_idx;
        state() = 3;
        return;
    }
    ++def_idx;
    std::optional<std::string> name = read_name(arg);
    if (!name) {
        ln.out = no_symbol;
        return;
    }
    bool defined = false;
    for (int i = 0; i < def_array_idx; ++i)
        if (entry(i).defined == 1 && same_name(entry(i).str, *name))
            defined = true;
    state() = (defined != negate) ? 1 : 2;
}

void do_ifdef(line_s &ln, const std::string &arg)
{
    open_block(ln, arg, false, "#ifdef - no symbol!\n");
}

void do_ifndef(line_s &ln, const std::string &arg)
{
    open_block(ln, arg, true, "#ifndef - no symbol!\n");
}

void do_else(line_s &ln, const std::string &)
{
    if (def_idx == 0) {
        ln.out = "#else without #ifdef/#ifndef\n";
        return;
    }
    if (state() == 1)
        state() = 2;
    else if (state() == 2)
        state() = 1;
}

void do_endif(line_s &ln, const std::string &)
{
    if (def_idx == 0) {
        ln.out = "#endif without #ifdef/#ifndef\n";
        return;
    }
    state() = 0;
    --def_idx;
}

struct directive_s {
    const char *word;
    bool always; // obeyed inside a false branch too
    void (*run)(line_s &, const std::string &);
};

const std::array<directive_s, 13> directives = {{
    {"#moxlet", false, do_moxlet},
    {"#com", false, do_com},
    {"#no_data", false, do_no_data},
    {"#no_end", false, do_no_end},
    {"#no_table", false, do_no_table},
    {"#slot", false, do_slot},
    {"#revision", false, do_revision},
    {"#define", false, do_define},
    {"#undefine", false, do_undefine},
    {"#ifdef", true, do_ifdef},
    {"#ifndef", true, do_ifndef},
    {"#else", true, do_else},
    {"#endif", true, do_endif},
}};

const directive_s &directive(const char *word)
{
    for (const directive_s &d : directives)
        if (std::string(d.word) == word) return d;
    fprintf(stderr, "preprocessor form names an unknown directive %s\n", word);
    abort();
}

std::string tested_copy(const std::string &line)
{
    std::string copy;
    if (form().strip_all) {
        for (char c : line)
            if (c != ' ' && c != '\t') copy += c;
    } else {
        size_t i = line.find_first_not_of(" \t");
        if (i != std::string::npos) copy = line.substr(i);
    }
    return copy;
}

std::string process_line(const std::string &read)
{
    line_s ln{read, read};
    std::string copy = tested_copy(read);

    if (starts_with_word(copy, "#rem")) {
        // The opening line is commented with the block below.
        if (rem_active)
            ln.out = "#rem (without previous #endrem)\n";
        rem_active = 1;
    } else if (starts_with_word(copy, "#endrem")) {
        if (rem_active) {
            rem_active = 0;
            ln.out = "rem " + read;
        } else {
            ln.out = "#endrem (without #rem)\n";
        }
    } else if (!rem_active) {
        for (const char *const *w = form().order; *w; ++w) {
            const directive_s &d = directive(*w);
            std::string word = d.word;
            if (!starts_with_word(copy, word)) continue;
            ln.out = "rem " + read;
            if (d.always || live()) d.run(ln, copy.substr(word.size()));
            break;
        }
    }

    if (!ln.final && (rem_active || state() == 2 || state() == 3))
        ln.out = "rem " + ln.out;
    return ln.out;
}

// One source line with its line end; false at the end of the file.
bool read_line(FILE *in, std::string &line)
{
    line.clear();
    int c;
    while ((c = getc(in)) != EOF) {
        line += char(c);
        if (c == '\n') break;
    }
    return !line.empty();
}

void write(FILE *out, const std::string &text)
{
    fwrite(text.data(), 1, text.size(), out);
}

void reset()
{
    for (DEF_A &e : def_array) e = DEF_A{};
    def_array_idx = 0;
    for (int i = 0; i < tgt->n_chip_names; ++i) {
        DEF_A &e = entry(def_array_idx++);
        e.str = std::string(tgt->chip_names[i]) + "\n";
        e.defined = 1;
    }
    def_idx = 0;
    rem_active = 0;
    firstline.clear();
}

} // namespace

void preprocess(FILE *in, FILE *out)
{
    reset();
    std::string line;
    bool first = true;
    bool at_line_start = true; // the copy so far ends in a line end
    while (read_line(in, line)) {
        std::string text = process_line(line);
        if (first) {
            // As the copy will hold it: the end adds a line end when missing.
            firstline = text;
            if (firstline.back() != '\n') firstline += '\n';
            first = false;
        }
        write(out, text);
        if (!text.empty()) at_line_start = text.back() == '\n';
    }

    // A last line without a line end must not swallow these complaints.
    if ((def_idx > 0 || rem_active) && !at_line_start) write(out, "\n");
    if (def_idx > 0) write(out, "#ifdef/#ifndef without #endif\n");
    if (rem_active) write(out, "#rem without #endrem\n");
    write(out, "\n");
    fflush(out);
}
