// Number and string constants from the scanner, and the "symbol" statement.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/code.h"
#include "core/family.h"
#include "core/tokpak.h"

// Turns scanned literals into nodes left in yylval, and carries out symbol statements at compile
// time. A string literal collects in string_buf: begin_string_const resets it, more_string_const
// appends further pieces, and end_string_const checks the closing quote and builds the node, with
// str_proc decoding escapes for all three. c_symbol_add folds two constants into one and passes it
// to c_symbol, which defines the name and writes its simulation record. Failed checks end in nerr,
// which does not return, so the code after them relies on what they tested.
extern NODEP yylval;

static unsigned char string_buf[LINE_LEN];
static int str_ptr = 0;
static bool last_escaped = false; // the last stored byte came from an escape

int const_n(const char *text, int base)
{
    NODEP np = new_node(T_CONST);
    col += yyleng;
    char *end = nullptr;
    errno = 0;
    long long v = strtoll(text, &end, base);
    if (end == text) nerr(np, "Const_N: no number!");
    // Clamps to the signed 32-bit range instead of wrapping: 4294967295 becomes 2147483647. Digits
    // too long even for strtoll come back as its own limit and are clamped here too.
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    // strtoll leaves ERANGE behind on overflow, which the clamp has already dealt with.
    errno = 0;
    np->n_val.l = static_cast<uint32_t>(static_cast<int32_t>(v));
    np->n_flags |= F_IS_VAL | F_IS_CONST;
    yylval = np;
    return T_CONST;
}

static bool is_octal(int c) { return c >= '0' && c <= '7'; }

