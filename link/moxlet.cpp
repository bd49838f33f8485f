// Serial download protocol: reset handshake, firmware check, verified
// byte-by-byte transfer, closing byte, chip names.
#include "link/moxlet.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <sys/select.h>
#include <unistd.h>

#include "link/protocol.h"
#include "link/report.h"
#include "link/serial.h"

// Drives a download over one open port: the reset handshake identifies the chip and sends the
// command bytes, the data goes out one echoed byte at a time, and a closing byte ends it.
// pagecount must be set before the handshake, which may lower it and send it, and the transfer
// length must be computed afterwards. The waiting loops poll the line, test for a stop on each
// pass and give up at a deadline.
int pagecount = 0;
int fixjaskonotplus = 0;

namespace {

constexpr int LINE_BAUD = 4800;

// A deadline in whole seconds: it has passed once the second count is
// above it, so a wait lasts 5 to 6 seconds.
long deadline_from_now()
{
    // Started at 100.9 s the deadline is 105 and passes at 106.0, after 5.1 s; started at 100.0 s
    // it takes the full 6 s.
    return port_seconds() + proto::TIMEOUT_S;
}

bool passed(long deadline)
{
    return port_seconds() > deadline;
}

void pause_poll()
{
    usleep(proto::POLL_US);
}

int read_one(uint8_t *byte)
{
    return port_read(byte, 1);
}

// A handshake byte that cannot be sent leaves the chip in an unknown
// state: report it and refuse the rest.
int send_handshake_byte(uint8_t byte)
{
    if (port_write(byte) == 1) return 1;
    link_err("Can't write to serial port (byte 0x%02X)!\n", byte);
    return -1;
}

bool in_range(const fw_range_s &r, uint8_t firm)
{
    return firm >= r.lo && firm <= r.hi;
}

int wrong_hardware(const char *format, uint8_t firm)
{
    // A rejected chip is no system error, so the report must not carry a stale cause.
    errno = 0;
    link_err(format, lookUpFirware(firm), firm >> 4, firm & 0x0F);
    return -2;
}

// Range check and command bytes once the firmware byte is in.
int handshake_tail(const link_row_s &row, uint8_t firm, const handshake_s &how)
{
    const bool query = how.query;
    const int slot = how.slot;
    // Plain queries return before the range check, so they succeed for any firmware byte. A
    // tasking query with slot 99 goes on, because it starts a program and needs a matching chip.
    if (row.tail == tail_e::tasking && query && slot != 99) return 1;
    if ((row.tail == tail_e::extended2 || row.tail == tail_e::extended1) && query)
        return send_handshake_byte(proto::QUERY) == 1 ? 1 : -2;
    if (row.tail == tail_e::classic && query) return 1;

    fixjaskonotplus = 0;
    // Tested before the accepted ranges, so a byte that is in both is refused.
    if (row.refuse.message && firm >= row.refuse.lo && firm <= row.refuse.hi)
        return wrong_hardware(row.refuse.message, firm);
    const fw_range_s *match = nullptr;
    // There is no break: where two ranges overlap, the later entry decides notplus.
    for (int i = 0; i < row.n_accept && i < 2; ++i)
        if (in_range(row.accept[i], firm)) match = &row.accept[i];
    if (!match)
        return wrong_hardware("Incorrect hardware connected - %s v%01X.%01X\n", firm);
    if (match->notplus) {
        // The older chip has four program pages.
        fixjaskonotplus = 1;
        // Pages count from 0, so 3 means four. A pagecount of 5 drops to 3, and a 512-byte-page
        // image then sends 3 * 512 + 512 = 2048 bytes.
        if (pagecount > 3) pagecount = 3;
    }

    if (row.tail == tail_e::tasking && slot == 99)
        return send_handshake_byte(proto::CMD_SIMULATE) == 1 ? 1 : -2;
    if (send_handshake_byte(proto::CMD_DOWNLOAD) != 1) return -2;
    if (row.tail == tail_e::extended2) {
        pause_poll();
        if (send_handshake_byte(static_cast<uint8_t>(slot)) != 1) return -2;
    }
    if (row.tail == tail_e::tasking || row.tail == tail_e::extended2) pause_poll();
    if (row.sends_pagecount &&
        send_handshake_byte(static_cast<uint8_t>(pagecount)) != 1)
        return -2;
    return 1;
}

// What an interruption leaves undone, for its report: the handshake sets
// it by its purpose, the displays name themselves.
constexpr const char *DOWNLOAD_STOPPED = "Interrupted - download not completed!";
constexpr const char *QUERY_STOPPED = "Interrupted - firmware check not completed!";
const char *interrupted_message = DOWNLOAD_STOPPED;

}  // namespace

void link_check_stop(const char *message)
{
    // Stored even when no stop is pending, so later calls without a message report it too.
    if (message) interrupted_message = message;
    if (!port_stop_requested()) return;
    // Closing leaves the stop request set but may change errno, hence the clearing before the
    // report.
    port_close();
    errno = 0;
    link_err("%s", interrupted_message);
    link_stop(1);
}

int openSerialPort(const std::string &device)
{
    interrupted_message = DOWNLOAD_STOPPED;
    return port_open(device, LINE_BAUD);
}

