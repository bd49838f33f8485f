// Registers of the extended chips: the names the simulation text gives the
// variable codes, and the words whose byte halves an operand may clash
// with. The second generation has 8-bit codes over four ports; the first
// has 7-bit codes whose byte registers interleave across two ranges.
#include "core/hooks.h"
#include "extended/back.h"
#include "targets/targets.h"

namespace {

reg_names_t second_names()
{
    return build_names({
        {0, 1, 8, "PINB.", 0, {}},
        {8, 1, 8, "PINC.", 0, {}},
        {16, 1, 8, "PINA.", 0, {}},
        {24, 1, 8, "PIND.", 0, {}},
        {32, 1, 0, nullptr, 0, {"PINSB", "DIRSB"}},
        {34, 1, 14, "B", 0, {}},
        {48, 1, 0, nullptr, 0, {"PORT_WB"}},
        {49, 2, 8, "S_W", 0, {}},
        {50, 2, 7, "W", 0, {}},
        {64, 1, 8, "DIRB.", 0, {}},
        {72, 1, 8, "DIRC.", 0, {}},
        {80, 1, 8, "DIRA.", 0, {}},
        {88, 1, 8, "DIRD.", 0, {}},
        {96, 1, 0, nullptr, 0, {"PINSC", "DIRSC"}},
        {98, 1, 14, "B", 14, {}},
        {112, 1, 0, nullptr, 0, {"PORT_WC"}},
        {113, 2, 8, "H_W", 0, {}},
        {114, 2, 7, "W", 7, {}},
        {128, 1, 32, "BIT", 0, {}},
        {160, 1, 0, nullptr, 0, {"PINSA", "DIRSA"}},
        {162, 1, 14, "B", 28, {}},
        {176, 1, 0, nullptr, 0, {"PORT_WA"}},
        {177, 2, 0, nullptr, 0,
         {"ATPTR", "ATPTRINC", "ATPTRDEC", "ATBPTR", "ATBPTRINC", "ATBPTRDEC", "PTR", "ADCSETUP"}},
        {178, 2, 7, "W", 14, {}},
        {192, 1, 8, "FLAG", 0, {}},
        {200, 1, 8, "BPTR", 0, {}},
        {208, 1, 16, "PTR", 0, {}},
        {224, 1, 0, nullptr, 0, {"PINSD", "DIRSD"}},
        {226, 1, 14, "B", 42, {}},
        {240, 1, 0, nullptr, 0, {"PORT_WD"}},
        {241, 2, 0, nullptr, 0,
         {"OUTPINSB", "OUTPINSC", "OUTPINSA", "OUTPINSD", "FLAGS", "BPTR", "PTRL", "PTRH"}},
        {242, 2, 7, "W", 21, {}},
    });
}

reg_names_t first_names()
{
    return build_names({
        {0, 1, 8, "PIN", 0, {}},
        {8, 1, 8, "FLAG", 0, {}},
        {16, 1, 16, "BIT", 0, {}},
        {32, 1, 0, nullptr, 0, {"PINS", "FLAGS"}},
        {34, 1, 0, nullptr, 0,
         {"B0", "B1", "B4", "B5", "B8", "B9", "B12", "B13", "B16", "B17", "B20", "B21", "B24", "B25"}},
        {48, 1, 0, nullptr, 0, {"OUTPINS"}},
        {49, 2, 8, "S_W", 0, {}},
        {50, 2, 0, nullptr, 0, {"W0", "W2", "W4", "W6", "W8", "W10", "W12"}},
        {64, 1, 0, nullptr, 0, {"?", "?", "?", "?", "?", "?", "?", "ATPTRDEC"}},
        {72, 1, 8, "PTR", 0, {}},
        {80, 1, 16, "BIT", 16, {}},
        {96, 1, 0, nullptr, 0, {"ATPTR", "PTR"}},
        {98, 1, 0, nullptr, 0,
         {"B2", "B3", "B6", "B7", "B10", "B11", "B14", "B15", "B18", "B19", "B22", "B23", "B26", "B27"}},
        {112, 1, 0, nullptr, 0, {"ATPTRINC"}},
        {113, 2, 8, "H_W", 0, {}},
        {114, 2, 0, nullptr, 0, {"W1", "W3", "W5", "W7", "W9", "W11", "W13"}},
    });
}

// W0-W27 over B0-B55, seven words a range; S_W0-S_W7 have no byte halves.
const word_range_s second_words[] = {
    {50, 7, 0, 1, 34},
    {114, 7, 7, 1, 98},
    {178, 7, 14, 1, 162},
    {242, 7, 21, 1, 226},
};

const system_word_s second_system[] = {
    {49, "s_w0"}, {51, "s_w1"}, {53, "s_w2"}, {55, "s_w3 (timer3)"},
    {57, "s_w4 (compvalue)"}, {59, "s_w5 (hserinpt)"}, {61, "s_w6 (hi2clast)"},
    {63, "s_w7 (timer)"},
};

// The firmware's own wording of one clash.
const clash_text_s second_texts[] = {
    {60, 44, "Variable b10 clashes with variable w5"},
};

// Even words W0-W12 lie over B0/B1, B4/B5, ... (codes 34-47), odd words
// W1-W13 over B2/B3, B6/B7, ... (codes 98-111). The system words count as
// no words at all here.
const word_range_s first_words[] = {
    {50, 7, 0, 2, 34},
    {114, 7, 1, 2, 98},
};

const clash_map_s second_map = {second_words, second_system, second_texts};
const clash_map_s first_map = {first_words, {}, {}};

bool second_generation()
{
    return tgt->is(belopart);
}

} // namespace

const reg_names_t &extended_reg_names()
{
    static const reg_names_t second = second_names();
    static const reg_names_t first = first_names();
    return second_generation() ? second : first;
}

const clash_map_s &extended_clash_map()
{
    return second_generation() ? second_map : first_map;
}
