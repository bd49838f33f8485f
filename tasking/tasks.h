// Tasks, interrupts, delays, the system timer, clock and power statements
// of the tasking family: the actions the grammar's rules call.
#pragma once

#include "core/code.h"
#include "core/operand.h"

// Sub-codes of command 4 that address another task.
enum task_op { TASK_RESTART = 5, TASK_RESUME = 6, TASK_SUSPEND = 7 };
void task_command(NODEP kw, NODEP task, task_op op);
void slot_start(NODEP kw, NODEP slot);

// Interrupt form and port, carried in the n_tok of the node that names them.
enum setint_kind { SETINT_PLAIN = 0, SETINT_AND = 1, SETINT_OR = 2, SETINT_NOT = 3 };
enum setint_port { PORT_NONE = 0, PORT_B = 1, PORT_C = 2 };
// kind and port may be null (plain form, no port named).
void setint_cmd(NODEP kw, NODEP kind, NODEP value, NODEP comma, NODEP mask, NODEP port);
void setint_off(NODEP kw, NODEP off);

void pause_int(NODEP kw, NODEP value);
void pause_us(NODEP kw, NODEP value);

void timer_cmd(NODEP kw, bool enable);
void sticky_task(NODEP kw, NODEP on_off, bool on);

void setfreq_cmd(NODEP kw, NODEP value);
void calibfreq_cmd(NODEP kw, NODEP value);
void calibfreq_minus(NODEP kw, NODEP minus, NODEP value);

void nap_sleep(NODEP kw, NODEP value, bool nap);
// Code 13 with its 3-bit sub-code: 0 disconnect, 1 reconnect, 2 disablebod, 3 enablebod.
void system_cmd(NODEP kw, int sub);

// Statements that every tasking chip refuses with the message given.
[[noreturn]] void refuse(const char *msg);
