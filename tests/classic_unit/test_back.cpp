// Back end of the classic compilers: the byte-linear emitter with its two
// memory models, the pin rules of the EPPIL and the ALBA-class chips, and
// the register and operator names of the simulation text.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "classic/back.h"
#include "core/code.h"
#include "core/tokpak.h"
#include "targets/targets.h"

// After the project headers: <signal.h>, pulled in by the test framework,
// defines a macro named like a field of the predefined-symbol record.
#include <gtest/gtest.h>

namespace {

// The target is set before the reset because the start values depend on the chip. A failed ASSERT
// leaves only this function, not the test that called it.
void fresh(const char *deliverable)
{
    tgt = find_target(deliverable);
    ASSERT_NE(tgt, nullptr) << deliverable;
    reset_compile_state();
}

// A death-test pattern that matches `text` literally.
std::string literal(const std::string &text)
{
    // EXPECT_EXIT takes a regular expression, so the brackets in "(Byte 252)" would form a group
    // instead of matching themselves.
    std::string r;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) r += '\\';
        r += c;
    }
    return r;
}

// Stream bits from `from` to the cursor, read back byte-linearly.
std::string bits_from(long from)
{
    // The highest bit of a byte comes first: bit 19 is mask 0x10 of byte 2. The bit at the cursor
    // is not included.
    std::string s;
    for (long b = from; b < next; ++b) s += (MEM[b / 8] & (0x80 >> (b % 8))) ? '1' : '0';
    return s;
}

const char *const EEPROM_GROUP[] = {"moxleteppil", "moxletpravi", "moxlethesta", "moxletlunde",
                                    "moxletoskel", "moxletillor", "moxletbrenn"};
const char *const LONG_ADDRESS[] = {"moxletquent", "moxletquent_1", "moxletkorva", "moxletkorva_1"};

// ---------------------------------------------------------------- emitter

TEST(ClassicEmit, FirstCommandLandsByteLinear)
{
    // code 0 from bit 19, then the constant 1 (flag, size code 00, value 1)
    fresh("moxleteppil");
    // Nine bits fill 19 to 27. The five zeros end byte 2, and the flag, size code and value begin
    // byte 3 as 1001 0000, which is 0x90.
    EXPECT_EQ(next, 19);
    emit_bits(0, 5);
    emit_bit(1);
    emit_word(1);
    EXPECT_EQ(MEM[2], 0x00);
    EXPECT_EQ(MEM[3], 0x90);
    EXPECT_EQ(bits_from(19), "000001001");
}

TEST(ClassicEmit, StartValuesPerMemoryModel)
{
    // next_ee starts at the highest data location. The rows also cover both first gosub numbers, 0
    // and 1, and the three start positions of the code.
    struct { const char *d; long next; int gosub, ee; } rows[] = {
        {"moxleteppil", 19, 1, 255}, {"moxletoskel", 19, 0, 255}, {"moxletalba", 19, 0, 127},
        {"moxletgaldo", 19, 0, 127}, {"moxletquent", 40, 1, 2047}, {"moxletkorva_1", 22, 1, 2047},
    };
    for (auto &r : rows) {
        fresh(r.d);
        EXPECT_EQ(next, r.next) << r.d;
        EXPECT_EQ(next_gosub, r.gosub) << r.d;
        EXPECT_EQ(next_ee, r.ee) << r.d;
    }
}

TEST(ClassicEmit, CapacityFlagPerModel)
{
    struct { const char *d; long last_fit, flag; } rows[] = {
        {"moxleteppil", 255, 255}, {"moxletalba", 127, 127}, {"moxletgaldo", 127, 127},
        {"moxletquent", 2047, 2047}, {"moxletkorva_1", 2047, 2047},
    };
    for (auto &r : rows) {
        fresh(r.d);
        // This is the last bit of the last byte that fits, for EPPIL bit 2047. The first write
        // fits, and the second opens byte 256 and raises the flag.
        next = r.last_fit * 8 + 7;
        emit_bit(1);
        EXPECT_EQ(memory_full_flag, 0) << r.d;
        emit_bit(1);
        EXPECT_EQ(memory_full_flag, r.flag) << r.d;
        // further on the flag keeps the capacity, not the byte reached
        next = 2400;
        emit_bit(1);
        EXPECT_EQ(memory_full_flag, r.flag) << r.d;
    }
}

