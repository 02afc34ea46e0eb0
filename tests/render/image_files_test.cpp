#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/bmp_writer.h"
#include "render/png_writer.h"

namespace picoran::render {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
Bytes Span(const Bytes& b, std::size_t at, std::size_t n) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
                 b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

TEST(Bmp, TwoByTwoPictureHasExactBytes) {
    TRgbImage picture(2, 2);
    picture.Set(0, 0, TRgb{1, 2, 3});
    picture.Set(1, 0, TRgb{4, 5, 6});
    picture.Set(0, 1, TRgb{7, 8, 9});
    picture.Set(1, 1, TRgb{10, 11, 12});
    // clang-format off
    const Bytes expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header: size 54 + 2 rows of 8
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,  // info header
        0, 0, 0, 0, 16, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        9, 8, 7, 12, 11, 10, 0, 0,  // bottom row first, blue-green-red, padded to 4 bytes
        3, 2, 1, 6, 5, 4, 0, 0,
    };
    // clang-format on
    EXPECT_EQ(EncodeBmp(picture), expected);
}

TEST(Bmp, StagePictureRowsNeedNoPadding) {
    const Bytes bmp = EncodeBmp(TRgbImage(192, 192, TRgb{127, 127, 127}));
    EXPECT_EQ(bmp.size(), 54u + 192u * 192u * 3u);
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 18), 192u);
    EXPECT_EQ(Le32(bmp, 22), 192u);
}

TEST(Checksums, MatchTheirPublishedCheckValues) {
    const std::string text = "123456789";
    const Bytes bytes(text.begin(), text.end());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(Adler32(Bytes(wiki.begin(), wiki.end())), 0x11E60398u);
}

// The chunks of a PNG file, each checked against its CRC.
struct Chunk {
    std::string type;
    Bytes data;
};
std::vector<Chunk> ReadChunks(const Bytes& png) {
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = Be32(png, at);
        const Bytes typed = Span(png, at + 4, 4 + length);
        EXPECT_EQ(Crc32(typed), Be32(png, at + 8 + length));
        chunks.push_back({std::string(typed.begin(), typed.begin() + 4), Span(typed, 4, length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

// Expands a zlib stream made of stored blocks only, checking every field.
Bytes InflateStored(const Bytes& z, int* blocks) {
    EXPECT_EQ((z[0] << 8 | z[1]) % 31, 0) << "zlib header check";
    EXPECT_EQ(z[0] & 0x0F, 8) << "deflate";
    Bytes out;
    std::size_t at = 2;
    bool last = false;
    *blocks = 0;
    while (!last) {
        last = z[at] & 1;
        EXPECT_EQ(z[at] >> 1, 0) << "stored block";
        const unsigned length = z[at + 1] | z[at + 2] << 8;
        const unsigned check = z[at + 3] | z[at + 4] << 8;
        EXPECT_EQ(length ^ 0xFFFFu, check);
        const Bytes part = Span(z, at + 5, length);
        out.insert(out.end(), part.begin(), part.end());
        at += 5 + length;
        ++*blocks;
    }
    EXPECT_EQ(Be32(z, at), Adler32(out));
    EXPECT_EQ(at + 4, z.size());
    return out;
}

TEST(Png, HoldsTheRowsUnfilteredInStoredBlocks) {
    TRgbImage picture(2, 2);
    picture.Set(1, 0, TRgb{255, 0, 128});
    picture.Set(0, 1, TRgb{1, 2, 3});
    const Bytes png = EncodePng(picture);
    ASSERT_EQ(Span(png, 0, 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 2, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    int blocks = 0;
    EXPECT_EQ(InflateStored(chunks[1].data, &blocks),
              (Bytes{0, 0, 0, 0, 255, 0, 128, 0, 1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(blocks, 1);
}

TEST(Png, LargePictureSplitsIntoBlocksOfAtMost65535Bytes) {
    const TRgbImage picture(384, 384, TRgb{10, 20, 30});
    const std::vector<Chunk> chunks = ReadChunks(EncodePng(picture));
    ASSERT_EQ(chunks.size(), 3u);
    int blocks = 0;
    const Bytes raw = InflateStored(chunks[1].data, &blocks);
    ASSERT_EQ(raw.size(), 384u * (1 + 384 * 3));
    EXPECT_EQ(blocks, 7);  // 442752 bytes
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1 + 3 * 100 + 2], 30);
}

}  // namespace
}  // namespace picoran::render
