// Per-deliverable rows of the download link: accepted firmware, handshake
// tail, image paging and debug frame. The classic family adds its rows
// here.
#include <array>
#include <cstring>

#include "link/moxlet.h"

namespace {

constexpr fw_refusal_s no_refusal {1, 0, nullptr};

// A JASKO without plus: 2048 program bytes, the rest of the program in
// data memory.
constexpr fold_s jasko_fold {16384, "JASKO+ only commands cannot be used on older JASKO parts!"};

// Extended chips: 16 pages of 256 bytes, the last one the table.
constexpr int TABLE_PAGE = 15;
// The first generation keeps image byte 2048 for itself.
constexpr int FIRST_GEN_RESERVED = 2048;

// name, tail, accepted ranges, count, refusal, page count byte,
// pages kept, pages counted, shared memory, older-firmware fold,
// debug speed, frame length, bank offsets,
// image layout, reserved byte, table page
const std::array<link_row_s, 9> link_rows {{
    {"moxletjasko", tail_e::tasking, {{0x2A, 0x2F, 1}, {0xDA, 0xDF, 0}}, 2,
     no_refusal, true, 8, 7, false, &jasko_fold, 9600, 39, 8, 22, image_e::words14, 0, -1},
    {"moxletfrosk", tail_e::tasking, {{0x6A, 0x6F, 0}}, 1,
     no_refusal, true, 8, 7, false, nullptr, 9600, 39, 8, 22, image_e::words14, 0, -1},
    {"moxletmirro", tail_e::tasking, {{0x8A, 0x8F, 0}}, 1,
     no_refusal, true, 8, 7, false, nullptr, 9600, 39, 8, 22, image_e::words14, 0, -1},
    {"moxletcallo", tail_e::tasking, {{0x4A, 0x4F, 0}}, 1,
     no_refusal, true, 5, 3, false, nullptr, 9600, 39, 8, 22, image_e::words14, 0, -1},
    {"moxletdunmo", tail_e::tasking, {{0x1A, 0x1F, 0}}, 1,
     no_refusal, false, 5, 3, true, nullptr, 9600, 39, 8, 22, image_e::words14, 0, -1},
    {"moxletsalvi", tail_e::extended2, {{0xB0, 0xBF, 0}}, 1,
     no_refusal, true, 16, 14, false, nullptr, 9600, 77, 48, 62, image_e::bytes, 0, TABLE_PAGE},
    {"moxletnolst", tail_e::extended2, {{0xC0, 0xCF, 0}}, 1,
     no_refusal, true, 16, 14, false, nullptr, 9600, 77, 48, 62, image_e::bytes, 0, TABLE_PAGE},
    {"moxletrusko", tail_e::extended1, {{0xA1, 0xA9, 0}}, 1,
     {0xA0, 0xA0, "Old firmware not supported by this compiler - %s v%01X.%01X\n"},
     true, 16, 14, false, nullptr, 9600, 33, 4, 18, image_e::bytes, FIRST_GEN_RESERVED, TABLE_PAGE},
    {"moxletrusko_0", tail_e::extended1, {{0xA0, 0xA0, 0}}, 1,
     {0xA1, 0xA9, "This compiler is only for firmware version A.0 - %s v%01X.%01X\n"},
     true, 16, 14, false, nullptr, 9600, 33, 4, 18, image_e::bytes, FIRST_GEN_RESERVED, TABLE_PAGE},
}};

}  // namespace

const link_row_s *find_link_row(const char *deliverable)
{
    for (const link_row_s &r : link_rows)
        if (std::strcmp(r.name, deliverable) == 0) return &r;
    return nullptr;
}
