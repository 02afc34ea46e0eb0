// How a stage cell looks (a piece of a tile sheet or a flat fill) and the
// 192 x 192 picture of a whole stage, as the editor shows and saves it.
#pragma once

#include "model/document.h"
#include "model/stage_region.h"
#include "render/rgb_image.h"
#include "render/tile_sheets.h"

namespace picoran::render {

inline constexpr int kStagePictureSize = kGridSize * kCellPixels;  // 192

enum class SheetKind { Yoko, Tate, Mini };

// What one cell shows: a flat colour, or the 8 x 8 piece at (x, y) of a sheet.
struct CellLook {
    bool isFill = true;
    Rgb fill{};
    SheetKind sheet = SheetKind::Mini;
    int x = 0;
    int y = 0;
};

// The fill of an empty cell: grey, or in the debug view a colour by its kind.
Rgb EmptyCellFill(bool debugView, int kind);

// An empty cell takes emptyFill. Codes out of range, which no editing writes
// but a file may hold, look like an empty grey cell and never point outside a sheet.
CellLook LookOfCell(int color, int shade, int kind, Rgb emptyFill);

// Draws the cell with these codes at pixel (x, y) of the picture.
void PaintCell(RgbImage& picture, int x, int y, int color, int shade, int kind,
               const TileSheets& sheets, Rgb emptyFill);

// The clean picture of one stage, every cell drawn from the sheets. A stage
// index outside 0..15 gives an all-grey picture.
RgbImage RenderStage(const StageDocument& doc, int stage,
                     const TileSheets& sheets = StandardTileSheets(), bool debugView = false);

// The picture of a region's box: each taken cell as the stage picture draws
// it, the others grey.
RgbImage RenderRegion(const StageRegion& region, const TileSheets& sheets = StandardTileSheets());

}  // namespace picoran::render
