// The tile art of the three block sheets as Qt pictures: 10 x 10 tiles, column =
// colour code, row = shade code. The art is drawn by the render library, which
// picoran-tool shares, so the editor and the tool show the same pixels.
#pragma once

#include <QImage>

#include "render/tile_sheets.h"

namespace picoran {

inline constexpr int kTileColumns = render::kTileColumns;  // colour codes
inline constexpr int kTileRows = render::kTileRows;        // shade codes

// One sheet of tiles of the given size (16 x 8 horizontal, 8 x 16 vertical,
// 8 x 8 mini), as an RGB32 picture of 10 x 10 tiles.
QImage DrawTileSheet(int tileWidth, int tileHeight);

QImage DrawYokoSheet();  // 160 x 80
QImage DrawTateSheet();  // 80 x 160
QImage DrawMiniSheet();  // 80 x 80

}  // namespace picoran
