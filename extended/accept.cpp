// The acceptance table of the extended chips' tasks, timing, power, pin,
// analogue, pwm and servo statements.
#include "extended/accept.h"

#include <cstring>
#include <iterator>
#include <string>

#include "core/code.h"
#include "targets/targets.h"

namespace {

// Decides whether the extended chip being compiled for takes a statement. A table row pairs a
// statement name with one cell per chip column, and a cell holds either null for accepted or the
// message to stop with. accept_stmt finds the row by name, asks accept_column which cell applies
// to the current tgt, and reports the message if there is one. It has to be called before the
// statement writes any text or bits. CHIP joins adjacent literals, so its argument must be a
// literal: CHIP("run") gives "'run' command not supported by this chip!".
#define CHIP(kw) "'" kw "' command not supported by this chip!"
// A null cell means accepted, since accept_stmt reports only a non-null one. Cells follow the
// order of accept_col: SALVI, NOLST, RUSKO, so a row of OK, OK, CHIP("run") is refused in the
// RUSKO column alone. A row with fewer than three cells would still build, with the rest null and
// therefore accepted, so a new row has to spell out all three.
constexpr const char *OK = nullptr;
// The same refusal in every column.
#define ALL(msg) msg, msg, msg

} // namespace

// clang-format off
const accept_row accept_rows[] = {
    // tasks, interrupts, timing and power
    {"resume",          {CHIP("resume"), CHIP("resume"), CHIP("resume")}},
    {"suspend",         {CHIP("suspend"), CHIP("suspend"), CHIP("suspend")}},
    {"restart",         {CHIP("restart"), CHIP("restart"), CHIP("restart")}},
    {"enabletime",      {CHIP("enabletime"), CHIP("enabletime"), CHIP("enabletime")}},
    {"disabletime",     {CHIP("disabletime"), CHIP("disabletime"), CHIP("disabletime")}},
    {"run",             {OK, OK, CHIP("run")}},
    {"booti2c",         {OK, OK, CHIP("booti2c")}},
    {"readrevision",    {OK, OK, CHIP("readrevision")}},
    {"readfirmware",    {OK, OK, CHIP("readfirmware")}},
    {"readsilicon",     {OK, OK, CHIP("readsilicon")}},
    {"tmr3setup",       {OK, OK, CHIP("tmr3setup")}},
    {"_push",           {OK, OK, CHIP("push")}},
    {"_pop",            {OK, OK, CHIP("pop")}},
    {"_backup",         {OK, OK, CHIP("pushvar")}},
    {"_restore",        {OK, OK, CHIP("_restore")}},
    {"nap",             {CHIP("Nap"), CHIP("Nap"), OK}},
    {"hibernate",       {CHIP("hibernate"), CHIP("hibernate"), OK}},
    {"doze",            {OK, OK, CHIP("Doze")}},
    // pins
    {"high portc",      {CHIP("high portc"), CHIP("high portc"), OK}},
    {"low portc",       {CHIP("low portc"), CHIP("low portc"), OK}},
    {"input",           {OK, OK, CHIP("Input")}},
    {"output",          {OK, OK, CHIP("Output")}},
    {"reverse",         {OK, OK, CHIP("Reverse")}},
    {"pullup",          {OK, OK, CHIP("pullup")}},
    {"pullup A",        {"'pullup' command not supported on portA!", "'pullup' command not supported on portA!",
                         CHIP("pullup")}},
    {"pullup C",        {"'pullup' command not supported on portC!", "'pullup' command not supported on C, use B!",
                         CHIP("pullup")}},
    {"pullup D",        {"'pullup' command not supported on portD!", "'pullup' command not supported on portD!",
                         CHIP("pullup")}},
    {"inputtype",       {CHIP("inputtype"), CHIP("inputtype"), CHIP("inputtype")}},
    {"readoutputs",     {"'readoutputs' command not supported by this chip, use pinsB!",
                         "'readoutputs' command not supported by this chip, use pinsB!", OK}},
    {"readportc",       {"'readportc' command not supported by this chip, use pinsC!",
                         "'readportc' command not supported by this chip, use pinsC!", OK}},
    {"srlatch",         {OK, OK, CHIP("srlatch")}},
    {"srset",           {OK, OK, CHIP("srset")}},
    {"srreset",         {OK, OK, CHIP("srreset")}},
    {"hintsetup",       {OK, OK, CHIP("hintsetup")}},
    {"compsetup",       {OK, OK, CHIP("compsetup")}},
    // analogue, pwm, servo and sensors
    {"readdac",         {OK, CHIP("readdac"), CHIP("readdac")}},
    {"readdac10",       {OK, CHIP("readdac10"), CHIP("readdac10")}},
    {"adcconfig",       {OK, CHIP("adcconfig"), CHIP("adcconfig")}},
    {"fvrsetup",        {OK, CHIP("fvrsetup"), CHIP("fvrsetup")}},
    {"dacsetup",        {OK, CHIP("dacsetup"), CHIP("dacsetup")}},
    {"daclevel",        {OK, CHIP("daclevel"), CHIP("daclevel")}},
    {"touch",           {OK, CHIP("touch"), CHIP("touch")}},
    {"touch16",         {OK, CHIP("touch16"), CHIP("touch16")}},
    {"touch -",         {"'touch' command not supported in this format by this chip!",
                         "'touch' command not supported in this format by this chip!",
                         "'touch' command not supported in this format by this chip!"}},
    {"readinternaltemp", {CHIP("readinternaltemp"), CHIP("readinternaltemp"), CHIP("readinternaltemp")}},
    {"pot",             {CHIP("Pot"), CHIP("Pot"), CHIP("Pot")}},
    {"servo preload",   {OK, OK, "'servo' Preload not supported!"}},
    {"pwmout portc",    {CHIP("portc"), CHIP("portc"), OK}},
    {"pwmdiv64",        {"'pwmdiv64' not supported by this chip", "'pwmdiv64' not supported by this chip",
                         "'pwmdiv64' not supported by this chip"}},
    {"pwm",             {OK, OK, CHIP("pwm")}},
    {"ultra",           {OK, OK, CHIP("ultra")}},
    // serial and debug
    {"debug",           {OK, OK, OK}},
    {"serout",          {OK, OK, OK}},
    {"sertxd",          {OK, OK, OK}},
    {"hserout",         {OK, OK, OK}},
    {"hserin",          {OK, OK, OK}},
    {"hsersetup",       {OK, OK, OK}},
    {"serin",           {OK, OK, OK}},
    {"serrcv",          {OK, OK, OK}},
    // infra-red, keyboard, i2c, spi, shift, one-wire, uni and radio
    {"infrain",         {ALL("'infrain' command not supported - use irin!")}},
    {"infrain2",        {ALL("'infrain2' command not supported - use irin!")}},
    {"infraout",        {ALL("'infraout' command not supported - use irout!")}},
    {"irin",            {OK, OK, OK}},
    {"irout",           {OK, OK, OK}},
    {"kbin",            {OK, OK, OK}},
    {"kbin #",          {ALL("'kbin with # not supported by this chip!")}},
    {"keyin",           {ALL("'keyin' command not supported - use kbin!")}},
    {"keyled",          {OK, OK, OK}},
    {"i2cread",         {OK, OK, OK}},
    {"i2cwrite",        {OK, OK, OK}},
    {"hi2csetup",       {OK, OK, OK}},
    {"i2cslave",        {OK, OK, OK}},
    {"hspiout",         {OK, OK, OK}},
    {"hspiin",          {OK, OK, OK}},
    {"hspisetup",       {OK, OK, OK}},
    {"shiftin",         {OK, OK, OK}},
    {"shiftout",        {OK, OK, OK}},
    {"readowsn",        {OK, OK, OK}},
    {"readowclk",       {ALL("'readowclk' command not supported. Use i2c with DS1307 instead!")}},
    {"resetowclk",      {ALL("'resetowclk' command not supported. Use i2c with DS1307 instead!")}},
    {"owin",            {OK, OK, OK}},
    {"owout",           {OK, OK, OK}},
    {"uniin",           {OK, OK, CHIP("uniin")}},
    {"uniout",          {OK, OK, CHIP("uniout")}},
    {"rfout",           {OK, "'rfout' command not supported by this chip, use TQD515 instead",
                         "'rfout' command not supported by this chip, use TQD515 instead"}},
    {"rfin",            {OK, "'rfin' command not supported by this chip, use TQD515 instead",
                         "'rfin' command not supported by this chip, use TQD515 instead"}},
    // memory, data and table
    {"read",            {OK, OK, OK}},
    {"write",           {OK, OK, OK}},
    {"peek",            {OK, OK, OK}},
    {"poke",            {OK, OK, OK}},
    {"readtable",       {OK, OK, OK}},
    {"get",             {OK, OK, OK}},
    {"put",             {OK, OK, OK}},
    {"peeksfr",         {OK, OK, CHIP("peeksfr")}},
    {"peeksfr word",    {OK, OK, "'peeksfr' command not supported is this mode!"}},
    {"pokesfr",         {OK, OK, CHIP("pokesfr")}},
    {"pokesfr word",    {OK, OK, "'pokesfr' command not supported is this mode!"}},
    {"tablecopy",       {ALL(CHIP("tablecopy"))}},
    {"readmem",         {ALL(CHIP("Readmem"))}},
    {"writemem",        {ALL(CHIP("Writemem"))}},
    // sound
    {"sound",           {OK, OK, OK}},
    {"tune",            {OK, OK, OK}},
    {"play",            {OK, OK, OK}},
};
// clang-format on
const size_t accept_row_count = std::size(accept_rows);