int closeSerialPort()
{
    // Closing first is possible because only the next open clears a stop request.
    port_close();
    link_check_stop();
    return 0;
}

int resetDevice(uint8_t *firm, const link_row_s &row, const handshake_s &how)
{
    interrupted_message = how.query ? QUERY_STOPPED : DOWNLOAD_STOPPED;
    long deadline = deadline_from_now();
    port_break(true);
    bool ready = false;
    for (;;) {
        link_check_stop();
        uint8_t byte = 0;
        // Reads a single byte, so a firmware byte right behind READY stays queued for the read
        // below. Other bytes are skipped.
        int got = read_one(&byte);
        if (got == 1 && byte == proto::READY) {
            ready = true;
            break;
        }
        if (got < 0) break; // hung up: no chip will answer
        pause_poll();
        if (passed(deadline)) break;
    }
    // Released on failure too, so the line is not left in break when no chip answers.
    port_break(false);
    errno = 0;
    if (!ready) return -1;

    pause_poll();
    uint8_t byte = 0;
    if (read_one(&byte) != 1) return -1;
    *firm = byte;
    return handshake_tail(row, byte, how);
}

int sendData(const uint8_t *buf, int n)
{
    long deadline = deadline_from_now();
    errno = 0;
    // For n = 512 the interval is 31, with dots at index 496, 465 and so on down to 0, seventeen
    // in all. Up to 16 bytes it is 0, and the test below then prevents a division by zero.
    const int interval = (n - 1) / 16;
    int index = n - 1;
    bool written = false;
    while (index >= 0) {
        link_check_stop();
        const uint8_t sent = buf[index];
        const int position = n - 1 - index; // in send order
        // A byte is written once; further passes only poll for its echo until written is cleared.
        if (!written) {
            if (port_write(sent) != 1) {
                std::printf("\n");
                link_err("\nSerial write error - 0x%02X not transmitted at byte %i\n",
                    sent, position);
                return -1;
            }
            written = true;
        }
        pause_poll();
        uint8_t echo = 0;
        int got = read_one(&echo);
        if (got == 1) {
            written = false;
            // Each echo restarts the wait, so the limit applies to one byte and not to the whole
            // transfer.
            deadline = deadline_from_now();
            if (echo != sent) {
                std::printf("\n");
                link_err("\nVerification error - 0x%02X transmitted but 0x%02X received at byte %i\n",
                    sent, echo, position);
                return -1;
            }
            --index;
            if (interval > 0 && index % interval == 0) std::printf(".");
        }
        // A line that hung up will never echo: no need to wait it out.
        if (got < 0 || (got == 0 && passed(deadline))) {
            std::printf("\n");
            link_err("\nVerification error - 0x%02X transmitted but nothing received at byte %i\n",
                sent, position);
            return -1;
        }
        // The dots carry no newline and would otherwise stay buffered.
        std::fflush(nullptr);
    }
    std::printf("\n");
    return 1;
}

int writeFinalByte()
{
    // No echo is awaited here; closing the port drains the output before the settings change.
    if (port_write(proto::CLOSING) == 1) return 1;
    link_err("Can't write to serial port (byte 0x%02X)!\n", proto::CLOSING);
    return -1;
}

const char *lookUpFirware(uint8_t firm)
{
    static const std::array<std::array<const char *, 2>, 16> names {{
        {"UNKNOWN", "UNKNOWN"},
        {"UNKNOWN", "MOXLET-DUNMO"},
        {"MOXLET-GALDO", "MOXLET-JASKO"},
        {"MOXLET-OSKEL", "MOXLET-LUNDE"},
        {"MOXLET-ALBA", "MOXLET-CALLO"},
        {"MOXLET-HESTA", "MOXLET-ILLOR"},
        {"MOXLET-PRAVI", "MOXLET-FROSK"},
        {"MOXLET-QUENT", "MOXLET-TORVE"},
        {"MOXLET-KORVA", "MOXLET-MIRRO"},
        {"MOXLET-BRENN", "MOXLET-EPPIL"},
        {"MOXLET-RUSKO (URSEL)", "UNKNOWN"},
        {"MOXLET-SALVI (VESKA)", "MOXLET-SALVI (VESKA)"},
        {"MOXLET-NOLST", "UNKNOWN"},
        {"UNKNOWN", "MOXLET-JASKO+"},
        {"UNKNOWN", "UNKNOWN"},
        {"UNKNOWN", "UNKNOWN"},
    }};
    // The high nibble picks the row, the low nibble the column: 0x29 gives MOXLET-GALDO, 0x2B
    // gives MOXLET-JASKO. Both indexes stay in range for any byte.
    return names.at(firm >> 4).at((firm & 0x0F) <= 9 ? 0 : 1);
}

int kbhit()
{
    fd_set in;
    FD_ZERO(&in);
    FD_SET(STDIN_FILENO, &in);
    struct timeval tv {0, proto::KEY_POLL_US};
    int r = select(STDIN_FILENO + 1, &in, nullptr, nullptr, &tv);
    // A signal interrupts select; returning 0 keeps the display looping, so its stop check can
    // report the interruption.
    if (r < 0) return errno == EINTR ? 0 : 1; // a failing console ends the loop
    return r > 0 ? 1 : 0;
}
