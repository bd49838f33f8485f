// The extended family's hook table: what the shared core asks of this
// family (texts, the wrap-up form, registers and pin rules, the statement
// engines' hooks), and what its statements share: generation, pointer
// variables, the need-fix bracket.
#include "core/family.h"

#include <string>

#include "core/flow.h"
#include "core/tokpak.h"
#include "extended/back.h"
#include "extended/ext.h"
#include "extended/serial.h"

// Both tests ask tgt anew on each call and nothing is cached, so the answer follows the chosen
// target.
bool second_generation() { return tgt->is(belopart); }
bool a0_build() { return tgt->is(A0fix); }

// Pointer variables: first generation, second generation.
uint32_t ptr_code() { return second_generation() ? 177 : 96; }
// The second generation's three codes lie two apart (177, 179, 181); the first generation's follow
// no step. They must agree with the ATPTR, ATPTRINC and ATPTRDEC entries in registers.cpp.
uint32_t ptrinc_code() { return second_generation() ? 179 : 112; }
uint32_t ptrdec_code() { return second_generation() ? 181 : 71; }

namespace {

// Some of these codes also stand as constants elsewhere: .go_to and .if_cmd must equal CODE_GOTO
// and CODE_IF in ext.h, and .sfr must equal CODE_SFR in pins.cpp.
const stmt_codes extended_codes = {
    .assign = 10, .maths = 21, .random = 16,
    .go_to = 25, .gosub = 14, .ret = 27, .next = 23, .if_cmd = 24,
    .branch = 26, .branch_sub = 0,
    .lookup = 22, .lookup_sub = 0, .lookdown = 13, .lookdown_sub = 0,
    .sfr = 28, .pause = 15,
};

// end and reset share code 63 and a bit: 0 end, 1 reset. The A.0
// firmware has no end: it sleeps and jumps back to the sleep for ever.
void extended_end_fields(NODEP kw)
{
    if (!a0_build()) {
        firmware_text("\n#FIX A1 _0.exe ");
        firmware_position(kw);
        emit_cmd(kw, CODE_END);
        emit_bit(0);
        return;
    }
    const long line = kw->n_lineno;
    // Taken before the sleep is written, so that the goto below lands on the sleep itself and not
    // behind it.
    const long self = next;
    emit_cmd(kw, CODE_SLEEP);
    emit_bit(1);
    emit_word(1);
    emit_bit(0);
    emit_code(line, CODE_GOTO);
    emit_bits(static_cast<uint32_t>(self), ADR_LEN());
}

void extended_reset_fields(NODEP kw)
{
    emit_cmd(kw, CODE_END);
    emit_bit(1);
}

void no_list_note(NODEP) {}

// A lookup destination gets the pointer note only. It leaves need_fix alone, so the matching store
// end writes no output refresh on its account.
void extended_store_begin(NODEP dest, store_kind kind)
{
    if (kind == STORE_LOOKUP) pointer_dest_note(dest);
    else check_need_fix(dest);
}

void extended_store_end() { do_need_fix(); }

// Since this does not return, the cases of extended_pointer_check that end in it need no break.
[[noreturn]] void refuse_pointer(const char *name, const char *what)
{
    const std::string msg = std::string(name) + " cannot be used as " + what + " variable!";
    yyerror(msg.c_str());
}

// The same number can mean different things: 96 is @ptr in the first generation, but an ordinary
// register in the second, where this returns null.
const char *pointer_name(uint32_t code)
{
    if (code == ptr_code()) return "@ptr";
    if (code == ptrdec_code()) return "@ptrdec";
    if (code == ptrinc_code()) return "@ptrinc";
    return nullptr;
}

// Expects a variable node, as the value is read as a variable code without a look at the token.
// Variables other than the three pointers pass at once.
void extended_pointer_check(NODEP var, pointer_use use)
{
    const uint32_t code = var->n_val.l;
    const char *name = pointer_name(code);
    if (!name) return;
    switch (use) {
    case PTR_FOR: refuse_pointer(name, "for");
    case PTR_FOR_STEP: yyerror("@ptr, @ptrinc,@ptrdec cannot be used as for variable!");
    // Counting down accepts all three pointers, while select and destination accept plain @ptr
    // alone.
    case PTR_FOR_DOWN: break;
    case PTR_NEXT: yyerror("@ptr, @ptrinc,@ptrdec cannot be used as next variable!");
    case PTR_SELECT:
        if (code != ptr_code()) refuse_pointer(name, "for");
        break;
    case PTR_DEST:
        if (code != ptr_code()) refuse_pointer(name, "destination");
        break;
    }
}

void no_swap_guard(long, bool) {}
void no_table_check(NODEP) {}

} // namespace

