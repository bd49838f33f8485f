// Interrupts, delays, timer, clock, power, register-access, stack and run
// statements of the extended family: the actions of the grammar's rules.
#pragma once

#include "core/code.h"
#include "core/operand.h"

// Form and port of setint and setintflags, in the n_tok of their word.
enum int_kind { INT_PLAIN = 0, INT_AND = 1, INT_OR = 2, INT_NOT = 3 };
enum int_port { INT_PORT_A = 0, INT_PORT_B = 1, INT_PORT_C = 2, INT_PORT_D = 3, INT_PORT_NONE = 4 };

// kind and port may be null (plain form, no port named).
void setint_cmd(NODEP kw, NODEP kind, NODEP value, NODEP comma, NODEP mask, NODEP port);
void setint_off(NODEP kw, NODEP off);
void setintflags_cmd(NODEP kw, NODEP kind, NODEP value, NODEP comma, NODEP mask);
void setintflags_off(NODEP kw, NODEP off);

void pauseus_cmd(NODEP kw, NODEP value);
// settimer value, settimer count value (count), settimer off (value null).
void settimer_cmd(NODEP kw, NODEP value, bool count);

void setfreq_cmd(NODEP kw, NODEP value);
void calibfreq_cmd(NODEP kw, NODEP value);
void calibfreq_minus(NODEP kw, NODEP minus, NODEP value);

enum power_cmd { POWER_SLEEP, POWER_NAP, POWER_HIBERNATE, POWER_DOZE };
void power(NODEP kw, NODEP value, power_cmd cmd);

// The system commands of code 44.
enum system_cmd { SYS_RECONNECT, SYS_DISCONNECT, SYS_DISABLEBOD, SYS_ENABLEBOD,
                  SYS_BACKUP, SYS_BACKUP_CLR, SYS_BACKUP_POP, SYS_BACKUP_CLR_POP, SYS_RESTORE };
void system_command(NODEP kw, system_cmd cmd);
// _push and _pop: the head before the list, an item each, the end after.
void stack_begin(NODEP kw, bool push);
void stack_item(NODEP item, bool push, bool first);
void stack_end(bool push);

enum reg_read { READ_REVISION, READ_FIRMWARE, READ_SILICON };
void booti2c_cmd(NODEP kw, NODEP value);
void reg_read_cmd(NODEP kw, NODEP v, reg_read which);
void tmr3setup_cmd(NODEP kw, NODEP value);
void run_cmd(NODEP kw, NODEP slot);
