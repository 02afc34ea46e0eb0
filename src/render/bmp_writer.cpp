/*
 * Builds a bitmap file in memory: the two headers are written field by field, then the buffer is
 * enlarged and the pixels are stored straight into it. The sizes in the headers and the pixel loop
 * share the same padded row length, so they must change together.
 */
#include "render/bmp_writer.h"

#include "render/byte_writer.h"

namespace picoran::render {

namespace {
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch
}  // namespace

std::vector<std::uint8_t> EncodeBmp(const RgbImage& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width());
    const auto height = static_cast<std::uint32_t>(picture.Height());
    // A width of 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16, so one byte of padding follows
    // each row.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    ByteWriter out;
    out.Bytes("BM");
    out.U32Le(offset + pixelBytes);
    out.U32Le(0);  // reserved
    // The pixels start right after both headers, at byte 54.
    out.U32Le(offset);
    out.U32Le(kInfoHeaderSize);
    out.U32Le(width);
    out.U32Le(height);  // positive: the bottom row comes first
    out.U16Le(1);       // planes
    out.U16Le(kBitsPerPixel);
    out.U32Le(0);  // BI_RGB, uncompressed
    out.U32Le(pixelBytes);
    out.U32Le(kPixelsPerMetre);
    out.U32Le(kPixelsPerMetre);
    out.U32Le(0);  // colours used
    out.U32Le(0);  // important colours
    std::vector<std::uint8_t> bytes = out.Take();
    bytes.resize(offset + pixelBytes);  // the row padding stays zero
    std::uint8_t* row = bytes.data() + offset;
    // The picture is stored from the top, so it is read from its last row upwards while the output
    // moves forward by whole padded rows.
    for (int y = picture.Height() - 1; y >= 0; --y, row += rowBytes) {
        std::uint8_t* p = row;
        for (int x = 0; x < picture.Width(); ++x) {
            // Bitmap pixels are stored blue first.
            const Rgb c = picture.At(x, y);
            *p++ = c.blue;
            *p++ = c.green;
            *p++ = c.red;
        }
    }
    return bytes;
}

}  // namespace picoran::render
