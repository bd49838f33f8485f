// Control flow of every family. Forward jumps are holes of ADR_LEN bits
// (inc_next) filled with insert_bits once the target is known; every table
// is checked before anything is stored in it.
#include "core/flow.h"

#include "core/family.h"
#include "core/tokpak.h"

// Turns parsed jumps, loops and conditions into the chip's bit stream and, beside it, the
// simulation text. A head method writes a command, later calls add comparisons, labels or items,
// and a closing one fills the holes that were left for forward jumps. Open structures are kept on
// shared stacks: loop_stack for FOR, do_stack for DO, endif_array with if_stack for IF and SELECT,
// and exit_array for the EXITs of both kinds of loop. The cursor `next` supplies the positions of
// holes and targets, so the order of writes decides where a jump lands.
enum { JOIN_LAST = 0, JOIN_AND = 2, JOIN_OR = 3, JOIN_LEN = 2, CMP_LEN = 3 };
// Sums of the bits for less (1), greater (2) and equal (4): "at least" is 4 + 2 = 6, "at most" is
// 4 + 1 = 5.
enum { CMP_EQ = 4, CMP_GE = 6, CMP_LE = 5 };

// Entry 0 holds the hole of the goto over the stubs; the positions of the stubs start at entry 1.
int ongosub[ONGOSUB_LABELS + 1];
int ongosub_idx;
long saveline;
int topfor_idx, for_idx;
// Indexed by where a FOR's record starts in loop_stack, not by depth: the third open FOR uses
// entry 10, and the sixteenth uses entry 75.
int for_stack[100];
// An open block owns one entry: the hole of its latest test, or after ELSE the hole of the goto
// over the else part. A SELECT still without a CASE owns none.
long if_stack[100];
int endif_unique;
// Indexed by block level from 1, hence 21 entries for 20 levels.
int endif_u[21];
// do_stack is where LOOP jumps back to; do_stack_end is the hole of the DO's own test, or 0 if it
// has none.
long do_stack[21], do_stack_end[21];
int do_unique;
int do_u[21];
// andor_flag is 1 once an IF chain has an and/or, do_shift is a comparison code still waiting for
// its join, and case_list_flag is 1 while the latest CASE item is a range.
int andor_flag, do_shift, case_list_flag, current_val;

