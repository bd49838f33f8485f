// Row helpers and the naming rules shared by the predefined-symbol tables.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "targets/kinds.h"
#include "targets/symbols.h"

namespace {

// Built names must outlive every table; set nodes never move.
const char *intern(const std::string &name)
{
    // The rows hold only the pointer returned here, so a name must never be erased from the pool.
    // Inserting a name already present returns the existing string, which lets tables share it.
    // The pool is constructed while the first table is being built, so it is destroyed after the
    // tables held in static variables.
    static std::set<std::string> pool;
    return pool.insert(name).first->c_str();
}

void add_row(sym_rows &r, const std::string &name, int value, bool constant)
{
    // Checked before the cast below, which would otherwise wrap a value such as 65536 to 0 without
    // notice.
    if (value < 0 || value > 0xFFFF)
        throw std::logic_error("symbol value out of range: " + name);
    r.push_back(SYM_INIT{intern(name), static_cast<uint16_t>(value),
                         static_cast<uint8_t>(constant ? T_CONST : T_VAR),
                         static_cast<uint8_t>(constant ? F_IS_CONST : 0)});
}

// Returns the first match in row order. A name that stands twice is therefore edited or removed
// one row at a time. The iterator is valid only until the vector is next changed.
sym_rows::iterator find_row(sym_rows &r, const std::string &name)
{
    auto it = std::find_if(r.begin(), r.end(), [&](const SYM_INIT &s) {
        return name == s.si_name;
    });
    if (it == r.end())
        throw std::logic_error("no predefined symbol " + name);
    return it;
}

} // namespace

void add_var(sym_rows &r, const std::string &name, int value)
{
    add_row(r, name, value, false);
}

void add_const(sym_rows &r, const std::string &name, int value)
{
    add_row(r, name, value, true);
}

