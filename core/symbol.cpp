// Symbol table: names compared without regard to case; a name used before
// its definition keeps its nodes on a waiting chain until it is defined.
#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/code.h"
#include "core/tokpak.h"

SYMBOL *sym_hash[NUM_HASH];

static int fold(int c)
{
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

namespace {

// The chains are the table; this index only finds an entry without walking
// a chain, which names of equal byte sums would make long. It maps the
// case-folded name to the entry a chain search would meet first (the
// newest). It remembers the chain heads it has seen, so a table emptied
// through sym_hash itself is noticed and the index built again.
std::unordered_map<std::string, SYMBOL *> sym_index;
SYMBOL *seen_head[NUM_HASH];

std::string folded(const char *name)
{
    std::string s(name);
    for (char &c : s) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    return s;
}

void sync_index(int h)
{
    if (sym_hash[h] == seen_head[h]) return;
    sym_index.clear();
    for (int i = 0; i < NUM_HASH; ++i) {
        seen_head[i] = sym_hash[i];
        for (SYMBOL *sp = sym_hash[i]; sp; sp = sp->s_next) sym_index.emplace(folded(sp->s_name), sp);
    }
}

}  // namespace

int hash_val(const char *name)
{
    unsigned sum = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p)
        sum += static_cast<unsigned>(fold(*p));
    return static_cast<int>(sum % NUM_HASH);
}

int cmp_ncase(const char *a, const char *b)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b);
    for (;; ++p, ++q) {
        int d = fold(*p) - fold(*q);
        if (d != 0 || *p == 0) return d;
    }
}

// The name without a trailing colon.
static std::string bare_name(const char *name)
{
    std::string s(name);
    if (!s.empty() && s.back() == ':') s.pop_back();
    return s;
}

SYMBOL *sym_lookup(const char *name)
{
    std::string s = bare_name(name);
    sync_index(hash_val(s.c_str()));
    auto it = sym_index.find(folded(s.c_str()));
    return it == sym_index.end() ? nullptr : it->second;
}

// Lookups made by rule actions and the wrap-up leave the scanner's column
// alone, so that reports point at the token at fault.
int sym_find(const char *name)
{
    std::string s = bare_name(name);
    if (s.size() > SYM_LEN - 1) s.resize(SYM_LEN - 1);
    SYMBOL *sp = sym_lookup(s.c_str());
    return sp && !(sp->s_flags & F_UNDEF);
}

static SYMBOL *new_symbol(const char *name, const char *label)
{
    size_t len = strlen(name);
    SYMBOL *sp = static_cast<SYMBOL *>(alloc(sizeof(SYMBOL) + len + 1, label));
    memcpy(sp->s_name, name, len + 1);
    int h = hash_val(name);
    sync_index(h);
    sp->s_next = sym_hash[h];
    sym_hash[h] = sp;
    seen_head[h] = sp;
    sym_index[folded(name)] = sp;
    return sp;
}

static NODEP scan_name(const char *name, int tok, bool advance)
{
    NODEP np = new_node(tok);
    if (advance) col += yyleng;
    if (strlen(name) > SYM_LEN - 1) nerr(nullptr, "Symbol too long - %s", name);
    std::string s = bare_name(name);

    SYMBOL *sp = sym_lookup(s.c_str());
    if (sp && (sp->s_flags & F_UNDEF)) {
        np->n_sym = sp;
        np->n_flags |= F_UNDEF | F_IS_VAL;
        np->n_next = sp->s_node;
        sp->s_node = np;
    } else if (sp) {
        np->n_sym = sp;
        np->n_tok = sp->s_tok;
        np->n_val.l = sp->s_val;
        np->n_flags |= F_IS_VAL;
        if ((sp->s_flags & F_IS_CONST) || tok == T_CONST) np->n_flags |= F_IS_CONST;
    } else {
        sp = new_symbol(s.c_str(), "symbol add");
        sp->s_flags = F_UNDEF;
        sp->s_col = np->n_col;
        sp->s_lineno = np->n_lineno;
        sp->s_node = np;
        np->n_next = nullptr;
        np->n_sym = sp;
        np->n_flags |= F_UNDEF | F_IS_VAL;
    }
    return np;
}

NODEP sym_scan(const char *name, int tok)
{
    return scan_name(name, tok, true);
}

