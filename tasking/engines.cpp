// The tasking family's side of the shared statement engines.
#include "tasking/engines.h"

#include <cstring>
#include <string>

#include "core/tokpak.h"
#include "tasking/assign.h"
#include "tasking/flow.h"
#include "tasking/forms.h"

// Supplies the hooks through which the shared engines produce this family's bits. The engines take
// command numbers from tasking_codes and call the functions here around their own output, to end
// or reset a program, to adjust a destination before a store, or to refuse a pointer variable. The
// hooks keep no state of their own; they act by emitting bits, writing notes, changing the node
// they are given or stopping through yyerror.
enum { CODE_ESCAPE13 = 13 };
// SUB_LEN is not a sub-code but the number of bits in which the other two are written.
enum { SUB_RESET = 6, SUB_END = 7, SUB_LEN = 3 };
enum : uint32_t { VAR_BPTR = 121, VAR_BPTRINC = 123, VAR_BPTRDEC = 125, VAR_OUTPINSC = 112 };

// Branch, lookup and lookdown share command 26 and are told apart by their sub-codes 0, 1 and 2.
const stmt_codes tasking_codes = {
    .assign = 10, .maths = 21, .random = 16,
    .go_to = 25, .gosub = 14, .ret = 27, .next = 23, .if_cmd = 24,
    .branch = 26, .branch_sub = 0,
    .lookup = 26, .lookup_sub = 1, .lookdown = 26, .lookdown_sub = 2,
    .sfr = 31, .pause = 15,
};

void tasking_end_fields(NODEP kw)
{
    // JASKO stops the timer first: the pokesfr of 0 to register 24.
    if (tgt->is(moxletjasko)) sfr_write(kw->n_lineno, operand::k(24), operand::k(0));
    emit_cmd(kw, CODE_ESCAPE13);
    emit_bits(SUB_END, SUB_LEN);
}

void tasking_reset_fields(NODEP kw)
{
    emit_cmd(kw, CODE_ESCAPE13);
    emit_bits(SUB_RESET, SUB_LEN);
}

// ---------------------------------------------------------------- destinations

// JASKO, FROSK and MIRRO write "PINS" as the port B pins register.
static void pins_destination(NODEP dest)
{
    if (tgt->is(moxletcallo)) return;
    // Both the code and the name must match, so another symbol with code 33 is left alone. The
    // node itself is changed, and whatever is emitted from it later uses 32.
    if (dest->n_val.l == 33 && dest->n_sym && strcmp(dest->n_sym->s_name, "PINS") == 0) dest->n_val.l = 32;
}

static void outpinsc_note(NODEP dest)
{
    if (tgt->is(moxletjasko) && dest->n_tok == T_VAR && dest->n_val.l == VAR_OUTPINSC) {
        firmware_text("\n#FIRM 2B cannot write to 'outpinsC' in this firmware version, use 'pinsC' instead");
        firmware_position(dest);
    }
}

void tasking_store_begin(NODEP dest, store_kind kind)
{
    // Other kinds of store get neither the note nor the PINS change.
    if (kind != STORE_ASSIGN) return;
    outpinsc_note(dest);
    pins_destination(dest);
}

// Nothing to close, since tasking_store_begin opens nothing.
void tasking_store_end() {}

void maths_unary(NODEP let, NODEP dest)
{
    // Has to come first, as yyerror ends the run.
    outpinsc_note(dest);
    yyerror("unary mathematics command not supported by this chip!");
}

// ---------------------------------------------------------------- pointer variables

static const char *pointer_name(uint32_t code)
{
    switch (code) {
    case VAR_BPTRDEC: return "@bptrdec";
    case VAR_BPTRINC: return "@bptrinc";
    case VAR_BPTR: return "@bptr";
    default: return nullptr;
    }
}

static void no_pointer(NODEP var, const char *what)
{
    // All three pointer forms are refused. For code 121 and "next" the message starts "@bptr
    // cannot be used as next".
    if (const char *p = pointer_name(var->n_val.l)) {
        std::string msg = std::string(p) + " cannot be used as " + what + " variable!";
        yyerror(msg.c_str());
    }
}

void tasking_pointer_check(NODEP var, pointer_use use)
{
    const uint32_t code = var->n_val.l;
    switch (use) {
    case PTR_FOR:
    case PTR_FOR_STEP:
    case PTR_FOR_DOWN: no_pointer(var, "for"); break;
    case PTR_NEXT: no_pointer(var, "next"); break;
    case PTR_SELECT:
        // Unlike the loop uses above, plain @bptr is accepted here and as a destination.
        if (code == VAR_BPTRDEC) yyerror("@bptrdec cannot be used as for variable!");
        if (code == VAR_BPTRINC) yyerror("@bptrinc cannot be used as for variable!");
        break;
    case PTR_DEST:
        if (code == VAR_BPTRDEC) yyerror("@bptrdec cannot be used as destination variable!");
        if (code == VAR_BPTRINC) yyerror("@bptrinc cannot be used as destination variable!");
        break;
    }
}

// ---------------------------------------------------------------- swap, port forms

// DUNMO runs one task, so its swap needs no lock.
void tasking_swap_guard(long line, bool on)
{
    if (!tgt->is(moxletdunmo)) task_lock(line, on);
}

void port_refused(NODEP port, bool portc)
{
    yyerror(portc ? "'portc' command not supported by this chip!" : "'porta' command not supported by this chip!");
}