TEST(ClassicEmit, BitsPastTheImageAreDroppedNotStored)
{
    fresh("moxleteppil");
    // The last bit of byte 3047, the last byte stored, so the write shows as 0x01.
    next = 3048L * 8 - 1;
    emit_bit(1);
    EXPECT_EQ(MEM[3047], 0x01);
    for (int i = 0; i < 64; ++i) emit_bit(1); // bytes 3048 to 3055: not stored
    // These go to bytes 3056 to 3063, so the check of byte 3060 covers emit_any_bit and that of
    // 3048 covers emit_bit.
    for (int i = 0; i < 64; ++i) emit_any_bit(1);
    EXPECT_EQ(MEM[3048], 0);
    EXPECT_EQ(MEM[3060], 0);
    EXPECT_EQ(memory_full_flag, 255);
}

TEST(ClassicEmit, FarTooLongStops)
{
    fresh("moxletquent");
    next = 6401L * 8;
    // The statement runs in a child process, so the exit does not end the test run. A zero bit
    // stops as well, and the second half checks the same limit for emit_any_bit.
    EXPECT_EXIT(emit_bit(0), testing::ExitedWithCode(1), "Memory full - program far too long!");
    fresh("moxletalba");
    next = 6401L * 8;
    EXPECT_EXIT(emit_any_bit(1), testing::ExitedWithCode(1), "Memory full - program far too long!");
}

TEST(ClassicEmit, ProgramBitOnADataByteIsRefused)
{
    // a data byte (marked in MEMCOPY) refuses program bits, zero bits too,
    // naming its data location
    struct { const char *d; int byte, location; } rows[] = {
        {"moxleteppil", 3, 252}, {"moxletbrenn", 255, 0}, {"moxletalba", 5, 122},
        {"moxletgaldo", 127, 0},
    };
    for (auto &r : rows) {
        fresh(r.d);
        MEMCOPY[r.byte] = 1;
        MEM[r.byte] = 0x09;
        // The cursor stands inside the byte, on mask 0x08, so the refusal does not depend on
        // starting at a byte boundary.
        next = r.byte * 8L + 4;
        const std::string msg = "Memory location already used! (Byte " + std::to_string(r.location) + ") ";
        EXPECT_EXIT(emit_bit(0), testing::ExitedWithCode(1), literal(msg)) << r.d;
    }
}

TEST(ClassicEmit, DataMarksDoNotApplyWithASeparateDataMemory)
{
    for (const char *d : {"moxletpravi", "moxletquent"}) {
        fresh(d);
        MEMCOPY[3] = 1;
        // Bit 24 is the first of the marked byte 3. Here the mark has no effect and the bit is
        // stored as 0x80.
        next = 24;
        emit_bit(1);
        EXPECT_EQ(MEM[3], 0x80) << d;
    }
}

TEST(ClassicEmit, BitWrittenTwiceIsRefused)
{
    fresh("moxletlunde");
    // Bit 30 lies in byte 3, reported as data location 255 - 3 = 252. No data mark is set, so it
    // is the bit already written that causes the stop.
    next = 30;
    emit_bit(1);
    next = 30;
    EXPECT_EXIT(emit_bit(1), testing::ExitedWithCode(1), literal("Memory location already used! (Byte 252) "));
}

TEST(ClassicEmit, NumbersAboveSixteenBits)
{
    fresh("moxletoskel");
    EXPECT_EXIT(emit_word(65536), testing::ExitedWithCode(1), "Values greater than 65535 are not supported!");
}

TEST(ClassicEmit, AddressWidths)
{
    for (const char *d : EEPROM_GROUP) {
        fresh(d);
        EXPECT_EQ(ADR_LEN(), 11) << d;
        EXPECT_EQ(VAR_LEN(), 6) << d;
    }
    for (const char *d : LONG_ADDRESS) {
        fresh(d);
        EXPECT_EQ(ADR_LEN(), 14) << d;
    }
}

TEST(ClassicEmit, LineRecordsEndAtBit16384)
{
    fresh("moxletkorva");
    next = 16383;
    emit_line(7);
    EXPECT_EQ(LINE[16383], 8);
    next = 16384;
    emit_line(9);
    EXPECT_EQ(LINE[16384], 0);
}

// ---------------------------------------------------------------- pin operands

enum form_e { PIN, OUT, IN, ADC };

