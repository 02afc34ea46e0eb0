// How a stage cell looks (a piece of a tile sheet or a flat fill) and the
// 192 x 192 picture of a whole stage, as the editor shows and saves it.
#pragma once

#include "model/document.h"
#include "render/rgb_image.h"
#include "render/tile_sheets.h"

namespace picoran::render {

inline constexpr int kStagePictureSize = kGridSize * kCellPixels;  // 192

enum class TSheetKind { Yoko, Tate, Mini };

// What one cell shows: a flat colour, or the 8 x 8 piece at (x, y) of a sheet.
struct TCellLook {
    bool isFill = true;
    TRgb fill{};
    TSheetKind sheet = TSheetKind::Mini;
    int x = 0;
    int y = 0;
};

// The fill of an empty cell: grey, or in the debug view a colour by its kind.
TRgb EmptyCellFill(bool debugView, int kind);

// An empty cell takes emptyFill. Codes out of range, which no editing writes
// but a file may hold, look like an empty grey cell and never point outside a sheet.
TCellLook CellLook(int color, int shade, int kind, TRgb emptyFill);

// Draws the cell with these codes at pixel (x, y) of the picture.
void PaintCell(TRgbImage& picture, int x, int y, int color, int shade, int kind,
               const TTileSheets& sheets, TRgb emptyFill);

// The clean picture of one stage, every cell drawn from the sheets. A stage
// index outside 0..15 gives an all-grey picture.
TRgbImage RenderStage(const TStageDocument& doc, int stage,
                      const TTileSheets& sheets = StandardTileSheets(), bool debugView = false);

}  // namespace picoran::render