namespace {

long if_line;          // line of the IF being compiled, for its further commands
long case_line;
long do_line;
bool case_first;       // the CASE being compiled is its SELECT's first
bool case_clean;       // nothing was written between the SELECT and this CASE
NODEP branch_index;    // index operand of an on ... gosub, written last
long ongosub_hole;
int ongosub_number;

int A() { return ADR_LEN(); }
const stmt_codes &C() { return *family.codes; }
// All three bits together make 7, so the subtraction leaves the opposite test: equal (4) gives 3,
// not equal, and less (1) gives 6, at least.
int negated(int code) { return 7 - code; }
int code_of(NODEP cmp) { return static_cast<int>(cmp->n_val.l); }

// Ends the comparison whose value and variable were just written, so exactly one call must follow
// each such pair.
void cmp_field(int join, int code)
{
    emit_bits(static_cast<uint32_t>(join), JOIN_LEN);
    emit_bits(static_cast<uint32_t>(code), CMP_LEN);
}

// ---------------------------------------------------------------- tables

void gosub_room()
{
    // Tested before any part of the command is written; the number itself is used up only in
    // gosub_store, when the return position is known.
    if (next_gosub > tgt->gosub_last) yyerror(tgt->gosub_full);
}

// Takes the next gosub number for a subroutine that returns to `back`.
void gosub_store(int n, long back)
{
    Gosubs[n] = static_cast<int>(back);
    next_gosub = n + 1;
}

void exit_room(NODEP at)
{
    if (exit_array[exit_idx].pointer >= EXIT_PENDING)
        nerr(at, "Too many exit commands in one loop (at most %d)!", EXIT_PENDING);
}

void exit_hole()
{
    EXIT_A &e = exit_array[exit_idx];
    // The index is raised first, so entries run from 1 and `pointer` is both the count and the
    // last entry in use.
    e.add[++e.pointer] = static_cast<int>(adr_hole());
}

// Fills the pending EXITs of the innermost loop and closes its level.
void exit_close()
{
    EXIT_A &e = exit_array[exit_idx];
    // Runs when the closing NEXT or LOOP is fully written, so the cursor stands behind the loop,
    // which is where an EXIT must land.
    for (int i = e.pointer; i >= 1; --i) adr_fill(e.add[i]);
    e.pointer = 0;
    --exit_idx;
}

void exit_open(int kind, NODEP kw)
{
    // Level 0 means that no loop is open, so the usable levels are 1 to EXIT_SIZE - 1.
    if (exit_idx + 1 >= EXIT_SIZE) nerr(kw, "Too many loops open (at most %d)!", EXIT_SIZE - 1);
    EXIT_A &e = exit_array[++exit_idx];
    e.pointer = 0;
    // Lets NEXT and LOOP refuse a loop of the other kind: in "for ... do ... next" the innermost
    // level is a DO.
    e.kind = kind;
    e.n_col = kw->n_col;
    e.n_lineno = kw->n_lineno;
}

void if_push(long at)
{
    if (if_idx >= static_cast<int>(std::size(if_stack))) yyerror("If nesting limit (20) exceeded");
    if_stack[if_idx++] = at;
}

long if_pop() { return if_stack[--if_idx]; }

ENDIF_A &level() { return endif_array[endif_idx]; }

void block_room(NODEP at)
{
    if (level().pointer >= BLOCK_PENDING)
        nerr(at, "Too many branches in one block (at most %d)!", BLOCK_PENDING);
}

// The end of the branch before: a goto to the end of the block.
void block_end_jump(long line)
{
    emit_code(line, C().go_to);
    // These holes go into the level's own list, not on if_stack, because several branches can wait
    // for the same end.
    ENDIF_A &e = level();
    e.add[++e.pointer] = static_cast<int>(adr_hole());
}

void block_open(NODEP at, int select)
{
    ENDIF_A &e = endif_array[++endif_idx];
    e.pointer = 0;
    e.elseptr = 0;
    // 0 is an IF, 2 a SELECT that has no CASE yet, and 1 a SELECT that has one.
    e.select = select;
    e.variable = 0;
    e.next = next;
    e.n_col = at->n_col;
    e.n_lineno = at->n_lineno;
    endif_u[endif_idx] = ++endif_unique;
}

// The last failed test (or the goto of ELSE) and the end jumps of the earlier branches all land at
// the cursor. It takes one entry off if_stack, so callers must first make sure that the block owns
// one.
void block_close()
{
    adr_fill(if_pop());
    ENDIF_A &e = level();
    for (int i = e.pointer; i >= 1; --i) adr_fill(e.add[i]);
    e.pointer = 0;
    --endif_idx;
}

void ass_code(int code)
{
    ass_text("\t");
    ass_number(code);
}

} // namespace

// ---------------------------------------------------------------- jumps and subroutines

void flow_goto(NODEP kw, NODEP lab)
{
    ass_line(kw);
    ass_text("\tgoto\t");
    ass_label(lab);
    emit_cmd(kw, C().go_to);
    emit_label(lab);
}

void flow_gosub(NODEP kw, NODEP lab)
{
    gosub_room();
    const int n = next_gosub;
    ass_line(kw);
    ass_text("\tgosub\t");
    ass_label(lab);
    emit_cmd(kw, C().gosub);
    emit_bits(static_cast<uint32_t>(n), tgt->GOSUB_LEN);
    emit_label(lab);
    // Stored after the label's address is written, so the subroutine returns to the first bit
    // behind the whole command.
    gosub_store(n, next);
}

void flow_return(NODEP kw)
{
    ass_line(kw);
    ass_text("\treturn\t");
    emit_cmd(kw, C().ret);
}

void flow_end(NODEP kw)
{
    ass_line(kw);
    ass_text("\tend");
    family.end_fields(kw);
}

void flow_stop(NODEP kw)
{
    ass_line(kw);
    ass_text("\tstop");
    // Read before the command is written, so the goto targets its own start and the chip stays
    // there.
    const long self = next;
    emit_cmd(kw, C().go_to);
    emit_address(self);
}