// Lets the case table name an emitter by a plain value, so one loop can run all four.
void run_form(form_e f, NODEP np)
{
    switch (f) {
    case PIN: emit_convar_pin(np); break;
    case OUT: emit_convar_alba(np); break;
    case IN: emit_convar_albain(np); break;
    case ADC: emit_convar_adcalba(np); break;
    }
}

NODEP pin_const(uint32_t v)
{
    NODEP np = new_node(T_CONST);
    np->n_val.l = v;
    return np;
}

struct pin_case_s {
    const char *d;
    form_e form;
    uint32_t pin;
    const char *refusal; // nullptr: written
};

// Each row fixes one rule of one emitter, and the refusal text must match exactly. The same pin
// may pass one form and fail another: ALBA writes pin 6 in the plain form but refuses it as an
// input. BRENN's pin 7 is refused under the ALBA name.
const pin_case_s pin_cases[] = {
    {"moxleteppil", PIN, 7, "Pin 7 does not exist on MOXLET-EPPIL"},
    {"moxleteppil", PIN, 6, "Pin 6 does not exist on MOXLET-EPPIL"},
    {"moxleteppil", PIN, 5, nullptr},
    {"moxleteppil", ADC, 6, "Pin 6 does not exist on MOXLET-EPPIL"},
    {"moxletquent", PIN, 7, nullptr},
    {"moxletgaldo", PIN, 200, nullptr},
    {"moxlethesta", OUT, 3, nullptr},
    {"moxletalba", PIN, 6, nullptr},
    {"moxletbrenn", PIN, 7, nullptr},
    {"moxletalba", OUT, 3, "Pin 3 cannot be used as an output"},
    {"moxletalba", OUT, 4, nullptr},
    {"moxletalba", OUT, 5, "Pin 5 does not exist on MOXLET-ALBA"},
    {"moxletalba", IN, 0, "Pin 0 cannot be used as an input"},
    {"moxletalba", IN, 3, nullptr},
    {"moxletalba", IN, 6, "Pin 6 does not exist on MOXLET-ALBA"},
    {"moxletalba", ADC, 1, nullptr},
    {"moxletalba", ADC, 2, "Pin 2 cannot be used with this command"},
    {"moxletalba", ADC, 4, "Pin 4 cannot be used with this command"},
    {"moxletalba", ADC, 0, "Pin 0 cannot be used with this command"},
    {"moxletbrenn", ADC, 2, nullptr},
    {"moxletbrenn", ADC, 4, nullptr},
    {"moxletbrenn", ADC, 3, "Pin 3 cannot be used with this command"},
    {"moxletbrenn", ADC, 7, "Pin 7 does not exist on MOXLET-ALBA"},
    {"moxletbrenn", OUT, 3, "Pin 3 cannot be used as an output"},
    {"moxletbrenn", IN, 0, "Pin 0 cannot be used as an input"},
};

class ClassicPins : public ::testing::Test {
protected:
    // The refusals need an open error stream. It is closed after each test and the pointer
    // cleared, so that no later test writes to a closed file.
    void SetUp() override { oferr = std::tmpfile(); }
    void TearDown() override
    {
        std::fclose(oferr);
        oferr = nullptr;
    }
};

TEST_F(ClassicPins, ConstantPins)
{
    for (const pin_case_s &c : pin_cases) {
        fresh(c.d);
        // Read after fresh, because the chips start at different bits.
        const long start = next;
        if (c.refusal) {
            EXPECT_EXIT(run_form(c.form, pin_const(c.pin)), testing::ExitedWithCode(1),
                        literal(std::string("Error: ") + c.refusal))
                << c.d << " pin " << c.pin;
            continue;
        }
        run_form(c.form, pin_const(c.pin));
        // the constant flag and the size-coded number
        const std::string want = c.pin <= 1 ? "100" : c.pin <= 15 ? "101" : "110";
        EXPECT_EQ(bits_from(start).substr(0, 3), want) << c.d << " pin " << c.pin;
    }
}

