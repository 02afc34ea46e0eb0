// The tile art of the three block sheets, drawn by code from the colour table:
// 10 x 10 tiles, column = colour code, row = shade code.
#pragma once

#include <QImage>

namespace picoran {

inline constexpr int kTileColumns = 10;  // colour codes
inline constexpr int kTileRows = 10;     // shade codes

// One sheet of tiles of the given size (16 x 8 horizontal, 8 x 16 vertical,
// 8 x 8 mini), as an RGB32 picture of 10 x 10 tiles.
QImage DrawTileSheet(int tileWidth, int tileHeight);

QImage DrawYokoSheet();  // 160 x 80
QImage DrawTateSheet();  // 80 x 160
QImage DrawMiniSheet();  // 80 x 80

}  // namespace picoran
