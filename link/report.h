// The link's own side of its reporting: formats a failure and hands it to
// the reporter its caller installed.
#pragma once

#include "link/moxlet.h"

void link_err(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void link_stop(int code);
