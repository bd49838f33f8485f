// The data memory statement ("eeprom", also "data") of the classic family.
//
// Where program and data share one memory (use_prog_ee), data address a
// is image byte base - a, base being the chip's last byte: data fills the
// memory from the top while the program grows from the bottom. MEMCOPY
// marks every data byte, zero bytes included, so that the emitter refuses
// program bits on it; a data byte is refused on any byte the program has
// reached. Otherwise data goes to its own image, MEM2.
#include "classic/classic.h"

#include "core/tokpak.h"

static int next_ee2;  // next address of a separate data memory
static NODEP data_kw; // keyword of a statement without a start address

static void shared_store(NODEP at, uint32_t value)
{
    const int base = tgt->next_ee_start;
    if (next_ee < 0 || base - next_ee > tgt->ee_last) nerr(at, "Invalid EEPROM location!");
    const long reached = (next + 7) / 8; // bytes the program has written or skipped
    if (next_ee < reached || MEM[next_ee] != 0 || MEMCOPY[next_ee])
        nerr(at, "EEPROM location already used by program!");
    MEM[next_ee] = static_cast<uint8_t>(value & 0xFF);
    MEMCOPY[next_ee] = 1;
    --next_ee;
}

static void separate_store(NODEP at, uint32_t value)
{
    if (next_ee2 > tgt->ee_last) nerr(at, "Invalid EEPROM location!");
    if (MEM2[next_ee2] != 0) nerr(at, "EEPROM location already used!");
    MEM2[next_ee2] = static_cast<uint8_t>(value & 0xFF);
    ++next_ee2;
}

static void store(NODEP at, uint32_t value)
{
    if (tgt->sw.use_prog_ee) shared_store(at, value);
    else separate_store(at, value);
}

void data_begin(NODEP kw, NODEP paren)
{
    free_node(paren);
    data_kw = kw;
}

void data_start(NODEP kw, NODEP start, NODEP comma, NODEP paren)
{
    free_node(comma);
    free_node(paren);
    if (if_idx > 0) nerr(kw, "EEPROM cannot be used within If blocks");
    const uint32_t a = start->n_val.l;
    if (a > 255) nerr(start, "Valid EEPROM start address is 0-255");
    if (a > static_cast<uint32_t>(tgt->ee_last)) nerr(start, "Valid EEPROM start address is 0-%d", tgt->ee_last);
    if (tgt->sw.use_prog_ee) next_ee = (tgt->next_ee_start - static_cast<int>(a)) & 255;
    else next_ee2 = static_cast<int>(a);
    free_node(start);
    free_node(kw);
    data_kw = nullptr;
}

void data_item(NODEP item)
{
    if (item->n_tok == T_STRING) {
        for (const char *p = string_text(item); *p; ++p) store(item, static_cast<unsigned char>(*p));
    } else {
        store(item, item->n_val.l);
    }
    free_node(item);
}

void data_end(NODEP paren)
{
    free_node(paren);
    if (data_kw) {
        if (if_idx > 0) nerr(data_kw, "EEPROM cannot be used within If blocks");
        free_node(data_kw);
        data_kw = nullptr;
    }
}