void flow_reset(NODEP kw)
{
    ass_line(kw);
    ass_text("\treset");
    family.reset_fields(kw);
}

void branch_begin(NODEP kw, NODEP index)
{
    family.list_note(kw);
    ass_line(kw);
    ass_text("\tbranch\t");
    ass_convar(index);
    emit_cmd(kw, C().branch);
    emit_bits(static_cast<uint32_t>(C().branch_sub), ANY_LEN());
    emit_convar(index);
}

void branch_label(NODEP lab)
{
    ass_line(lab);
    ass_text("\tbranch_1\t");
    ass_label(lab);
    emit_label(lab);
}

// A 1 bit announces another address and the 0 of branch_end closes the list: three labels give
// address, 1, address, 1, address, 0.
void branch_more(NODEP comma)
{
    free_node(comma);
    emit_bit(1);
}

void branch_end()
{
    emit_bit(0);
}

void ongosub_begin(NODEP on, NODEP index, NODEP gosub)
{
    free_node(gosub);
    family.list_note(on);
    gosub_room();
    // All stubs share this one number, because whichever of them is taken returns to the same
    // place behind the branch. ongosub_end stores that place.
    ongosub_number = next_gosub;
    ass_line(on);
    ass_text("\tongosub\t");
    ass_convar(index);
    ongosub_idx = 0;
    saveline = on->n_lineno;
    // Without this goto the chip would run straight into the first stub.
    emit_cmd(on, C().go_to);
    ongosub_hole = adr_hole();
    ongosub[0] = static_cast<int>(ongosub_hole);
    branch_index = index;
}

void ongosub_label(NODEP lab)
{
    if (ongosub_idx >= ONGOSUB_LABELS)
        nerr(lab, "Too many labels in one on ... gosub (at most %d)!", ONGOSUB_LABELS);
    ongosub[++ongosub_idx] = static_cast<int>(next);
    ass_line(lab);
    ass_text("\tongosub_1\t");
    ass_label(lab);
    emit_code(saveline, C().gosub);
    emit_bits(static_cast<uint32_t>(ongosub_number), tgt->GOSUB_LEN);
    emit_label(lab);
}

void ongosub_end()
{
    // The stubs are complete, so the opening goto now lands on the branch written next.
    adr_fill(ongosub_hole);
    emit_code(saveline, C().branch);
    emit_bits(static_cast<uint32_t>(C().branch_sub), ANY_LEN());
    emit_convar(branch_index);
    branch_index = nullptr;
    for (int k = 1; k <= ongosub_idx; ++k) {
        if (k > 1) emit_bit(1);
        emit_address(ongosub[k]);
    }
    emit_bit(0);
    // Only here is the list closed, so the cursor is the common return position.
    gosub_store(ongosub_number, next);
}

// ---------------------------------------------------------------- FOR, NEXT, EXIT

// A FOR record in loop_stack, from entry 0 up: lower bound, upper bound,
// variable, step, return point (value: the loop body's position; token 1
// counting up, 0 counting down). NEXT pops it in reverse.
void for_begin(NODEP kw, NODEP var, NODEP eq, NODEP start, NODEP to, NODEP limit,
               NODEP step_kw, NODEP minus, NODEP step)
{
    free_node(to);
    free_node(step_kw);
    const bool down = minus != nullptr;
    free_node(minus);
    family.pointer_check(var, down ? PTR_FOR_DOWN : step ? PTR_FOR_STEP : PTR_FOR);
    // A record takes five entries, so 16 open loops fill 80. The second test keeps the record
    // inside loop_stack whatever its size is.
    if (loop_idx / FOR_RECORD >= FOR_LIMIT || loop_idx + FOR_RECORD > LOOP_STACK_SIZE)
        yyerror("For...next loop nesting limit exceeded.");
    exit_open(EXIT_FOR, kw);
    for_idx = ++topfor_idx;
    for_stack[loop_idx] = for_idx;

    ass_line(kw);
    ass_text(down ? "\tfor_1\t" : "\tfor\t");
    ass_var(var);
    ass_text("\t");
    ass_convar(start);
    ass_text("\t");
    ass_convar(limit);
    if (step) {
        ass_text("\t");
        ass_convar(step);
    } else {
        ass_text("\t1");
    }
    ass_text("\t");
    ass_number(for_idx);

    // A plain FOR gets a constant node of 1, so NEXT can write both forms in the same way.
    if (!step) {
        step = dup_node(eq, T_CONST);
        step->n_val.l = 1;
        step->n_flags |= F_IS_CONST;
    }
    // start and var serve twice, in the assignment below and later in NEXT, so the record gets
    // copies of them.
    NODEP start_copy = dup_node(start, 0);
    // Counting down swaps the bounds: "for b1 = 10 to 1 step -2" stores 1 as the lower bound, 10
    // as the upper and 2 as the step, while the direction is kept apart in eq.
    loop_stack[loop_idx++] = down ? limit : start_copy;
    loop_stack[loop_idx++] = down ? start_copy : limit;
    loop_stack[loop_idx++] = dup_node(var, 0);
    loop_stack[loop_idx++] = step;

    emit_cmd(kw, C().assign);
    emit_convar(start);
    emit_var(var);

    eq->n_tok = down ? 0 : 1;
    // The node of the "=" is reused to carry the return point. The position is taken after the
    // first assignment, so NEXT jumps to the body without setting the variable back to its start.
    eq->n_val.l = static_cast<uint32_t>(next);
    loop_stack[loop_idx++] = eq;
}

