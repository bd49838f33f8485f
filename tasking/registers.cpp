// Registers of the tasking chips: the names the simulation text gives the
// variable codes, and the words whose byte halves an operand may clash with.
#include "core/hooks.h"
#include "tasking/family.h"
#include "targets/targets.h"

namespace {

// Codes 0-127; `adc_117` names code 117 ADCSETUP as the CALLO firmware
// does instead of the third internal word.
reg_names_t tasking_names(bool adc_117)
{
    return build_names({
        {0, 1, 8, "PINB.", 0, {}},
        {8, 1, 8, "PINC.", 0, {}},
        {16, 1, 16, "BIT", 0, {}},
        {32, 1, 0, nullptr, 0, {"PINSB", "PINSC"}},
        {34, 1, 14, "B", 0, {}},
        {48, 1, 0, nullptr, 0, {"OUTPINSB"}},
        {49, 2, 8, "S_W", 0, {}},
        {50, 2, 7, "W", 0, {}},
        {64, 1, 8, "DIRB.", 0, {}},
        {72, 1, 8, "DIRC.", 0, {}},
        {80, 1, 16, "BIT", 16, {}},
        {96, 1, 0, nullptr, 0, {"DIRSB", "DIRSC"}},
        {98, 1, 14, "B", 14, {}},
        {112, 1, 0, nullptr, 0, {"OUTPINSC"}},
        {113, 2, 0, nullptr, 0, {"H_W0", "H_W1", adc_117 ? "ADCSETUP" : "H_W2"}},
        {114, 2, 7, "W", 7, {}},
        {119, 2, 0, nullptr, 0, {"BPTR", "ATBPTR", "ATBPTRINC", "ATBPTRDEC"}},
        {127, 1, 0, nullptr, 0, {"ADCSETUP"}},
    });
}

const word_range_s tasking_words[] = {
    {50, 7, 0, 1, 34},  // W0-W6 over B0-B13
    {114, 7, 7, 1, 98}, // W7-W13 over B14-B27
};

const system_word_s tasking_system[] = {
    {49, "s_w0(task)"}, {51, "s_w1"}, {53, "s_w2"}, {55, "s_w3"},
    {57, "s_w4"}, {59, "s_w5"}, {61, "s_w6"}, {63, "time"},
};

const clash_map_s tasking_map = {tasking_words, tasking_system, {}};

} // namespace

// The DUNMO compiler carries the CALLO macro and shares its names.
const reg_names_t &tasking_reg_names()
{
    static const reg_names_t plain = tasking_names(false);
    static const reg_names_t callo = tasking_names(true);
    return tgt->is(moxletcallo) ? callo : plain;
}

const clash_map_s &tasking_clash_map()
{
    return tasking_map;
}
