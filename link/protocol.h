// Bytes and times of the download protocol, shared by the link and the
// simulated chip of the tests.
#pragma once

#include <cstdint>

namespace proto {

// The chip answers break with this byte, then sends its firmware byte.
// Its high nibble 15 names no chip, so it is never a valid firmware byte.
constexpr uint8_t READY = 0xF0;
constexpr uint8_t CMD_DOWNLOAD = 0xAA;  // a download follows
constexpr uint8_t CMD_SIMULATE = 0xA9;  // start the simulation-mode program
constexpr uint8_t QUERY = 'd';          // extended firmware query
constexpr uint8_t CLOSING = 'i';        // end of a download
constexpr uint8_t FRAME_START = 'Z';    // debug frame

constexpr int TIMEOUT_S = 5;            // whole seconds: a wait lasts 5 to 6 s
constexpr int POLL_US = 1000;           // sleep between polls of the line
constexpr int KEY_POLL_US = 100;        // console poll of the displays
constexpr int READ_CHUNK = 128;         // display reads

}  // namespace proto