// The pointer variables are refused first; then, before the record is
// touched, NEXT needs an open FOR as its innermost loop.
void next_end(NODEP kw, NODEP var)
{
    if (var) family.pointer_check(var, PTR_NEXT);
    if (loop_idx < FOR_RECORD || exit_idx == 0 || exit_array[exit_idx].kind != EXIT_FOR)
        yyerror("Next without For");
    const int base = loop_idx - FOR_RECORD;
    if (var) compare_var(var, loop_stack[base + 2]);
    const int number = for_stack[base];
    ass_line(kw);
    ass_text("\texit_here\t");
    ass_number(exit_idx);
    ass_line(kw);
    ass_text("\tnext\t");
    ass_number(number);

    NODEP back = loop_stack[base + 4];
    NODEP step = loop_stack[base + 3];
    NODEP v = loop_stack[base + 2];
    NODEP upper = loop_stack[base + 1];
    NODEP lower = loop_stack[base];
    // The nodes are handed on below, so the popped entries are cleared and the shared stack keeps
    // no pointer to them.
    for (int i = base; i < loop_idx; ++i) loop_stack[i] = nullptr;
    loop_idx = base;

    emit_cmd(kw, C().next);
    emit_convar(step);
    emit_var(v);
    emit_bit(back->n_tok == 1 ? 1 : 0);
    emit_convar(upper);
    emit_convar(lower);
    push = back->n_val.l;
    emit_address(push);
    back->n_tok = 0;
    free_node(back);
    exit_close();
}

// EXIT is a goto whose hole is listed under the innermost open loop, so it leaves that loop alone.
void exit_loop(NODEP kw)
{
    if (exit_idx == 0) yyerror("Exit not in loop");
    exit_room(kw);
    ass_line(kw);
    ass_text("\texit\t");
    ass_number(exit_idx);
    emit_cmd(kw, C().go_to);
    exit_hole();
}

// ---------------------------------------------------------------- conditions

NODEP log_code(NODEP op, int code)
{
    op->n_val.l = static_cast<uint32_t>(code);
    return op;
}

NODEP on_off(NODEP np, int value)
{
    np->n_tok = T_CONST;
    // Only the in-use flag is carried over; with the symbol cleared too, the node is a plain
    // number.
    np->n_flags = static_cast<uint8_t>((np->n_flags & F_IN_USE) | F_IS_CONST);
    np->n_sym = nullptr;
    np->n_val.l = static_cast<uint32_t>(value);
    return np;
}

NODEP log_compare(NODEP var, NODEP op, NODEP value)
{
    ass_var(var);
    ass_text("\t");
    ass_convar(value);
    emit_convar(value);
    emit_var(var);
    // The join and the code are still missing in the stream. The caller adds them once it knows
    // whether and, or or then follows.
    return op;
}

void if_begin(NODEP kw)
{
    if_head(kw, "\tif\t", C().if_cmd);
}

