// Pin lists: each pin is its command code, a selector where the family
// writes one, the pin operand and the command's sub-code, recorded at the
// statement's line.
#include "core/pinlist.h"

#include "core/tokpak.h"

int current_cmd;

namespace {

const pin_form *forms_of_list; // the family table of the list being compiled
size_t forms_count;

const pin_form &form_of(int cmd)
{
    for (size_t i = 0; i < forms_count; ++i)
        if (forms_of_list[i].cmd == cmd) return forms_of_list[i];
    return forms_of_list[0];
}

void write_pin(const pin_form &f, NODEP pin)
{
    if (f.sel != 0) {
        emit_bit(1);
        emit_word(static_cast<uint32_t>(f.sel));
    }
    f.emit_pin(pin);
    if (f.sub_len > 0) emit_bits(static_cast<uint32_t>(f.sub), f.sub_len);
}

} // namespace

void pin_list_first(NODEP kw, NODEP pin, const pin_form *forms, size_t n, int cmd)
{
    forms_of_list = forms;
    forms_count = n;
    current_line = kw->n_lineno;
    const pin_form &f = form_of(cmd);
    if (f.check) f.check(cmd, pin);
    ass_line(kw);
    ass_text(f.word);
    ass_convar(pin);
    current_cmd = cmd;
    emit_cmd(kw, f.code);
    write_pin(f, pin);
}

void pin_list_next(NODEP comma, NODEP pin)
{
    const pin_form &f = form_of(current_cmd);
    if (f.check) f.check(current_cmd, pin);
    ass_line(comma);
    ass_text(f.word);
    ass_convar(pin);
    free_node(comma);
    emit_code(current_line, f.code);
    write_pin(f, pin);
}
