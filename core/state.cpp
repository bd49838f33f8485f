// Compile state that the statement rules share with the wrap-up.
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
int use_setfreq = 9999, use_disabletime = 9999, use_servocmd = 9999;
int table_used;
int usejaskoplus;
int use_random;
long push;
int firmware_bug;
long firmware_lineno;
int firmware_col;