void if_head(NODEP kw, const char *word, int code)
{
    ass_line(kw);
    ass_text(word);
    current_val = 0;
    andor_flag = 0;
    // The later commands of this IF are written after its keyword node has gone to emit_cmd, so
    // the line is kept here.
    if_line = kw->n_lineno;
    emit_cmd(kw, code);
}

void if_join(NODEP cmp, NODEP andor, int join)
{
    const char *word = join == JOIN_AND ? "\tand\t" : "\tor\t";
    ass_code(code_of(cmp));
    ass_text(word);
    ass_number(endif_idx + 1);
    ass_line(andor);
    ass_text(word);
    // From here on the chain can't be reversed by negating its last test, so if_then_gosub and
    // if_then_block must choose their longer layout.
    andor_flag = 1;
    cmp_field(join, code_of(cmp));
    free_node(cmp);
    free_node(andor);
}

void if_then_goto(NODEP cmp, NODEP then, NODEP go, NODEP lab)
{
    free_node(then);
    free_node(go);
    ass_code(code_of(cmp));
    ass_text("\tgoto\t");
    ass_label(lab);
    // The label is the IF's own jump target, so the condition is written as it stands.
    cmp_field(JOIN_LAST, code_of(cmp));
    free_node(cmp);
    emit_label(lab);
}

void if_then_exit(NODEP cmp, NODEP then, NODEP ex)
{
    free_node(then);
    if (exit_idx == 0) yyerror("Exit not in loop");
    exit_room(ex);
    free_node(ex);
    ass_code(code_of(cmp));
    ass_text("\texit\t");
    ass_number(exit_idx);
    cmp_field(JOIN_LAST, code_of(cmp));
    free_node(cmp);
    // The IF's address field itself becomes the pending EXIT, so no separate goto is needed.
    exit_hole();
}

// The chip jumps over the call when the condition fails; the call's
// return address is the position behind it.
void if_then_gosub(NODEP cmp, NODEP then, NODEP gosub, NODEP lab)
{
    free_node(then);
    free_node(gosub);
    gosub_room();
    const int n = next_gosub;
    const int code = code_of(cmp);
    free_node(cmp);
    ass_code(code);
    ass_text("\tgosub\t");
    ass_label(lab);
    long over;
    // A single test is negated and jumps over the call: "if b1 = 5" has code 4 and is written as
    // 3, so the jump is taken when b1 is not 5.
    if (!andor_flag) {
        cmp_field(JOIN_LAST, negated(code));
        over = adr_hole();
    } else {
        // The earlier tests of a chain are already written and can't be negated any more. The
        // chain therefore jumps to the call when it holds, and the goto in between leads past the
        // call when it fails.
        cmp_field(JOIN_LAST, code);
        const long call = adr_hole();
        emit_code(if_line, C().go_to);
        over = adr_hole();
        adr_fill(call);
    }
    emit_code(if_line, C().gosub);
    emit_bits(static_cast<uint32_t>(n), tgt->GOSUB_LEN);
    // Worked out before the label is written: ADR_LEN bits further on lies the end of the call,
    // which is both where a failed test goes and where the subroutine returns.
    const long back = bit_move(next, A());
    insert_address(over, back);
    gosub_store(n, back);
    emit_label(lab);
}

void if_then_block(NODEP cmp, NODEP then)
{
    if (endif_idx >= BLOCK_LIMIT) yyerror("If nesting limit (20) exceeded");
    const int code = code_of(cmp);
    free_node(cmp);
    ass_code(code);
    ass_text("\tthen\t");
    // block_open raises the counter only further down, so the number it will give is printed in
    // advance.
    ass_number(endif_unique + 1);
    cmp_field(JOIN_LAST, andor_flag ? code : negated(code));
    block_open(then, 0);
    free_node(then);
    if (!andor_flag) {
        if_push(adr_hole());
    } else {
        // The chain jumps over a goto into the body. That goto's hole takes the place of the false
        // jump on if_stack, so ELSEIF, ELSE and ENDIF need not know which layout was used.
        const long body = adr_hole();
        emit_code(if_line, C().go_to);
        if_push(adr_hole());
        adr_fill(body);
    }
}

