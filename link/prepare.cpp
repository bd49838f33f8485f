// Image preparation for download: the chip takes each page highest byte
// first from the end of the send buffer, so pages are reversed in place.
#include <algorithm>
#include <cstring>

#include "core/tokpak.h"
#include "link/moxlet.h"

namespace {

constexpr int PAGE = 512;          // tasking page: 256 words of 14 bits
constexpr int PAGES = 8;
constexpr int SEND_BYTES = 3586;   // bytes 0-3585 are copied to MEMD
// Words 0-1279 count as used memory: code and the gosub table end within
// stream byte 2239 (word 1279); the table memory starts at byte 2560 and
// is not program.
constexpr int COUNTED_BYTES = 2560;

}  // namespace

int correctArray()
{
    const link_row_s &row = link_row();
    pagecount = 1;
    for (int p = 0; p < PAGES; ++p) {
        uint8_t *page = MEM + p * PAGE;
        if (p >= row.pages_kept) {
            std::memset(page, 0, PAGE);
            continue;
        }
        std::reverse(page, page + PAGE);
        if (p >= 1 && p <= row.pages_counted &&
            std::any_of(page, page + PAGE, [](uint8_t b) { return b != 0; }))
            pagecount = p + 1;
    }
    std::memcpy(MEMD, MEM, SEND_BYTES);

    int words = 0;
    for (int i = 0; i < COUNTED_BYTES; i += 2)
        if (MEM[i] != 0 || MEM[i + 1] != 0) ++words;
    --pagecount;
    return words * 14 / 8;
}

void correctDataArray()
{
    for (int i = 0; i < 256; ++i) MEMD[i] = MEM2[255 - i];
}
