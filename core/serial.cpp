// Lists of the serial statements.
#include "core/serial.h"

#include "core/family.h"
#include "core/flow.h"
#include "core/operand.h"
#include "core/tokpak.h"

namespace {

// True from ser_list_open until the list's first item is written. A list must be opened before its
// items, or the first one would inherit the end state of the list before and get a stray
// separator.
bool ser_first;
bool serin_qualified;
bool serin_first_var;

// A c of 0 or more prints that one character of a string qualifier; -1 prints q itself as an
// operand.
void qualifier_text(NODEP q, int c)
{
    ass_line(q);
    ass_text("\tserin_d\t");
    if (c >= 0) ass_string(c);
    else ass_convar(q);
}

} // namespace

void ser_list_open()
{
    ser_first = true;
}

void ser_list_item(NODEP hash, NODEP item)
{
    // The separator goes before an item, not after it, so the closing 0 can stand where another 1
    // would. Three items give item, 1, item, 1, item, 0.
    if (!ser_first) emit_bit(1);
    ser_first = false;
    if (item->n_tok == T_STRING) {
        free_node(hash);
        // The callback supplies the flag bit of the ordinary path, 0 even if the string was
        // written with "#".
        emit_string_items(item, "\tserout_d\t", true, [] { emit_bit(0); });
        return;
    }
    ass_line(item);
    ass_text(hash ? "\tserout_h\t" : "\tserout_d\t");
    ass_convar(item);
    emit_convar(item);
    emit_bit(hash ? 1 : 0);
    free_node(hash);
}

void ser_list_close(NODEP paren)
{
    free_node(paren);
    emit_bit(0);
}

void serin_parts_open(bool qualifiers)
{
    serin_qualified = qualifiers;
    serin_first_var = true;
    // Each qualifier item writes its own leading 1, so a lone 0 in that place says there are none.
    if (!qualifiers) emit_bit(0);
}

void serin_qualifier_item(NODEP q, bool first)
{
    if (q->n_tok == T_STRING) {
        const char *text = string_text(q);
        for (const char *p = text; *p; ++p) {
            // Through unsigned char, a character above 127 stays positive and is not mistaken for
            // the -1 of qualifier_text.
            const unsigned c = static_cast<unsigned char>(*p);
            qualifier_text(q, static_cast<int>(c));
            // The first 1 announces a qualifier, the second marks a constant whose word follows.
            emit_bit(1);
            emit_bit(1);
            emit_word(c);
            if (first && p == text) emit_address(bit_move(next, ADR_LEN()));
        }
        free_node(q);
        return;
    }
    qualifier_text(q, -1);
    emit_bit(1);
    emit_convar(q);
    if (first) emit_address(bit_move(next, ADR_LEN()));
}

void serin_qualifiers_close(NODEP paren)
{
    free_node(paren);
    emit_bit(0);
}

void serin_var_item(NODEP hash, NODEP var)
{
    ass_line(var);
    ass_text(hash ? "\tserin_h\t" : "\tserin_v\t");
    ass_var(var);
    // Two variables without qualifiers give flag, var, 1, flag, var, 0; after qualifiers a further
    // 1 comes first.
    if (serin_qualified || !serin_first_var) emit_bit(1);
    serin_first_var = false;
    emit_bit(hash ? 1 : 0);
    emit_var(var);
    free_node(hash);
}

void serin_vars_close()
{
    emit_bit(0);
    // The end bit has to be written before the hole is filled, so that the address lies past the
    // whole statement. Resetting to -1 keeps a later statement from filling the same hole again.
    if (serin_now.end_hole >= 0) adr_fill(serin_now.end_hole);
    serin_now.end_hole = -1;
}

serin_state serin_now;

void serin_timeout_none()
{
    serin_now.to = SERIN_TO_NONE;
    serin_now.t = serin_now.label = nullptr;
}

