// Registers of the classic chips: the names the simulation text gives the
// 6-bit variable codes. The family has no word/byte clash test.
#include "classic/back.h"

namespace {

// The odd codes between the words and any code above 62 have no name.
reg_names_t classic_names()
{
    return build_names({
        {0, 1, 8, "PIN", 0, {}},
        {8, 1, 8, "DIR", 0, {}},
        {16, 1, 16, "BIT", 0, {}},
        {32, 1, 0, nullptr, 0, {"PINS", "DIRS"}},
        {34, 1, 14, "B", 0, {}},
        {48, 1, 0, nullptr, 0, {"PORT"}},
        {50, 2, 7, "W", 0, {}},
    });
}

const clash_map_s no_clash_map = {};

} // namespace

const reg_names_t &classic_reg_names()
{
    static const reg_names_t names = classic_names();
    return names;
}

const clash_map_s &classic_clash_map()
{
    return no_clash_map;
}