// ---------------------------------------------------------------- need-fix

static int need_fix;
// Kept because the refresh is written after the assignment's fields, when do_need_fix has no node
// to take a line from. The pair holds one assignment at a time, so brackets cannot nest.
static long need_fix_line;

void pointer_dest_note(NODEP dest)
{
    // The token test keeps constants out: a plain 71 or 112 would otherwise pass for @ptrdec or
    // @ptrinc.
    if (second_generation() || dest->n_tok != T_VAR) return;
    const uint32_t code = dest->n_val.l;
    if (code == ptrinc_code()) firmware_text("\n#FIRM A2 @ptrinc cannot be destination variable ");
    else if (code == ptrdec_code()) firmware_text("\n#FIRM A2 @ptrdec cannot be destination variable ");
    else return;
    firmware_position(dest);
}

// Output pin bits (0-7), the pins register (32) and the outputs register
// (48): the A.0 firmware loses output 7 when they are written.
void check_need_fix(NODEP dest)
{
    const uint32_t code = dest->n_val.l;
    // For example, codes 5 and 48 ask for the refresh and code 8 does not. The flag is set for
    // every target, but do_need_fix acts on it in the A.0 build only.
    need_fix = code <= 7 || code == 32 || code == 48;
    need_fix_line = dest->n_lineno;
    pointer_dest_note(dest);
    // The A.0 build writes the refresh itself, so only the other first-generation builds get the
    // note.
    if (need_fix && !second_generation() && !a0_build()) {
        firmware_text("\n#FIX A1 _0.exe ");
        firmware_position(dest);
    }
}

// Sets output 7 again from bit 7 of the outputs register.
void do_need_fix()
{
    if (!a0_build() || !need_fix) return;
    // Cleared before anything is written, so one check gives at most one refresh.
    need_fix = 0;
    const long line = need_fix_line;
    // With outputs at 200 the comparison with 128 fails and control runs into HIGH 7, then jumps
    // over LOW. With outputs at 100 it holds and control jumps straight to LOW 7.
    emit_code(line, CODE_IF);
    emit_bit(1);
    emit_word(128);
    emit_bits(48, VAR_LEN());
    emit_bits(0, 2); // last comparison
    emit_bits(1, 3); // less: bit 7 clear
    push = adr_hole();
    emit_code(line, CODE_HIGH);
    emit_bit(1);
    emit_word(7);
    emit_code(line, CODE_GOTO);
    const long over = adr_hole();
    // The first hole is filled only now, behind the goto, so that its jump meets LOW; the goto's
    // own hole is filled after LOW.
    adr_fill(push);
    emit_code(line, CODE_LOW);
    emit_bit(1);
    emit_word(7);
    adr_fill(over);
}

// Designated initialisers have to keep the member order of family_s. Texts holding %s are formats,
// so their number of arguments must stay as it is.
const family_s family = {
    .name = "extended",

    .help_debug = help_debug_two_banks,
    .help_advanced = "",
    .help_examples = "   SALVI chip on COM1 with TQD201 serial cable\n"
                     "      ./moxletsalvi -c/dev/ttyS0 test.bas\n"
                     "   NOLST chip on USB with TQD202 USB cable\n"
                     "      ./moxletnolst -c/dev/ttyUSB0 test.bas\n"
                     "   RUSKO chip syntax check without download\n"
                     "      ./moxletrusko -s test.bas\n",
    .switches = "e",
    .source_open_error = "Can't open BASIC file '%s'!",
    .word_too_big = "Numbers greater than 65535 not supported!",
    .symbol_alias_record = "\n#SYMVAR\t%s\t%s",

    .wrap_up = extended_wrap_up,
    .reg_names = extended_reg_names,
    .clash_map = extended_clash_map,
    .pin_chip = extended_pin_chip,

    // statement engines
    .codes = &extended_codes,
    .end_fields = extended_end_fields,
    .reset_fields = extended_reset_fields,
    .list_note = no_list_note,
    .store_begin = extended_store_begin,
    .store_end = extended_store_end,
    .pointer_check = extended_pointer_check,
    .swap_guard = no_swap_guard,
    .table_check = no_table_check,
    .serin_fixed = ext_serin_fixed,

    .magic = FAMILY_MAGIC,
};