static int hex_digit(int c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes the escape that starts at text[i] (the character after the
// backslash); returns its byte and sets `used` to the characters consumed.
static int backslash(const char *text, int i, int len, int &used)
{
    if (i >= len) nerr(nullptr, "Unexpected end-of-file in backslash processing!");
    int c = static_cast<unsigned char>(text[i]);
    used = 1;
    switch (c) {
    case '\\': return 92;
    case '\'': return 39;
    case '"': return 34;
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case '\n': nerr(nullptr, "New-line in string (missing \")!");
    case 'x': {
        int v = 0;
        // Takes at most two digits and stops at the first non-hex character: \x4G gives 4 and
        // leaves G as ordinary text, and \x with no digit gives 0.
        for (int k = 0; k < 2 && i + used < len; ++k) {
            int d = hex_digit(static_cast<unsigned char>(text[i + used]));
            if (d < 0) break;
            v = v * 16 + d;
            ++used;
        }
        return v;
    }
    default:
        break;
    }
    if (is_octal(c)) {
        int v = c - '0';
        // The first digit is already counted in used, so an octal escape has three digits at most:
        // \101 is 65, and \777 is 511, masked to 255.
        while (used < 3 && i + used < len && is_octal(text[i + used])) {
            v = v * 8 + (text[i + used] - '0');
            ++used;
        }
        return v & 0xFF;
    }
    // Unlike nerr, err can return, so after the report the unknown character stands for itself.
    errno = 0;
    err("Unrecognised escaped char 0x%02X after \\ character. For \\ type \\\\.", c);
    return c;
}

// Appends to whatever string_buf already holds. An escape must be complete within one call,
// because a backslash as the last character of text is an error.
void str_proc(const char *text, int len)
{
    for (int i = 0; i < len;) {
        ++col;
        int c = static_cast<unsigned char>(text[i++]);
        bool escaped = false;
        if (c == '\\') {
            int used = 0;
            c = backslash(text, i, len, used);
            i += used;
            col += used;
            escaped = true;
        }
        // Index 255 stays free for the terminator. The closing quote is stored here too before it
        // is removed, so a literal holds 254 bytes at most.
        if (str_ptr >= 255) nerr(nullptr, "String constant too long!");
        string_buf[str_ptr++] = static_cast<unsigned char>(c);
        last_escaped = escaped;
    }
}

void begin_string_const()
{
    str_ptr = 0;
    last_escaped = false;
    ++col;
    // Skips the opening quote, which the column has just counted.
    str_proc(yytext + 1, yyleng - 1);
}

void more_string_const()
{
    str_proc(yytext, yyleng);
}

int end_string_const()
{
    str_proc(yytext, yyleng);
    // Only an unescaped quote closes the literal.
    if (str_ptr == 0 || string_buf[str_ptr - 1] != '"' || last_escaped)
        nerr(nullptr, "Missing speech mark at end of line or incorrect use of \\ character.");
    // Drops the closing quote and puts the terminator in its place.
    --str_ptr;
    string_buf[str_ptr] = 0;
    NODEP np = new_node(T_STRING);
    np->n_flags |= F_IS_VAL | F_IS_CONST;
    yylval = np;
    // Only two or more bytes make a string node, which gets its own copy because string_buf is
    // reused by the next literal. A single character becomes a number, so "A" is the constant 65,
    // and an empty literal yields the terminator, 0.
    if (str_ptr >= 2) {
        np->n_extra.l = static_cast<uint32_t>(str_ptr);
        char *copy = static_cast<char *>(alloc(static_cast<size_t>(str_ptr) + 1, "String constant"));
        memcpy(copy, string_buf, static_cast<size_t>(str_ptr) + 1);
        np->n_val.str = copy;
        return T_STRING;
    }
    np->n_tok = T_CONST;
    np->n_val.l = string_buf[0];
    return T_CONST;
}

static const char *node_name(NODEP np)
{
    return np && np->n_sym ? np->n_sym->s_name : "";
}

// Takes over all four nodes and frees them once the name is defined. Both value kinds store a
// number under the name: the constant itself, or the code of the variable it is an alias for.
int c_symbol(NODEP kw, NODEP varp, NODEP eq, NODEP valp)
{
    if (!valp) nerr(eq, "c_symbol: NULL valp!");
    // A name that is already a constant, a label or a variable cannot be
    // defined again.
    // A defined variable's name is refused by sym_def below, after its
    // simulation line, like any second definition.
    if (varp->n_tok != T_VAR) {
        if (varp->n_sym) nerr(varp, "Symbol is already defined!");
        nerr(eq, "c_symbol: bad varp tok = %s!", tok_name(varp->n_tok));
    }
    if (!varp->n_sym) nerr(eq, "c_symbol: NULL sp for varp!");
    if (varp->n_sym->s_tok == T_LABEL) nerr(varp, "Symbol is already used as a label - %s", node_name(varp));
    free_node(eq);
    const char *name = varp->n_sym->s_name;
    if (strlen(name) > 30) nerr(varp, "Symbol too long - %s", name);

    if (valp->n_tok == T_CONST) {
        emit("\n#SYMCON\t%s", name);
        sym_def(varp, valp->n_val.l, T_CONST);
        emit("\t%d", static_cast<int>(valp->n_val.l));
        free_node(valp);
    } else if (valp->n_tok == T_VAR) {
        // An alias copies the variable's code, so that variable must already be defined.
        if (!valp->n_sym || (valp->n_sym->s_flags & F_UNDEF))
            nerr(valp, "Unknown symbol - %s", node_name(valp));
        emit(family.symbol_alias_record, name, valp->n_sym->s_name);
        sym_def(varp, valp->n_val.l, T_VAR);
        free_node(valp);
    } else {
        nerr(valp, "c_symbol: bad valp tok = %s!", tok_name(valp->n_tok));
    }
    free_node(kw);
    // The name lives on in its entry; its node is done with.
    free_node(varp);
    return 0;
}

// Computes the result at compile time, so both operands must be constants; variables are refused.
int c_symbol_add(NODEP kw, NODEP varp, NODEP eq, NODEP valp, NODEP opp, NODEP valp2)
{
    if (!valp) nerr(eq, "c_symbol_add: NULL valp!");
    if (!valp2) nerr(eq, "c_symbol_add: NULL valp2!");
    if (valp->n_tok == T_VAR) nerr(valp, "Incorrect symbol - %s", node_name(valp));
    if (valp->n_tok != T_CONST) nerr(valp, "c_symbol: bad valp tok = %s!", tok_name(valp->n_tok));
    if (valp2->n_tok == T_VAR) nerr(valp2, "Incorrect symbol - %s", node_name(valp2));
    if (valp2->n_tok != T_CONST) nerr(valp2, "c_symbol_add: bad valp tok = %s!", tok_name(valp2->n_tok));

    uint32_t a = valp->n_val.l, b = valp2->n_val.l, r = 0;
    int code = opp->n_tok;
    // The operator's code is its token, and codes above math_last do not exist on the selected
    // target.
    if (code > tgt->math_last) nerr(valp2, "Incorrect symbol - %s", node_name(valp2));
    switch (code) {
    case 2: r = a - b; break;
    case 3: r = a + b; break;
    // Codes 4 and 5 give the low and the next 16 bits of the product: 300 times 300 is 90000, so 4
    // yields 24464 and 5 yields 1.
    case 4: r = (a * b) & 0xFFFF; break;
    case 5: r = ((a * b) >> 16) & 0xFFFF; break;
    case 6:
    case 7:
        if (b == 0) nerr(valp2, "Division by zero in symbol statement!");
        r = code == 6 ? a % b : a / b;
        break;
    case 8: r = a & ~b; break;
    case 9: r = a & b; break;
    case 10: r = a | ~b; break;
    case 11: r = a | b; break;
    case 12: r = ~(a ^ b); break;
    case 13: r = a ^ b; break;
    case 14: nerr(valp2, "MIN not supported");
    case 15: nerr(valp2, "MAX not supported");
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the count is reduced first: 33
    // shifts by 1.
    case 16: r = a << (b % 32); break;
    case 17: r = a >> (b % 32); break;
    case 18: nerr(valp2, "*/ not supported");
    case 19: nerr(valp2, "DIG not supported");
    case 20: nerr(valp2, "REV not supported");
    case 21: r = ~(a & b); break;
    case 22: r = ~(a | b); break;
    default: nerr(valp2, "Incorrect symbol - %s", node_name(valp2));
    }
    // Reuses the first operand's node for the result, so c_symbol sees a plain constant and frees
    // it.
    valp->n_val.l = r;
    free_node(opp);
    free_node(valp2);
    return c_symbol(kw, varp, eq, valp);
}

// Callers read the text up to its zero byte, so a leading zero would look like an empty string.
// The pointer still belongs to the node and must be used before the node is freed.
const char *string_text(NODEP np)
{
    if (!np->n_val.str || np->n_val.str[0] == 0)
        nerr(np, "A string constant cannot start with a zero byte!");
    return np->n_val.str;
}

void firmware_position(NODEP np)
{
    emit("line # %ld, char # %d", static_cast<long>(np->n_lineno), np->n_col);
}
