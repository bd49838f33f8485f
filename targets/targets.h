// The 22 deliverables. Each executable is one family plus one of these
// records; family code asks the record (through `tgt`), never the program's
// name.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <vector>

// <signal.h> defines si_value as a macro for a siginfo_t member, which
// would rewrite the field of the same name below in every file that also
// includes it (the test framework does). Nothing here reads siginfo_t.
#undef si_value

// One predefined symbol (loaded by init_symbols before the parse).
struct sym_init_s {
    const char *si_name;
    uint16_t si_value;
    uint8_t si_tok;   // T_VAR or T_CONST
    uint8_t si_flags; // 0 or F_IS_CONST
};
typedef struct sym_init_s SYM_INIT;

enum class family_t : uint8_t { tasking, extended, classic };

// Target macros, in no particular order; a record lists its own in the
// order they are defined.
enum macro_e : uint8_t {
    moxletjasko, moxletjaskoplus, moxletfrosk, moxletmirro, moxletcallo,
    moxletdunmo, moxletsalvi, moxletnolst, belopart, moxletrusko_0,
    moxletrusko, A0fix, moxletfenla, moxletquent, moxletquent_1,
    moxletoskel, moxletkorva, moxletkorva_1, moxletgaldo, moxletpravi,
    moxlethesta, moxletgorma, moxletillor, moxletalba, moxletholta,
    MACRO_COUNT
};

// Feature switches. The tasking and extended families define the same set
// in every deliverable; the classic family varies per deliverable.
struct switches_s {
    bool use_motor, use_switch, use_switch_all, use_wait, use_readadc,
        use_peekpoke, use_data_ee, use_serin, use_debug, use_button,
        use_infra, use_servo, use_LCD, use_long_gosub, use_infra2,
        use_i2cbyte, use_int, use_key, use_i2c, use_temp, use_temp12,
        use_readadc10, use_1wire, use_count, use_pwmout, use_sertxd,
        baud9600, longadd, use_rwmem, READ_14BITS, use_prog_ee, use_tune,
        use_infraout, use_setfreq, use_bod, use_serrxd, use_1wireclk,
        use_calibadc, use_inout, use_pwm, use_seroton;
};

// Firmware notes of the classic statements: the note's number, or null
// where the chip's firmware needs none.
struct classic_notes_s {
    const char *button;       // every button
    const char *count_period; // count with a variable period
    const char *count;        // every count
    const char *pulsout;      // pulsout on a constant pin 3 to 5
    const char *readtemp12;   // every readtemp12
    const char *bod;          // enablebod and disablebod
};

// How stream bit b lands in the program image.
enum class layout_t : uint8_t {
    word14,      // 14-bit words in byte pairs (JASKO, FROSK, MIRRO, CALLO)
    reversed256, // byte-linear, reversed, program and data shared (DUNMO)
    linear,      // byte-linear (extended and classic families)
};

// Where program bits are mirrored into the data image (word14 layout).
enum class mirror_t : uint8_t {
    none,
    upper, // JASKO: MEM2[256 + 2047 - B]
    lower, // CALLO: MEM2[2047 - B]
};

// Numbers that select a classic statement on its chip; 0 where the chip has
// no such statement or form. The same number selects different statements
// on different chips.
struct command_numbers_s {
    // Code 7, 1:1, word(N) begins the statement.
    int calibadc, infrain, serrxd, keyin, pwm, setfreq, hpwm_second, keyled,
        reverse, portc_assign, count, pwmout, hpwm_off, portc_highlow, output,
        infrain2, sertxd, if_porta, if_portc, input, i2cwrite, i2cread_at,
        i2cwrite_at, play, tune, i2cslave, readtemp12, i2cread, resetowclk,
        infraout, readadc10, readowclk, readowsn, readtemp;
    // Fixed locations: code 3, 1:1, word(N) writes one (servopos: N + pin),
    // code 2, 1:1, word(N) reads one.
    int hpwm_loc, connect_loc, bod_loc, setfreq_loc, calibfreq_loc,
        servopos_loc, readoutputs_loc;
};

// Per-chip details of the classic serial, bus, memory and sound statements.
struct classic_io_s {
    // Firmware note numbers ("76" ...), nullptr where the chip writes none:
    // infrain2, sertxd, and readi2c and writei2c without an address.
    const char *infrain2_note, *sertxd_note, *i2c_note;
    bool serial_notes;     // serin and serout notes of the oldest firmware
    bool read_note;        // read notes the firmware that lacks it
    int readowsn_bad_pin;  // constant pin readowsn refuses, -1: none
    bool readowsn_adc;     // readowsn checks its pin as an analogue pin
    bool play_builtin;     // play writes tunes 2 and 3 out as tune commands
};