void elseif_begin(NODEP kw, bool else_if)
{
    elseif_head(kw, else_if, "\telseif\t", C().if_cmd);
}

void elseif_check(bool else_if)
{
    // The level count is tested first because levels start at 1; an innermost SELECT is refused as
    // well.
    if (endif_idx == 0 || if_idx == 0 || level().select != 0)
        yyerror(else_if ? "Else if without If" : "Elseif without If");
    if (level().elseptr) yyerror("Endif must follow Else");
}

void elseif_head(NODEP kw, bool else_if, const char *word, int code)
{
    elseif_check(else_if);
    block_room(kw);
    // Taken off now but filled only after the end jump is written: the finished branch must run
    // into that goto, while its failed test must land behind it, on the new test.
    const long h = if_pop();
    block_end_jump(kw->n_lineno);
    ass_line(kw);
    ass_text(word);
    insert_address(h, next);
    emit_cmd(kw, code);
}

// ELSEIF writes the negated condition: its false jump goes to the next
// branch, so a source OR becomes an AND of the negations and the reverse.
void elseif_join(NODEP cmp, NODEP andor, int join)
{
    const bool is_or = join == JOIN_OR;
    const char *word = is_or ? "\tor\t" : "\tand\t";
    ass_code(code_of(cmp));
    ass_text(word);
    ass_number(endif_u[endif_idx]);
    ass_line(andor);
    ass_text(word);
    // "elseif b1 = 1 or b2 < 3" is written as code 3 joined by AND to code 6: the jump to the next
    // branch is taken only if b1 is not 1 and b2 is at least 3.
    cmp_field(is_or ? JOIN_AND : JOIN_OR, negated(code_of(cmp)));
    free_node(cmp);
    free_node(andor);
}

void elseif_then(NODEP cmp, NODEP then)
{
    free_node(then);
    ass_code(code_of(cmp));
    ass_text("\tthen\t");
    cmp_field(JOIN_LAST, negated(code_of(cmp)));
    free_node(cmp);
    // No second layout for and/or is needed here, since elseif_join has already negated the
    // earlier part of the chain.
    if_push(adr_hole());
    ass_number(endif_u[endif_idx]);
}

void else_block(NODEP kw)
{
    if (endif_idx > 0 && level().select == 2) yyerror("Else without any Case");
    if (endif_idx == 0 || if_idx == 0) yyerror("Else without If");
    if (level().elseptr) yyerror("Endif must follow Else");
    // Marks the level so that a later ELSEIF, ELSE or CASE is refused.
    ++level().elseptr;
    const long h = if_pop();
    ass_line(kw);
    ass_text("\telse\t");
    ass_number(endif_u[endif_idx]);
    emit_cmd(kw, C().go_to);
    // This hole replaces the popped one on if_stack, so block_close still finds exactly one entry
    // for the block.
    if_push(adr_hole());
    // Filled after the goto is written, so a failed test lands in the else part and the branch
    // before it does not.
    adr_fill(h);
}

void endif_block(NODEP kw, bool end_if)
{
    ass_line(kw);
    ass_text("\tendif\t");
    ass_number(endif_u[endif_idx]);
    free_node(kw);
    if (endif_idx == 0 || if_idx == 0 || level().select != 0)
        yyerror(end_if ? "End If without If" : "Endif without If");
    block_close();
}

// ---------------------------------------------------------------- SELECT, CASE

void select_begin(NODEP kw, NODEP casekw, NODEP var)
{
    // Read before the node is freed, because each CASE writes this variable code again.
    const uint32_t code = var->n_val.l;
    family.pointer_check(var, PTR_SELECT);
    check_var(var);
    if (endif_idx >= BLOCK_LIMIT) yyerror("If nesting limit (20) exceeded");
    block_open(casekw ? casekw : var, 2);
    level().variable = static_cast<int>(code);
    ass_line(kw);
    ass_text("\tselect\t");
    ass_number(endif_u[endif_idx]);
    ass_text("\t");
    ass_var(var);
    free_node(kw);
    free_node(casekw);
    free_node(var);
}

