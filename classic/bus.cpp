// Infra-red, keyboard, i2c, one-wire and radio statements of the classic
// family: each is a numbered firmware command followed by its operands.
#include "classic/back.h"
#include "classic/classic.h"
#include "classic/exchange.h"
#include "classic/io.h"
#include "core/operand.h"
#include "core/tokpak.h"

// The chip's firmware note at the keyword, where it has one.
static void chip_note(const char *number, const char *what, NODEP kw)
{
    // A null number means that the chip has no such note, and nothing is written.
    if (number) classic_note(number, what, kw->n_lineno, kw->n_col);
}

// ---------------------------------------------------------------- infra-red

void infrain(NODEP kw)
{
    need(tgt->sw.use_infra, "infrain");
    ass_line(kw);
    ass_text("\tinfrain");
    // The selector comes last because select_at frees kw, which ass_line still needs.
    select_at(kw, tgt->numbers.infrain);
}

void infrain2(NODEP kw)
{
    need(tgt->sw.use_infra2, "infrain2");
    ass_line(kw);
    ass_text("\tinfrain2");
    // The note reads the line and column of kw, so it has to come before select_at frees the node.
    chip_note(tgt->io.infrain2_note, "infrain2 ", kw);
    select_at(kw, tgt->numbers.infrain2);
}

void infraout(NODEP kw, NODEP d, NODEP comma, NODEP x)
{
    free_node(comma);
    need(tgt->sw.use_infraout, "infraout");
    ass_line(kw);
    ass_text("\tinfraout\t");
    ass_convar(d);
    ass_text("\t");
    ass_convar(x);
    // The simulation text is finished before the program bits begin. The operands then follow the
    // selector in source order, d before x.
    select_at(kw, tgt->numbers.infraout);
    emit_convar(d);
    emit_convar(x);
}

// ---------------------------------------------------------------- keyboard

void keyin(NODEP kw)
{
    need(tgt->sw.use_key, "keyin");
    ass_line(kw);
    ass_text("\tkeyin");
    select_at(kw, tgt->numbers.keyin);
}

void keyled(NODEP kw, NODEP x)
{
    // One switch, use_key, governs both keyboard statements, while each has its own command
    // number.
    need(tgt->sw.use_key, "keyled");
    ass_line(kw);
    ass_text("\tkeyled\t");
    ass_convar(x);
    select_at(kw, tgt->numbers.keyled);
    emit_convar(x);
}

// ---------------------------------------------------------------- i2c

// Without an address the read is refused after its simulation line, the
// write before it.
void i2c_read_begin(NODEP kw, NODEP addr, NODEP paren)
{
    free_node(paren);
    // The address decides which firmware command is used: i2cread_at is followed by the address
    // operand, i2cread by none. The items come later through i2cin_item, so this function leaves
    // the statement open.
    if (addr) {
        need(tgt->sw.use_i2c, "readi2c");
        ass_line(kw);
        ass_text("\treadi2c\t");
        ass_convar(addr);
        select_at(kw, tgt->numbers.i2cread_at);
        emit_convar(addr);
        return;
    }
    ass_line(kw);
    ass_text("\treadi2c_1\t");
    need(tgt->sw.use_i2c, "readi2c");
    chip_note(tgt->io.i2c_note, "readi2c (no address) ", kw);
    select_at(kw, tgt->numbers.i2cread);
}

void i2c_write_begin(NODEP kw, NODEP addr, NODEP paren)
{
    free_node(paren);
    need(tgt->sw.use_i2c, "writei2c");
    ass_line(kw);
    // The same split as for reads, but the refusal and the line record are common to both forms
    // and come before the choice.
    if (addr) {
        ass_text("\twritei2c\t");
        ass_convar(addr);
        select_at(kw, tgt->numbers.i2cwrite_at);
        emit_convar(addr);
        return;
    }
    ass_text("\twritei2c_1\t");
    chip_note(tgt->io.i2c_note, "writei2c (no address) ", kw);
    select_at(kw, tgt->numbers.i2cwrite);
}

void i2cin_item(NODEP v, bool first)
{
    // Read items are variables to be filled and go through var_list_item; write items are values
    // and go through list_item. The two text tags differ in the same way.
    var_list_item(v, first, "\ti2c_v\t");
}

void i2c_item(NODEP item, bool first)
{
    list_item(item, first, "\ti2c_d\t");
}

void i2c_list_end(NODEP paren)
{
    free_node(paren);
    list_end();
}

void i2c_setup(NODEP kw, const char *word, NODEP s, NODEP f, NODEP m)
{
    // Both spellings of the setup share this body. Only the refusal uses word; the simulation text
    // says "i2cslave" for either.
    need(tgt->sw.use_i2c, word);
    ass_line(kw);
    ass_text("\ti2cslave\t");
    ass_convar(s);
    ass_text("\t");
    ass_convar(f);
    ass_text("\t");
    ass_convar(m);
    ass_text("\t");
    select_at(kw, tgt->numbers.i2cslave);
    emit_convar(s);
    emit_convar(f);
    emit_convar(m);
}

void i2c_slave_mode()
{
    // The function is declared noreturn, so it relies on yyerror not coming back.
    yyerror("i2c 'slave mode' is not supported by this chip!");
}

// ---------------------------------------------------------------- one-wire and radio

void owclk(NODEP kw, bool read, NODEP p)
{
    // The read flag picks the refusal name, the text and the command number. All three must agree,
    // or the simulation would show a different command from the one in the program.
    need(tgt->sw.use_1wireclk, read ? "readowclk" : "resetowclk");
    ass_line(kw);
    ass_text(read ? "\treadowclk\t" : "\tresetowclk\t");
    ass_convar(p);
    select_at(kw, read ? tgt->numbers.readowclk : tgt->numbers.resetowclk);
    emit_convar(p);
}

// The statement's own pin test comes before the analogue pin form.
void readowsn(NODEP kw, NODEP p)
{
    need(tgt->sw.use_1wire, "readowsn");
    // Only a constant pin can be checked while compiling. With a bad pin of 3, "readowsn 3" stops
    // here, but a variable that will hold 3 passes.
    if (p->n_tok == T_CONST && static_cast<long>(p->n_val.l) == tgt->io.readowsn_bad_pin)
        yyerror("Invalid readowsn pin!");
    ass_line(kw);
    ass_text("\treadowsn\t");
    ass_convar(p);
    select_at(kw, tgt->numbers.readowsn);
    // The chip record picks the operand form, since the analogue form may apply pin rules of its
    // own.
    if (tgt->io.readowsn_adc) emit_convar_adcalba(p);
    else emit_convar(p);
}

void rf_refused(bool in)
{
    yyerror(in ? "'rfin' command not supported by this chip, use TQD515 instead"
               : "'rfout' command not supported by this chip, use TQD515 instead");
}
