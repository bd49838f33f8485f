// Predefined symbols of the classic family. EPPIL is the base; every other
// classic table is the base edited by one row of `forms`.
#include <string>

#include "targets/symbols.h"

namespace {

// How a classic table differs from the EPPIL table. Zero values keep the
// base; removals are applied before additions.
struct classic_form_s {
    int upper_from = 0;     // 5 or 6: INPUT<n>..INPUT7, C.<n>..C.7 and pins 6
                            // and 7 of the other pin names; 0: none
    bool no_pin3_5 = false; // lacks INPUT3, INPUT4, PIN3-5, PINC.3-5, C.3, C.4
    bool alba_pins = false; // the ALBA pin set, with its serout modes
    bool dir_bits = false;  // DIR0-7 and DIRC.0-7
    bool dirs = false;      // DIRS and DIRSC
    bool no_pinsc = false, no_m = false, no_infra = false;
    int infra = 0;          // new value of INFRA
    int keyvalue = 0;       // KEYVALUE, when the chip has a keypad
    int m4 = 0, m8 = 0;     // new values of M4 and M8
    bool i2c = false;       // I2C constants
    bool baud9600 = false;  // the faster serial-mode family
};

sym_rows eppil_rows_without_serial()
{
    sym_rows r;
    for (const char *p : {"PINC.", "PIN", "OUTPIN"}) add_vars(r, p, 0, 5, 0);
    add_vars(r, "INPUT", 0, 4, 0);
    add_vars(r, "BIT", 0, 15, 16);
    add_var(r, "PINS", 32);
    add_var(r, "PINSC", 32);
    add_vars(r, "B", 0, 13, 34);
    add_var(r, "INFRA", 47);
    add_vars(r, "W", 0, 6, 50, 2);

    add_consts(r, "B.", 0, 5, 0);
    add_consts(r, "C.", 0, 4, 0);
    add_consts(r, "OUTPUT", 0, 5, 0);

    add_text_controls(r);
    add_const(r, "M4", 0);
    add_const(r, "M8", 1);
    add_pwm_modes(r);
    return r;
}

sym_rows classic_rows(const classic_form_s &f)
{
    sym_rows r = eppil_rows_without_serial();

    if (f.no_pin3_5) {
        drop_range(r, "INPUT", 3, 4);
        drop_range(r, "PIN", 3, 5);
        drop_range(r, "PINC.", 3, 5);
        drop_range(r, "C.", 3, 4);
    }
    if (f.alba_pins) {
        for (const char *name : {"INPUT0", "PIN0", "PIN5", "PINC.0", "PINC.5",
                                 "OUTPIN3", "OUTPIN5", "OUTPUT5", "B.5"})
            drop(r, name);
        drop_range(r, "B.", 0, 3);
    }
    if (f.no_pinsc) drop(r, "PINSC");
    if (f.no_infra) drop(r, "INFRA");
    if (f.no_m) {
        drop(r, "M4");
        drop(r, "M8");
    }
    if (f.infra) set_value(r, "INFRA", f.infra);
    if (f.m4) set_value(r, "M4", f.m4);
    if (f.m8) set_value(r, "M8", f.m8);

    if (f.dir_bits) {
        add_vars(r, "DIR", 0, 7, 8);
        add_vars(r, "DIRC.", 0, 7, 8);
    }
    if (f.dirs) {
        add_var(r, "DIRS", 33);
        add_var(r, "DIRSC", 33);
    }
    if (f.upper_from) {
        add_vars(r, "INPUT", f.upper_from, 7, f.upper_from);
        for (const char *p : {"PIN", "PINC.", "OUTPIN"}) add_vars(r, p, 6, 7, 6);
        add_consts(r, "B.", 6, 7, 6);
        add_consts(r, "C.", f.upper_from, 7, f.upper_from);
        add_consts(r, "OUTPUT", 6, 7, 6);
    }
    if (f.keyvalue) add_var(r, "KEYVALUE", f.keyvalue);
    if (f.alba_pins) {
        // Serout modes of the chips without the mode register, 300 to 2400
        // baud, true then inverted.
        int value = 8;
        for (const char *pol : {"OT", "ON"})
            for (int baud : {2400, 1200, 600, 300})
                add_const(r, pol + std::to_string(baud), value++);
        // These three stand twice in the chip's table, with equal values.
        add_consts(r, "C.", 1, 3, 1);
    }
    if (f.i2c) add_i2c_constants(r, i2c_speeds_classic, 3, 16, 9, 2);

    add_serial_modes(r, 4, false, f.baud9600);
    for (int mhz : {4, 8, 16}) add_serial_modes(r, mhz, true, f.baud9600);
    return r;
}

const classic_form_s eppil = {.baud9600 = true};
const classic_form_s quent = {.upper_from = 5, .no_pinsc = true, .no_m = true,
                              .infra = 33, .keyvalue = 33, .i2c = true,
                              .baud9600 = true};
const classic_form_s korva = {.upper_from = 6, .no_pin3_5 = true,
                              .no_pinsc = true, .infra = 33, .keyvalue = 33,
                              .i2c = true, .baud9600 = true};
const classic_form_s pravi_oskel = {.upper_from = 5, .no_pinsc = true, .no_m = true,
                              .infra = 33};
const classic_form_s hesta = {.upper_from = 6, .no_pin3_5 = true,
                              .no_pinsc = true, .infra = 33, .keyvalue = 33,
                              .m4 = 96, .m8 = 112};
const classic_form_s lunde = {.upper_from = 5, .dir_bits = true,
                              .baud9600 = true};
const classic_form_s illor = {.upper_from = 6, .no_pin3_5 = true,
                              .dir_bits = true, .keyvalue = 47, .m4 = 96,
                              .m8 = 112, .baud9600 = true};
const classic_form_s alba = {.alba_pins = true, .dir_bits = true, .dirs = true,
                             .no_m = true, .no_infra = true};
const classic_form_s galdo = {.upper_from = 6, .no_pin3_5 = true,
                              .dir_bits = true, .dirs = true, .no_m = true,
                              .no_infra = true};
const classic_form_s brenn = {.alba_pins = true, .dir_bits = true,
                              .dirs = true};

template <const classic_form_s &form> const sym_rows &classic_table()
{
    static const sym_rows rows = classic_rows(form);
    return rows;
}

} // namespace

const sym_rows &sym_eppil() { return classic_table<eppil>(); }
const sym_rows &sym_quent() { return classic_table<quent>(); }
const sym_rows &sym_korva() { return classic_table<korva>(); }
const sym_rows &sym_pravi() { return classic_table<pravi_oskel>(); }
const sym_rows &sym_hesta() { return classic_table<hesta>(); }
const sym_rows &sym_lunde() { return classic_table<lunde>(); }
const sym_rows &sym_oskel() { return classic_table<pravi_oskel>(); }
const sym_rows &sym_illor() { return classic_table<illor>(); }
const sym_rows &sym_alba() { return classic_table<alba>(); }
const sym_rows &sym_galdo() { return classic_table<galdo>(); }
const sym_rows &sym_brenn() { return classic_table<brenn>(); }
