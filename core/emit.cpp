// Token emitter: appends fields at the bit cursor and maps every stream
// bit into the program image of the deliverable's memory model.
#include <cerrno>
#include <cstdlib>

#include "core/code.h"
#include "core/family.h"
#include "core/tokpak.h"

// Writes the program's tokens bit by bit into the memory images at the cursor next. The field
// writers split a value into bits, highest first, and hand them to put_bit, which places each by
// the target's layout, stops on a clash and moves the cursor; emit_any_bit overwrites instead.
// emitter_init has to set the cursor before anything is written. emit_const, emit_cmd, emit_token
// and emit_var free the node they are given, so the caller must not use it afterwards.
uint8_t MEM[MEM_SIZE];
uint8_t MEMD[MEMD_SIZE];
uint8_t MEM2[MEM2_SIZE];
uint8_t MEMT[MEMT_SIZE];
uint8_t MEMCOPY[MEMCOPY_SIZE];
uint8_t data_used[MEM2_SIZE];
int LINE[LINE_SIZE];

// Counted in bits: next / 8 is the stream byte and next % 8 the bit within it, from the top.
long next;
int next_gosub;
int next_ee;
// Holds the limit that was passed, not just 1; 0 means that no limit has been passed.
int memory_full_flag;
int Gosubs[GOSUBS_SIZE];
int current_line;
int bracket_original;

static const long STREAM_LIMIT = 6400; // bytes; beyond this the compile stops

void emitter_init()
{
    next = tgt->code_start;
    next_gosub = tgt->next_gosub_start;
    next_ee = tgt->next_ee_start;
    memory_full_flag = 0;
}

// A field is written whole or not at all: a value wider than its field is
// a fault of the caller, never cut to fit.
static void check_field(uint32_t value, int num)
{
    // A field of 4 bits takes 15 but not 16, since 16 >> 4 leaves 1. A field of 0 bits takes only
    // the value 0.
    if (num >= 0 && num <= 32 && (num == 32 || (uint64_t(value) >> num) == 0)) return;
    errno = 0;
    err("Internal error: value %u does not fit in a field of %d bits!", value, num);
    die(1);
}

// Bit 0 of the stream is the top bit of its byte: b = 10 gives 0x80 >> 2 = 0x20.
static uint8_t mask(long b) { return static_cast<uint8_t>(0x80u >> (b % 8)); }

[[noreturn]] static void fail(const char *msg)
{
    errno = 0;
    err("%s", msg);
    die(1);
}

[[noreturn]] static void fail_byte(int index)
{
    errno = 0;
    err("Memory location already used! (Byte %d) ", index);
    die(1);
}

// Moves the cursor on by one bit; no code is placed in a reserved byte.
static void advance()
{
    ++next;
    // The jump happens only when the cursor lands exactly on skip_bit, so the cursor has to move
    // in single steps.
    if (tgt->skip_bit > 0 && next == tgt->skip_bit) next += 8;
}

// Byte and mask of stream bit b in the 14-bit word layout.
static uint8_t &word_byte(long b, uint8_t &m)
{
    // A word takes two bytes, 8 bits in the first and 6 in the top of the second. Bit 24 is in
    // word 1 at position 10, which gives MEM[3] with mask 0x20.
    long k = b / 14, j = b % 14;
    if (j < 8) {
        m = static_cast<uint8_t>(0x80u >> j);
        return MEM[2 * k];
    }
    m = static_cast<uint8_t>(0x80u >> (j - 8));
    return MEM[2 * k + 1];
}

// Index in MEM2 of the data-image mirror of stream byte B, or -1.
static int mirror_index(long B)
{
    switch (tgt->mirror) {
    // The image is mirrored downwards: stream byte 2047 maps to 256 and byte 1792 to 511, or to 0
    // and 255 with the lower mirror. B is not checked here, so the callers test the range.
    case mirror_t::upper: return static_cast<int>(256 + 2047 - B);
    case mirror_t::lower: return static_cast<int>(2047 - B);
    default: return -1;
    }
}

static void set_bit(uint8_t &byte, uint8_t m, int bit)
{
    if (bit & 1) byte |= m;
    else byte &= static_cast<uint8_t>(~m);
}

