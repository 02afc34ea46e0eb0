// Reads a PNG file the way a viewer would, without the program's own writer:
// every chunk's CRC checked with zlib, the image data inflated with zlib's
// uncompress and all five row filters undone, so tests compare real pixels.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "render/rgb_image.h"

namespace picoran::test {

struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

struct PngFile {
    std::string error;  // empty when the file reads
    std::vector<PngChunk> chunks;
    render::RgbImage picture;
};

namespace png_detail {

inline std::uint32_t Be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

inline PngFile Fail(std::string error) { return {std::move(error), {}, {}}; }

inline int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the filter of each row in place; false for an unknown filter type.
inline bool Unfilter(std::vector<std::uint8_t>& raw, std::size_t width, std::size_t height) {
    const std::size_t rowBytes = 3 * width;
    const std::vector<std::uint8_t> zeros(rowBytes);
    const std::uint8_t* above = zeros.data();
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + y * (rowBytes + 1);
        const int filter = row[0];
        if (filter > 4) return false;
        std::uint8_t* x = row + 1;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= 3 ? x[i - 3] : 0, b = above[i], c = i >= 3 ? above[i - 3] : 0;
            const int predicted[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
            x[i] = static_cast<std::uint8_t>(x[i] + predicted[filter]);
        }
        above = x;
    }
    return true;
}

}  // namespace png_detail

// Accepts only what the program writes: 8-bit RGB without interlace.
inline PngFile ReadPng(const std::vector<std::uint8_t>& file) {
    using png_detail::Be32;
    using png_detail::Fail;
    PngFile png;
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin()))
        return Fail("no PNG signature");
    std::size_t at = 8;
    while (at < file.size()) {
        if (file.size() - at < 12) return Fail("chunk cut short");
        const std::uint32_t length = Be32(&file[at]);
        if (file.size() - at - 12 < length) return Fail("chunk cut short");
        const std::uint8_t* typed = &file[at + 4];
        const PngChunk chunk{std::string(typed, typed + 4), {typed + 4, typed + 4 + length}};
        if (crc32_z(0, typed, 4 + length) != Be32(typed + 4 + length))
            return Fail("CRC of " + chunk.type);
        png.chunks.push_back(chunk);
        at += 12 + length;
        if (chunk.type == "IEND") break;
    }
    if (at != file.size()) return Fail("bytes after IEND");
    if (png.chunks.empty() || png.chunks.front().type != "IHDR" ||
        png.chunks.front().data.size() != 13)
        return Fail("no IHDR first");
    if (png.chunks.back().type != "IEND" || !png.chunks.back().data.empty())
        return Fail("no IEND last");

    const std::vector<std::uint8_t>& ihdr = png.chunks.front().data;
    const std::uint32_t width = Be32(&ihdr[0]), height = Be32(&ihdr[4]);
    if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return Fail("bad size");
    if (!std::equal(ihdr.begin() + 8, ihdr.end(), std::vector<std::uint8_t>{8, 2, 0, 0, 0}.begin()))
        return Fail("not 8-bit RGB, deflate, no interlace");

    // The image data may be split over consecutive IDAT chunks.
    std::vector<std::uint8_t> z;
    for (std::size_t i = 1; i + 1 < png.chunks.size(); ++i) {
        if (png.chunks[i].type != "IDAT") continue;
        if (!z.empty() && png.chunks[i - 1].type != "IDAT") return Fail("IDAT not together");
        z.insert(z.end(), png.chunks[i].data.begin(), png.chunks[i].data.end());
    }
    const std::size_t expected = height * (1 + 3 * static_cast<std::size_t>(width));
    // One byte of room beyond the rows shows data that runs on past them.
    std::vector<std::uint8_t> raw(expected + 1);
    uLongf size = raw.size();
    const int status = uncompress(raw.data(), &size, z.data(), z.size());
    if (status != Z_OK) return Fail("zlib stream: " + std::to_string(status));
    if (size != expected) return Fail("image data of " + std::to_string(size) + " bytes");
    if (!png_detail::Unfilter(raw, width, height)) return Fail("unknown row filter");

    png.picture = render::RgbImage(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = raw.data() + y * (1 + 3 * static_cast<std::size_t>(width)) + 1;
        for (std::uint32_t x = 0; x < width; ++x, p += 3)
            png.picture.Set(static_cast<int>(x), static_cast<int>(y), {p[0], p[1], p[2]});
    }
    return png;
}

// Empty when the pictures are equal, else where they first differ.
inline std::string FirstDifference(const render::RgbImage& a, const render::RgbImage& b) {
    auto size = [](const render::RgbImage& p) {
        return std::to_string(p.Width()) + " x " + std::to_string(p.Height());
    };
    auto rgb = [](Rgb c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    };
    if (a.Width() != b.Width() || a.Height() != b.Height()) return size(a) + " against " + size(b);
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       rgb(a.At(x, y)) + " against " + rgb(b.At(x, y));
    return "";
}

}  // namespace picoran::test
