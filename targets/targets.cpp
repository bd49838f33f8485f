// The records of the 22 deliverables. A family builder fills what is common
// to its family; the table below gives what differs per deliverable.
#include <array>
#include <cstring>
#include <initializer_list>

#include "targets/symbols.h"
#include "targets/targets.h"

namespace {

// Builds the constant records that describe each deliverable and answers lookups on them. record()
// starts a zeroed record, and tasking(), extended() and classic() call it and then fill in their
// family's widths, limits and switches. dunmo() overrides parts of a finished tasking record, and
// classic() also picks one column out of several per-chip tables. The results sit in target_table,
// computed at compile time and so readable before main. find_target() looks a record up by name
// and tgt points at the one in use, while preproc_form() and slot0_chip() work from the record
// passed to them and do not read tgt.
typedef const sym_rows &(*sym_table_f)();

// Common start of the family builders. What a builder does not set afterwards stays 0, false or
// null, so a field whose "none" is -1, such as skip_bit, has to be written by each builder.
constexpr target_s record(const char *name, family_t family,
                          std::initializer_list<macro_e> macros,
                          std::initializer_list<const char *> chips,
                          const char *title, int capacity, int code_start,
                          sym_table_f syms)
{
    target_s t{};
    t.name = name;
    t.family = family;
    // n_macros is both the count and the next free index. The record has room for three macros and
    // two chip names; one more in a target_table entry would index past the array during constant
    // evaluation and stop the build.
    for (macro_e m : macros) t.macros[t.n_macros++] = m;
    for (const char *c : chips) t.chip_names[t.n_chip_names++] = c;
    t.title = title;
    t.capacity = capacity;
    t.code_start = code_start;
    // Stores just the function's address. The symbol rows are not fetched while the record is
    // built, which keeps the builders usable in constant expressions.
    t.sym_init = syms;
    return t;
}

// ---------------------------------------------------------------- switches

// The tasking and extended families define the same switches everywhere.
constexpr switches_s fixed_switches(bool read_14bits)
{
    // Switches missing from the list below stay false, among them use_rwmem, use_prog_ee, use_tune
    // and use_setfreq. A switch added to switches_s is therefore off for these two families until
    // it is listed here.
    switches_s s{};
    for (bool switches_s::*m :
         {&switches_s::use_motor, &switches_s::use_switch,
          &switches_s::use_switch_all, &switches_s::use_wait,
          &switches_s::use_readadc, &switches_s::use_peekpoke,
          &switches_s::use_data_ee, &switches_s::use_serin,
          &switches_s::use_debug, &switches_s::use_button,
          &switches_s::use_infra, &switches_s::use_servo,
          &switches_s::use_LCD, &switches_s::use_long_gosub,
          &switches_s::use_infra2, &switches_s::use_i2cbyte,
          &switches_s::use_int, &switches_s::use_key, &switches_s::use_i2c,
          &switches_s::use_temp, &switches_s::use_temp12,
          &switches_s::use_readadc10, &switches_s::use_1wire,
          &switches_s::use_count, &switches_s::use_pwmout,
          &switches_s::use_sertxd, &switches_s::baud9600,
          &switches_s::longadd})
        s.*m = true;
    // The one switch in which the two families differ: tasking() passes true, extended() passes
    // false, and dunmo() turns it off again.
    s.READ_14BITS = read_14bits;
    return s;
}

// Classic switches: one row per switch, one column per deliverable, in the
// order of `classic_column`.
enum classic_column {
    // The values are used as indexes: into the strings of classic_switch_table, the rows of
    // classic_forms and classic_io, and the number lists of classic_number_table. Inserting or
    // moving a name means moving the same column or row in all four. CLASSIC_COLUMNS must stay
    // last, since its value, 13, is the number of names before it.
    EPPIL, QUENT, QUENT_1, KORVA, KORVA_1, PRAVI, HESTA, LUNDE, OSKEL, ILLOR,
    ALBA, GALDO, BRENN, CLASSIC_COLUMNS
};

// The extra character holds the string's terminator. A string longer than 13 characters does not
// compile, but a shorter one does, and its missing columns read as not defined.
struct classic_switch_s {
    bool switches_s::*sw;
    const char columns[CLASSIC_COLUMNS + 1]; // "x": defined
};

// clang-format off
constexpr classic_switch_s classic_switch_table[] = {
    //                                  EQqKkPHLOIAGB
    {&switches_s::use_switch,          "xxxxxxxxxxxxx"},
    {&switches_s::use_wait,            "xxxxxxxxxxxxx"},
    {&switches_s::use_readadc,         "xxxxxxxxxxxxx"},
    {&switches_s::use_serin,           "xxxxxxxxxxxxx"},
    {&switches_s::use_debug,           "xxxxxxxxxxxxx"},
    {&switches_s::use_button,          "xxxxxxxxxxxxx"},
    {&switches_s::use_motor,           ".xxxxxx.xx.x."},
    {&switches_s::use_switch_all,      ".xx..x.xx...."},
    {&switches_s::use_peekpoke,        "xxxxxxxxxx.xx"},
    {&switches_s::use_data_ee,         ".xxxxxx.x...."},
    {&switches_s::use_infra,           ".xxxxxx.x...."},
    {&switches_s::use_servo,           "xxxxxxxxxx..x"},
    {&switches_s::use_LCD,             "xxx..x.xx.x.x"},
    {&switches_s::use_long_gosub,      ".x.x........."},
    {&switches_s::use_infra2,          "xxxxxxxx.x..x"},
    {&switches_s::use_int,             "xxxxxxxx.x..x"},
    {&switches_s::use_temp,            "xxxxxxxx.x..x"},
    {&switches_s::use_temp12,          "xxxxxxxx.x..x"},
    {&switches_s::use_sertxd,          "xxxxxxxx.x..x"},
    {&switches_s::use_i2cbyte,         ".xxxx........"},
    {&switches_s::use_i2c,             ".xxxx........"},
    {&switches_s::longadd,             ".xxxx........"},
    {&switches_s::use_key,             ".xxxx.x..x..."},
    {&switches_s::use_readadc10,       "xxxxx..x....x"},
    {&switches_s::use_1wire,           "xxxxx.xx.x..x"},
    {&switches_s::use_count,           "xxxxx.xx.x..x"},
    {&switches_s::use_pwmout,          "xxxxx....x..x"},
    {&switches_s::baud9600,            "xxxxx..x.x..."},
    {&switches_s::use_prog_ee,         "x......x.xxxx"},
    {&switches_s::use_tune,            "x......x.x..x"},
    {&switches_s::use_infraout,        "x......x.x..x"},
    {&switches_s::use_setfreq,         "x..xx.xx.x..x"},
    {&switches_s::use_bod,             "x......x....x"},
    {&switches_s::use_serrxd,          "x......x.x..."},
    {&switches_s::use_rwmem,           ".....x..x...."},
    {&switches_s::use_1wireclk,        "......x......"},
    {&switches_s::use_calibadc,        ".......x....."},
    {&switches_s::use_inout,           "..........x.x"},
    {&switches_s::use_pwm,             "..........x.x"},
    {&switches_s::use_seroton,         "..........x.x"},
};
// clang-format on

constexpr switches_s classic_switches(classic_column col)
{
    // READ_14BITS has no row in the table, so it stays false for the classic family.
    switches_s s{};
    // row.sw is evaluated first and then applied to s as a member pointer. For use_motor,
    // ".xxxxxx.xx.x.", column 10 (ALBA) is a dot and leaves the switch off, while column 11
    // (GALDO) is an "x" and sets it.
    for (const classic_switch_s &row : classic_switch_table)
        if (row.columns[col] == 'x') s.*row.sw = true;
    return s;
}

// ---------------------------------------------------------------- families

constexpr target_s tasking(const char *name,
                           std::initializer_list<macro_e> macros,
                           const char *chip, const char *title,
                           mirror_t mirror, int gosub_limit, sym_table_f syms)
{
    // 2048 is the capacity in bytes and 22 the bit position where code starts. Both are the same
    // for each tasking chip except DUNMO, whose values dunmo() replaces afterwards.
    target_s t = record(name, family_t::tasking, macros, {chip}, title, 2048,
                        22, syms);
    t.TOK_LEN = 5;
    t.VAR_LEN = 7;
    // 14 bits give 16384 values, one for each bit of 2048 bytes. The other builders keep the same
    // relation: 15 bits for 4096 bytes and 11 bits for 256.
    t.ADR_LEN = 14;
    t.MATH_LEN = 4;
    t.UNARY_LEN = 4;
    t.ANY_LEN = 4;
    t.TOP_SCRATCH = 255;
    t.sw = fixed_switches(true);
    t.layout = layout_t::word14;
    t.mirror = mirror;
    // An index, not a size, hence one less than the capacity of 2048.
    t.mem_limit = 2047;
    // Separate from mem_limit because the gosub table may go further than the program: JASKO,
    // FROSK and MIRRO pass 2239, which lies beyond the 2048-byte capacity, while CALLO passes
    // 2047.
    t.gosub_limit = gosub_limit;
    t.next_gosub_start = 1;
    t.next_ee_start = 2047;
    t.obj_bytes = 4096;
    t.eee_bytes = 512;
    t.line_size = 32768;
    t.lab_fix_cap = 2000;
    t.lab_fix_int_cap = 500;
    // With a gosub table allowed past the capacity, the count of bytes used could exceed 2048;
    // this flag holds the printed figure at the capacity.
    t.used_at_most_capacity = true;
    t.math_last = 22;
    t.image_bytes = 8192;
    // GOSUB_LEN, gosub_last and the message belong together: 8 bits hold numbers up to 255, and as
    // numbering starts at 1 that leaves 255 gosubs.
    t.GOSUB_LEN = 8;
    t.gosub_last = 255;
    t.gosub_full = "Only 255 gosub commands allowed!";
    // Must be written out, because the 0 left by record() would name stream bit 0 as one to skip.
    t.skip_bit = -1;
    t.table_last = 511;
    // With false, table_used holds the highest address used and not a count, unlike in the
    // extended family.
    t.table_counts = false;
    return t;
}

// DUNMO: a 256-byte memory shared by program and data, no task byte.
constexpr target_s dunmo(target_s t)
{
    // Works on a copy of a record that tasking() has already filled, so it must be applied last.
    // Fields not named here keep their tasking values, for example TOK_LEN, obj_bytes and
    // table_last.
    t.capacity = 256;
    t.code_start = 11;
    // 256 bytes are 2048 bits, which 11 bits can number.
    t.ADR_LEN = 11;
    t.sw.READ_14BITS = false;
    t.layout = layout_t::reversed256;
    t.mirror = mirror_t::none;
    t.mem_limit = 255;
    t.gosub_limit = 255;
    // Program and data share the 256 bytes, so the data start, the program limit and the gosub
    // limit are all the same last byte, 255.
    t.next_ee_start = 255;
    // The pointer registers of the CALLO are not there.
    for (uint8_t code : {119, 121, 123, 125}) t.refused_vars[t.n_refused_vars++] = code;
    // The four codes above fill refused_vars completely; a fifth needs a larger array in target_s.
    // The message is a format string and must keep exactly one %s for the variable's name.
    t.refused_var_msg = "Variable %s is not available on DUNMO, use CALLO instead";
    return t;
}

// The capacity, 4096 bytes, and the code start, bit 23, are fixed for the family. Chips differ in
// the width of a variable field and in the top scratchpad address, for example 8 and 1023 for
// SALVI against 7 and 255 for RUSKO.
constexpr target_s extended(const char *name,
                            std::initializer_list<macro_e> macros,
                            std::initializer_list<const char *> chips,
                            const char *title, int var_len, int top_scratch,
                            sym_table_f syms)
{
    // record() has to come first, because the skip_bit choice further down asks t.is(belopart) and
    // that reads the macro list. SALVI and NOLST carry belopart and get -1; both RUSKO records
    // lack it and get bit 16384.
    target_s t = record(name, family_t::extended, macros, chips, title, 4096,
                        23, syms);
    t.TOK_LEN = 6;
    t.VAR_LEN = var_len;
    t.ADR_LEN = 15;
    t.MATH_LEN = 5;
    t.UNARY_LEN = 4;
    // 0 marks a width that this family does not define, so it must not be used as a real field
    // length.
    t.ANY_LEN = 0;
    t.TOP_SCRATCH = top_scratch;
    t.sw = fixed_switches(false);
    t.layout = layout_t::linear;
    t.mirror = mirror_t::none;
    // The plain limit for a program without a table; table_limit below is the lower one that
    // applies once a table is used.
    t.mem_limit = 4095;
    t.gosub_limit = 4095;
    t.next_gosub_start = 1;
    t.next_ee_start = 4095;
    t.obj_bytes = 4096;
    t.eee_bytes = 256;
    t.line_size = 32768;
    t.lab_fix_cap = 2000;
    t.lab_fix_int_cap = 500;
    t.math_last = 22;
    // A table takes the last page, bytes 3840-4095.
    t.table_limit = 3839;
    t.image_bytes = 8192;
    t.GOSUB_LEN = 8;
    t.gosub_last = 255;
    t.gosub_full = "Only 255 gosub commands allowed!";
    // The first generation never places code in byte 2048.
    t.skip_bit = t.is(belopart) ? -1 : 2048 * 8;
    // Addresses 0 to 255 are the 256 bytes of the page kept free above table_limit: 3839 + 256 =
    // 4095. Changing one of the two values means changing the other.
    t.table_last = 255;
    t.table_counts = true;
    return t;
}

// Per-chip statement forms of the classic family, by column.
struct classic_form_s {
    // The fields are filled by position in classic_forms and then copied one by one in classic(),
    // so a new field needs a value in each row and a copy there.
    bool readadc_flag, bit_read_note;
    int ee_last;
    // Bit p stands for constant pin p: 1 << 1 | 1 << 2 is 6 and admits pins 1 and 2. The mask is 0
    // in exactly the columns where use_pwmout is off.
    uint8_t pwmout_pins;
    // 0 would refuse pin 0, so a chip without a refused pin needs an explicit -1.
    int temp_bad_pin;
    // For EPPIL, "765" and "43" mean that bits 7, 6 and 5 are tested first and refused as absent
    // pins, then bits 4 and 3 as pins that cannot interrupt. An empty string refuses nothing.
    const char *setint_absent, *setint_unusable;
    classic_notes_s notes;
};
// Rows are found by position; the names in the comments are not checked by the compiler, so the
// order must follow classic_column. An empty {} at the end of a row sets all six note pointers to
// null.
constexpr classic_form_s classic_forms[CLASSIC_COLUMNS] = {
    /* EPPIL   */ {true, true, 255, 1 << 2, 3, "765", "43", {"9F", "9F", nullptr, "9D", "9D", nullptr}},
    /* QUENT   */ {true, false, 127, 1 << 1 | 1 << 2, -1, "", "", {}},
    /* QUENT_1 */ {true, false, 127, 1 << 1 | 1 << 2, -1, "", "", {}},
    /* KORVA   */ {true, false, 255, 1 << 3, -1, "", "", {}},
    /* KORVA_1 */ {true, false, 255, 1 << 3, -1, "", "", {}},
    /* PRAVI   */ {false, false, 63, 0, -1, "", "", {nullptr, nullptr, nullptr, nullptr, "64", nullptr}},
    /* HESTA   */ {false, false, 255, 0, -1, "", "", {nullptr, nullptr, "54", nullptr, "54", nullptr}},
    /* LUNDE   */ {true, false, 255, 0, 6, "", "076", {"3C", "3C", nullptr, nullptr, nullptr, nullptr}},
    /* OSKEL   */ {false, false, 63, 0, -1, "", "", {}},
    /* ILLOR   */ {false, false, 255, 1 << 3, -1, "", "", {nullptr, nullptr, "54", nullptr, "54", nullptr}},
    /* ALBA    */ {false, false, 127, 0, -1, "", "", {}},
    /* GALDO   */ {false, false, 127, 0, -1, "", "", {}},
    /* BRENN   */ {true, false, 255, 1 << 2, 3, "", "", {nullptr, nullptr, nullptr, nullptr, nullptr, "92"}},
};

// Serial, bus, memory and sound details, by column.
constexpr classic_io_s classic_io[CLASSIC_COLUMNS] = {
    //             infrain2 sertxd  i2c      serial read   readowsn adc    play
    /* EPPIL   */ {nullptr, nullptr, nullptr, true,  false, 3,  false, true},
    /* QUENT   */ {"76",    nullptr, "77",    false, false, -1, false, false},
    /* QUENT_1 */ {"76",    nullptr, "77",    false, false, -1, false, false},
    /* KORVA   */ {"84",    nullptr, "86",    false, false, -1, false, false},
    /* KORVA_1 */ {"84",    nullptr, "86",    false, false, -1, false, false},
    /* PRAVI   */ {"64",    "64",    nullptr, false, false, -1, false, false},
    /* HESTA   */ {"54",    "54",    nullptr, false, false, -1, false, false},
    /* LUNDE   */ {nullptr, nullptr, nullptr, false, true,  6,  false, true},
    /* OSKEL   */ {nullptr, nullptr, nullptr, false, false, -1, false, false},
    /* ILLOR   */ {"54",    "54",    nullptr, false, false, -1, false, true},
    /* ALBA    */ {nullptr, nullptr, nullptr, false, false, -1, false, false},
    /* GALDO   */ {nullptr, nullptr, nullptr, false, false, -1, false, false},
    /* BRENN   */ {nullptr, nullptr, nullptr, false, false, 3,  true,  false},
};

// The selecting numbers, one row per statement, one column per deliverable.
struct classic_number_s {
    // Each row names its field through a member pointer, so the rows need not follow the order of
    // the fields in command_numbers_s.
    int command_numbers_s::*field;
    int n[CLASSIC_COLUMNS];
};
using N = command_numbers_s;
// 0 means the chip lacks that statement or form. A number may occur twice in one column: EPPIL has
// 144 both for play, a statement selector, and for calibfreq_loc, a fixed location, and these are
// written with different codes. A feature can also move between the two kinds: setfreq is selector
// 134 on KORVA but location 143 on HESTA.
constexpr classic_number_s classic_number_table[] = {
    //                        EPP  QUE  QU1  KOR  KO1  PRA  HES  LUN  OSK  ILL  ALB  GAL  BRE
    {&N::calibadc,          {   0,   0,   0,   0,   0,   0,   0,  13,   0,   0,   0,   0,   0}},
    {&N::infrain,           {   0, 128, 128, 128, 128, 128, 128,   0, 128,   0,   0,   0,   0}},
    {&N::serrxd,            { 128,   0,   0,   0,   0,   0,   0, 128,   0, 128,   0,   0,   0}},
    {&N::keyin,             {   0, 129, 129, 129, 129,   0, 129,   0,   0, 129,   0,   0,   0}},
    {&N::pwm,               {   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 129}},
    {&N::setfreq,           { 134,   0,   0, 134, 134,   0,   0, 129,   0,   0,   0,   0, 134}},
    {&N::hpwm_second,       { 129,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::keyled,            {   0, 130, 130, 130, 130,   0, 130,   0,   0, 130,   0,   0,   0}},
    {&N::reverse,           {   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 130}},
    {&N::portc_assign,      { 130, 134, 134,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::count,             { 131, 131, 131, 131, 131,   0, 131, 131,   0, 131,   0,   0, 131}},
    {&N::pwmout,            { 132, 132, 132, 132, 132,   0,   0,   0,   0, 132,   0,   0, 132}},
    {&N::hpwm_off,          { 132, 132, 132, 132, 132, 132, 132, 132, 132, 132, 132, 132, 132}},
    {&N::portc_highlow,     { 133, 133, 133,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::output,            {   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 133}},
    {&N::infrain2,          { 149, 160, 160, 149, 149, 133, 133, 149,   0, 133,   0,   0, 149}},
    {&N::sertxd,            { 146, 148, 148, 133, 133, 146, 146, 146,   0, 146,   0,   0, 146}},
    {&N::if_porta,          {   0, 135, 135,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::if_portc,          { 135, 149, 149,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::input,             {   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 135}},
    {&N::i2cwrite,          {   0, 161, 161, 135, 135,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::i2cread_at,        {   0, 144, 144, 144, 144,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::i2cwrite_at,       {   0, 145, 145, 145, 145,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::play,              { 144,   0,   0,   0,   0,   0,   0, 144,   0, 144,   0,   0, 144}},
    {&N::tune,              { 145,   0,   0,   0,   0,   0,   0, 145,   0, 145,   0,   0, 145}},
    {&N::i2cslave,          {   0, 146, 146, 146, 146,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::readtemp12,        { 147, 147, 147, 147, 147, 147, 147, 147,   0, 147,   0,   0, 147}},
    {&N::i2cread,           {   0, 162, 162, 148, 148,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::resetowclk,        {   0,   0,   0,   0,   0,   0, 148,   0,   0,   0,   0,   0,   0}},
    {&N::infraout,          { 148,   0,   0,   0,   0,   0,   0, 148,   0, 148,   0,   0, 148}},
    {&N::readadc10,         {   0,   0,   0,   0,   0,   0,   0,   0,   0, 149,   0,   0,   0}},
    {&N::readowclk,         {   0,   0,   0,   0,   0,   0, 149,   0,   0,   0,   0,   0,   0}},
    {&N::readowsn,          { 150, 150, 150, 150, 150,   0, 150, 150,   0, 150,   0,   0, 150}},
    {&N::readtemp,          { 151, 151, 151, 151, 151, 151, 151, 151,   0, 151,   0,   0, 151}},
    {&N::hpwm_loc,          {  22,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {&N::connect_loc,       {  49,   0,   0,   0,   0,   0,   0,  49,   0,  49,   0,   0,   0}},
    {&N::bod_loc,           { 142,   0,   0,   0,   0,   0,   0, 142,   0,   0,   0,   0, 142}},
    {&N::setfreq_loc,       {   0,   0,   0,   0,   0,   0, 143,   0,   0, 143,   0,   0,   0}},
    {&N::calibfreq_loc,     { 144,   0,   0, 144, 144,   0, 144, 144,   0, 144,   0,   0, 144}},
    {&N::servopos_loc,      { 160, 160, 160, 160, 160, 160, 160,   0, 160, 160,   0,   0, 160}},
    {&N::readoutputs_loc,   {  48,  48,  48,  48,  48,  48,  48,  48,  48,  48,   0,  48,  48}},
};

constexpr command_numbers_s classic_numbers(classic_column col)
{
    // Zeroed first, so a field without a row in the table counts as a statement the chip does not
    // have.
    command_numbers_s n{};
    // For LUNDE, column 7, this gives calibadc 13, serrxd 128 and setfreq 129, and leaves keyin at
    // 0.
    for (const classic_number_s &row : classic_number_table) n.*row.field = row.n[col];
    return n;
}

// Nothing ties col to the name or chips passed beside it. A wrong column still compiles and yields
// a record with another chip's switches, numbers and notes.
constexpr target_s classic(const char *name,
                           std::initializer_list<macro_e> macros,
                           std::initializer_list<const char *> chips,
                           const char *title, classic_column col,
                           int capacity, int code_start, sym_table_f syms)
{
    target_s t = record(name, family_t::classic, macros, chips, title,
                        capacity, code_start, syms);
    // Has to precede the lines below that read t.sw: the address width, the gosub fields and the
    // file sizes are all derived from these switches.
    t.sw = classic_switches(col);
    const classic_form_s &f = classic_forms[col];
    t.numbers = classic_numbers(col);
    t.readadc_flag = f.readadc_flag;
    t.bit_read_note = f.bit_read_note;
    t.ee_last = f.ee_last;
    t.io = classic_io[col];
    t.pwmout_pins = f.pwmout_pins;
    t.temp_bad_pin = f.temp_bad_pin;
    t.setint_absent = f.setint_absent;
    t.setint_unusable = f.setint_unusable;
    t.notes = f.notes;
    t.TOK_LEN = 5;
    t.VAR_LEN = 6;
    // longadd is on for both QUENT and both KORVA records, the ones with 2048 bytes, that is 16384
    // bits and so 14 address bits. The rest use 11 bits, enough for 256 bytes; the 128-byte chips
    // keep that width too.
    t.ADR_LEN = t.sw.longadd ? 14 : 11;
    t.MATH_LEN = 4;
    t.layout = layout_t::linear;
    t.mirror = mirror_t::none;
    // Program and data memory both end at the last byte of the chip.
    t.mem_limit = capacity - 1;
    t.gosub_limit = capacity - 1;
    // Without an interrupt entry the gosub numbers start at 0.
    t.next_gosub_start = t.sw.use_int ? 1 : 0;
    t.next_ee_start = capacity - 1;
    // Follows the address width and not the capacity, so ALBA and GALDO, with 128 bytes, still
    // write 256.
    t.obj_bytes = t.sw.longadd ? 2048 : 256;
    // 0 means no .eee file. The size is independent of ee_last: PRAVI writes 256 bytes although
    // its last data address is 63.
    t.eee_bytes = t.sw.use_data_ee ? 256 : 0;
    t.line_size = 16384;
    t.lab_fix_cap = 1000;
    t.lab_fix_int_cap = 100;
    t.math_last = 15;
    // Bits past the capacity are still stored, so what bounds the writes is image_bytes and not
    // mem_limit.
    t.keep_over_limit = true;
    // The data location of program byte 0: the top of the shared memory
    // (the long-address chips name it as the 256-byte chips do).
    t.clash_top = (capacity < 256 ? capacity : 256) - 1;
    // Larger than the biggest classic capacity, 2048, which leaves room for the bits that
    // keep_over_limit lets through.
    t.image_bytes = 3048;
    // Width, last number and message all hang on the same switch and must agree: 8 bits reach 255,
    // 4 bits reach 15. use_long_gosub is on for QUENT and KORVA but off for QUENT_1 and KORVA_1.
    t.GOSUB_LEN = t.sw.use_long_gosub ? 8 : 4;
    t.gosub_last = t.sw.use_long_gosub ? 255 : 15;
    t.gosub_full = t.sw.use_long_gosub ? "Only 256 gosub commands allowed!"
                                       : "Only 16 gosub commands allowed!";
    t.skip_bit = -1;
    return t;
}

} // namespace

// clang-format off
constinit const target_s target_table[22] = {
    tasking("moxletjasko", {moxletjasko, moxletjaskoplus}, "JASKO", "MOXLET-JASKO", mirror_t::upper, 2239, sym_jasko),
    tasking("moxletfrosk", {moxletfrosk}, "FROSK", "MOXLET-FROSK", mirror_t::none, 2239, sym_frosk),
    tasking("moxletmirro", {moxletmirro}, "MIRRO", "MOXLET-MIRRO", mirror_t::none, 2239, sym_mirro),
    tasking("moxletcallo", {moxletcallo}, "CALLO", "MOXLET-CALLO", mirror_t::lower, 2047, sym_callo),
    dunmo(tasking("moxletdunmo", {moxletdunmo, moxletcallo}, "DUNMO", "MOXLET-DUNMO", mirror_t::none, 255, sym_dunmo)),
    extended("moxletsalvi", {moxletsalvi, belopart}, {"SALVI", "VESKA"}, "MOXLET-SALVI (VESKA)", 8, 1023, sym_salvi),
    extended("moxletnolst", {moxletnolst, belopart}, {"NOLST", "WOLMA"}, "MOXLET-NOLST", 8, 127, sym_nolst),
    extended("moxletrusko_0", {moxletrusko_0, moxletrusko, A0fix}, {"RUSKO", "URSEL"}, "MOXLET-RUSKO (URSEL)", 7, 255, sym_rusko),
    extended("moxletrusko", {moxletrusko}, {"RUSKO", "URSEL"}, "MOXLET-RUSKO (URSEL)", 7, 255, sym_rusko),
    classic("moxleteppil", {moxletfenla}, {"EPPIL"}, "MOXLET-EPPIL", EPPIL, 256, 19, sym_eppil),
    classic("moxletquent", {moxletquent, moxletoskel}, {"QUENT", "TORVE"}, "MOXLET-QUENT", QUENT, 2048, 40, sym_quent),
    classic("moxletquent_1", {moxletquent_1, moxletquent, moxletoskel}, {"QUENT", "TORVE"}, "MOXLET-QUENT", QUENT_1, 2048, 22, sym_quent),
    classic("moxletkorva", {moxletkorva, moxletgaldo}, {"KORVA"}, "MOXLET-KORVA", KORVA, 2048, 40, sym_korva),
    classic("moxletkorva_1", {moxletkorva_1, moxletkorva, moxletgaldo}, {"KORVA"}, "MOXLET-KORVA", KORVA_1, 2048, 22, sym_korva),
    classic("moxletpravi", {moxletpravi, moxletoskel}, {"PRAVI"}, "MOXLET-PRAVI", PRAVI, 256, 19, sym_pravi),
    classic("moxlethesta", {moxlethesta, moxletgaldo}, {"HESTA"}, "MOXLET-HESTA", HESTA, 256, 19, sym_hesta),
    classic("moxletlunde", {moxletgorma}, {"LUNDE"}, "MOXLET-LUNDE", LUNDE, 256, 19, sym_lunde),
    classic("moxletoskel", {moxletoskel}, {"OSKEL"}, "MOXLET-OSKEL", OSKEL, 256, 19, sym_oskel),
    classic("moxletillor", {moxletillor, moxlethesta, moxletgaldo}, {"ILLOR"}, "MOXLET-ILLOR", ILLOR, 256, 19, sym_illor),
    classic("moxletalba", {moxletalba}, {"ALBA"}, "MOXLET-ALBA", ALBA, 128, 19, sym_alba),
    classic("moxletgaldo", {moxletgaldo}, {"GALDO"}, "MOXLET-GALDO", GALDO, 128, 19, sym_galdo),
    classic("moxletbrenn", {moxletholta, moxletalba}, {"BRENN"}, "MOXLET-BRENN", BRENN, 256, 19, sym_brenn),
};
// clang-format on

const target_s *find_target(const char *name)
{
    // strcmp cannot take a null pointer, so a null name is answered here like an unknown one, with
    // nullptr.
    if (!name) return nullptr;
    for (const target_s &t : target_table)
        if (std::strcmp(t.name, name) == 0) return &t;
    // The match is exact and on the deliverable's name, not on its macros: "moxleteppil" is found,
    // "moxletfenla" is not. A pointer returned above refers to the static table, so the caller
    // never frees it.
    return nullptr;
}

// Null until a selection is made. As a constant initialiser it takes effect before any dynamic
// initialisation, so it cannot overwrite a value set by another unit before main.
const target_s *tgt = nullptr;

// ---------------------------------------------------------------- preprocessor

namespace {

// clang-format off
constexpr std::array<preproc_form_s, 3> preproc_forms = {{
    // tasking
    {{"#moxlet", "#com", "#no_data", "#no_end", "#define", "#undefine", "#ifdef",
      "#ifndef", "#else", "#endif", "#slot"},
     false, false, false, false},
    // extended
    {{"#moxlet", "#com", "#no_data", "#no_end", "#no_table", "#slot", "#revision",
      "#define", "#undefine", "#ifdef", "#ifndef", "#else", "#endif"},
     true, true, false, false},
    // classic: no "#slot", so such a line passes through for the scanner
    {{"#moxlet", "#no_end", "#no_data", "#com", "#define", "#undefine", "#ifdef",
      "#ifndef", "#else", "#endif"},
     true, true, true, true},
}};
// clang-format on

} // namespace

// The reference is to a static table and stays valid for the whole run.
const preproc_form_s &preproc_form(const target_s &t)
{
    // The family's value is the index, so preproc_forms must keep the order of family_t: tasking
    // 0, extended 1, classic 2. A value outside these makes at() throw std::out_of_range. The
    // longest word list, the extended one, has 13 entries, which leaves one of the 14 places for
    // the closing null.
    return preproc_forms.at(static_cast<size_t>(t.family));
}

// A non-null result means the chip is limited to slot 0 and gives the name to print. The text is
// static or belongs to the record's own strings, so nothing is to be freed.
const char *slot0_chip(const target_s &t)
{
    // The DUNMO record lists moxletcallo as its second macro, so is() is true for it and "CALLO"
    // is returned; JASKO falls to its first chip name, "JASKO". A made-up tasking record without
    // chip names yields nullptr and so counts as taking any slot.
    switch (t.family) {
    // Every tasking chip has only slot 0; the DUNMO build shares the CALLO text.
    case family_t::tasking: return t.is(moxletcallo) ? "CALLO" : t.chip_names[0];
    // Tests the macro and not the chip name, so a build whose chips are NOLST and WOLMA is still
    // reported as "NOLST". SALVI and both RUSKO records get nullptr.
    case family_t::extended: return t.is(moxletnolst) ? "NOLST" : nullptr;
    case family_t::classic: break;
    }
    // Reached by the classic family, and also by a family value outside the enumeration, which
    // here gives nullptr where preproc_form() would throw.
    return nullptr;
}
