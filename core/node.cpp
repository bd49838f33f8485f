// Parse-tree nodes: allocated in blocks, recycled first in, first out.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/code.h"

// Hands out parse-tree nodes from a linked free list and takes them back, so their memory is
// reused rather than returned to the system. new_node pops the head, or gets a fresh block when
// the list is empty, and free_node wipes a node and appends it at the tail. new_tok passes nodes
// on through yylval, while dup_node and free_tree copy and release them.
NODEP free_head = nullptr;
NODEP free_tail = nullptr;

extern NODEP yylval;

// Call only with an empty free list: the tail becomes block[0], which ends the list only if
// free_head was null on entry. The last element is never linked and goes straight to the caller.
NODEP more_nodes()
{
    NODEP block = static_cast<NODEP>(alloc(sizeof(NODE) * ALLOC_NODES, "more_nodes"));
    for (int i = 0; i < ALLOC_NODES - 1; ++i) {
        block[i].n_next = free_head;
        free_head = &block[i];
    }
    free_tail = &block[0];
    return &block[ALLOC_NODES - 1];
}

NODEP new_node(int tok)
{
    NODEP np;
    if (free_head) {
        np = free_head;
        free_head = np->n_next;
        if (!free_head) free_tail = nullptr;
    } else {
        np = more_nodes();
    }
    np->n_next = nullptr;
    np->n_tok = static_cast<uint8_t>(tok);
    np->n_lineno = static_cast<int32_t>(line_num);
    np->n_col = static_cast<uint8_t>(col);
    np->n_flags = F_IN_USE;
    return np;
}

int new_tok(int tok)
{
    // The node is made before col advances, so it records where the token starts.
    yylval = new_node(tok);
    col += yyleng;
    return tok;
}

void free_node(NODEP np)
{
    if (!np) return;
    // Wiping a node clears F_IN_USE, so this test catches a second free of the same node.
    if (!(np->n_flags & F_IN_USE)) nerr(np, "Program contains Next without For!");
    switch (np->n_tok) {
    case T_STRING:
        free(np->n_val.str);
        break;
    case T_LABEL:
    case T_VAR:
        sym_unlink(np);
        break;
    default:
        break;
    }
    memset(np, 0, sizeof(*np));
    if (!free_head) free_head = np;
    else free_tail->n_next = np;
    free_tail = np;
    np->n_next = nullptr;
}

NODEP dup_node(NODEP np, int tok)
{
    if (tok <= 0) tok = np->n_tok;
    NODEP cp;
    if ((np->n_tok == T_LABEL || np->n_tok == T_VAR) && np->n_sym) {
        cp = sym_scan_quiet(np->n_sym->s_name, tok);
        cp->n_right = np->n_right;
        cp->n_parent = np->n_parent;
        cp->n_col = np->n_col;
        cp->n_lineno = np->n_lineno;
        cp->n_extra = np->n_extra;
        cp->n_val = np->n_val;
    } else {
        cp = new_node(0);
        *cp = *np;
        if (np->n_tok == T_STRING && np->n_val.str) {
            // A copy owns its own text, so freeing either leaves the other intact.
            size_t len = strlen(np->n_val.str) + 1;
            cp->n_val.str = static_cast<char *>(alloc(len, "String constant"));
            memcpy(cp->n_val.str, np->n_val.str, len);
        }
    }
    cp->n_tok = static_cast<uint8_t>(tok);
    return cp;
}

// Children go first because free_node zeroes the links to them. A node with neither operator flag
// counts as a leaf.
void free_tree(NODEP np)
{
    if (!np) return;
    if (np->n_flags & F_UNI_OP) {
        if (!np->n_right) nerr(np, "free_tree: unary op '%s' missing rval!", tok_name(np->n_tok));
        free_tree(np->n_right);
    } else if (np->n_flags & F_BIN_OP) {
        if (!np->n_left) nerr(np, "free_tree: binary op '%s' missing lval!", tok_name(np->n_tok));
        if (!np->n_right) nerr(np, "free_tree: binary op '%s' missing rval!", tok_name(np->n_tok));
        free_tree(np->n_left);
        free_tree(np->n_right);
    }
    free_node(np);
}

// The result sits in a static buffer that the next nonzero call overwrites; 0x41 gives "$41".
const char *tok_name(int tok)
{
    static const char *const names[] = {""};
    static char buf[16];
    if (tok == 0) return names[0];
    snprintf(buf, sizeof buf, "$%02X", static_cast<unsigned>(tok));
    return buf;
}

const char *prtable_char(int c)
{
    static char buf[32];
    c &= 0xFF;
    if (c >= 128) snprintf(buf, sizeof buf, "(0x%02X)", c);
    else if (c < 32 || c == 127) snprintf(buf, sizeof buf, "'^%c' (0x%02X)", c + 64, c);
    else snprintf(buf, sizeof buf, "'%c' (0x%02X)", c, c);
    return buf;
}
