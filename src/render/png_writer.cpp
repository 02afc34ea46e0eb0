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
constexpr std::size_t kAdlerRun = 5552;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void WriteChunk(TByteWriter& out, std::string_view type, std::span<const std::uint8_t> data) {
    out.U32Be(static_cast<std::uint32_t>(data.size()));
    out.Bytes(type);
    out.Append(data);
    const std::span<const std::uint8_t> typeBytes(
        reinterpret_cast<const std::uint8_t*>(type.data()), type.size());
    out.U32Be(Crc32(data, Crc32(typeBytes)));
}

// The zlib stream of the raw bytes in stored blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    TByteWriter z;
    z.Reserve(raw.size() + raw.size() / kMaxStoredBlock * 5 + 16);
    z.U8(kZlibMethod);
    z.U8(kZlibFlags);
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        z.U8(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        z.U16Le(static_cast<std::uint16_t>(length));
        z.U16Le(static_cast<std::uint16_t>(~length));
        z.Append(std::span(raw).subspan(at, length));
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
    while (!bytes.empty()) {
        // The sums cannot overflow 32 bits within a run of this many bytes.
        const std::size_t run = std::min<std::size_t>(bytes.size(), kAdlerRun);
        for (std::uint8_t byte : bytes.first(run)) {
            a += byte;
            b += a;
        }
        a %= kAdlerModulus;
        b %= kAdlerModulus;
        bytes = bytes.subspan(run);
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

    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(picture.Width());
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(picture.Height()) * rowBytes);
    std::uint8_t* p = raw.data();
    for (int y = 0; y < picture.Height(); ++y) {
        *p++ = kFilterNone;
        for (int x = 0; x < picture.Width(); ++x) {
            const TRgb c = picture.At(x, y);
            *p++ = c.red;
            *p++ = c.green;
            *p++ = c.blue;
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
