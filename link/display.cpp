// Debug display of the chip's byte variables and plain terminal, kept on
// the line after the compile until Enter is pressed.
#include <algorithm>
#include <array>
#include <cstdio>

#include <unistd.h>

#include "link/moxlet.h"
#include "link/protocol.h"
#include "link/serial.h"

namespace {

// Two loops open the port, print what arrives until the console has input, then restore the port.
// The debug loop gathers the bytes after a frame start in a fixed buffer and repaints one line per
// complete frame; the terminal loop prints each byte as it comes. Both name their own interruption
// message right after opening, because opening sets the download one, and both test for a stop on
// each pass.
constexpr int BANK = 14; // variables shown per line
constexpr const char *DEBUG_STOPPED = "Interrupted - debug display closed!";
constexpr const char *TERMINAL_STOPPED = "Interrupted - terminal closed!";

// A signal that came after the loop's last check is still reported and ends the run inside the
// close.
void finish()
{
    closeSerialPort();
    std::printf("\n");
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace

int MOXLET_debug(const std::string &port, const link_row_s &row, bool high_bank, bool hex)
{
    if (openSerialPort(port) < 0) {
        std::fprintf(stderr, "Can't open port %s\n", port.c_str());
        return -1;
    }
    link_check_stop(DEBUG_STOPPED);
    // Setting the speed also discards input already received at the opening speed.
    if (row.debug_baud != 0 && port_set_speed(row.debug_baud) < 0) {
        closeSerialPort();
        return -1;
    }
    const bool high = high_bank && row.bank_high >= 0;
    const int first = high ? row.bank_high : row.bank_low;

    std::printf("\nDebug Display - Press <Enter> to exit...\n\n");
    if (high)
        std::printf("  b14 b15 b16 b17 b18 b19 b20 b21 b22 b23 b24 b25 b26 b27\n");
    else
        std::printf("  b0  b1  b2  b3  b4  b5  b6  b7  b8  b9  b10 b11 b12 b13\n");
    std::printf("  =======================================================\n");

    std::array<uint8_t, 128> frame {};
    const int n = std::min<int>(row.frame_len, frame.size());
    int pos = -1; // -1: waiting for the frame start
    while (!kbhit()) {
        link_check_stop(DEBUG_STOPPED);
        std::array<uint8_t, proto::READ_CHUNK> buf;
        int got = port_read(buf.data(), buf.size());
        for (int i = 0; i < got; ++i) {
            // Inside a frame, a byte equal to the frame start is plain data. Bytes after the n-th
            // in the same read are dropped, and the search starts again with the next read.
            if (pos < 0) {
                if (buf[i] == proto::FRAME_START) pos = 0;
            } else if (pos < n) {
                frame[pos++] = buf[i];
            }
        }
        if (pos == n) {
            std::printf("  ");
            // Both formats fill four columns, to stay under the headings. With first at 20 the
            // line shows frame[20] to frame[33].
            for (int v = 0; v < BANK; ++v)
                std::printf(hex ? "%02x  " : "%03i ",
                            static_cast<unsigned>(frame.at(first + v)));
            // The next frame overwrites this line; without a newline the text needs the flush to
            // appear.
            std::printf("\r");
            std::fflush(stdout);
            pos = -1;
        }
        usleep(proto::POLL_US);
    }
    finish();
    return 0;
}

int MOXLET_terminal(const std::string &port, shown_e shown)
{
    if (openSerialPort(port) < 0) {
        std::fprintf(stderr, "Can't open port %s\n", port.c_str());
        return -1;
    }
    link_check_stop(TERMINAL_STOPPED);
    std::printf("\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n");
    while (!kbhit()) {
        link_check_stop(TERMINAL_STOPPED);
        std::array<uint8_t, proto::READ_CHUNK> buf;
        int got = port_read(buf.data(), buf.size());
        for (int i = 0; i < got; ++i) {
            if (shown == shown_e::hex)
                std::printf("%02x ", static_cast<unsigned>(buf[i]));
            else if (shown == shown_e::decimal)
                std::printf("%03i ", static_cast<unsigned>(buf[i]));
            else
                std::putchar(buf[i]);
        }
        if (got > 0) std::fflush(stdout);
        usleep(proto::POLL_US);
    }
    finish();
    return 0;
}
