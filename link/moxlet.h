// Download link and debug terminal: serial port, handshake, image paging,
// verified download, debug display and terminal. Shared by every family.
#pragma once

#include <cstdint>
#include <string>

// ---------------------------------------------------------------- link rows
// What the link does differently per deliverable, as data (chips.cpp).

// How the handshake ends after the firmware byte has been read.
enum class tail_e : uint8_t {
    tasking,   // range check, 0xAA (or 0xA9 for -g), page count byte
    extended2, // "d" for a query; 0xAA, slot byte, page count byte
    extended1, // "d" for a query; 0xAA, page count byte
    classic,   // no query bytes; 0xAA (page count byte where sends_pagecount)
};

struct fw_range_s {
    uint8_t lo, hi;
    int notplus; // JASKO: 1 sets fixjaskonotplus and caps the page count
};

// Firmware bytes refused with a message of their own instead of the
// wrong-hardware one (old or newer firmware of the same chip).
struct fw_refusal_s {
    uint8_t lo, hi;
    const char *message; // nullptr: no such bytes
};

struct link_row_s {
    const char *name; // deliverable
    tail_e tail;
    fw_range_s accept[2];
    int n_accept;
    fw_refusal_s refuse;
    bool sends_pagecount; // the handshake sends the page count byte

    // Image preparation, 14-bit word images of 512-byte pages.
    int pages_kept;    // pages reversed in place; later ones are cleared
    int pages_counted; // highest page that can raise the page count
    bool shared_memory; // program and data are one memory (DUNMO)
    bool jasko_fold;    // JASKO without plus: checks and data fold

    // Debug frame: "Z" then frame_len bytes; bank_high < 0: no second bank.
    int debug_baud; // 0: keep the port as opened
    int frame_len;
    int bank_low, bank_high;
};

// The row of this executable (by `tgt`); ends the run when there is none.
const link_row_s &link_row();
const link_row_s *find_link_row(const char *deliverable);

// ---------------------------------------------------------------- link state

extern int pagecount;       // highest page to send (correctArray), may be capped
extern int fixjaskonotplus; // the JASKO handshake met a JASKO without plus

// ---------------------------------------------------------------- port and protocol (moxlet.cpp)

int openSerialPort(const std::string &device);
int closeSerialPort();
// 1 on success, -1 when no chip answered, -2 when the chip is not one this
// deliverable supports or a handshake byte could not be sent (reported).
int resetDevice(uint8_t *firm);
// Sends buf[n-1] down to buf[0], each byte confirmed by its echo: 1, or -1
// after a reported failure.
int sendData(const uint8_t *buf, int n);
// The closing byte of a download: 1, or -1 after a reported failure.
int writeFinalByte();
const char *lookUpFirware(uint8_t firm);
// 1 when a line is waiting on the standard input, or when it is closed or
// fails (so that no display loops forever); else 0.
int kbhit();
// Ends the run with code 1, the port restored and the interruption
// reported, when SIGINT or SIGTERM arrived while it was open. `message`
// replaces the report of an interrupted download from here on (displays).
void link_check_stop(const char *message = nullptr);

// ---------------------------------------------------------------- image preparation (prepare.cpp)
// Rearranges MEM into the send buffer MEMD and returns the bytes used.
int correctArray();
void correctDataArray();

// ---------------------------------------------------------------- download driver (core/download.cpp)
void program_MOXLET();
void MOXLET_firmware();

// ---------------------------------------------------------------- displays (display.cpp)
// Return when a key is pressed; -1 when the port cannot be opened.
int MOXLET_debug(const std::string &port);
int MOXLET_terminal(const std::string &port);
