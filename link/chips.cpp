// Per-deliverable rows of the download link: accepted firmware, handshake
// tail, image paging and debug frame. The extended and classic families
// add their rows here.
#include <array>
#include <cstring>

#include "link/moxlet.h"

namespace {

constexpr fw_refusal_s no_refusal {1, 0, nullptr};

// A JASKO without plus: 2048 program bytes, the rest of the program in
// data memory.
constexpr fold_s jasko_fold {16384, "JASKO+ only commands cannot be used on older JASKO parts!"};

// name, tail, accepted ranges, count, refusal, page count byte,
// pages kept, pages counted, shared memory, older-firmware fold,
// debug speed, frame length, bank offsets
const std::array<link_row_s, 5> link_rows {{
    {"moxletjasko", tail_e::tasking, {{0x2A, 0x2F, 1}, {0xDA, 0xDF, 0}}, 2,
     no_refusal, true, 8, 7, false, &jasko_fold, 9600, 39, 8, 22},
    {"moxletfrosk", tail_e::tasking, {{0x6A, 0x6F, 0}}, 1,
     no_refusal, true, 8, 7, false, nullptr, 9600, 39, 8, 22},
    {"moxletmirro", tail_e::tasking, {{0x8A, 0x8F, 0}}, 1,
     no_refusal, true, 8, 7, false, nullptr, 9600, 39, 8, 22},
    {"moxletcallo", tail_e::tasking, {{0x4A, 0x4F, 0}}, 1,
     no_refusal, true, 5, 3, false, nullptr, 9600, 39, 8, 22},
    {"moxletdunmo", tail_e::tasking, {{0x1A, 0x1F, 0}}, 1,
     no_refusal, false, 5, 3, true, nullptr, 9600, 39, 8, 22},
}};

}  // namespace

const link_row_s *find_link_row(const char *deliverable)
{
    for (const link_row_s &r : link_rows)
        if (std::strcmp(r.name, deliverable) == 0) return &r;
    return nullptr;
}
