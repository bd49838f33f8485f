// Predefined symbols of the extended family: SALVI (second generation) with
// NOLST as an edit of it, and the first-generation RUSKO table, which shares
// the named-constant groups.
#include <string>

#include "targets/symbols.h"

namespace {

// Fills the symbol tables of three chips row by row: numbered runs through add_vars and
// add_consts, loose constants through add_named, and the bus, serial and baud groups through
// helpers that both base builders call. Each accessor keeps its table in a function-local static,
// so the builder runs on the first call and callers share one read-only table. NOLST starts from a
// copy of the finished SALVI table. A SALVI name that is removed or renamed must therefore also be
// changed in nolst_rows, whose edits throw when a name is missing.
struct named_s {
    const char *name;
    int value;
};

// Adds constants only; the flag lists in the builders loop over named_s themselves because their
// rows are variables.
void add_named(sym_rows &r, std::initializer_list<named_s> rows)
{
    for (const auto &n : rows) add_const(r, n.name, n.value);
}

// Shift modes with their _L (same) and _H (plus 4) forms; 1-wire reset modes
// with their _BIT (plus 4) forms.
void add_bus_modes(sym_rows &r)
{
    static const named_s shift[] = {
        {"LSBFIRST", 0}, {"MSBFIRST", 1}, {"MSBPRE", 0},
        {"LSBPRE", 1},   {"MSBPOST", 2},  {"LSBPOST", 3},
    };
    for (const auto &s : shift) {
        add_const(r, s.name, s.value);
        add_const(r, std::string(s.name) + "_L", s.value);
        // MSBPOST is 2, so MSBPOST_L is 2 and MSBPOST_H is 6.
        add_const(r, std::string(s.name) + "_H", s.value + 4);
    }
    static const named_s reset[] = {
        {"OWNORESET", 0},    {"OWRESETBEFORE", 1}, {"OWRESETFIRST", 1},
        {"OWRESETAFTER", 2}, {"OWRESETBOTH", 3},
    };
    for (const auto &s : reset) {
        add_const(r, s.name, s.value);
        add_const(r, std::string(s.name) + "_BIT", s.value + 4);
    }
    add_pwm_modes(r);
    add_named(r, {{"SPIMODE00", 64}, {"SPIMODE01", 0}, {"SPIMODE10", 80},
                  {"SPIMODE11", 16}, {"SPIMODE00E", 192}, {"SPIMODE01E", 128},
                  {"SPIMODE10E", 208}, {"SPIMODE11E", 144}, {"SPISLOW", 2},
                  {"SPIMEDIUM", 1}, {"SPIFAST", 4}});
    add_named(r, {{"T1S_4", 49911}, {"T1S_8", 34286}, {"T1S_16", 3036}});
}

// Serial modes (default clock first) and baud divisors.
void add_serial(sym_rows &r, int default_mhz)
{
    // The default clock gets its modes twice, first without a suffix and then in the loop with
    // one. With default_mhz 8, T4800 and T4800_8 both have the value 0.
    add_serial_modes(r, default_mhz, false, true);
    for (int mhz : {4, 8, 16, 32, 64}) add_serial_modes(r, mhz, true, true);
    // The divisors also cover 20 and 40 MHz, for which no T or N modes are added.
    for (int mhz : {4, 8, 16, 20, 32, 40, 64}) add_baud_divisors(r, mhz);
}

// Leg-numbered pins S.x and the port bits they stand for.
const struct { const char *leg; int pin; } legs[] = {
    {"0", 15}, {"1", 14}, {"2", 2},   {"3", 0},   {"4", 1},   {"5", 5},
    {"6", 6},  {"7", 7},  {"8", 8},   {"9", 9},   {"10", 10}, {"11", 13},
    {"12", 12}, {"13", 11}, {"A0", 16}, {"A1", 17}, {"A2", 18}, {"A3", 19},
    {"A4", 3},  {"A5", 4},
};

// Variables share one number space in which several names may hold the same value. TIMER and
// TIMER1, for example, are both 63, which is also S_W7. Moving one name therefore means checking
// the others that sit on its number.
sym_rows salvi_rows()
{
    sym_rows r;
    add_var(r, "SALVI", 1);
    add_var(r, "VESKA", 1);
    // Runs on across the ports, so their order in the loop fixes the pin numbers: B has 0 to 7, C
    // 8 to 15, A 16 to 23 and D 24 to 31. The DIR rows, the B. to D. constants and the legs table
    // rely on the same order.
    int bit = 0;
    for (const char *port : {"B", "C", "A", "D"}) {
        add_vars(r, std::string("PIN") + port + ".", 0, 7, bit);
        add_vars(r, std::string("OUTPIN") + port + ".", 0, 7, bit);
        bit += 8;
    }
    add_var(r, "PINSB", 32);
    add_var(r, "DIRSB", 33);
    add_vars(r, "B", 0, 13, 34);
    add_var(r, "PORT_WB", 48);
    add_vars(r, "S_W", 0, 7, 49, 2);
    add_var(r, "TIMER", 63);
    add_var(r, "TIMER1", 63);
    add_var(r, "TIMER3", 55);
    add_var(r, "COMPVALUE", 57);
    add_var(r, "HSERPTR", 59);
    add_var(r, "HSERINPTR", 59);
    add_var(r, "HI2CLAST", 61);
    add_var(r, "ADCSETUP2", 53);
    // Word n lies 16 above byte 2n in every bank: W0 is 50 and B0 is 34, W7 is 114 and B14 is 98.
    // The B and W runs are split at the same registers, so a bank that moves must move in both.
    add_vars(r, "W", 0, 6, 50, 2);
    add_vars(r, "DIRB.", 0, 7, 64);
    add_vars(r, "DIRC.", 0, 7, 72);
    add_vars(r, "DIRA.", 0, 7, 80);
    add_vars(r, "DIRD.", 0, 7, 88);
    add_var(r, "PINSC", 96);
    add_var(r, "DIRSC", 97);
    add_vars(r, "B", 14, 27, 98);
    add_var(r, "PORT_WC", 112);
    add_vars(r, "_H_W", 0, 7, 113, 2);
    add_vars(r, "W", 7, 13, 114, 2);
    add_vars(r, "BIT", 0, 31, 128);
    add_var(r, "PINSA", 160);
    add_var(r, "DIRSA", 161);
    add_vars(r, "B", 28, 41, 162);
    add_var(r, "PORT_WA", 176);
    add_var(r, "@PTR", 177);
    add_var(r, "@PTRINC", 179);
    add_var(r, "@PTRDEC", 181);
    add_var(r, "@BPTR", 183);
    add_var(r, "@BPTRINC", 185);
    add_var(r, "@BPTRDEC", 187);
    add_var(r, "PTR", 189);
    add_var(r, "ADCSETUP", 191);
    add_vars(r, "W", 14, 20, 178, 2);
    add_vars(r, "FLAG", 0, 7, 192);
    // Second names for FLAG0 to FLAG7. HSERFLAG and HSERINFLAG share 197, the value of FLAG5.
    for (const named_s &f : {named_s{"HINT0FLAG", 192}, {"HINT1FLAG", 193},
                             {"HINT2FLAG", 194}, {"HINTFLAG", 195},
                             {"COMPFLAG", 196}, {"HSERFLAG", 197},
                             {"HSERINFLAG", 197}, {"HI2CFLAG", 198},
                             {"TOFLAG", 199}})
        add_var(r, f.name, f.value);
    add_vars(r, "BPTR", 0, 7, 200);
    add_vars(r, "PTR", 0, 15, 208);
    add_var(r, "PINSD", 224);
    add_var(r, "DIRSD", 225);
    add_vars(r, "B", 42, 55, 226);
    add_var(r, "PORT_WD", 240);
    add_var(r, "OUTPINSB", 241);
    add_var(r, "OUTPINSC", 243);
    add_var(r, "OUTPINSA", 245);
    add_var(r, "OUTPINSD", 247);
    add_var(r, "FLAGS", 249);
    add_var(r, "BPTR", 251);
    add_var(r, "PTRL", 253);
    add_var(r, "PTRH", 255);
    add_vars(r, "W", 21, 27, 242, 2);

    // The leg names reuse the port numbering: leg 13 maps to 11, so S.13 equals C.3 and PINS.13
    // equals PINC.3.
    for (const auto &l : legs) add_const(r, std::string("S.") + l.leg, l.pin);
    for (const auto &l : legs) add_var(r, std::string("PINS.") + l.leg, l.pin);
    // Direction bits start at 64 in the same port order as the pins. Leg 13 gives 64 + 11 = 75,
    // which is also DIRC.3 (72 + 3).
    for (const auto &l : legs) add_var(r, std::string("DIRS.") + l.leg, 64 + l.pin);

    add_consts(r, "B.", 0, 7, 0);
    add_consts(r, "C.", 0, 7, 8);
    add_consts(r, "A.", 0, 7, 16);
    add_consts(r, "D.", 0, 7, 24);

    add_text_controls(r);
    add_named(r, {{"K31", 2}, {"K250", 18}, {"K500", 34}, {"M1", 50},
                  {"M2", 66}, {"M4", 82}, {"M8", 98}, {"M16", 114},
                  {"EM16", 16}, {"EM20", 32}, {"EM32", 64}, {"EM40", 80},
                  {"EM64", 96}, {"FVR1024", 208}, {"FVR2048", 224},
                  {"FVR4096", 240}});
    // The unsuffixed speeds 147 and 4 are those of the 8 MHz row, in line with the default clock
    // passed to add_serial below.
    add_i2c_constants(r, i2c_speeds, 7, 64, 147, 4);
    add_bus_modes(r);
    add_named(r, {{"UNI_READ", 3}, {"UNI_CRRD", 6}, {"UNI_WRITE", 108},
                  {"UNI_WREN", 150}, {"UNI_WRDI", 145}, {"UNI_RDSR", 5},
                  {"UNI_WRSR", 110}, {"UNI_ERAL", 109}, {"UNI_SETAL", 103}});
    add_serial(r, 8);
    return r;
}

sym_rows nolst_rows()
{
    // This is a copy, so the edits below leave the SALVI table as it was. The call also builds
    // that table first if nothing has asked for it yet.
    sym_rows r = sym_salvi();
    rename(r, "SALVI", "NOLST");
    rename(r, "VESKA", "WOLMA");
    // These two take the numbers of S_W0 and S_W1, which stay in the table beside them.
    add_var(r, "SPEED_OFF_TIME", 49);
    add_var(r, "SPEED_ON_TIME", 51);
    add_const(r, "M32", 226);
    add_const(r, "M64", 242);
    // Port A keeps only its bit 0; port D has no pin names.
    drop(r, "ADCSETUP2");
    // The ranges differ on purpose of the numbers: PINA. goes completely, while OUTPINA. and DIRA.
    // start at 1 and so keep OUTPINA.0 and DIRA.0.
    drop_range(r, "PINA.", 0, 7);
    drop_range(r, "OUTPINA.", 1, 7);
    drop_range(r, "DIRA.", 1, 7);
    drop_range(r, "PIND.", 0, 7);
    drop_range(r, "OUTPIND.", 0, 7);
    drop_range(r, "DIRD.", 0, 7);
    // Walks the same legs array that salvi_rows used to add these names, so a leg added or taken
    // out there needs no change here. Twenty legs with three prefixes make 60 rows.
    for (const auto &l : legs)
        for (const char *p : {"S.", "PINS.", "DIRS."})
            drop(r, std::string(p) + l.leg);
    for (const char *em : {"EM16", "EM20", "EM32", "EM40", "EM64"}) drop(r, em);
    return r;
}

sym_rows rusko_rows()
{
    sym_rows r;
    add_var(r, "RUSKO", 1);
    add_var(r, "URSEL", 1);
    // All five name groups run over 0 to 7, so an input name and an output name with the same
    // index have the same value, as PINC.3 and OUTPINB.3 do.
    for (const char *p : {"PINC.", "PIN", "INPUT", "OUTPINB.", "OUTPIN"})
        add_vars(r, p, 0, 7, 0);
    add_vars(r, "FLAG", 0, 7, 8);
    // Second names for FLAG0 to FLAG7, here at 8 to 15. TOFLAG and T1FLAG both stand for 15, as
    // HSERFLAG and HSERINFLAG both do for 13.
    for (const named_s &f : {named_s{"HINT0FLAG", 8}, {"HINT1FLAG", 9},
                             {"HINTFLAG", 10}, {"HINTALLFLAG", 11},
                             {"T3FLAG", 12}, {"HSERFLAG", 13},
                             {"HSERINFLAG", 13}, {"HI2CFLAG", 14},
                             {"TOFLAG", 15}, {"T1FLAG", 15}})
        add_var(r, f.name, f.value);
    add_vars(r, "BIT", 0, 15, 16);
    add_var(r, "PINS", 32);
    add_var(r, "FLAGS", 33);
    add_var(r, "OUTPINS", 48);
    add_vars(r, "S_W", 0, 7, 49, 2);
    add_var(r, "HSERPTR", 59);
    add_var(r, "HSERINPTR", 59);
    add_var(r, "HI2CLAST", 61);
    add_var(r, "TIMER", 63);
    add_var(r, "@PTRDEC", 71);
    add_vars(r, "PTR", 0, 7, 72);
    // The upper half of the bit names does not follow on from the lower: BIT15 is 31 and BIT16 is
    // 80.
    add_vars(r, "BIT", 16, 31, 80);
    add_var(r, "@PTR", 96);
    add_var(r, "PTR", 97);
    add_var(r, "PTRL", 97);
    add_var(r, "@PTRINC", 112);
    add_vars(r, "_H_W", 0, 7, 113, 2);
    // The byte registers interleave: the bytes of the even words lie at 34
    // up, those of the odd words at 98 up.
    for (int k = 0; k <= 6; ++k) {
        // Each pass places four bytes, two in each bank. For k = 0, B0 and B1 are 34 and 35 while
        // B2 and B3 are 98 and 99; the last pass, k = 6, ends with B27 at 111.
        add_var(r, numbered("B", 4 * k), 34 + 2 * k);
        add_var(r, numbered("B", 4 * k + 1), 35 + 2 * k);
        add_var(r, numbered("B", 4 * k + 2), 98 + 2 * k);
        add_var(r, numbered("B", 4 * k + 3), 99 + 2 * k);
    }
    for (int k = 0; k <= 6; ++k) {
        // Words alternate between the banks like their bytes and lie 16 above the first byte of
        // their pair: W1 is 114 and B2 is 98, W13 is 126 and B26 is 110.
        add_var(r, numbered("W", 2 * k), 50 + 2 * k);
        add_var(r, numbered("W", 2 * k + 1), 114 + 2 * k);
    }

    add_consts(r, "B.", 0, 7, 0);
    add_consts(r, "OUTPUT", 0, 7, 0);

    add_text_controls(r);
    add_i2c_constants(r, i2c_speeds, 7, 64, 137, 1);
    add_bus_modes(r);
    add_named(r, {{"K31", 1}, {"K125", 17}, {"K250", 33}, {"K500", 49},
                  {"M1", 65}, {"M2", 81}, {"M4", 97}, {"M8", 113},
                  {"EM4", 2}, {"EM8", 4}, {"EM16", 8}, {"EM20", 10},
                  {"FVR1024", 208}, {"FVR2048", 224}, {"FVR4096", 240}});
    // Here the unsuffixed serial names belong to 4 MHz, so T4800 is 3, where SALVI has 0 for the
    // same name.
    add_serial(r, 4);
    return r;
}

} // namespace

const sym_rows &sym_salvi()
{
    // If the builder throws, the static stays uninitialised and the next call runs the builder
    // again.
    static const sym_rows rows = salvi_rows();
    return rows;
}

const sym_rows &sym_nolst()
{
    // Building this table enters sym_salvi() while this static is still being initialised. That
    // works because the SALVI builder never calls back here; a base that asked for its derived
    // table would recurse.
    static const sym_rows rows = nolst_rows();
    return rows;
}

const sym_rows &sym_rusko()
{
    static const sym_rows rows = rusko_rows();
    return rows;
}
