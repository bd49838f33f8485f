// Simulation text: the header and footer of the .asm file and the small
// writers the grammar actions use for its statement records. Every write
// goes through emit(), which does nothing without -a, so callers never test.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/family.h"
#include "core/tokpak.h"

reg_names_t build_names(std::initializer_list<name_row_s> rows)
{
    reg_names_t t;
    for (const name_row_s &r : rows) {
        if (r.prefix) {
            for (int i = 0; i < r.count; ++i)
                t.at(r.code + i * r.step) = r.prefix + std::to_string(r.first + i);
        } else {
            int c = r.code;
            for (const char *n : r.names) {
                t.at(c) = n;
                c += r.step;
            }
        }
    }
    return t;
}

namespace {

// Maths operators by code; a deliverable names those up to its `math_last`.
const char *const math_names[] = {
    nullptr, nullptr, "-", "+", "*", "**", "MOD", "/", "ANDNOT", "AND",
    "ORNOT", "OR", "XNOR", "XOR", "MIN", "MAX", "SL", "SR", "*/", "DIG",
    "REV", "NAND", "NOR",
};

const char *const unary_names[] = {
    "dcd", "inv", "ncd", "sin", "cos", "sqr", "bintobcd", "bcdtobin", "nob",
    "atan",
};

const char *math_name(int code)
{
    int last = std::min(tgt->math_last, int(std::size(math_names)) - 1);
    if (code < 0 || code > last || !math_names[code]) return "?";
    return math_names[code];
}

const char *unary_name(int code)
{
    if (code < 0 || code >= int(std::size(unary_names))) return "?";
    return unary_names[code];
}

} // namespace

const char *reg_name(int code)
{
    if (code < 0 || code >= MAX_VAR_CODES) return nullptr;
    const std::string &n = family.reg_names()[code];
    return n.empty() ? nullptr : n.c_str();
}

void ass_init(const char *source)
{
    emit("\n#REM\tMOXLET Simulation File");
    emit("\n#REM\tFile Version:  %i.%i", MAJOR, MINOR);
    emit("\n#REM\tFrom source:\t%s", source);
    emit("\n#REM\t%s", "MOXLET BASIC compiler");
    emit("\n#REM\t%s", "Generated file - do not edit");
    emit("\n");
}

void ass_line(NODEP np)
{
    emit("\n%ld", long(np->n_lineno));
}

void ass_convar(NODEP np)
{
    if (np->n_tok == T_CONST)
        ass_const(np);
    else if (np->n_tok == T_VAR)
        ass_var(np);
}

void ass_var(NODEP np)
{
    if (const char *n = reg_name(int(np->n_val.l)))
        emit("%s", n);
    else if (np->n_sym)
        emit("%s", np->n_sym->s_name);
}

void ass_var_value(int code)
{
    const char *n = reg_name(code);
    emit("%s", n ? n : "?");
}

void ass_notovar(int code)
{
    if (const char *n = reg_name(code)) emit("%s", n);
}

void ass_const(NODEP np)
{
    emit("%d", int(np->n_val.l));
}

void ass_number(long n)
{
    emit("%ld", n);
}

void ass_string(int c)
{
    emit("%u", unsigned(c) & 0xffu);
}

void ass_label(NODEP np)
{
    if (np->n_sym) emit("%s", np->n_sym->s_name);
}

void ass_text(const char *text)
{
    emit("%s", text);
}

void firmware_text(const char *text)
{
    emit("%s", text);
}

void ass_math(NODEP np)
{
    emit("%s", math_name(np->n_tok));
}

void ass_math_value(int code)
{
    emit("%s", math_name(code));
}

void ass_unary(NODEP np)
{
    emit("%s", unary_name(np->n_tok));
}

void ass_wrapup()
{
    emit("\n0\tend");
    emit("\n#REM\tEnd of File");
}