struct target_s {
    const char *name;           // deliverable, e.g. "moxletjasko"
    family_t family;
    macro_e macros[3];          // in order of definition
    int n_macros;
    const char *chip_names[2];  // predefined for the preprocessor
    int n_chip_names;
    const char *title;          // banner title, e.g. "MOXLET-JASKO"
    int capacity;               // printed in "Memory used"
    int code_start;             // initial bit cursor = header width

    // Field widths (the classic family uses the same values as literals;
    // 0 where a width is not defined for the family).
    int TOK_LEN, VAR_LEN, ADR_LEN, MATH_LEN, UNARY_LEN, ANY_LEN;
    int TOP_SCRATCH;

    switches_s sw;

    // Image and memory model.
    layout_t layout;
    mirror_t mirror;
    int mem_limit;         // last program byte index before memory is full
    int gosub_limit;       // last byte the gosub table may use
    int next_gosub_start;  // initial next_gosub
    int next_ee_start;     // initial next_ee
    int obj_bytes;         // bytes written to the .obj file
    int eee_bytes;         // bytes written to the .eee file (0: none)
    int line_size;         // entries of LINE
    int lab_fix_cap;       // lab_fix capacity
    int lab_fix_int_cap;   // lab_fix_int capacity

    // Statement engines.
    int GOSUB_LEN;          // bits of a gosub number
    int gosub_last;         // last gosub number
    const char *gosub_full; // message when a gosub would take a number past it
    long skip_bit;          // first stream bit of a byte code never uses, -1: none

    // Classic statement forms.
    command_numbers_s numbers; // selectors and fixed locations per statement
    bool readadc_flag;     // readadc writes 1:0 between channel and variable
    bool bit_read_note;    // reading a bit variable gets the firmware note
    int ee_last;           // last data address
    classic_io_s io;       // serial, bus, memory and sound details
    uint8_t pwmout_pins;   // constant pins pwmout takes, as a bit mask
    int temp_bad_pin;      // constant pin readtemp and readtemp12 refuse, -1: none
    // Bits of a constant setint value that are refused, in test order, as
    // digits: pins the chip lacks, then pins that cannot interrupt.
    const char *setint_absent;
    const char *setint_unusable;
    classic_notes_s notes;

    // Table memory: its last address, and whether table_used counts the
    // start addresses and bytes stored (else it holds the highest address).
    int table_last;
    bool table_counts;

    // Predefined symbols of the deliverable, in table order.
    const std::vector<SYM_INIT> &(*sym_init)();

    // The bytes-used line never shows more than the capacity.
    bool used_at_most_capacity;
    // Last maths operator code with a name (and that "symbol" folds).
    int math_last;

    // Byte-linear layout details.
    int table_limit;       // last program byte when a table is used (0: no table page)
    bool keep_over_limit;  // bits beyond the capacity are still stored
    int clash_top;         // a clash names its data location, clash_top - byte
                           // (0: no location)
    int image_bytes;       // bytes of MEM that program bits may reach

    // Variable codes the chip lacks, refused with `refused_var_msg` (%s:
    // the variable's name).
    uint8_t refused_vars[4];
    int n_refused_vars;
    const char *refused_var_msg;

    constexpr bool is(macro_e m) const {
        for (int i = 0; i < n_macros; ++i)
            if (macros[i] == m) return true;
        return false;
    }
    bool tasking() const { return family == family_t::tasking; }
    bool extended() const { return family == family_t::extended; }
    bool classic() const { return family == family_t::classic; }
};

// How the preprocessor of a deliverable's family reads the directives.
struct preproc_form_s {
    const char *order[14];  // words tested after "#rem"/"#endrem", null-ended
    bool strip_all;         // every blank and tab leaves the tested copy
    bool moxlet_rest;       // "#moxlet" names the whole rest of the copy
    bool moxlet_chips_only; // "#moxlet" looks at the chip names only
    bool no_data_needs_ee;  // "#no_data" only counts with a data memory
};

// These two read only the family, the macros and the chip names, so that
// any record answers, one of the table or one made up.
const preproc_form_s &preproc_form(const target_s &t);
// The chip named in the "only has slot 0" complaint, or nullptr when the
// chip takes any slot.
const char *slot0_chip(const target_s &t);

// All 22 records, in the order of the deliverables table.
extern const target_s target_table[22];
const target_s *find_target(const char *name);

// The record of this executable; set before main by the executable's own
// selection unit (tests may point it elsewhere).
extern const target_s *tgt;
