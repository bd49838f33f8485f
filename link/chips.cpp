// Per-deliverable rows of the download link: accepted firmware, handshake
// tail, image paging, transfer lengths and debug frame.
#include <array>
#include <cstring>

#include "link/moxlet.h"

namespace {

constexpr fw_refusal_s no_refusal {1, 0, nullptr};

constexpr const char *PASS_QUERY = "\nPASS - firmware %s v%01X.%01X\n";
constexpr const char *CLASSIC_QUERY = "\nFirmware %s v%01X.%01X\n";
constexpr const char *OLD_FIRMWARE = "Old firmware not supported by this compiler - %s v%01X.%01X\n";

// A JASKO without plus: 2048 program bytes, the rest of the program in
// data memory.
constexpr fold_s jasko_fold {16384, "JASKO+ only commands cannot be used on older JASKO parts!"};

// Tasking: 14-bit word pages of 512 bytes, 256 data bytes, debug frame of
// 39 bytes at 9600 baud.
constexpr link_row_s tasking(const char *name, fw_range_s a, fw_range_s b, int n_accept,
                             bool pagecount_byte, int kept, int counted, bool shared,
                             const fold_s *fold)
{
    link_row_s r{};
    r.name = name;
    r.tail = tail_e::tasking;
    r.accept[0] = a;
    r.accept[1] = b;
    r.n_accept = n_accept;
    r.refuse = no_refusal;
    r.sends_pagecount = pagecount_byte;
    r.pages_kept = kept;
    r.pages_counted = counted;
    r.shared_memory = shared;
    r.fold = fold;
    r.debug_baud = 9600;
    r.frame_len = 39;
    r.bank_low = 8;
    r.bank_high = 22;
    r.image = image_e::words14;
    r.table_page = -1;
    r.data_bytes = shared ? 0 : 256;
    r.query_line = PASS_QUERY;
    return r;
}

// Extended chips: 16 pages of 256 bytes, the last one the table; 256
// data bytes; debug frame at 9600 baud.
constexpr int TABLE_PAGE = 15;
// The first generation keeps image byte 2048 for itself.
constexpr int FIRST_GEN_RESERVED = 2048;

constexpr link_row_s extended(const char *name, tail_e tail, fw_range_s accept,
                              fw_refusal_s refuse, int frame_len, int bank_low, int bank_high,
                              int reserved)
{
    link_row_s r{};
    r.name = name;
    r.tail = tail;
    r.accept[0] = accept;
    r.n_accept = 1;
    r.refuse = refuse;
    r.sends_pagecount = true;
    r.pages_kept = 16;
    r.pages_counted = 14;
    r.debug_baud = 9600;
    r.frame_len = frame_len;
    r.bank_low = bank_low;
    r.bank_high = bank_high;
    r.image = image_e::bytes;
    r.reserved_byte = reserved;
    r.table_page = TABLE_PAGE;
    r.data_bytes = 256;
    r.query_line = PASS_QUERY;
    return r;
}

// Classic: no query bytes, debug frame of 33 bytes at the line's 4800
// baud with b0-b13 only.
constexpr link_row_s classic(const char *name, fw_range_s accept, fw_refusal_s refuse,
                             int data_bytes)
{
    link_row_s r{};
    r.name = name;
    r.tail = tail_e::classic;
    r.accept[0] = accept;
    r.n_accept = 1;
    r.refuse = refuse;
    r.debug_baud = 0;
    r.frame_len = 33;
    r.bank_low = 18;
    r.bank_high = -1;
    r.table_page = -1;
    r.data_bytes = data_bytes;
    r.query_line = CLASSIC_QUERY;
    return r;
}

// One EEPROM of `bytes` bytes; `reversed`: the chip takes byte 0 first.
constexpr link_row_s eeprom(const char *name, uint8_t lo, uint8_t hi, int bytes, bool reversed,
                            int data_bytes)
{
    link_row_s r = classic(name, {lo, hi, 0}, no_refusal, data_bytes);
    r.image = image_e::block;
    r.block_bytes = bytes;
    r.block_reversed = reversed;
    return r;
}

// Eight program pages of 256 bytes, the page count byte after 0xAA, bytes
// 0 and 2048 sent as 0x82.
constexpr link_row_s long_address(const char *name, uint8_t lo, uint8_t hi, fw_refusal_s refuse,
                                  int data_bytes)
{
    link_row_s r = classic(name, {lo, hi, 0}, refuse, data_bytes);
    r.sends_pagecount = true;
    r.image = image_e::bytes;
    r.pages_kept = 8;
    r.pages_counted = 7;
    r.reserved_byte = 2048;
    return r;
}

// clang-format off
const std::array<link_row_s, 22> link_rows {{
    tasking("moxletjasko", {0x2A, 0x2F, 1}, {0xDA, 0xDF, 0}, 2, true, 8, 7, false, &jasko_fold),
    tasking("moxletfrosk", {0x6A, 0x6F, 0}, {}, 1, true, 8, 7, false, nullptr),
    tasking("moxletmirro", {0x8A, 0x8F, 0}, {}, 1, true, 8, 7, false, nullptr),
    tasking("moxletcallo", {0x4A, 0x4F, 0}, {}, 1, true, 5, 3, false, nullptr),
    tasking("moxletdunmo", {0x1A, 0x1F, 0}, {}, 1, false, 5, 3, true, nullptr),

    extended("moxletsalvi", tail_e::extended2, {0xB0, 0xBF, 0}, no_refusal, 77, 48, 62, 0),
    extended("moxletnolst", tail_e::extended2, {0xC0, 0xCF, 0}, no_refusal, 77, 48, 62, 0),
    extended("moxletrusko", tail_e::extended1, {0xA1, 0xA9, 0}, {0xA0, 0xA0, OLD_FIRMWARE},
             33, 4, 18, FIRST_GEN_RESERVED),
    extended("moxletrusko_0", tail_e::extended1, {0xA0, 0xA0, 0},
             {0xA1, 0xA9, "This compiler is only for firmware version A.0 - %s v%01X.%01X\n"},
             33, 4, 18, FIRST_GEN_RESERVED),

    //     deliverable      firmware    bytes  reversed  data
    eeprom("moxleteppil",   0x9A, 0x9F, 256,   false,    0),
    eeprom("moxletpravi",   0x60, 0x69, 256,   false,    64),
    // 0x5A-0x5F is an ILLOR
    eeprom("moxlethesta",   0x50, 0x59, 256,   true,     256),
    eeprom("moxletlunde",   0x3A, 0x3F, 256,   false,    0),
    eeprom("moxletoskel",   0x30, 0x39, 256,   false,    64),
    eeprom("moxletillor",   0x5A, 0x5F, 256,   true,     0),
    eeprom("moxletalba",    0x40, 0x49, 128,   false,    0),
    eeprom("moxletgaldo",   0x20, 0x29, 128,   false,    0),
    eeprom("moxletbrenn",   0x90, 0x99, 256,   false,    0),

    //           deliverable      firmware    older firmware refused             data
    long_address("moxletquent",   0x74, 0x79, {0x70, 0x73, OLD_FIRMWARE},        128),
    long_address("moxletquent_1", 0x70, 0x79, no_refusal,                        128),
    long_address("moxletkorva",   0x82, 0x89, {0x80, 0x81, OLD_FIRMWARE},        256),
    long_address("moxletkorva_1", 0x80, 0x89, no_refusal,                        256),
}};
// clang-format on

}  // namespace

const link_row_s *find_link_row(const char *deliverable)
{
    for (const link_row_s &r : link_rows)
        if (std::strcmp(r.name, deliverable) == 0) return &r;
    return nullptr;
}
