// The pictures picoran-tool import reads: PNG and JPEG files, their size taken
// from the header and held to the conversion's limit before they are decoded,
// a JPEG decoded at a reduced size where it is larger than the conversion uses.
#pragma once

#include <filesystem>

#include "model/bitmap_match.h"

namespace picoran::cli {

// A picture file of more bytes is not read.
inline constexpr std::size_t kLargestPictureFileBytes = std::size_t(256) << 20;

// The picture in the file, reduced to the conversion's working size. Throws
// FileError: CannotOpen, TooLarge (a file or a stated size beyond the limits,
// named in the message), Malformed (not PNG or JPEG, damaged, cut short).
PixelGrid ReadPicture(const std::filesystem::path& path);

}  // namespace picoran::cli
