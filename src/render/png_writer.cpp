#include "render/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "render/byte_writer.h"

namespace picoran::render {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::size_t kMaxStoredBlock = 65535;  // LEN of a stored block is 16 bits
constexpr std::uint8_t kZlibMethod = 0x78;      // deflate, 32 KiB window
constexpr std::uint8_t kZlibFlags = 0x01;       // fastest level; 0x7801 is a multiple of 31
constexpr std::uint32_t kAdlerModulus = 65521;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void WriteChunk(TByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    out.U32Be(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.Append(typed);
    out.U32Be(Crc32(typed));
}

// The zlib stream of the raw bytes in stored blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    TByteWriter z;
    z.U8(kZlibMethod);
    z.U8(kZlibFlags);
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        z.U8(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        z.U16Le(static_cast<std::uint16_t>(length));
        z.U16Le(static_cast<std::uint16_t>(~length));
        z.Append({raw.begin() + static_cast<std::ptrdiff_t>(at),
                  raw.begin() + static_cast<std::ptrdiff_t>(at + length)});
        at += length;
    } while (at < raw.size());
    z.U32Be(Adler32(raw));
    return z.Take();
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return b << 16 | a;
}

std::vector<std::uint8_t> EncodePng(const TRgbImage& picture) {
    TByteWriter header;
    header.U32Be(static_cast<std::uint32_t>(picture.Width()));
    header.U32Be(static_cast<std::uint32_t>(picture.Height()));
    header.U8(kBitDepth);
    header.U8(kColorTypeRgb);
    header.U8(0);  // compression: deflate
    header.U8(0);  // filter method 0
    header.U8(0);  // no interlace

    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(picture.Height()) *
                (1 + 3 * static_cast<std::size_t>(picture.Width())));
    for (int y = 0; y < picture.Height(); ++y) {
        raw.push_back(kFilterNone);
        for (int x = 0; x < picture.Width(); ++x) {
            const TRgb c = picture.At(x, y);
            raw.insert(raw.end(), {c.red, c.green, c.blue});
        }
    }

    TByteWriter out;
    out.Bytes(kSignature);
    WriteChunk(out, "IHDR", header.View());
    WriteChunk(out, "IDAT", StoredZlib(raw));
    WriteChunk(out, "IEND", {});
    return out.Take();
}

}  // namespace picoran::render
