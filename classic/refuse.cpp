// Refusals and firmware notes of the classic family.
#include <string>

#include "classic/classic.h"
#include "core/tokpak.h"

// Reports unsupported or unbuilt statements through yyerror, with need as the conditional form of
// refuse, and writes firmware notes with their source position.
void refuse(const char *word)
{
    const std::string msg = std::string("'") + word + "' command not supported by this chip!";
    yyerror(msg.c_str());
}

void need(bool on, const char *word)
{
    if (!on) refuse(word);
}

void not_built(const char *word)
{
    const std::string msg = std::string("internal error: '") + word + "' is not built in this compiler yet!";
    yyerror(msg.c_str());
}

// The position follows text directly, so text should end in a blank.
void classic_note(const char *number, const char *text, long line, int column)
{
    firmware_text("\n#FIRM ");
    firmware_text(number);
    firmware_text(" ");
    firmware_text(text);
    emit("line# %ld, col# %d", line, column);
}
