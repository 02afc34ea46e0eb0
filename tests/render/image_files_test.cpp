#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "render/bmp_writer.h"
#include "render/png_writer.h"
#include "render/stage_picture.h"
#include "support/png_file.h"

namespace picoran::render {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(Bmp, TwoByTwoPictureHasExactBytes) {
    RgbImage picture(2, 2);
    picture.Set(0, 0, Rgb{1, 2, 3});
    picture.Set(1, 0, Rgb{4, 5, 6});
    picture.Set(0, 1, Rgb{7, 8, 9});
    picture.Set(1, 1, Rgb{10, 11, 12});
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
    const Bytes bmp = EncodeBmp(RgbImage(192, 192, Rgb{127, 127, 127}));
    EXPECT_EQ(bmp.size(), 54u + 192u * 192u * 3u);
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 18), 192u);
    EXPECT_EQ(Le32(bmp, 22), 192u);
}

// A block in every cell, of every kind and many colours: the most a stage
// picture holds.
RgbImage FullStage() {
    StageDocument doc{};
    ResetDocument(doc);
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const int kinds[] = {ckMini, x % 2 ? ckYokoRight : ckYokoLeft,
                                 y % 2 ? ckTateBottom : ckTateTop};
            doc.Kinds[0][x][y] = static_cast<std::int8_t>(kinds[y / 2 % 3]);
            doc.Colors[0][x][y] = static_cast<std::int8_t>((x / 2 + 3 * y) % 10);
            doc.Shades[0][x][y] = static_cast<std::int8_t>((x + 7 * (y / 2)) % 10);
        }
    }
    return RenderStage(doc, 0);
}

// How stages usually look: rows of wide blocks in changing colours with rows of
// tall ones between them, above an empty floor.
RgbImage TypicalStage() {
    StageDocument doc{};
    ResetDocument(doc);
    for (int x = 0; x < kGridSize - 2; ++x) {
        for (int y = 0; y < kGridSize - 3; ++y) {
            int kind = x % 2 ? ckYokoRight : ckYokoLeft;
            if (y % 3 != 0) {
                if (x % 2) continue;
                kind = y % 3 == 1 ? ckTateTop : ckTateBottom;
            }
            doc.Kinds[0][x][y] = static_cast<std::int8_t>(kind);
            doc.Colors[0][x][y] = static_cast<std::int8_t>(y % 3 ? 7 : x / 2 * 2 % 10);
            doc.Shades[0][x][y] = static_cast<std::int8_t>(y % 3 ? 2 : y % 10);
        }
    }
    return RenderStage(doc, 0);
}

// Rows given by letter, each letter a row of its own colours; repeated letters
// make rows equal to the one above or to one further up.
RgbImage RowsOf(std::string_view rows, int width) {
    RgbImage picture(width, static_cast<int>(rows.size()));
    for (int y = 0; y < picture.Height(); ++y) {
        const int seed = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            picture.Set(x, y,
                        Rgb{static_cast<std::uint8_t>(seed * 7 + x),
                            static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(x)});
    }
    return picture;
}

// Pixels with no pattern, which deflate cannot shrink.
RgbImage Noise(int width, int height) {
    RgbImage picture(width, height);
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.Set(x, y, Rgb{next(), next(), next()});
    return picture;
}

TEST(Png, ReadsBackPixelForPixel) {
    RgbImage twoByTwo(2, 2);
    twoByTwo.Set(1, 0, Rgb{255, 0, 128});
    twoByTwo.Set(0, 1, Rgb{1, 2, 3});
    const struct {
        const char* name;
        RgbImage picture;
    } cases[] = {
        {"one pixel", RgbImage(1, 1, Rgb{9, 8, 7})},
        {"two by two", twoByTwo},
        {"repeated rows", RowsOf("aabbbacaa", 5)},
        {"one column", RowsOf("abba", 1)},
        {"noise", Noise(97, 61)},
        {"large and flat", RgbImage(1000, 700, Rgb{10, 20, 30})},
        {"full stage", FullStage()},
        {"scaled stage", ScaleNearest(FullStage(), 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::PngFile png = test::ReadPng(EncodePng(c.picture));
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(test::FirstDifference(png.picture, c.picture), "");
    }
}

// Limits with room to spare over this zlib's output; rows left unfiltered
// throughout would overrun the scaled one.
TEST(Png, StagePicturesAreSmall) {
    const struct {
        int scale;
        std::size_t limit;
    } cases[] = {{1, 4096}, {3, 5000}};
    for (const auto& c : cases) {
        const Bytes png = EncodePng(ScaleNearest(TypicalStage(), c.scale));
        EXPECT_LT(png.size(), c.limit) << "scale " << c.scale;
    }
}

// The tests above trust test::ReadPng to notice a damaged file, also where the
// damaged chunk's CRC has been made to match again.
TEST(Png, ReaderRejectsDamagedFiles) {
    const Bytes good = EncodePng(RowsOf("abcd", 3));
    ASSERT_EQ(test::ReadPng(good).error, "");
    const std::size_t ihdr = 8, idat = ihdr + 25, iend = good.size() - 12;
    const struct {
        const char* name;
        std::size_t chunk, at;  // at counts from the chunk's data
        bool matchCrc;
    } cases[] = {
        {"IHDR width", ihdr, 3, false},
        {"IHDR bit depth", ihdr, 8, true},
        {"IDAT data", idat, 5, true},
        {"IEND CRC", iend, 0, false},
    };
    for (const auto& c : cases) {
        Bytes bad = good;
        bad[c.chunk + 8 + c.at] ^= 0x10;
        if (c.matchCrc) {
            const std::uint32_t length = test::png_detail::Be32(&bad[c.chunk]);
            const auto crc = static_cast<std::uint32_t>(crc32_z(0, &bad[c.chunk + 4], 4 + length));
            for (std::size_t i = 0; i < 4; ++i)
                bad[c.chunk + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        }
        const std::string error = test::ReadPng(bad).error;
        EXPECT_NE(error, "") << c.name;
        EXPECT_EQ(error.find("CRC"), c.matchCrc ? std::string::npos : 0) << c.name << ": " << error;
    }
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_EQ(test::ReadPng(longer).error, "bytes after IEND");
}

}  // namespace
}  // namespace picoran::render
