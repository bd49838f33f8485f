// Address of a memory access list.
#include "core/addrlist.h"

#include "core/tokpak.h"

namespace {

// Keeps one address as file-level state: addr_list_begin loads it, addr_list_step advances it, and
// addr_list_restore takes back a variable's steps. A constant is counted here and writes nothing,
// while a variable keeps its code in current_val and has its sums written twice, as simulation
// text and as a chain. Begin must come first, since the next list overwrites this state.
enum { OP_SUB = 2, OP_ADD = 3 };

bool addr_const;      // constant address (else a variable's code)
uint32_t current_val; // current address, or the address variable
int read_counter;     // address steps made so far

void let_text(const char *op, long n)
{
    emit("\n%d\tlet\t", current_line);
    ass_var_value(static_cast<int>(current_val));
    ass_text("\t");
    ass_var_value(static_cast<int>(current_val));
    emit("\t%s\t%ld", op, n);
}

} // namespace

void addr_list_begin(NODEP addr)
{
    addr_const = addr->n_tok == T_CONST;
    if (!addr_const) check_var(addr);
    current_val = addr->n_val.l;
    current_line = static_cast<int>(addr->n_lineno);
    read_counter = 0;
}

bool addr_list_const()
{
    return addr_const;
}

uint32_t addr_list_value()
{
    return current_val;
}

long addr_list_line()
{
    return current_line;
}

operand addr_list_operand()
{
    return addr_const ? operand::k(current_val) : operand::reg(current_val);
}

void addr_list_text()
{
    if (addr_const) ass_number(static_cast<long>(current_val));
    else ass_var_value(static_cast<int>(current_val));
}

void addr_list_step(int wrap)
{
    ++read_counter;
    if (addr_const) {
        ++current_val;
        // The limit itself is still a valid address: with wrap 255, 254 steps to 255 and only the
        // next step gives 0.
        if (wrap != ADDR_NO_WRAP && current_val > static_cast<uint32_t>(wrap)) current_val = 0;
        return;
    }
    let_text("+", 1);
    chain_begin_self(current_line, operand::reg(current_val), OP_ADD, operand::k(1));
    chain_end();
}

void addr_list_restore()
{
    // Three steps are undone by one subtraction of 3; a list that never stepped writes nothing.
    if (read_counter > 0 && !addr_const) {
        let_text("-", read_counter);
        chain_begin_self(current_line, operand::reg(current_val), OP_SUB,
                         operand::k(static_cast<uint32_t>(read_counter)));
        chain_end();
    }
    read_counter = 0;
}
