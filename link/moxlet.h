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

// A chip whose older firmware holds less: what it cannot take, and the
// program part kept in its data memory that the download folds down.
struct fold_s {
    long program_bits;        // program bits the older chip holds
    const char *plus_message; // refusal of statements it lacks
};

// How the program image becomes the send buffer.
enum class image_e : uint8_t {
    words14, // 14-bit words in 512-byte pages, each reversed in place;
             // pagecount ends as the highest page sent
    bytes,   // byte-linear 256-byte pages, each reversed in place;
             // pagecount ends as the number of program pages sent
    block,   // one block of block_bytes, as it is or reversed; the page
             // count is neither set nor sent
};

struct link_row_s {
    const char *name; // deliverable
    tail_e tail;
    fw_range_s accept[2];
    int n_accept;
    fw_refusal_s refuse;
    bool sends_pagecount; // the handshake sends the page count byte

    // Image preparation.
    int pages_kept;    // pages reversed in place; later ones are cleared
    int pages_counted; // highest page that can raise the page count
    bool shared_memory; // program and data are one memory (DUNMO)
    const fold_s *fold; // older firmware with less memory; nullptr: none

    // Debug frame: "Z" then frame_len bytes; bank_high < 0: no second bank.
    int debug_baud; // 0: keep the port as opened
    int frame_len;
    int bank_low, bank_high;

    image_e image;
    // bytes: an image byte the chip keeps for itself (0: none); it and byte
    // 0 go out as RESERVED_MARK, and it never raises the page count.
    int reserved_byte;
    int table_page;      // bytes: page sent as the table (-1: none)
    int block_bytes;     // block: program bytes sent
    bool block_reversed; // block: send-buffer byte i is image byte last - i
    // Data memory bytes sent, data bytes 0 up in ascending order; 0: the
    // chip has no data memory of its own and the closing byte follows the
    // program at once.
    int data_bytes;
    // Console line of a firmware query (name, high and low nibble); the
    // report file always takes "PASS - firmware %s v%01X.%01X\n".
    const char *query_line;
};

// What the chip finds in its own bytes of a byte-paged image.
constexpr uint8_t RESERVED_MARK = 0x82;

// nullptr when the deliverable has no download link.
const link_row_s *find_link_row(const char *deliverable);

// ---------------------------------------------------------------- reporting
// The link knows nothing of its caller: failures go out through these,
// which the caller installs before it opens the port.
struct link_reporter_s {
    // One failure report; errno still holds the failure's cause (0: none).
    void (*error)(const char *text);
    // Ends the run (a stop request, a failure the link cannot return from).
    void (*stop)(int code);
};
void link_set_reporter(const link_reporter_s &reporter);

// ---------------------------------------------------------------- link state

extern int pagecount;       // highest page to send (correctArray), may be capped
extern int fixjaskonotplus; // the JASKO handshake met a JASKO without plus

// ---------------------------------------------------------------- port and protocol (moxlet.cpp)

int openSerialPort(const std::string &device);
int closeSerialPort();
// What the handshake is for: a firmware query (`query`) or a download, and
// the slot byte (99 with a query: start the simulation-mode program).
struct handshake_s {
    bool query;
    int slot;
};
// 1 on success, -1 when no chip answered, -2 when the chip is not one this
// deliverable supports or a handshake byte could not be sent (reported).
int resetDevice(uint8_t *firm, const link_row_s &row, const handshake_s &how);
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
// Rearranges the program image `mem` (at least 4096 bytes) into the send
// buffer `memd` (at least 4096 bytes) as row.image says, sets pagecount
// where the row has one and returns the bytes used.
int correctArray(const link_row_s &row, uint8_t *mem, uint8_t *memd);
// Bytes of `memd` the program transfer sends, after correctArray (and the
// handshake, which may lower the page count).
int program_length(const link_row_s &row);
// The table page of the prepared send buffer into its first 256 bytes.
void correctTableArray(const link_row_s &row, uint8_t *memd);
// The data bytes of `mem2` (256) into `memd` in send order: the first
// row.data_bytes bytes of `memd` are sent, data byte 0 arriving first.
void correctDataArray(const link_row_s &row, const uint8_t *mem2, uint8_t *memd);
// For a download to the older firmware of row.fold (the handshake set
// fixjaskonotplus): refuses what it cannot take (the program's bit count,
// its task byte, statements only the newer chip has) and folds data bytes
// 256-511 of `mem2` down onto 0-255. 1 (also for a row without a fold), or
// -1 after a reported refusal.
int fold_data_image(const link_row_s &row, long program_bits, uint8_t task,
                    int plus_statements, uint8_t *mem2);

// ---------------------------------------------------------------- displays (display.cpp)
// How the terminal shows each byte received.
enum class shown_e : uint8_t { text, hex, decimal };
// Return when a key is pressed; -1 when the port cannot be opened.
// `high_bank`: show the second bank where the row has one; `hex`: values in
// hexadecimal.
int MOXLET_debug(const std::string &port, const link_row_s &row, bool high_bank, bool hex);
int MOXLET_terminal(const std::string &port, shown_e shown);