void case_begin(NODEP kw)
{
    ass_line(kw);
    ass_text("\tcase\t");
    ass_number(endif_u[endif_idx]);
    if (endif_idx == 0 || level().select == 0) yyerror("Case without Select");
    if (level().elseptr) yyerror("Endselect must follow Else");
    case_line = kw->n_lineno;
    case_first = level().select == 2;
    // True only if the cursor has not moved since select_begin opened the level; case_list_begin
    // is the one that acts on it.
    case_clean = level().next == next;
    if (case_first) {
        level().select = 1;
    } else {
        // Decided: a failed test goes on to the next CASE's test; the
        // branch before it ends with a goto to the end of the block.
        block_room(kw);
        const long h = if_pop();
        block_end_jump(case_line);
        adr_fill(h);
    }
    emit_cmd(kw, C().if_cmd);
}

void case_op(NODEP op, NODEP value)
{
    const int code = code_of(op);
    free_node(op);
    ass_text("\top\t");
    ass_number(code);
    ass_text("\t");
    ass_convar(value);
    emit_convar(value);
    emit_bits(static_cast<uint32_t>(level().variable), VAR_LEN());
    // The jump leads on to the next CASE, so it needs the opposite test: "case > 10" has code 2
    // and is written as 5, at most 10.
    cmp_field(JOIN_LAST, negated(code));
    if_push(adr_hole());
}

void case_list_begin()
{
    if (case_first && !case_clean) yyerror("Undefined code between Select and Case");
    saveline = case_line;
    ass_text("\t");
    case_list_flag = 0;
}

// Writes only the value and the variable. The test is closed by the next item or by case_list_end,
// when it is known whether the list goes on.
void case_item(NODEP value, bool first)
{
    if (first) {
        ass_text("con\t");
        ass_convar(value);
    } else {
        // A range before this item ends with its upper test; the item
        // after it is an equality again.
        cmp_field(JOIN_OR, case_list_flag ? CMP_LE : CMP_EQ);
        case_list_flag = 0;
        ass_line(value);
        ass_text("\tcase_1\t");
        ass_number(endif_u[endif_idx]);
        ass_text("\t");
        ass_convar(value);
    }
    emit_convar(value);
    emit_bits(static_cast<uint32_t>(level().variable), VAR_LEN());
}

// Leaves its upper test open in the same way. For "case 5 to 9, 12" it writes 5 with "at least"
// and AND, then 9; the next item closes that with "at most" and OR, and case_list_end closes 12
// with "equal".
void case_range(NODEP a, NODEP to, NODEP b)
{
    free_node(to);
    ass_text("to\t");
    ass_convar(a);
    ass_text("\t");
    ass_convar(b);
    const uint32_t v = static_cast<uint32_t>(level().variable);
    emit_convar(a);
    emit_bits(v, VAR_LEN());
    cmp_field(JOIN_AND, CMP_GE);
    emit_convar(b);
    emit_bits(v, VAR_LEN());
    case_list_flag = 1;
}

// A list CASE jumps into its body when an item matches and otherwise
// takes the goto that the next test fills.
void case_list_end()
{
    cmp_field(JOIN_LAST, case_list_flag ? CMP_LE : CMP_EQ);
    const long body = adr_hole();
    emit_code(saveline, C().go_to);
    if_push(adr_hole());
    adr_fill(body);
}

void endselect_block(NODEP kw, bool end_select)
{
    ass_line(kw);
    ass_text("\tendselect\t");
    ass_number(endif_u[endif_idx]);
    free_node(kw);
    if (endif_idx == 0 || level().select == 0)
        yyerror(end_select ? "End Select without Select" : "Endselect without Select");
    // Without a CASE the block owns no hole on if_stack, and block_close would take one from an
    // outer block.
    if (level().select == 2) yyerror(end_select ? "End Select without Case" : "Endselect without Case");
    block_close();
}

// ---------------------------------------------------------------- DO, LOOP

void do_begin(NODEP kw)
{
    if (do_idx >= DO_LIMIT) yyerror("Do loop nesting limit (20) exceeded");
    exit_open(EXIT_DO, kw);
    ++do_idx;
    do_u[do_idx] = ++do_unique;
    ass_line(kw);
    ass_text("\tdo\t");
    ass_number(do_unique);
    ass_text("\t");
    current_val = 1;
    // Taken before any test is written, so a condition on the DO is tested again in each round.
    do_stack[do_idx] = next;
    // 0 can stand for "no test" because a real hole lies behind the bits of a command and so is
    // never at position 0.
    do_stack_end[do_idx] = 0;
    // The DO's line is recorded here whether or not a test follows.
    do_line = kw->n_lineno;
    emit_line(do_line);
    free_node(kw);
}

