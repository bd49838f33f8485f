#include "core/access.h"

#include "core/addrlist.h"
#include "core/tokpak.h"

enum { OP_ADD = 3, OP_MUL = 4, OP_DIV = 7 };

// The statement being compiled.
static const access_rules_s *rules;
static access_kind kind;

bool access_addr_const() { return addr_list_const(); }
uint32_t access_addr() { return addr_list_value(); }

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

static void operand_text(const operand &x)
{
    if (x.kind == operand::NODE) ass_convar(x.np);
    else if (x.kind == operand::REG) ass_var_value(static_cast<int>(x.value));
    else ass_number(static_cast<long>(x.value));
}

// One access command; a register access has the same form in every
// family. The first gets its code from the keyword node
// (which records the statement's line); the others record current_line.
static void access(NODEP kw, const operand &addr, const operand &dv)
{
    const long line = kw ? kw->n_lineno : current_line;
    if (kw) free_node(kw);
    if (row().sfr) {
        if (row().reads) sfr_read(line, addr, dv);
        else sfr_write(line, addr, dv);
        return;
    }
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
        addr_list_text();
    }
    ass_text("\t");
    operand_text(dv);
    if (at) byte_point(MP_FIRST_AFTER_TEXT, at, at);
    access(kw, kw ? operand::n(addr) : addr_list_operand(), dv);
}

// Moves to the next address; `at` is the item that needs it.
static void step(NODEP at, access_step s)
{
    addr_list_step(rules->wrap(kind, s));
    if (addr_list_const()) check_sfr(at, addr_list_value());
}

static uint32_t word_low(NODEP w)
{
    if (rules->word_low) return rules->word_low(w);
    check_clash(w, addr_list_const() ? 0 : static_cast<int>(addr_list_value()));
    return static_cast<uint32_t>(clash_value);
}

// A word item: low byte b, then high byte b + 1, or h_w0 for a word-only
// register (whose b + 1 would be the next word variable).
static void word_item(NODEP kw, NODEP addr, NODEP w)
{
    const uint32_t b = word_low(w);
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
    addr_list_begin(addr);
    if (addr_list_const()) check_sfr(addr, addr_list_value());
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
    addr_list_restore();
}
