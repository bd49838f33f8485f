/*
 * Ends compilation with an internal error that names the statement's keyword.
 */
#include "extended/later.h"

#include <string>

#include "core/code.h"

void not_built(const char *keyword)
{
    const std::string msg = std::string("internal error: '") + keyword + "' is not built yet in this compiler!";
    yyerror(msg.c_str());
}