TEST_F(ClassicPins, InputBitVariablesAreRefusedByTheirDigit)
{
    for (const char *d : {"moxleteppil", "moxletalba", "moxletkorva_1"}) {
        fresh(d);
        // The input bits PIN0 to PIN7 have codes 0 to 7; these are both ends and one between.
        for (int code : {0, 4, 7}) {
            // a defined variable whose code is the input bit's (the
            // chips predefine different pin names)
            NODEP np = sym_scan_quiet("b0", T_VAR);
            np->n_val.l = uint32_t(code);
            const std::string msg = "This command requires '" + std::to_string(code) +
                                    "' not the variable 'pin" + std::to_string(code) + "'!";
            EXPECT_EXIT(emit_convar_pin(np), testing::ExitedWithCode(1), literal(msg)) << d;
        }
    }
}

TEST_F(ClassicPins, UndefinedVariableStopsFirst)
{
    fresh("moxleteppil");
    // The name is never declared, so the node stays undefined and the stop comes from that, not
    // from a pin rule.
    NODEP np = sym_scan_quiet("nowhere", T_VAR);
    EXPECT_EXIT(emit_convar_pin(np), testing::ExitedWithCode(1), "Unknown symbol - nowhere");
}

TEST_F(ClassicPins, OtherVariablesAreWrittenInSixBits)
{
    fresh("moxletalba");
    NODEP np = sym_scan_quiet("b0", T_VAR);
    // An undefined b0 would stop the emitter, so the test makes sure of the symbol first.
    ASSERT_FALSE(np->n_flags & F_UNDEF);
    const long start = next;
    emit_convar_alba(np);
    // The 0 marks a variable, and 100010 is 34, the code of B0. Which pin it will hold is known
    // only at run time, so no pin rule applies.
    EXPECT_EQ(bits_from(start), "0100010"); // 1:0, code 34
}

// ---------------------------------------------------------------- names

TEST(ClassicNames, RegistersByCode)
{
    fresh("moxletquent");
    // The rows take the ends of each range. Bytes count up by one from 34, so B13 is 47; words
    // count by two from 50, so W6 is 62.
    struct { int code; const char *name; } rows[] = {
        {0, "PIN0"}, {7, "PIN7"}, {8, "DIR0"}, {15, "DIR7"}, {16, "BIT0"}, {31, "BIT15"},
        {32, "PINS"}, {33, "DIRS"}, {34, "B0"}, {47, "B13"}, {48, "PORT"}, {50, "W0"},
        {62, "W6"},
    };
    for (auto &r : rows) {
        ASSERT_NE(reg_name(r.code), nullptr) << r.code;
        EXPECT_STREQ(reg_name(r.code), r.name);
    }
    // The odd codes between two words have no name, nor do 49 and the codes above 62 tried here.
    for (int code : {49, 51, 61, 63, 64, 100})
        EXPECT_EQ(reg_name(code), nullptr) << code;
}

class ClassicSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        fresh("moxleteppil");
        // The simulation text is collected in memory. buf and len are set by the stream and are
        // valid only after a flush or the close.
        sim = open_memstream(&buf, &len);
        ofp = sim;
        use_ofp_file = 1;
    }
    void TearDown() override
    {
        use_ofp_file = 0;
        ofp = nullptr;
        // Closed before the buffer is freed, since the stream may still write to it until then.
        std::fclose(sim);
        std::free(buf);
    }
    std::string text()
    {
        // Without the flush, buf and len could lag behind what has been written.
        std::fflush(sim);
        return std::string(buf, len);
    }
    FILE *sim = nullptr;
    char *buf = nullptr;
    size_t len = 0;
};

TEST_F(ClassicSim, UnnamedCodesWriteTheSourceNameOrNothing)
{
    // code 49 has no register name: the variable's own name, or nothing
    NODEP np = sym_scan_quiet("odd49", T_VAR);
    np->n_val.l = 49;
    ass_var(np);
    ass_notovar(49);
    ass_notovar(48);
    // ass_var falls back to the source name, and ass_notovar(49) has none to fall back on and adds
    // nothing. PORT follows directly, which shows the gap is really empty.
    EXPECT_EQ(text(), "odd49PORT");
    free_node(np);
}

TEST_F(ClassicSim, OperatorNames)
{
    // The comma keeps both calls in the loop body, so a blank follows each name. Codes 16 and 22
    // have no name and come out as question marks.
    for (int code : {2, 5, 6, 8, 13, 14, 15, 16, 22}) ass_math_value(code), ass_text(" ");
    EXPECT_EQ(text(), "- ** MOD ANDNOT XOR MIN MAX ? ? ");
}

} // namespace
