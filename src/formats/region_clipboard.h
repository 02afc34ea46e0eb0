// The clipboard's form of a stage region, so that cells copied in one editor
// paste into another: a small versioned byte layout, checked whole on reading
// because the clipboard holds whatever any program put there.
//
//   0  4 bytes  "PCRG"
//   4  1 byte   version, 1
//   5  1 byte   columns, 1..24
//   6  1 byte   rows, 1..24
//   7  4 bytes per cell, column by column, top to bottom:
//      taken (0 or 1), colour, shade, kind (signed bytes as the planes hold them)
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/stage_region.h"

namespace picoran {

inline constexpr const char* kRegionMimeType = "application/x-picoran-cells";
inline constexpr std::uint8_t kRegionVersion = 1;

enum class RegionReadError {
    None,
    TooShort,        // shorter than its header or than its cells
    NotRegion,       // no signature
    UnknownVersion,  // a later layout
    Malformed,       // a size, flag or block the layout does not allow
};

std::vector<std::uint8_t> EncodeRegion(const StageRegion& region);

// On None the region holds the cells, placed at column and row 0; otherwise it
// is left as it was. Every cell must be sound as a stage's cells are (codes
// in range, black only of its shades), every long block whole inside the
// taken cells, and at least one cell taken.
RegionReadError DecodeRegion(std::span<const std::uint8_t> bytes, StageRegion& region);

}  // namespace picoran
