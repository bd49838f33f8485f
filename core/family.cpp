// The start-up test of the family hook table: a build whose family left an
// entry out stops before it compiles anything, instead of calling through
// a null pointer later.
#include <cerrno>
#include <cstdio>

#include "core/code.h"
#include "core/family.h"

namespace {

// Tests the family table for null entries and ends the run at the first one found. check_family
// hands the linked-in table to check_family_table, which checks the end marker, then walks a list
// of entry names and test results and calls broken on a failure. broken prints to stderr and
// leaves through die, and it copes with a table that has no name.
[[noreturn]] void broken(const char *name, const char *entry)
{
    fprintf(stderr, "Internal error: the %s family table has no '%s' entry!\n",
            name ? name : "unnamed", entry);
    die(1);
}

} // namespace

const char help_debug_two_banks[] =
    "   -d           Leave port open for debug display (b0-13)\n"
    "   -dh          Leave port open for debug display (hex mode)\n"
    "   -e           Leave port open for debug display (b14-b27)\n"
    "   -eh          Leave port open for debug display (hex mode)\n";

void check_family_table(const family_s &f)
{
    // Members left out of an initializer are zero, so a table that stops short has no marker, as
    // that is its last member.
    if (f.magic != FAMILY_MAGIC) broken(f.name, "end marker");
    // Pairs each name with its test result, so a new hook needs a line here to be tested; the
    // order decides which gap is reported first.
    const struct {
        const char *entry;
        bool present;
    } entries[] = {
        {"name", f.name != nullptr},
        // core hooks
        {"help_debug", f.help_debug != nullptr},
        {"help_advanced", f.help_advanced != nullptr},
        {"help_examples", f.help_examples != nullptr},
        {"switches", f.switches != nullptr},
        {"source_open_error", f.source_open_error != nullptr},
        {"word_too_big", f.word_too_big != nullptr},
        {"symbol_alias_record", f.symbol_alias_record != nullptr},
        {"wrap_up", f.wrap_up != nullptr},
        {"reg_names", f.reg_names != nullptr},
        {"clash_map", f.clash_map != nullptr},
        {"pin_chip", f.pin_chip != nullptr},
        // statement engines
        {"codes", f.codes != nullptr},
        {"end_fields", f.end_fields != nullptr},
        {"reset_fields", f.reset_fields != nullptr},
        {"list_note", f.list_note != nullptr},
        {"store_begin", f.store_begin != nullptr},
        {"store_end", f.store_end != nullptr},
        {"pointer_check", f.pointer_check != nullptr},
        {"swap_guard", f.swap_guard != nullptr},
        {"serin_fixed", f.serin_fixed != nullptr},
    };
    for (const auto &e : entries)
        if (!e.present) broken(f.name, e.entry);
}

void check_family()
{
    check_family_table(family);
}
