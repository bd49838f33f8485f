// Reporter of the link: until the caller installs its own, failures go to
// the standard error and a stop ends the process.
#include "link/report.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void plain_error(const char *text)
{
    std::fputs(text, stderr);
}

void plain_stop(int code)
{
    std::exit(code);
}

link_reporter_s reporter {plain_error, plain_stop};

}  // namespace

void link_set_reporter(const link_reporter_s &r)
{
    reporter.error = r.error ? r.error : plain_error;
    reporter.stop = r.stop ? r.stop : plain_stop;
}

void link_err(const char *fmt, ...)
{
    // The report tells the cause from errno: formatting must not change it.
    const int e = errno;
    va_list ap;
    va_start(ap, fmt);
    va_list cp;
    va_copy(cp, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, cp);
    va_end(cp);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, ap);
    va_end(ap);
    errno = e;
    reporter.error(text.c_str());
}

void link_stop(int code)
{
    reporter.stop(code);
    std::exit(code); // a stop that returned still ends the run
}
