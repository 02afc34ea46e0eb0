// A picture as a PNG file: 8-bit RGB, no interlace, the image data deflated by
// zlib at its best level.
#pragma once

#include <cstdint>
#include <vector>

#include "render/rgb_image.h"

namespace picoran::render {

std::vector<std::uint8_t> EncodePng(const RgbImage& picture);

}  // namespace picoran::render
