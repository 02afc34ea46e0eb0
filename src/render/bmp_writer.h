// A picture as a Windows bitmap file: 24 bits a pixel, rows from the bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "render/rgb_image.h"

namespace picoran::render {

std::vector<std::uint8_t> EncodeBmp(const RgbImage& picture);

}  // namespace picoran::render
