// A picture as a PNG file: 8-bit RGB, no interlace, the image data in stored
// (uncompressed) deflate blocks, so no compression library is needed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/rgb_image.h"

namespace picoran::render {

std::vector<std::uint8_t> EncodePng(const TRgbImage& picture);

// The checksums that PNG chunks and zlib streams carry.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace picoran::render
