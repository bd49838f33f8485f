// Compile state that the statement rules share with the wrap-up, and the
// start values of every piece of core compile state.
#include <algorithm>
#include <iterator>

#include "core/flow.h"
#include "core/pinlist.h"
#include "core/tokpak.h"

NODEP loop_stack[LOOP_STACK_SIZE];
int loop_idx;
ENDIF_A endif_array[ENDIF_SIZE];
int endif_idx;
int if_idx;
EXIT_A exit_array[EXIT_SIZE];
int exit_idx;
int do_idx;

int use_interrupt;
int use_start[8];
int use_setfreq, use_disabletime, use_servocmd;
int table_used;
int usejaskoplus;
int use_random;
long push;
int firmware_bug;
long firmware_lineno;
int firmware_col;

// Each value below is the one a run starts from; init sets them through
// here, and unit fixtures call it between cases.
void reset_compile_state()
{
    // command line and directives
    syntax_only = firmware_only = use_terminal = use_debug_high = 0;
    report_pass = use_lst_file = use_obj_file = use_ofp_file = 0;
    shift_line_numbers = 1;
    device = "/dev/ttyUSB0";
    slot = revision = 0;
    disable_table = disable_data = disable_auto_end = 0;

    // images and the cursor
    std::fill(std::begin(MEM), std::end(MEM), 0);
    std::fill(std::begin(MEMD), std::end(MEMD), 0);
    std::fill(std::begin(MEM2), std::end(MEM2), 0);
    std::fill(std::begin(MEMT), std::end(MEMT), 0);
    std::fill(std::begin(MEMCOPY), std::end(MEMCOPY), 0);
    std::fill(std::begin(data_used), std::end(data_used), 0);
    std::fill(std::begin(LINE), std::end(LINE), 0);
    std::fill(std::begin(Gosubs), std::end(Gosubs), 0);
    current_line = bracket_original = 0;
    clash_value = 0;
    emitter_init();

    // label fix-ups
    next_fix = next_fix_int = 0;
    std::fill(std::begin(next_fix_start), std::end(next_fix_start), 0);

    // statement rules
    std::fill(std::begin(loop_stack), std::end(loop_stack), nullptr);
    std::fill(std::begin(endif_array), std::end(endif_array), ENDIF_A{});
    std::fill(std::begin(exit_array), std::end(exit_array), EXIT_A{});
    loop_idx = endif_idx = if_idx = exit_idx = do_idx = 0;
    use_interrupt = 0;
    std::fill(std::begin(use_start), std::end(use_start), 0);
    use_setfreq = use_disabletime = use_servocmd = 9999;
    table_used = usejaskoplus = use_random = 0;
    push = 0;
    firmware_bug = 0;
    firmware_lineno = 0;
    firmware_col = 0;

    // control flow and pin lists
    std::fill(std::begin(ongosub), std::end(ongosub), 0);
    std::fill(std::begin(for_stack), std::end(for_stack), 0);
    std::fill(std::begin(if_stack), std::end(if_stack), 0);
    std::fill(std::begin(endif_u), std::end(endif_u), 0);
    std::fill(std::begin(do_stack), std::end(do_stack), 0);
    std::fill(std::begin(do_stack_end), std::end(do_stack_end), 0);
    std::fill(std::begin(do_u), std::end(do_u), 0);
    ongosub_idx = topfor_idx = for_idx = endif_unique = do_unique = 0;
    saveline = 0;
    andor_flag = do_shift = case_list_flag = current_val = 0;
    current_cmd = 0;

    // the report file is not created yet
    report_file.clear();

    // preprocessor
    def_array_idx = def_idx = rem_active = 0;
    firstline.clear();

    // symbols: the table is emptied (its records stay allocated until exit,
    // as in a run) and refilled with the deliverable's predefined names
    std::fill(std::begin(sym_hash), std::end(sym_hash), nullptr);
    init_symbols();
}
