// A picture as a PNG file: 8-bit RGB, no interlace, the image data deflated by
// zlib at its best level, or at its usual one for large pictures that must be
// written quickly (a sheet of all stages).
#pragma once

#include <cstdint>
#include <vector>

#include "render/rgb_image.h"

namespace picoran::render {

enum class PngEffort { Smallest, Quick };

std::vector<std::uint8_t> EncodePng(const RgbImage& picture,
                                    PngEffort effort = PngEffort::Smallest);

}  // namespace picoran::render
