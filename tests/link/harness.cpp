// Stand-alone driver of the download link for the link tests: it plays the
// compiler's part after the compile (correctArray, download or firmware
// query, display) on images read from files, so that images no small test
// program can make (big programs, tables, data beyond the first half) can
// be downloaded. The core's reporters are replaced by minimal copies.
//
//   link_harness DELIVERABLE [-cDEV] [-f] [-g] [-p] [-d|-dh|-e|-eh|-t|-th|-ti]
//                [--obj FILE] [--eee FILE] [--next N] [--task N] [--slot N]
//                [--jaskoplus N] [--no-data] [--no-table] [--report FILE]
//   link_harness DELIVERABLE --link-row
//       prints what the simulated chip must be to serve this deliverable,
//       from its link row: "FIRMWARE PAGECOUNT DEBUG_BAUD FRAME" (a
//       firmware byte of its newest accepted range in hex, 1 when the
//       handshake sends the page count byte, the debug display's speed or
//       0, the bytes of a debug frame after its "Z").
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/code.h"
#include "core/tokpak.h"
#include "link/moxlet.h"

// ---------------------------------------------------------------- core stand-ins

uint8_t MEM[MEM_SIZE], MEMD[MEMD_SIZE], MEM2[MEM2_SIZE];
long next = 0;
char slot = 0, revision = 0;
int disable_data = 0, disable_table = 0, report_pass = 0, usejaskoplus = 0;
int syntax_only = 0, firmware_only = 0, use_terminal = 0, use_debug_high = 0;
std::string device = "/dev/ttyUSB0";
FILE *oferr = nullptr;

void err(const char *fmt, ...)
{
    int e = errno;
    std::printf("\n");
    std::fflush(stdout);
    for (FILE *f : {oferr, stderr}) {
        if (!f) continue;
        std::fputs(f == stderr ? "line# 0 col# 0 \n\nError: " : "line# 0 col# 0 Error: ", f);
        va_list ap;
        va_start(ap, fmt);
        std::vfprintf(f, fmt, ap);
        va_end(ap);
        if (e < 0 || e >= 134) std::fprintf(f, " (err=%d)\n", e);
        else if (e) std::fprintf(f, " (err=%d: %s)\n", e, std::strerror(e));
        else std::fputs("\n", f);
        std::fflush(f);
    }
}

void die(int code)
{
    if (oferr) std::fclose(oferr);
    std::exit(code);
}

// ---------------------------------------------------------------- driver

namespace {

// Up to `size` bytes: the images of the smaller chips are shorter.
void load(const char *path, uint8_t *into, size_t size)
{
    FILE *f = std::fopen(path, "rb");
    if (!f || std::fread(into, 1, size, f) == 0) {
        std::fprintf(stderr, "harness: can't read %s\n", path);
        std::exit(2);
    }
    std::fclose(f);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) return 2;
    tgt = find_target(argv[1]);
    if (!tgt) {
        std::fprintf(stderr, "harness: no deliverable %s\n", argv[1]);
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[2], "--link-row") == 0) {
        const link_row_s *r = find_link_row(argv[1]);
        if (!r) {
            std::fprintf(stderr, "No download link for %s!\n", argv[1]);
            return 1;
        }
        const link_row_s &row = *r;
        std::printf("%02X %d %d %d\n", static_cast<unsigned>(row.accept[row.n_accept > 1 ? 1 : 0].lo),
                    row.sends_pagecount ? 1 : 0, row.debug_baud, row.frame_len);
        return 0;
    }
    std::string report;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() { return i + 1 < argc ? argv[++i] : ""; };
        if (a.rfind("-c", 0) == 0) device = a.substr(2);
        else if (a == "-f") syntax_only = firmware_only = 1;
        else if (a == "-g") { syntax_only = firmware_only = 1; slot = 99; }
        else if (a == "-p") report_pass = 1;
        else if (a == "-d") use_terminal = 1;
        else if (a == "-dh") use_terminal = 2;
        else if (a == "-e") { use_terminal = 1; use_debug_high = 1; }
        else if (a == "-eh") { use_terminal = 2; use_debug_high = 1; }
        else if (a == "-t") use_terminal = 3;
        else if (a == "-th") use_terminal = 4;
        else if (a == "-ti") use_terminal = 5;
        else if (a == "-s") syntax_only = 1;
        else if (a == "--obj") load(value(), MEM, 4096);
        else if (a == "--eee") load(value(), MEM2, 512);
        else if (a == "--next") next = std::atol(value());
        else if (a == "--slot") slot = static_cast<char>(std::atoi(value()));
        else if (a == "--task") revision = static_cast<char>(std::atoi(value()));
        else if (a == "--jaskoplus") usejaskoplus = std::atoi(value());
        else if (a == "--no-data") disable_data = 1;
        else if (a == "--no-table") disable_table = disable_data = 1;
        else if (a == "--report") report = value();
        else { std::fprintf(stderr, "harness: unknown %s\n", a.c_str()); return 2; }
    }
    if (!report.empty()) oferr = std::fopen(report.c_str(), "w");

    int used = correctArray();
    if (!firmware_only) {
        std::printf("Compiled successfully.\n");
        std::printf("Memory used = %i out of %i bytes.\n\n", used, tgt->capacity);
        std::fflush(stdout);
    }
    if (!syntax_only) program_MOXLET();
    if (firmware_only) MOXLET_firmware();
    if (oferr) {
        std::fclose(oferr);
        oferr = nullptr;
    }
    if (use_terminal > 2) MOXLET_terminal(device);
    else if (use_terminal > 0) MOXLET_debug(device);
    die(0);
}
