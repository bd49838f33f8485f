// Transport under the download link: one serial port at a time over POSIX
// termios. The protocol code (moxlet.cpp, display.cpp) talks only to this.
//
// The port's own settings are saved when it is opened and put back when it
// is closed, when the process exits with the port open, and at once when
// SIGINT or SIGTERM arrives while it is open (the polling loops then see
// port_stop_requested() and end the run).
#pragma once

#include <cstdint>
#include <string>

// Opens `path` without becoming its controlling terminal, saves its
// settings and puts it in raw mode at `baud` with any pending input
// discarded. Returns the descriptor, or -1 (already open, not openable,
// not a terminal, settings not saved or not applied).
int port_open(const std::string &path, int baud);
// Raw mode at `baud` (4800 or 9600), input discarded first; 0 or -1.
int port_set_speed(int baud);
// Waits for the output to drain, restores the saved settings, closes.
void port_close();
bool port_is_open();
int port_fd();

// Reads up to `n` bytes without waiting: the count, 0 when nothing has
// arrived, -1 when the line has hung up or failed.
int port_read(uint8_t *buf, int n);
// Writes one byte: 1, or -1 when it cannot be written.
int port_write(uint8_t byte);
// Break condition on or off; 0 or -1.
int port_break(bool on);

// A SIGINT or SIGTERM arrived while the port was open.
bool port_stop_requested();

// Whole seconds of a monotonic clock, for the time-outs.
long port_seconds();
