// Image preparation for download: the chip takes each page highest byte
// first from the end of the send buffer, so pages are reversed in place;
// one-block images go as they are or reversed whole.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "link/moxlet.h"
#include "link/report.h"

namespace {

constexpr int PAGE = 512;          // tasking page: 256 words of 14 bits
constexpr int PAGES = 8;
constexpr int SEND_BYTES = 3586;   // bytes 0-3585 are copied to MEMD
// Words 0-1279 count as used memory: code and the gosub table end within
// stream byte 2239 (word 1279); the table memory starts at byte 2560 and
// is not program.
constexpr int COUNTED_BYTES = 2560;

constexpr int BYTE_PAGE = 256;     // byte-linear page
constexpr int BYTE_PAGES = 16;
constexpr int DATA_BYTES = 256;

bool nonzero(uint8_t b) { return b != 0; }

int word_pages(const link_row_s &row, uint8_t *mem, uint8_t *memd)
{
    pagecount = 1;
    for (int p = 0; p < PAGES; ++p) {
        uint8_t *page = mem + p * PAGE;
        if (p >= row.pages_kept) {
            std::memset(page, 0, PAGE);
            continue;
        }
        std::reverse(page, page + PAGE);
        if (p >= 1 && p <= row.pages_counted && std::any_of(page, page + PAGE, nonzero))
            pagecount = p + 1;
    }
    std::memcpy(memd, mem, SEND_BYTES);

    int words = 0;
    for (int i = 0; i < COUNTED_BYTES; i += 2)
        if (mem[i] != 0 || mem[i + 1] != 0) ++words;
    --pagecount;
    return words * 14 / 8;
}

// The page count is the number of program pages to send; the table page
// is reversed with the others but never counted as program.
int byte_pages(const link_row_s &row, uint8_t *mem, uint8_t *memd)
{
    if (row.reserved_byte > 0) {
        mem[0] = RESERVED_MARK;
        mem[row.reserved_byte] = RESERVED_MARK;
    }
    // After the reversal an image byte sits at the mirrored offset of its page.
    const int reserved = row.reserved_byte <= 0 ? -1
        : row.reserved_byte / BYTE_PAGE * BYTE_PAGE + BYTE_PAGE - 1 - row.reserved_byte % BYTE_PAGE;
    pagecount = 1;
    for (int p = 0; p < row.pages_kept && p < BYTE_PAGES; ++p) {
        uint8_t *page = mem + p * BYTE_PAGE;
        std::reverse(page, page + BYTE_PAGE);
        if (p < 1 || p > row.pages_counted) continue;
        for (int k = 0; k < BYTE_PAGE; ++k)
            if (page[k] != 0 && p * BYTE_PAGE + k != reserved) {
                pagecount = p + 1;
                break;
            }
    }
    const int n = std::min(row.pages_kept, BYTE_PAGES) * BYTE_PAGE;
    std::memcpy(memd, mem, n);
    return static_cast<int>(std::count_if(memd, memd + n, nonzero));
}

int byte_block(const link_row_s &row, const uint8_t *mem, uint8_t *memd)
{
    const int n = row.block_bytes;
    if (row.block_reversed) std::reverse_copy(mem, mem + n, memd);
    else std::memcpy(memd, mem, n);
    return static_cast<int>(std::count_if(memd, memd + n, nonzero));
}

}  // namespace

int correctArray(const link_row_s &row, uint8_t *mem, uint8_t *memd)
{
    switch (row.image) {
    case image_e::bytes: return byte_pages(row, mem, memd);
    case image_e::block: return byte_block(row, mem, memd);
    case image_e::words14: break;
    }
    return word_pages(row, mem, memd);
}

int program_length(const link_row_s &row)
{
    switch (row.image) {
    case image_e::bytes: return pagecount * BYTE_PAGE;
    case image_e::block: return row.block_bytes;
    case image_e::words14: break;
    }
    return pagecount * PAGE + PAGE;
}

void correctTableArray(const link_row_s &row, uint8_t *memd)
{
    if (row.table_page < 0) return;
    std::memmove(memd, memd + row.table_page * BYTE_PAGE, BYTE_PAGE);
}

void correctDataArray(const link_row_s &row, const uint8_t *mem2, uint8_t *memd)
{
    for (int i = 0; i < DATA_BYTES; ++i) memd[i] = mem2[DATA_BYTES - 1 - i];
    // A shorter transfer takes the end of the reversed memory, data byte 0
    // last in the buffer and so first on the line.
    const int n = std::clamp(row.data_bytes, 0, DATA_BYTES);
    if (n < DATA_BYTES) std::memmove(memd, memd + DATA_BYTES - n, static_cast<size_t>(n));
}

namespace {

int refuse(const char *message)
{
    errno = 0;
    link_err("%s", message);
    return -1;
}

}  // namespace

int fold_data_image(const link_row_s &row, long program_bits, uint8_t task,
                    int plus_statements, uint8_t *mem2)
{
    if (!row.fold) return 1;
    int lowest = -1;
    for (int i = 256; i < 512; ++i)
        if (mem2[i] != 0) {
            lowest = i;
            break;
        }
    if (program_bits > row.fold->program_bits)
        return refuse("Data EEPROM memory location already used!");
    // The older firmware runs tasks 0-3 only.
    if (task > 16 || (task & 0x80)) return refuse("Start error - only tasks 0-3 are supported!");
    if (plus_statements > 0) return refuse(row.fold->plus_message);
    if (lowest < 0) return 1;
    const int k = lowest - 256;
    for (int i = k > 0 ? k - 1 : 0; i < 256; ++i) {
        if (mem2[i] != 0) {
            errno = 0;
            link_err("Data EEPROM memory location already used! (Byte %d) ", i);
            return -1;
        }
        mem2[i] = mem2[i + 256];
    }
    return 1;
}
