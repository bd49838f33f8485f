// Download link and debug terminal: serial port, handshake, image paging,
// verified download, debug display and terminal. Shared by every family.
#pragma once

#include <string>

extern int pagecount;

// Image preparation (prepare.cpp): rearranges MEM into the send buffer MEMD
// and returns the bytes used.
int correctArray();
void correctDataArray();

// Download driver and firmware query (core/download.cpp).
void program_MOXLET();
void MOXLET_firmware();

// Displays after the compile (display.cpp); return when a key is pressed.
int MOXLET_debug(const std::string &port);
int MOXLET_terminal(const std::string &port);
