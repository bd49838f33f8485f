#include "core/access.h"

#include "core/tokpak.h"

enum { OP_SUB = 2, OP_ADD = 3, OP_MUL = 4, OP_DIV = 7 };

// The statement being compiled.
static const access_rules_s *rules;
static access_kind kind;
static bool addr_const;        // constant address (else a variable's code)
static uint32_t current_val;   // current address, or the address variable
static int read_counter;       // address steps made so far

bool access_addr_const() { return addr_const; }
uint32_t access_addr() { return current_val; }

static const access_row &row()
{
    return rules->rows[static_cast<size_t>(kind)];
}

static void byte_point(access_point p, NODEP at, NODEP item)
{
    if (rules->byte_item) rules->byte_item(kind, p, at, item);
}

static void check_sfr(NODEP at, uint32_t a)
{
    if (!row().sfr) return;
    if (rules->sfr_refused(a)) nerr(at, kind == AK_PEEKSFR ? "Illegal peeksfr address" : "Illegal pokesfr address");
}

// The current address as an operand of the next command.
static operand current_addr()
{
    return addr_const ? operand::k(current_val) : operand::reg(current_val);
}

static void addr_text()
{
    if (addr_const) ass_number(static_cast<long>(current_val));
    else ass_var_value(static_cast<int>(current_val));
}

static void operand_text(const operand &x)
{
    if (x.kind == operand::NODE) ass_convar(x.np);
    else if (x.kind == operand::REG) ass_var_value(static_cast<int>(x.value));
    else ass_number(static_cast<long>(x.value));
}

// One access command. The first gets its code from the keyword node
// (which records the statement's line); the others record current_line.
static void access(NODEP kw, const operand &addr, const operand &dv)
{
    const long line = kw ? kw->n_lineno : current_line;
    if (kw) free_node(kw);
    rules->access(kind, line, addr, dv);
}

// The first access writes its line at the keyword with the address node;
// every later one at current_line with the current address. `at` is the
// first byte item's destination or value, for the notes between the line
// and the fields.
static void access_with_text(NODEP kw, NODEP addr, const operand &dv, NODEP at = nullptr)
{
    if (kw) {
        ass_line(kw);
        ass_text(row().text);
        ass_convar(addr);
    } else {
        emit("\n%d", current_line);
        ass_text(row().text);
        addr_text();
    }
    ass_text("\t");
    operand_text(dv);
    if (at) byte_point(MP_FIRST_AFTER_TEXT, at, at);
    access(kw, kw ? operand::n(addr) : current_addr(), dv);
}

static void let_text(const char *op, long n)
{
    emit("\n%d\tlet\t", current_line);
    ass_var_value(static_cast<int>(current_val));
    ass_text("\t");
    ass_var_value(static_cast<int>(current_val));
    emit("\t%s\t%ld", op, n);
}

// Moves to the next address; `at` is the item that needs it.
static void step(NODEP at, access_step s)
{
    ++read_counter;
    if (addr_const) {
        ++current_val;
        const int wrap = rules->wrap(kind, s);
        if (wrap != ACCESS_NO_WRAP && current_val > static_cast<uint32_t>(wrap)) current_val = 0;
        check_sfr(at, current_val);
        return;
    }
    let_text("+", 1);
    chain_begin_self(current_line, operand::reg(current_val), OP_ADD, operand::k(1));
    chain_end();
}

// A word item: low byte b, then high byte b + 1, or h_w0 for a word-only
// register (whose b + 1 would be the next word variable).
static void word_item(NODEP kw, NODEP addr, NODEP w)
{
    check_clash(w, addr_const ? 0 : static_cast<int>(current_val));
    const uint32_t b = static_cast<uint32_t>(clash_value);
    const uint32_t wcode = w->n_val.l;
    const bool word_only = (b + 1) % 2 == 0 && b + 1 >= 50 && b + 1 <= 64;
    const uint32_t high = word_only ? H_W0 : b + 1;
    const bool reads = row().reads;

    if (!kw) step(w, STEP_WORD_NEXT);
    access_with_text(kw, addr, operand::reg(b));
    if (word_only && !reads) { // h_w0 = w / 256
        chain_begin(current_line, operand::reg(H_W0), operand::reg(wcode));
        chain_step(OP_DIV, operand::k(256));
        chain_end();
    }
    step(w, kw ? STEP_WORD_FIRST : STEP_WORD_NEXT);
    access_with_text(nullptr, nullptr, operand::reg(high));
    if (word_only && reads) { // w = h_w0 * 256 + w
        chain_begin(current_line, operand::reg(wcode), operand::reg(H_W0));
        chain_step(OP_MUL, operand::k(256));
        chain_step(OP_ADD, operand::reg(wcode));
        chain_end();
    }
    free_node(w);
}

void access_first(const access_rules_s &r, access_kind k, NODEP kw, NODEP addr, NODEP comma, NODEP word, NODEP item)
{
    free_node(comma);
    rules = &r;
    kind = k;
    addr_const = addr->n_tok == T_CONST;
    if (!addr_const) check_var(addr);
    current_val = addr->n_val.l;
    current_line = static_cast<int>(addr->n_lineno);
    read_counter = 0;
    if (addr_const) check_sfr(addr, current_val);
    if (word) {
        free_node(word);
        word_item(kw, addr, item);
    } else {
        byte_point(MP_FIRST_BEFORE_TEXT, kw, item);
        access_with_text(kw, addr, operand::n(item), item);
    }
}

void access_item(NODEP comma, NODEP word, NODEP item)
{
    free_node(comma);
    if (word) {
        free_node(word);
        word_item(nullptr, nullptr, item);
        return;
    }
    byte_point(MP_NEXT_BEFORE_STEP, item, item);
    step(item, STEP_BYTE);
    byte_point(MP_NEXT_AFTER_STEP, item, item);
    access_with_text(nullptr, nullptr, operand::n(item));
}

void access_close()
{
    if (read_counter > 0 && !addr_const) {
        let_text("-", read_counter);
        chain_begin_self(current_line, operand::reg(current_val), OP_SUB,
                         operand::k(static_cast<uint32_t>(read_counter)));
        chain_end();
    }
    read_counter = 0;
}
