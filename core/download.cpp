// Download driver and firmware query: drive the link in order and turn
// its failures into reports and the end of the run.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/code.h"
#include "core/download.h"
#include "core/tokpak.h"
#include "link/moxlet.h"

namespace {

constexpr int DATA_BYTES = 256; // the shared memory and the table page
// Console form; the report file takes it without the blank line.
constexpr const char *PASS_PROGRAMMED = "\nPASS - programmed %s v%01X.%01X successfully.\n";
constexpr const char *PASS_FIRMWARE = "PASS - firmware %s v%01X.%01X\n";

// The link reports through the core's reporters.
void report_error(const char *text)
{
    err("%s", text);
}

[[noreturn]] void report_stop(int code)
{
    die(code);
}

const link_row_s &this_row()
{
    const link_row_s *r = tgt ? find_link_row(tgt->name) : nullptr;
    if (!r) {
        errno = 0;
        err("No download link for %s!\n", tgt ? tgt->name : "this chip");
        die(1);
    }
    link_set_reporter({report_error, report_stop});
    return *r;
}

[[noreturn]] void give_up()
{
    closeSerialPort();
    die(1);
}

uint8_t open_and_reset(const link_row_s &row)
{
    if (openSerialPort(device) < 0) {
        err("Can't open port %s.\n", device.c_str());
        die(1);
    }
    std::printf("Searching for hardware on %s.\n", device.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    uint8_t firm = 0;
    int r = resetDevice(&firm, row, {firmware_only == 1, slot});
    if (r < 0) {
        if (r != -2) err("Hardware not found on %s!\n", device.c_str());
        give_up();
    }
    return firm;
}

void send_or_give_up(const uint8_t *buf, int n)
{
    if (sendData(buf, n) < 0) give_up();
}

// The console line, then with -p the report line.
void pass_line(const char *console, const char *report, uint8_t firm)
{
    std::printf(console, lookUpFirware(firm), firm >> 4, firm & 0x0F);
    if (report_pass && oferr) {
        std::fprintf(oferr, report, lookUpFirware(firm), firm >> 4, firm & 0x0F);
        std::fflush(oferr);
    }
}

void close_or_give_up()
{
    if (writeFinalByte() < 0) give_up();
}

}  // namespace

int correctArray()
{
    return correctArray(this_row(), MEM, MEMD);
}

void program_MOXLET()
{
    const link_row_s &row = this_row();
    const uint8_t firm = open_and_reset(row);
    if (fixjaskonotplus == 1 &&
        fold_data_image(row, next, static_cast<uint8_t>(revision), usejaskoplus, MEM2) < 0)
        give_up();

    std::printf("Downloading program.\n");
    if (row.shared_memory) {
        // One memory holds program and data: send it whole, then close.
        std::memcpy(MEMD, MEM2, DATA_BYTES);
        send_or_give_up(MEMD, DATA_BYTES);
        close_or_give_up();
    } else {
        send_or_give_up(MEMD, program_length(row));
        if (row.table_page >= 0 && !disable_table) {
            std::printf("Downloading program/table.\n");
            correctTableArray(row, MEMD);
            send_or_give_up(MEMD, DATA_BYTES);
        }
        if (row.data_bytes == 0) {
            // No data memory of its own: the program is all there is.
            close_or_give_up();
        } else if (!disable_data) {
            std::printf("Downloading data.\n");
            correctDataArray(row, MEM2, MEMD);
            send_or_give_up(MEMD, row.data_bytes);
            close_or_give_up();
        }
    }
    closeSerialPort();
    pass_line(PASS_PROGRAMMED, PASS_PROGRAMMED + 1, firm);
    std::fflush(stdout);
    std::fflush(stderr);
}

void MOXLET_firmware()
{
    const link_row_s &row = this_row();
    const uint8_t firm = open_and_reset(row);
    closeSerialPort();
    pass_line(row.query_line, PASS_FIRMWARE, firm);
    std::fflush(stdout);
    std::fflush(stderr);
}

int MOXLET_debug(const std::string &port)
{
    return MOXLET_debug(port, this_row(), use_debug_high != 0, use_terminal == 2);
}

int MOXLET_terminal(const std::string &port)
{
    const shown_e shown = use_terminal == 4   ? shown_e::hex
                          : use_terminal == 5 ? shown_e::decimal
                                              : shown_e::text;
    return MOXLET_terminal(port, shown);
}
