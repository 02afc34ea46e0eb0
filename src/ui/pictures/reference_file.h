// The reference picture read from its file: any picture Qt reads, whose
// header states a size of at most kLargestReferencePixels pixels, decoded at
// no more than kReferenceSide pixels a side (a JPEG decodes at that size
// directly), as the view needs no more.
#pragma once

#include <QImage>
#include <filesystem>

namespace picoran {

inline constexpr long long kLargestReferencePixels = 100'000'000;
inline constexpr int kReferenceSide = 2048;

// Throws FileError: the file cannot be read, is too large, or is no picture.
QImage ReadReferencePicture(const std::filesystem::path& path);

}  // namespace picoran
