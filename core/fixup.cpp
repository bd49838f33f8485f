// Label references: a label not yet defined gets a zero field and a fix-up
// record that the wrap-up patches.
#include "core/code.h"
#include "core/tokpak.h"

// Keeps the lists of label references that are settled after parsing. emit_label records where an
// undefined label's address belongs and writes zeros there, while the interrupt and task variants
// only note that such a label is needed. Each list has its own counter, and a full list ends the
// compile with an error.
LFIXUP lab_fix[LAB_FIX_SIZE];
int next_fix;
LFIXUP lab_fix_int[LAB_FIX_INT_SIZE];
int next_fix_int;
LFIXUP lab_fix_start[8][LAB_FIX_START_SIZE];
int next_fix_start[8];

static const char *const start_names[8] = {"start0", "start1", "start2", "start3",
                                           "start4", "start5", "start6", "start7"};

void emit_label(NODEP np)
{
    // A value of 0 marks a label that is not defined yet.
    if (np->n_val.l == 0) {
        int cap = tgt->lab_fix_cap < LAB_FIX_SIZE ? tgt->lab_fix_cap : LAB_FIX_SIZE;
        if (next_fix >= cap) nerr(np, "Too many forward label references (at most %d)!", cap);
        SYMBOL *sp = np->n_sym;
        LFIXUP &f = lab_fix[next_fix++];
        f.s_name = sp ? sp->s_name : "";
        // Taken before emit_address moves the cursor, so it points at the field's first bit.
        f.s_loc = static_cast<int32_t>(next);
        f.s_col = sp ? sp->s_col : np->n_col;
        f.s_lineno = sp ? sp->s_lineno : np->n_lineno;
    }
    emit_address(np->n_val.l);
    free_node(np);
}

void emit_label_int(NODEP np)
{
    int cap = tgt->lab_fix_int_cap < LAB_FIX_INT_SIZE ? tgt->lab_fix_int_cap : LAB_FIX_INT_SIZE;
    if (next_fix_int >= cap) nerr(np, "Too many setint commands (at most %d)!", cap);
    LFIXUP &f = lab_fix_int[next_fix_int++];
    f.s_name = "interrupt";
    // Nothing is written to the stream here, so there is no field position to record.
    f.s_loc = 0;
    f.s_col = np->n_col;
    f.s_lineno = np->n_lineno;
}

void emit_label_start(int task, NODEP np)
{
    if (task < 0 || task > 7) return;
    if (next_fix_start[task] >= LAB_FIX_START_SIZE)
        nerr(np, "Too many task commands for task %d (at most %d)!", task, LAB_FIX_START_SIZE);
    LFIXUP &f = lab_fix_start[task][next_fix_start[task]++];
    f.s_name = start_names[task];
    f.s_loc = 0;
    f.s_col = np->n_col;
    f.s_lineno = np->n_lineno;
}