std::string numbered(const std::string &prefix, long n)
{
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

void add_vars(sym_rows &r, const std::string &prefix, int first, int last,
              int value0, int step)
{
    // value0 belongs to `first`, not to index 0: prefix W, 7 to 13, value0 114 and step 2 give W7
    // = 114 up to W13 = 126. Nothing is added when last is below first.
    for (int n = first; n <= last; ++n)
        add_var(r, prefix + std::to_string(n), value0 + step * (n - first));
}

void add_consts(sym_rows &r, const std::string &prefix, int first, int last,
                int value0, int step)
{
    for (int n = first; n <= last; ++n)
        add_const(r, prefix + std::to_string(n), value0 + step * (n - first));
}

void drop(sym_rows &r, const std::string &name)
{
    // The remaining rows keep their order.
    r.erase(find_row(r, name));
}

void drop_range(sym_rows &r, const std::string &prefix, int first, int last)
{
    // A missing name throws midway, with the earlier names of the range already removed.
    for (int n = first; n <= last; ++n)
        drop(r, prefix + std::to_string(n));
}

void set_value(sym_rows &r, const std::string &name, int value)
{
    find_row(r, name)->si_value = static_cast<uint16_t>(value);
}

void set_values(sym_rows &r, const std::string &prefix, int first, int last,
                int value0, int step)
{
    for (int n = first; n <= last; ++n)
        set_value(r, prefix + std::to_string(n), value0 + step * (n - first));
}

void rename(sym_rows &r, const std::string &from, const std::string &to)
{
    // Only the name pointer changes; the row keeps its value, kind and place.
    find_row(r, from)->si_name = intern(to);
}

void add_text_controls(sym_rows &r)
{
    add_const(r, "CLS", 1);
    add_const(r, "CR", 13);
    add_const(r, "LF", 10);
}

void add_pwm_modes(sym_rows &r)
{
    // Two sets of names over the same values 0 to 3, so PWMHALF and PWMLHLH are interchangeable.
    static const struct { const char *name; int value; } modes[] = {
        {"PWMSINGLE", 0}, {"PWMHALF", 1}, {"PWMFULL_F", 2}, {"PWMFULL_R", 3},
        {"PWMHHHH", 0},   {"PWMLHLH", 1}, {"PWMHLHL", 2},   {"PWMLLLL", 3},
    };
    for (const auto &m : modes) add_const(r, m.name, m.value);
}

void add_serial_modes(sym_rows &r, int mhz, bool suffix, bool fast_top)
{
    const int base = 600 * mhz;
    // The index in this array becomes the mode number, so the order matters. At 8 MHz the base is
    // 4800, giving 4800, 2400, 1200 and then 9600 with fast_top or 600 without. T4800_8 is thus 0,
    // N4800_8 is 4 and N9600_8 is 7.
    const int bauds[4] = {base, base / 2, base / 4, fast_top ? 2 * base : base / 8};
    const std::string tail = suffix ? numbered("_", mhz) : "";
    for (int polarity = 0; polarity < 2; ++polarity)
        for (int mode = 0; mode < 4; ++mode)
            add_const(r, numbered(polarity ? "N" : "T", bauds[mode]) + tail,
                      mode + 4 * polarity);
}

void add_baud_divisors(sym_rows &r, int mhz)
{
    static const int bauds[] = {300,   600,   1200,  2400,  4800,  9600,  14400,
                                19200, 28800, 31250, 38400, 57600, 76800, 115200};
    // The 20 MHz chips use their own divisors for these bauds, and have no
    // 31250 baud.
    static const struct { int baud, value; } at_20mhz[] = {
        {300, 16665},  {4800, 1040}, {9600, 693}, {14400, 520}, {19200, 346},
        {28800, 259},  {38400, 173}, {57600, 129}, {76800, 86},
    };
    // At 8 MHz and 9600 baud the sum below is 8019200 / 38400 = 208 in whole numbers, less 1 gives
    // 207. The largest result, B300_64, is 53332 and still fits a row's 16 bits.
    const long hz = 1000000L * mhz;
    for (int baud : bauds) {
        if (mhz == 20 && baud == 31250) continue;
        // round(hz / (4 * baud) - 1), halves rounded up
        long value = (hz + 2L * baud) / (4L * baud) - 1;
        // Replaces the computed value where the list has the baud: 300 baud would come out as
        // 16666 but is 16665 here. The bauds not listed, 600, 1200, 2400 and 115200, keep the
        // formula's result.
        if (mhz == 20)
            for (const auto &f : at_20mhz)
                if (f.baud == baud) value = f.value;
        add_const(r, numbered(numbered("B", baud) + "_", mhz),
                  static_cast<int>(value));
    }
}

// Rows must stay in rising order of mhz, because add_i2c_constants stops at the first clock above
// its limit.
const i2c_speed_s i2c_speeds[7] = {
    {4, 137, 137, 3},  {8, 147, 147, 4},   {16, 167, 167, 9},
    {20, 177, 177, 11}, {32, 167, 207, 19}, {40, 227, 227, 23},
    {64, 255, 255, 39},
};

const i2c_speed_s i2c_speeds_classic[3] = {
    {4, 9, 9, 2}, {8, 19, 19, 4}, {16, 39, 39, 10},
};

void add_i2c_constants(sym_rows &r, const i2c_speed_s *speeds, int n,
                       int max_mhz, int slow, int fast)
{
    add_const(r, "I2CBYTE", 0);
    add_const(r, "I2CWORD", 1);
    add_const(r, "I2CSLOW", slow);
    add_const(r, "I2CFAST", fast);
    // With a limit of 32 the seven-row table yields 4, 8, 16, 20 and 32 MHz.
    for (int i = 0; i < n && speeds[i].mhz <= max_mhz; ++i) {
        const std::string k = std::to_string(speeds[i].mhz);
        add_const(r, "I2CSLOW" + k, speeds[i].slow);
        // Differs from the name without the underscore only at 32 MHz, where the values are 207
        // and 167.
        add_const(r, "I2CSLOW_" + k, speeds[i].slow_u);
        add_const(r, "I2CFAST" + k, speeds[i].fast);
        add_const(r, "I2CFAST_" + k, speeds[i].fast);
    }
}