// Writes one bit. `limit` is the last stream byte that may be used; the
// gosub table of some chips may run further than the program.
static void put_bit(int bit, int limit, bool gosub)
{
    const long B = next / 8;
    if (!gosub && B > STREAM_LIMIT) fail("Memory full - program far too long!");
    switch (tgt->layout) {
    case layout_t::word14: {
        if (B > limit) {
            // A bit past the limit is dropped and noted, but the cursor still moves on, so later
            // positions keep their count.
            memory_full_flag = limit;
            break;
        }
        int mi = mirror_index(B);
        // Bit 14336 is the first bit of byte 1792, so the last 256 stream bytes up to 2047 are
        // shared with the data image.
        if (mi >= 0 && next >= 14336 && B <= 2047) {
            disable_data = 0;
            uint8_t &d = MEM2[mi];
            // data_used also catches a data byte whose bit at this place is 0, which the mask test
            // alone would miss.
            if (!gosub && ((d & mask(next)) || data_used[mi])) fail_byte(static_cast<int>(2047 - B));
            if (bit & 1) d |= mask(next);
        }
        uint8_t m;
        uint8_t &byte = word_byte(next, m);
        // Only a bit already set counts as a clash; a field written as zeros can therefore be
        // filled in later.
        if (byte & m) fail("Memory location already used!");
        if (bit & 1) byte |= m;
        break;
    }
    case layout_t::reversed256: {
        if (B > limit) {
            memory_full_flag = limit;
            break;
        }
        disable_data = 0;
        // The program grows down from the top of the image: stream byte 3 goes to index 252.
        const int i = static_cast<int>(255 - B);
        if ((MEM2[i] & mask(next)) || data_used[i]) fail_byte(i);
        if (bit & 1) MEM2[i] |= mask(next);
        if (MEM[i] & mask(next)) fail("Memory location already used!");
        if (bit & 1) MEM[i] |= mask(next);
        break;
    }
    case layout_t::linear:
        if (B > tgt->mem_limit) {
            memory_full_flag = tgt->mem_limit;
            if (!tgt->keep_over_limit) break;
        }
        // With a table in use the program has to end earlier. The flag still stores mem_limit, and
        // the bit is written all the same.
        if (tgt->table_limit > 0 && table_used > 0 && B > tgt->table_limit) memory_full_flag = tgt->mem_limit;
        if (B < MEM_SIZE && (MEM[B] & mask(next))) {
            if (tgt->skip_bit > 0 && B == tgt->skip_bit / 8) {
                errno = 0;
                err("compiler error - byte %ld!", B);
                die(1);
            }
            // Where clash_top is set, the byte is reported by its number counted down from there.
            if (tgt->clash_top > 0) fail_byte(static_cast<int>(tgt->clash_top - B));
            fail("Memory location already used!");
        }
        if (tgt->sw.use_prog_ee && B < MEMCOPY_SIZE && MEMCOPY[B]) fail_byte(static_cast<int>(tgt->clash_top - B));
        if ((bit & 1) && B < tgt->image_bytes) MEM[B] |= mask(next);
        break;
    }
    // Reached for dropped bits as well, because the breaks above leave only the switch.
    advance();
}

void emit_bit(int bit)
{
    put_bit(bit, tgt->mem_limit, false);
}

void emit_bits(uint32_t value, int num)
{
    check_field(value, num);
    for (int i = num - 1; i >= 0; --i) emit_bit(static_cast<int>((value >> i) & 1u));
}

void emit_bit_gosub(int bit)
{
    // With equal limits the ordinary path applies; otherwise the gosub table has its own limit and
    // put_bit skips the STREAM_LIMIT test and the mirror clash test.
    if (tgt->gosub_limit == tgt->mem_limit) emit_bit(bit);
    else put_bit(bit, tgt->gosub_limit, true);
}

void emit_bits_gosub(uint32_t value, int num)
{
    check_field(value, num);
    for (int i = num - 1; i >= 0; --i) emit_bit_gosub(static_cast<int>((value >> i) & 1u));
}

// Sets or clears the bit whatever was there before. Bits outside the image are dropped without
// setting memory_full_flag.
void emit_any_bit(int bit)
{
    const long B = next / 8;
    if (B > STREAM_LIMIT) fail("Memory full - program far too long!");
    switch (tgt->layout) {
    case layout_t::word14:
        if (B <= tgt->mem_limit) {
            uint8_t m;
            uint8_t &byte = word_byte(next, m); // sets m before it is read
            set_bit(byte, m, bit);
            int mi = mirror_index(B);
            if (mi >= 0 && next >= 14336) set_bit(MEM2[mi], mask(next), bit);
        }
        break;
    case layout_t::reversed256:
        if (B <= 255) {
            set_bit(MEM[255 - B], mask(next), bit);
            set_bit(MEM2[255 - B], mask(next), bit);
        }
        break;
    case layout_t::linear:
        if (B < tgt->image_bytes) set_bit(MEM[B], mask(next), bit);
        break;
    }
    advance();
}

