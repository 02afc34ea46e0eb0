// The tile art of the three block sheets, drawn by code from the colour table:
// 10 x 10 tiles, column = colour code, row = shade code.
#pragma once

#include "render/rgb_image.h"

namespace picoran::render {

inline constexpr int kCellPixels = 8;  // a cell edge in a stage picture, and a short tile edge
inline constexpr int kLongTileEdge = 2 * kCellPixels;  // the long edge of a two-cell tile
inline constexpr int kTileColumns = 10;                // colour codes
inline constexpr int kTileRows = 10;                   // shade codes

// One sheet of 10 x 10 tiles each: 16 x 8 horizontal, 8 x 16 vertical, 8 x 8 mini.
RgbImage DrawYokoSheet();  // 160 x 80
RgbImage DrawTateSheet();  // 80 x 160
RgbImage DrawMiniSheet();  // 80 x 80

// The three sheets, drawn once and kept for the life of the program.
struct TileSheets {
    RgbImage yoko;
    RgbImage tate;
    RgbImage mini;
};
const TileSheets& StandardTileSheets();

}  // namespace picoran::render