// Only a DO with a condition writes a command.
void do_code()
{
    emit_code(do_line, C().if_cmd);
}

void do_plain()
{
    do_stack_end[do_idx] = 0;
}

void do_cond_end()
{
    ass_text("\tover");
    // This jump leaves the loop when the chain holds, so the codes must already describe the
    // condition for leaving.
    cmp_field(JOIN_LAST, do_shift);
    do_stack_end[do_idx] = adr_hole();
}

void loop_begin(NODEP kw)
{
    ass_line(kw);
    ass_text("\texit_here\t");
    ass_number(exit_idx);
    ass_line(kw);
    ass_text("\tloop\t");
    ass_number(do_u[do_idx]);
    ass_text("\t");
    current_val = 2;
    // The innermost loop must be a DO: "do ... for ... loop" is refused while the FOR is open.
    if (do_idx == 0 || exit_idx == 0 || exit_array[exit_idx].kind != EXIT_DO) yyerror("Loop without Do");
    emit_cmd(kw, C().if_cmd);
}

// A LOOP without a condition is a goto: code 24 becomes 25.
void loop_plain()
{
    // Changes the last bit of the command just written, so nothing may be written between
    // loop_begin and this call. bit_move is used because the command may end just before the
    // unused byte.
    insert_bits(bit_move(next, -1), 1, 1);
}

void loop_cond_end()
{
    ass_text("\tover");
    cmp_field(JOIN_LAST, do_shift);
}

void loop_finish()
{
    // Completes either form, the goto of a plain LOOP or the test chain, with the jump back to the
    // DO.
    emit_address(do_stack[do_idx]);
    // A DO whose test ends the loop continues behind LOOP, the same place where exit_close sends
    // the EXITs.
    if (do_stack_end[do_idx]) adr_fill(do_stack_end[do_idx]);
    do_stack_end[do_idx] = 0;
    --do_idx;
    exit_close();
}

void chain_first(NODEP word, NODEP cmp, bool is_while, bool negate)
{
    free_node(word);
    const int code = code_of(cmp);
    free_node(cmp);
    ass_text(is_while ? "\twhile\t" : "\tuntil\t");
    ass_number(code);
    // A test on DO jumps out and one on LOOP jumps back, so the same words need opposite codes:
    // "do while b1 < 5" has to jump on 7 - 1 = 6, "loop while b1 < 5" on 1. The code waits here
    // until its join is known.
    do_shift = negate ? negated(code) : code;
}

// is_or only picks the words of the simulation text. The join to write is passed separately,
// because negating a chain turns and into or and the reverse.
void chain_join(NODEP op, bool is_or, int join)
{
    ass_text(is_or ? "\tor" : "\tand");
    ass_line(op);
    ass_text(is_or ? "\tdo_o\t" : "\tdo_a\t");
    free_node(op);
    cmp_field(join, do_shift);
}

void chain_term(NODEP cmp, bool negate)
{
    const int code = code_of(cmp);
    free_node(cmp);
    ass_text("\t--\t");
    ass_number(code);
    do_shift = negate ? negated(code) : code;
}

// ---------------------------------------------------------------- holes and positions

long adr_hole()
{
    const long at = next;
    inc_next(ADR_LEN());
    return at;
}

void adr_fill(long at)
{
    insert_address(at, next);
}

long bit_move(long at, int n)
{
    const long skip = tgt->skip_bit;
    const long to = at + n;
    if (skip < 0) return to;
    // With the unused byte at bits 2000 to 2007, 11 bits on from 1995 gives 2006 and so 2014;
    // landing exactly on 2000 gives 2008.
    if (n > 0 && at < skip && to >= skip) return to + 8;
    // One bit back from 2008 gives 2007, which lies inside the byte, and so 1999.
    if (n < 0 && at >= skip + 8 && to < skip + 8) return to - 8;
    return to;
}