void emit_any_bits(uint32_t value, int num)
{
    check_field(value, num);
    for (int i = num - 1; i >= 0; --i) emit_any_bit(static_cast<int>((value >> i) & 1u));
}

void inc_next(int num)
{
    // Adding num in one go could step over skip_bit without the jump that advance makes.
    for (int i = 0; i < num; ++i) advance();
}

// Fills in a field written earlier, then returns to the current position. The field must still be
// zero, because emit_bits stops on a set bit and cannot clear one.
void insert_bits(long loc, uint32_t value, int num)
{
    long keep = next;
    next = loc;
    emit_bits(value, num);
    next = keep;
}

uint32_t address_bits(long position, int width)
{
    // Shifting a 32-bit 1 by 32 or more is undefined, so full width is handled apart. Otherwise
    // the high bits are cut off, which keeps check_field from stopping the run: position 2050 in
    // 11 bits gives 2.
    if (width >= 32) return static_cast<uint32_t>(position);
    return static_cast<uint32_t>(position) & ((1u << width) - 1);
}

void emit_address(long position)
{
    emit_bits(address_bits(position, ADR_LEN()), ADR_LEN());
}

void insert_address(long at, long position)
{
    insert_bits(at, address_bits(position, ADR_LEN()), ADR_LEN());
}

void emit_word(uint32_t value)
{
    if (value > 65535) {
        errno = 0;
        err("%s", family.word_too_big);
        die(1);
    }
    // A 2-bit prefix tells the size that follows: 1, 4, 8 or 16 bits. The value 200 is written as
    // 10 and then 11001000, 10 bits in all.
    if (value <= 1) {
        emit_bits(0, 2);
        emit_bits(value, 1);
    } else if (value <= 15) {
        emit_bits(1, 2);
        emit_bits(value, 4);
    } else if (value <= 255) {
        emit_bits(2, 2);
        emit_bits(value, 8);
    } else {
        emit_bits(3, 2);
        emit_bits(value, 16);
    }
}

void emit_const(NODEP np)
{
    if (np->n_val.l > 65535) nerr(np, "Values greater than 65535 are not supported!");
    emit_word(np->n_val.l);
    free_node(np);
}

// LINE holds the 0-based line plus one, so that a token of line 0 keeps
// its record whatever -i says; 0 means no token starts at that bit.
void emit_line(long line)
{
    if (next >= 0 && next < tgt->line_size && next < LINE_SIZE) LINE[next] = static_cast<int>(line + 1);
}

void emit_code(long line, int code)
{
    // Has to come before the bits are written, as the record belongs to the token's first bit.
    emit_line(line);
    emit_bits(static_cast<uint32_t>(code), TOK_LEN());
}

void emit_cmd(NODEP kw, int code)
{
    emit_code(kw->n_lineno, code);
    free_node(kw);
}

void emit_token(NODEP np)
{
    emit_code(np->n_lineno, np->n_tok & 0x3F);
    free_node(np);
}

void emit_var(NODEP np)
{
    // nerr does not return, so n_sym is not null below this test.
    if (!np->n_sym || (np->n_sym->s_flags & F_UNDEF))
        nerr(np, "Unknown symbol - %s", np->n_sym ? np->n_sym->s_name : "");
    for (int i = 0; i < tgt->n_refused_vars; ++i)
        if (np->n_val.l == tgt->refused_vars[i]) nerr(np, tgt->refused_var_msg, np->n_sym->s_name);
    emit_bits(np->n_val.l, VAR_LEN());
    free_node(np);
}

void emit_convar(NODEP np)
{
    if (!np) return;
    // The leading bit tells the operand's kind, 1 for a constant and 0 for a variable.
    if (np->n_tok == T_CONST) {
        emit_bit(1);
        emit_const(np);
    } else if (np->n_tok == T_VAR) {
        emit_bit(0);
        emit_var(np);
    }
}

void emit_bracket(int level)
{
    if (level == 0) emit_bits(static_cast<uint32_t>(bracket_original), VAR_LEN());
    else if (level >= 1 && level <= 8) emit_bits(static_cast<uint32_t>(111 + 2 * level), VAR_LEN());
}

void ass_bracket(int level)
{
    if (level == 0) ass_var_value(bracket_original);
    else if (level >= 1 && level <= 8) emit("h_w%d", level - 1);
}

// Writes two commands with constant operands without having nodes for them; the single 1 bit marks
// a constant, as in emit_convar.
void fake_highlow(int tok1, uint32_t val1, int tok2, uint32_t val2)
{
    emit_code(current_line, tok1 & 0x3F);
    emit_bit(1);
    emit_word(val1);
    emit_code(current_line, tok2 & 0x3F);
    emit_bit(1);
    emit_word(val2);
}