// Reads tgt afresh on each call, so the answer follows the target set at that moment. Any target
// gets one of the three columns; there is no result that means unknown.
accept_col accept_column()
{
    // This test comes first: a target that is not belopart gets the RUSKO column at once, so
    // moxletnolst only splits the belopart targets.
    if (!tgt->is(belopart)) return COL_RUSKO;
    // SALVI is the fallback for belopart targets, so a further belopart chip would get SALVI's
    // answers until it had a test and a column of its own.
    return tgt->is(moxletnolst) ? COL_NOLST : COL_SALVI;
}

// Walks the rows from the top until a name matches. The order of rows does not matter while names
// are unique; of two rows with the same name, the lower one would never be reached.
void accept_stmt(const char *stmt)
{
    for (const accept_row &r : accept_rows) {
        // The match is exact, case and spaces included, so "touch", "touch16" and "touch -" are
        // three separate rows. Callers pass the row's spelling, which can be longer than the
        // keyword, as with "servo preload".
        if (std::strcmp(r.stmt, stmt) != 0) continue;
        // For "readdac" the NOLST cell holds a message and the compile stops here; the SALVI cell
        // is null, so nothing is reported.
        if (const char *msg = r.refusal[accept_column()]) yyerror(msg);
        // Leaves at the matching row even when its cell is null; going on would end in the
        // internal error below for a statement the chip takes.
        return;
    }
    // Reached only when no row matched, so a misspelt name stops on every chip instead of passing
    // as accepted. The named string keeps the characters alive while yyerror uses the pointer.
    const std::string msg = std::string("internal error: no acceptance row for '") + stmt + "'!";
    yyerror(msg.c_str());
}
