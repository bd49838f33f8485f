// Writes the deliverable table as JSON for the test harnesses, so that they
// read the records the compilers are built from instead of keeping copies.
//
//   moxlet_target_table OUT.json BUILT...
//
// BUILT: the deliverables this build makes; each must be a record of the
// table. Every record is written, in table order, with "built" telling
// whether this build makes it.
#include <cstdio>
#include <iterator>
#include <set>
#include <string>

#include "targets/targets.h"

namespace {

const char *family_name(family_t f)
{
    switch (f) {
    case family_t::tasking: return "tasking";
    case family_t::extended: return "extended";
    case family_t::classic: return "classic";
    }
    return "?";
}

const char *layout_name(layout_t l)
{
    switch (l) {
    case layout_t::word14: return "word14";
    case layout_t::reversed256: return "reversed256";
    case layout_t::linear: return "linear";
    }
    return "?";
}

const char *mirror_name(mirror_t m)
{
    switch (m) {
    case mirror_t::none: return "none";
    case mirror_t::upper: return "upper";
    case mirror_t::lower: return "lower";
    }
    return "?";
}

// The names and titles are plain ASCII; quotes and backslashes are escaped
// all the same.
std::string quoted(const char *s)
{
    std::string r = "\"";
    for (; *s; ++s) {
        if (*s == '"' || *s == '\\') r += '\\';
        r += *s;
    }
    return r + "\"";
}

void write_record(FILE *out, const target_s &t, bool built, bool last)
{
    std::fprintf(out, "  {\"name\": %s, \"built\": %s, \"family\": \"%s\",\n", quoted(t.name).c_str(),
                 built ? "true" : "false", family_name(t.family));
    std::fprintf(out, "   \"title\": %s, \"chips\": [", quoted(t.title).c_str());
    for (int i = 0; i < t.n_chip_names; ++i)
        std::fprintf(out, "%s%s", i ? ", " : "", quoted(t.chip_names[i]).c_str());
    std::fprintf(out, "],\n");
    std::fprintf(out, "   \"capacity\": %d, \"code_start\": %d, \"layout\": \"%s\", \"mirror\": \"%s\",\n",
                 t.capacity, t.code_start, layout_name(t.layout), mirror_name(t.mirror));
    std::fprintf(out, "   \"mem_limit\": %d, \"obj_bytes\": %d, \"eee_bytes\": %d}%s\n", t.mem_limit,
                 t.obj_bytes, t.eee_bytes, last ? "" : ",");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.json BUILT...\n", argv[0]);
        return 2;
    }
    std::set<std::string> built;
    for (int i = 2; i < argc; ++i) {
        if (!find_target(argv[i])) {
            std::fprintf(stderr, "%s: %s is built but has no record in targets/\n", argv[0], argv[i]);
            return 1;
        }
        built.insert(argv[i]);
    }
    FILE *out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    std::fprintf(out, "[\n");
    const size_t n = std::size(target_table);
    for (size_t i = 0; i < n; ++i)
        write_record(out, target_table[i], built.count(target_table[i].name) > 0, i + 1 == n);
    std::fprintf(out, "]\n");
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
