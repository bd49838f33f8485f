// Data and table statements shared by the families.
#include "core/data.h"

#include <algorithm>
#include <string>

#include "core/family.h"
#include "core/tokpak.h"

int next_table;

static int next_ee2;   // next data address
static NODEP data_kw;  // keyword of a statement without a start address
static bool data_start;

// ---------------------------------------------------------------- data memory

// Where the program shares memory with the data image, the stream byte
// that data address `addr` lives in; -1 where it never does.
static long shared_stream_byte(int addr)
{
    if (tgt->layout == layout_t::reversed256) return 255 - addr;
    if (tgt->layout == layout_t::word14 && tgt->mirror == mirror_t::lower) return 2047 - addr;
    return -1; // JASKO mirrors into the upper half, which data never uses
}

// The program has written (or skipped) bits of the byte, zero bits included.
static bool program_reached(int addr)
{
    const long B = shared_stream_byte(addr);
    if (B < 0 || B > tgt->mem_limit) return false;
    return next > 8 * B;
}

// A list without a start address keeps its keyword for the checks at its
// end.
static void list_open(NODEP kw, NODEP paren)
{
    free_node(paren);
    data_kw = kw;
    data_start = false;
}

// A list after its start address: the checks are done.
static void list_started(NODEP kw, NODEP start)
{
    free_node(start);
    free_node(kw);
    data_kw = nullptr;
    data_start = true;
}

// Each byte of a list item: a constant, or the characters of a string.
static void item_bytes(NODEP item, void (*store)(NODEP at, uint32_t value, bool from_string))
{
    if (item->n_tok == T_STRING) {
        for (const char *p = string_text(item); *p; ++p) store(item, static_cast<unsigned char>(*p), true);
    } else {
        store(item, item->n_val.l, false);
    }
    free_node(item);
}

static void ee_store(NODEP at, uint32_t value, bool)
{
    if (next_ee2 > 255) nerr(at, "Invalid EEPROM location!");
    if (MEM2[next_ee2] != 0 || program_reached(next_ee2)) nerr(at, "EEPROM location already used!");
    MEM2[next_ee2] = static_cast<uint8_t>(value & 0xFF);
    data_used[next_ee2] = 1;
    ++next_ee2;
}

void eeprom_begin(NODEP kw, NODEP paren)
{
    list_open(kw, paren);
}

void eeprom_start(NODEP kw, NODEP start, NODEP comma, NODEP paren)
{
    free_node(comma);
    free_node(paren);
    if (start->n_val.l > 255) nerr(start, "Valid eeprom start address is 0-255");
    if (if_idx > 0) nerr(kw, "EEPROM cannot be used within If blocks");
    next_ee2 = static_cast<int>(start->n_val.l);
    list_started(kw, start);
}

void eeprom_item(NODEP item)
{
    item_bytes(item, ee_store);
}

void eeprom_end(NODEP paren)
{
    free_node(paren);
    if (!data_start) {
        if (if_idx > 0) nerr(data_kw, "EEPROM cannot be used within If blocks");
        free_node(data_kw);
        data_kw = nullptr;
    }
}

// ---------------------------------------------------------------- table memory

// table_used either counts the start addresses and bytes stored or holds
// the highest table address reached, as the record says.
static void table_mark()
{
    if (tgt->table_counts) ++table_used;
    else table_used = std::max(table_used, next_table);
}

static void table_store(NODEP at, uint32_t value, bool from_string)
{
    if (next_table > tgt->table_last) nerr(at, "Invalid table location!");
    if (MEMT[next_table] != 0)
        nerr(at, from_string ? "table location already used!" : "Table location already used!");
    MEMT[next_table] = static_cast<uint8_t>(value & 0xFF);
    ++next_table;
    table_mark();
}

void table_begin(NODEP kw, NODEP paren)
{
    list_open(kw, paren);
}

void table_start(NODEP kw, NODEP start, NODEP comma, NODEP paren)
{
    free_node(comma);
    free_node(paren);
    family.table_check(kw);
    if (if_idx > 0) nerr(kw, "TABLE cannot be used within If blocks");
    if (start->n_val.l > static_cast<uint32_t>(tgt->table_last)) {
        const std::string msg = "Valid table start address is 0-" + std::to_string(tgt->table_last);
        nerr(start, "%s", msg.c_str());
    }
    next_table = static_cast<int>(start->n_val.l);
    table_mark();
    list_started(kw, start);
}

void table_item(NODEP item)
{
    item_bytes(item, table_store);
}

void table_end(NODEP paren)
{
    free_node(paren);
    if (data_start) return;
    family.table_check(data_kw);
    if (if_idx > 0) nerr(data_kw, "TABLE cannot be used within If blocks");
    free_node(data_kw);
    data_kw = nullptr;
}
