// Download driver and firmware query: drive the link in order and turn
// its failures into reports and the end of the run.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/code.h"
#include "core/tokpak.h"
#include "link/moxlet.h"

namespace {

constexpr int PAGE = 512;
constexpr int DATA_BYTES = 256;
constexpr long JASKO_PROGRAM_BITS = 16384; // 2048 bytes on a JASKO without plus

[[noreturn]] void give_up()
{
    closeSerialPort();
    die(1);
}

[[noreturn]] void refuse(const char *message)
{
    errno = 0;
    err("%s", message);
    give_up();
}

uint8_t open_and_reset()
{
    if (openSerialPort(device) < 0) {
        err("Can't open port %s.\n", device.c_str());
        die(1);
    }
    std::printf("Searching for hardware on %s.\n", device.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    uint8_t firm = 0;
    int r = resetDevice(&firm);
    if (r < 0) {
        if (r != -2) err("Hardware not found on %s!\n", device.c_str());
        give_up();
    }
    return firm;
}

// A JASKO without plus runs tasks 0-3 and 2048 program bytes, and keeps the
// program beyond its first 1024 words in data memory: fold that part of
// the data image down into data bytes 0-255.
void fold_for_jasko()
{
    int lowest = -1;
    for (int i = 256; i < 512; ++i)
        if (MEM2[i] != 0) {
            lowest = i;
            break;
        }
    if (next > JASKO_PROGRAM_BITS) refuse("Data EEPROM memory location already used!");
    const uint8_t task = static_cast<uint8_t>(revision);
    if (task > 16 || (task & 0x80)) refuse("Start error - only tasks 0-3 are supported!");
    if (usejaskoplus > 0) refuse("JASKO+ only commands cannot be used on older JASKO parts!");
    if (lowest < 0) return;
    const int k = lowest - 256;
    for (int i = k > 0 ? k - 1 : 0; i < 256; ++i) {
        if (MEM2[i] != 0) {
            errno = 0;
            err("Data EEPROM memory location already used! (Byte %d) ", i);
            give_up();
        }
        MEM2[i] = MEM2[i + 256];
    }
}

void send_or_give_up(const uint8_t *buf, int n)
{
    if (sendData(buf, n) < 0) give_up();
}

void pass_line(const char *format, uint8_t firm)
{
    std::printf("\n");
    std::printf(format, lookUpFirware(firm), firm >> 4, firm & 0x0F);
    if (report_pass && oferr) {
        std::fprintf(oferr, format, lookUpFirware(firm), firm >> 4, firm & 0x0F);
        std::fflush(oferr);
    }
}

}  // namespace

void program_MOXLET()
{
    const link_row_s &row = link_row();
    const uint8_t firm = open_and_reset();
    if (row.jasko_fold && fixjaskonotplus == 1) fold_for_jasko();

    std::printf("Downloading program.\n");
    if (row.shared_memory) {
        // One memory holds program and data: send it whole, then close.
        std::memcpy(MEMD, MEM2, DATA_BYTES);
        send_or_give_up(MEMD, DATA_BYTES);
        if (writeFinalByte() < 0) give_up();
    } else {
        send_or_give_up(MEMD, pagecount * PAGE + PAGE);
        if (!disable_data) {
            std::printf("Downloading data.\n");
            correctDataArray();
            send_or_give_up(MEMD, DATA_BYTES);
            if (writeFinalByte() < 0) give_up();
        }
    }
    closeSerialPort();
    pass_line("PASS - programmed %s v%01X.%01X successfully.\n", firm);
    std::fflush(stdout);
    std::fflush(stderr);
}

void MOXLET_firmware()
{
    const uint8_t firm = open_and_reset();
    closeSerialPort();
    pass_line("PASS - firmware %s v%01X.%01X\n", firm);
    std::fflush(stdout);
    std::fflush(stderr);
}
