// Download driver, firmware query and displays: the core's side of the
// link, run after the compile with the compile's images and switches.
#pragma once

#include <string>

// Rearranges MEM into the send buffer MEMD and returns the bytes used.
int correctArray();
void program_MOXLET();
void MOXLET_firmware();
// Return when a key is pressed; -1 when the port cannot be opened.
int MOXLET_debug(const std::string &port);
int MOXLET_terminal(const std::string &port);
