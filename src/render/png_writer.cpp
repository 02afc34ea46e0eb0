#include "render/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <span>
#include <string_view>

#include "render/byte_writer.h"

namespace picoran::render {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kFilterUp = 2;

void WriteChunk(ByteWriter& out, std::string_view type, std::span<const std::uint8_t> data) {
    out.U32Be(static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.View().size();
    out.Bytes(type);
    out.Append(data);
    // Read back from the output so that zlib never sees a null buffer: for an empty
    // chunk it would answer with its initial value in place of the CRC of the type.
    const std::span<const std::uint8_t> typed = std::span(out.View()).subspan(typeAt);
    out.U32Be(static_cast<std::uint32_t>(crc32_z(0, typed.data(), typed.size())));
}

// No filter packs stage pictures clearly better than none, so rows stay as they
// are, except a row that repeats the one above: filtered by Up it turns to zeros,
// which deflate packs far tighter than copies of a long row, and scaled pictures
// are mostly such rows.
std::vector<std::uint8_t> FilteredRows(const RgbImage& picture) {
    const auto width = static_cast<std::size_t>(picture.Width());
    const std::size_t rowBytes = 1 + 3 * width;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(picture.Height()) * rowBytes);
    const Rgb* row = picture.Pixels().data();
    std::uint8_t* p = raw.data();
    for (int y = 0; y < picture.Height(); ++y, row += width) {
        if (y > 0 && std::equal(row, row + width, row - width)) {
            *p = kFilterUp;  // the zero-filled differences are already in place
            p += rowBytes;
            continue;
        }
        *p++ = kFilterNone;
        for (const Rgb& c : std::span(row, width)) {
            *p++ = c.red;
            *p++ = c.green;
            *p++ = c.blue;
        }
    }
    return raw;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw, PngEffort effort) {
    uLongf size = compressBound(raw.size());
    std::vector<std::uint8_t> z(size);
    // With room for compressBound's worst case, running out of memory is the only failure.
    if (compress2(z.data(), &size, raw.data(), raw.size(),
                  effort == PngEffort::Smallest ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        throw std::bad_alloc();
    z.resize(size);
    return z;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& picture, PngEffort effort) {
    ByteWriter header;
    header.U32Be(static_cast<std::uint32_t>(picture.Width()));
    header.U32Be(static_cast<std::uint32_t>(picture.Height()));
    header.U8(kBitDepth);
    header.U8(kColorTypeRgb);
    header.U8(0);  // compression: deflate
    header.U8(0);  // filter method 0
    header.U8(0);  // no interlace

    const std::vector<std::uint8_t> idat = Deflate(FilteredRows(picture), effort);
    ByteWriter out;
    out.Reserve(kSignature.size() + 3 * 12 + header.View().size() + idat.size());
    out.Bytes(kSignature);
    WriteChunk(out, "IHDR", header.View());
    WriteChunk(out, "IDAT", idat);
    WriteChunk(out, "IEND", {});
    return out.Take();
}

}  // namespace picoran::render
