// Predefined symbols of the tasking family. JASKO is the base; FROSK, MIRRO,
// CALLO and DUNMO are edits of it.
#include <string>

#include "targets/symbols.h"

namespace {

// Builds one full table for JASKO and derives the other four by copying a finished table and
// renaming, dropping, revaluing or adding rows. FROSK, MIRRO and CALLO start from JASKO, and DUNMO
// starts from CALLO, so asking for DUNMO first builds all three in turn. A change to a base row
// carries through to each table below it, and an edit whose name is gone from the base throws
// while the derived table is being built.
const int tasking_clocks[] = {4, 8, 16, 32};

sym_rows jasko_rows()
{
    sym_rows r;
    add_var(r, "JASKO", 1);
    add_vars(r, "PINB.", 0, 7, 0);
    add_vars(r, "OUTPINB.", 0, 7, 0);
    // Ports C and A share the input bits 8 to 15.
    for (const char *p : {"PINC.", "PINA.", "PIN", "INPUT", "OUTPINC.", "OUTPINA."})
        add_vars(r, p, 0, 7, 8);
    add_vars(r, "BIT", 0, 15, 16);
    add_var(r, "PINSB", 32);
    add_var(r, "PINSC", 33);
    add_var(r, "PINSA", 33);
    add_var(r, "PINS", 33);
    add_vars(r, "B", 0, 13, 34);
    add_var(r, "INFRA", 47);
    add_var(r, "KEYVALUE", 47);
    add_var(r, "OUTPINSB", 48);
    add_vars(r, "S_W", 0, 7, 49, 2);
    add_var(r, "TASK", 49);
    add_var(r, "TIME", 63);
    add_vars(r, "W", 0, 6, 50, 2);
    add_vars(r, "DIRB.", 0, 7, 64);
    add_vars(r, "DIRC.", 0, 7, 72);
    add_vars(r, "DIRA.", 0, 7, 72);
    add_vars(r, "BIT", 16, 31, 80);
    add_var(r, "DIRSB", 96);
    add_var(r, "DIRSC", 97);
    add_var(r, "DIRSA", 97);
    add_vars(r, "B", 14, 27, 98);
    add_var(r, "OUTPINSC", 112);
    add_var(r, "OUTPINSA", 112);
    // Stops at _H_W2, which is 117, because the odd numbers from 119 to 127 go to the BPTR group
    // and ADCSETUP.
    add_vars(r, "_H_W", 0, 2, 113, 2);
    add_vars(r, "W", 7, 13, 114, 2);
    add_var(r, "BPTR", 119);
    add_var(r, "@BPTR", 121);
    add_var(r, "@BPTRINC", 123);
    add_var(r, "@BPTRDEC", 125);
    add_var(r, "ADCSETUP", 127);

    add_consts(r, "B.", 0, 7, 0);
    add_consts(r, "C.", 0, 7, 8);
    add_consts(r, "A.", 0, 7, 8);

    add_text_controls(r);
    static const struct { const char *name; int value; } named[] = {
        {"K31", 10},      {"K62", 34},      {"K125", 42},     {"K250", 50},
        {"K500", 58},     {"M1", 90},       {"M2", 98},       {"M4", 106},
        {"M8", 114},      {"M16", 122},     {"M32", 242},     {"FVR1024", 133},
        {"FVR2048", 138}, {"FVR4096", 143}, {"IT_RAW_L", 0},  {"IT_RAW_H", 1},
        {"IT_5V0", 50},   {"IT_4V5", 45},   {"IT_4V0", 40},   {"IT_3V5", 35},
        {"IT_3V3", 33},   {"IT_3V0", 30},
    };
    for (const auto &n : named) add_const(r, n.name, n.value);
    // The limit of 32 also lets in the 20 MHz speeds, although tasking_clocks has no 20. The plain
    // names take the values of the 4 MHz row, the default clock of the serial modes below.
    add_i2c_constants(r, i2c_speeds, 7, 32, 137, 3);

    add_serial_modes(r, 4, false, true);
    for (int mhz : tasking_clocks) add_serial_modes(r, mhz, true, true);
    for (int mhz : tasking_clocks) add_baud_divisors(r, mhz);
    return r;
}

void drop_port_a(sym_rows &r)
{
    // Port C has the same numbers under its own names, so those bits stay reachable once the A
    // names are gone.
    drop_range(r, "PINA.", 0, 7);
    drop_range(r, "OUTPINA.", 0, 7);
    drop_range(r, "DIRA.", 0, 7);
    drop(r, "PINSA");
    drop(r, "DIRSA");
    drop(r, "OUTPINSA");
    drop_range(r, "A.", 0, 7);
}

sym_rows two_port_rows(const char *chip)
{
    // The copy carries JASKO's own name row, which the rename turns into the chip's.
    sym_rows r = sym_jasko();
    rename(r, "JASKO", chip);
    drop_port_a(r);
    add_pwm_modes(r);
    return r;
}

sym_rows callo_rows()
{
    sym_rows r = sym_jasko();
    rename(r, "JASKO", "CALLO");
    drop_port_a(r);
    drop(r, "KEYVALUE");
    // Frees 117, the number that ADCSETUP moves to below.
    drop(r, "_H_W2");
    // Port C is the chip's only port and starts at bit 0.
    for (const char *p : {"PINC.", "PIN", "INPUT", "OUTPINC.", "C."})
        set_values(r, p, 0, 7, 0);
    // Direction bits lie 64 above the pin numbers, so they move down by 8 together with the pins:
    // DIRC.3 goes from 75 to 67.
    set_values(r, "DIRC.", 0, 7, 64);
    set_value(r, "PINSC", 32);
    set_value(r, "PINS", 32);
    set_value(r, "DIRSC", 96);
    set_value(r, "OUTPINSC", 48);
    set_value(r, "ADCSETUP", 117);
    // The short names added from here on repeat the new port C values, so they must follow if
    // those change: OUTPIN3 equals OUTPINC.3, DIR3 equals DIRC.3 and OUTPINS equals OUTPINSC.
    add_vars(r, "OUTPIN", 0, 7, 0);
    add_consts(r, "OUTPUT", 0, 7, 0);
    add_vars(r, "DIR", 0, 7, 64);
    add_var(r, "DIRS", 96);
    add_var(r, "OUTPINS", 48);
    return r;
}

sym_rows dunmo_rows()
{
    sym_rows r = sym_callo();
    rename(r, "CALLO", "DUNMO");
    drop(r, "TASK");
    // Matches by prefix, so I2C names added to the shared rules later are removed as well. Unlike
    // drop, this does not throw when nothing matches.
    std::erase_if(r, [](const SYM_INIT &s) {
        const std::string name = s.si_name;
        return name.starts_with("I2C");
    });
    return r;
}

} // namespace

const sym_rows &sym_jasko()
{
    static const sym_rows rows = jasko_rows();
    return rows;
}

const sym_rows &sym_frosk()
{
    static const sym_rows rows = two_port_rows("FROSK");
    return rows;
}

const sym_rows &sym_mirro()
{
    static const sym_rows rows = two_port_rows("MIRRO");
    return rows;
}

const sym_rows &sym_callo()
{
    static const sym_rows rows = callo_rows();
    return rows;
}

const sym_rows &sym_dunmo()
{
    static const sym_rows rows = dunmo_rows();
    return rows;
}
