// Error reporting: nerr for errors with a source place (fatal), err for
// the others (returns), both to the console and the report file.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/code.h"

FILE *oferr = nullptr;
std::string report_file;

static void both(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void both(const char *fmt, ...)
{
    va_list ap;
    if (oferr) {
        va_start(ap, fmt);
        vfprintf(oferr, fmt, ap);
        va_end(ap);
    }
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
}

static void vboth(const char *fmt, va_list ap)
{
    va_list cp;
    va_copy(cp, ap);
    if (oferr) vfprintf(oferr, fmt, cp);
    va_end(cp);
    vfprintf(stderr, fmt, ap);
}

void nerr(NODEP np, const char *fmt, ...)
{
    fflush(stdout);
    long lineno;
    int ncol;
    if (np) {
        lineno = np->n_lineno;
        ncol = np->n_col;
    } else {
        lineno = line_num;
        ncol = col & 0xFF;
    }
    if (lineno == line_num) {
        fputs("\n", stdout);
        fflush(stdout);
        // Before the scanner has read the first line, it is shown as the
        // preprocessor wrote it.
        if (lineno == 0 && line_buf.empty()) both("%s", firstline.c_str());
        else both("%s\n", line_buf.c_str());
        // The caret line keeps the tabs and blanks before the column, so
        // the caret stands under it in a terminal.
        std::string caret = line_buf;
        if (caret.size() < static_cast<size_t>(ncol) + 1) caret.resize(static_cast<size_t>(ncol) + 1, ' ');
        caret[static_cast<size_t>(ncol)] = '^';
        caret.resize(static_cast<size_t>(ncol) + 1);
        for (int i = ncol - 1; i >= 0; --i) {
            unsigned char c = static_cast<unsigned char>(caret[static_cast<size_t>(i)]);
            if (!(c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')) caret[static_cast<size_t>(i)] = ' ';
        }
        both("%s\n", caret.c_str());
    }
    if (oferr) fprintf(oferr, "line# %ld, col# %d ", lineno + shift_line_numbers, ncol);
    fprintf(stderr, "line# %ld, col# %d\n\n", lineno + shift_line_numbers, ncol);
    both("Error: ");
    va_list ap;
    va_start(ap, fmt);
    vboth(fmt, ap);
    va_end(ap);
    both("\n");
    if (oferr) fflush(oferr);
    fflush(stderr);
    die(1);
}

void err(const char *fmt, ...)
{
    int e = errno;
    // After main has closed the report (a display, an interrupted one), the
    // report still has to say why the run failed.
    const bool reopened = !oferr && !report_file.empty() && (oferr = fopen(report_file.c_str(), "a"));
    fputs("\n", stdout);
    fflush(stdout);
    if (oferr) fputs("line# 0 col# 0 Error: ", oferr);
    fputs("line# 0 col# 0 \n\nError: ", stderr);
    va_list ap;
    va_start(ap, fmt);
    vboth(fmt, ap);
    va_end(ap);
    const char *text = e > 0 ? strerrordesc_np(e) : nullptr;
    if (e == 0) both("\n");
    else if (!text) both(" (err=%d)\n", e);
    else both(" (err=%d: %s)\n", e, text);
    if (oferr) fflush(oferr);
    fflush(stderr);
    if (reopened) {
        fclose(oferr);
        oferr = nullptr;
    }
}

void yyerror(const char *msg)
{
    nerr(nullptr, "%s", msg);
}

void *alloc(size_t size, const char *label)
{
    void *p = calloc(1, size ? size : 1);
    if (!p) {
        err("Can't malloc any more memory (%s)!\n", label);
        die(1);
    }
    return p;
}

// Writes to a side file that must be open; a write that fails ends the run.
static void side_write(FILE *f, const char *missing, const char *failed, const char *fmt, va_list ap)
{
    if (!f) {
        errno = 0;
        err("%s", missing);
        die(1);
    }
    if (vfprintf(f, fmt, ap) < 0) {
        errno = 0;
        err("%s", failed);
        die(1);
    }
}

void emit(const char *fmt, ...)
{
    if (!use_ofp_file) return;
    va_list ap;
    va_start(ap, fmt);
    side_write(ofp, "NULL ofp!", "Can't write to simulation file !", fmt, ap);
    va_end(ap);
}

void emit_lst(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    side_write(lst, "NULL lst!", "Can't write to list file !", fmt, ap);
    va_end(ap);
}