NODEP sym_scan_quiet(const char *name, int tok)
{
    return scan_name(name, tok, false);
}

int sym_def(NODEP np, uint32_t val, int tok)
{
    if (!np) return 0;
    if (!(np->n_flags & F_UNDEF)) nerr(np, "Symbol is already defined!");
    SYMBOL *sp = np->n_sym;
    if (!sp || !(sp->s_flags & F_UNDEF)) nerr(np, "sym_def: node undef, but not symbol!");
    if (tok == T_CONST) sp->s_flags |= F_IS_CONST;
    NODEP chain = sp->s_node;
    sp->s_node = nullptr;
    sp->s_val = val;
    sp->s_flags &= static_cast<uint8_t>(~F_UNDEF);
    sp->s_tok = static_cast<uint8_t>(tok);
    while (chain) {
        NODEP nx = chain->n_next;
        if (!(chain->n_flags & F_UNDEF)) nerr(chain, "sym_def: node not undef!");
        if (chain->n_sym != sp) nerr(chain, "sym_def: not linked to sym!");
        if (chain->n_tok != T_LABEL && chain->n_tok != T_VAR)
            nerr(chain, "sym_def: bad node! tok = %s", tok_name(chain->n_tok));
        chain->n_val.l = val;
        chain->n_tok = static_cast<uint8_t>(tok);
        chain->n_flags &= static_cast<uint8_t>(~F_UNDEF);
        if (tok == T_CONST) chain->n_flags |= F_IS_CONST;
        chain->n_next = nullptr;
        chain = nx;
    }
    return 0;
}

void sym_unlink(NODEP np)
{
    if (!np || !np->n_sym) return;
    SYMBOL *sp = np->n_sym;
    if (!(sp->s_flags & F_UNDEF)) return;
    for (NODEP *pp = &sp->s_node; *pp; pp = &(*pp)->n_next) {
        if (*pp == np) {
            *pp = np->n_next;
            np->n_next = nullptr;
            return;
        }
    }
}

NODEP label_conv(NODEP np)
{
    if (!np) return nullptr;
    if (!(np->n_flags & F_UNDEF))
        nerr(np, "Expected a label not the variable %s", np->n_sym ? np->n_sym->s_name : "");
    SYMBOL *sp = np->n_sym;
    if (!sp || !(sp->s_flags & F_UNDEF)) nerr(np, "label_conv: node UNDEF, but not symbol!");
    sp->s_tok = T_LABEL;
    for (NODEP p = sp->s_node; p; p = p->n_next) {
        if (p->n_tok != T_VAR && p->n_tok != T_LABEL) nerr(p, "label_conv: node not VAR!");
        if (!(p->n_flags & F_UNDEF)) nerr(p, "label_conv: node not UNDEF!");
        if (p->n_sym != sp) nerr(p, "label_conv: not linked to sym!");
        p->n_val.l = 0;
        p->n_tok = T_LABEL;
    }
    return np;
}

int put_label(NODEP np)
{
    if (!(np->n_flags & F_UNDEF)) nerr(np, "Duplicate label name - %s\n", np->n_sym ? np->n_sym->s_name : "");
    sym_def(np, static_cast<uint32_t>(next), T_LABEL);
    const char *name = np->n_sym->s_name;
    emit("\n#LABEL\t%s\t%d", name, static_cast<int>(np->n_lineno));
    ass_line(np);
    emit("\tlabel\t%s", name);
    free_node(np);
    return 0;
}

// The address of a defined label, or 0; other kinds of symbol never count.
uint32_t label_address(const char *name)
{
    SYMBOL *sp = sym_lookup(name);
    if (!sp || (sp->s_flags & F_UNDEF) || sp->s_tok != T_LABEL) return 0;
    return sp->s_val;
}

bool label_defined(const char *name)
{
    SYMBOL *sp = sym_lookup(name);
    return sp && !(sp->s_flags & F_UNDEF) && sp->s_tok == T_LABEL;
}

void init_symbols()
{
    for (const SYM_INIT &row : tgt->sym_init()) {
        SYMBOL *sp = new_symbol(row.si_name, "symbol init");
        sp->s_val = row.si_value;
        sp->s_tok = row.si_tok;
        sp->s_flags = row.si_flags;
    }
}
