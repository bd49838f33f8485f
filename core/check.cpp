// Checks on variable operands before they are written: a word operand must
// not share a register with the command's other variable, a NEXT must name
// its FOR variable, and a variable must be defined.
//
// Lookups here use sym_lookup, never sym_find: sym_find advances the
// scanner column, and a check made by a rule action must not move the
// caret of a later error on the same line.
#include "core/family.h"
#include "core/tokpak.h"

int clash_value;

namespace {

bool is_defined(NODEP np)
{
    if (!np->n_sym) return false;
    SYMBOL *s = sym_lookup(np->n_sym->s_name);
    return s && !(s->s_flags & F_UNDEF);
}

const char *name_of(NODEP np)
{
    return np && np->n_sym ? np->n_sym->s_name : "";
}

} // namespace

void check_clash(NODEP varp, int j)
{
    const clash_map_s &map = family.clash_map();
    const int w = int(varp->n_val.l);

    for (const system_word_s &s : map.system) {
        if (s.code != w) continue;
        if (j == w) nerr(varp, "Word variable %s used twice!", s.name);
        clash_value = w;
        return;
    }

    for (const word_range_s &r : map.words) {
        const int i = (w - r.code) / 2;
        if (w < r.code || (w - r.code) % 2 != 0 || i >= r.count) continue;
        const int n = r.number + r.number_step * i;
        const int low = r.byte_code + 2 * i;
        for (const clash_text_s &t : map.texts)
            if (t.word == w && t.other == j) nerr(varp, "%s", t.text);
        if (j == w) nerr(varp, "Word variable w%d used twice!", n);
        if (j == low) nerr(varp, "Variable b%d clashes with variable w%d!", 2 * n, n);
        if (j == low + 1)
            nerr(varp, "Variable b%d clashes with variable w%d!", 2 * n + 1, n);
        clash_value = low;
        return;
    }

    yyerror("Word variable required!");
}

void compare_var(NODEP np, NODEP forp)
{
    if (!is_defined(np)) nerr(np, "Unknown symbol - %s\n", name_of(np));
    if (np->n_val.l != forp->n_val.l)
        nerr(np, "Incorrect next variable '%s' - should be '%s'\n", name_of(np),
             name_of(forp));
    free_node(np);
}

void check_var(NODEP np)
{
    if (!is_defined(np)) nerr(np, "Unknown symbol - %s", name_of(np));
}