// The punctuation is freed at once, but t and label are kept, as the statement's text and code are
// written only once its keyword and first part have been read.
void serin_timeout_label(NODEP open, NODEP t, NODEP comma, NODEP label, NODEP close, NODEP comma2)
{
    free_node(open);
    free_node(comma);
    free_node(close);
    free_node(comma2);
    serin_now.to = SERIN_TO_LABEL;
    serin_now.t = t;
    serin_now.label = label;
}

void serin_timeout_only(NODEP open, NODEP t, NODEP close, NODEP comma)
{
    free_node(open);
    free_node(close);
    free_node(comma);
    serin_now.to = SERIN_TO_ONLY;
    serin_now.t = t;
    serin_now.label = nullptr;
}

void serin_head(NODEP kw, NODEP pin, NODEP comma, NODEP mode, NODEP comma2)
{
    free_node(comma);
    free_node(comma2);
    serin_now.kw = kw;
    serin_now.own_pin = false;
    serin_now.pin = pin;
    serin_now.mode = mode;
}

void serin_own_pin_head(NODEP kw)
{
    serin_now.kw = kw;
    serin_now.own_pin = true;
    serin_now.pin = serin_now.mode = nullptr;
}

void serin_timeout_text()
{
    ass_convar(serin_now.t);
    ass_text("\t");
    // The label is read only in the label form. In the other form the target is the end of the
    // statement, not yet reached, hence the question marks.
    if (serin_now.to == SERIN_TO_LABEL) ass_label(serin_now.label);
    else ass_text("????");
    ass_text("\t");
}

void serin_start(bool qualifiers)
{
    // The hook must run before the pointers are cleared, since it works from serin_now. The
    // end_hole is left alone here because serin_vars_close still needs it.
    family.serin_fixed(qualifiers);
    serin_now.kw = serin_now.pin = serin_now.mode = nullptr;
    serin_now.t = serin_now.label = nullptr;
    serin_parts_open(qualifiers);
}

void serin_plain()
{
    serin_start(false);
}

void serin_first_qualifier(NODEP paren, NODEP q)
{
    free_node(paren);
    serin_start(true);
    serin_qualifier_item(q, true);
}

void debug_cmd(NODEP kw, int code)
{
    ass_line(kw);
    ass_text("\tdebug");
    firmware_text("\n#FIRM 00 debug ");
    firmware_position(kw);
    emit_cmd(kw, code);
}

// Leaves the output list open: the caller goes on with ser_list_item and ends with ser_list_close.
void serout_fixed(NODEP kw, NODEP pin, NODEP mode, int code, void (*pin_field)(NODEP))
{
    ass_line(kw);
    ass_text("\tserout\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(mode);
    ass_text("\t");
    emit_cmd(kw, code);
    pin_field(pin);
    emit_convar(mode);
    ser_list_open();
}

long wait_timeout(NODEP t, NODEP label, long start)
{
    // Without a time the target is the statement's own start, so running out of time begins the
    // wait again. A label is ignored in this case.
    if (!t) {
        emit_cv(operand::k(65535));
        emit_address(start);
        return -1;
    }
    emit_convar(t);
    if (label) {
        emit_label(label);
        return -1;
    }
    // The caller must fill this hole once the statement's last field is written.
    return adr_hole();
}

void i2c_setup_text(NODEP kw, NODEP s, NODEP f, NODEP m, bool slave)
{
    ass_line(kw);
    ass_text(slave ? "\ti2cslave\t" : "\tsetupi2c\tmaster\t");
    ass_convar(s);
    ass_text("\t");
    ass_convar(f);
    ass_text("\t");
    ass_convar(m);
    ass_text("\t");
}

void irout_fixed(NODEP kw, NODEP pin, NODEP d, NODEP x, int code, void (*pin_field)(NODEP))
{
    ass_line(kw);
    ass_text("\tirout\t");
    ass_convar(pin);
    ass_text("\t");
    ass_convar(d);
    ass_text("\t");
    ass_convar(x);
    emit_cmd(kw, code);
    pin_field(pin);
    emit_convar(d);
    emit_convar(x);
}
