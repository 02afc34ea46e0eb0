/*
 * Turns a cell's colour, shade and kind codes into pixels, for a whole stage or for a region cut
 * from one. Both loops work out the fill for an empty cell first and hand it to PaintCell, which
 * asks LookOfCell where the cell's piece lies and then fills or copies one cell. The tile sheets
 * are only read, so one set serves any number of pictures. A picture starts out grey, so a cell
 * that is skipped stays grey.
 */
#include "render/stage_picture.h"

namespace picoran::render {

// The range test also guards the table index: a kind outside ckMini to ckYokoRight, as a damaged
// file may hold, gets the plain grey even in the debug view.
Rgb EmptyCellFill(bool debugView, int kind) {
    if (debugView && kind >= ckMini && kind <= ckYokoRight) return kDebugEmptyFills[kind];
    return kEmptyCellFill;
}

CellLook LookOfCell(int color, int shade, int kind, Rgb emptyFill) {
    if (color == NoColor) return {.isFill = true, .fill = emptyFill};
    // Comes after the NoColor test, so an empty cell keeps its debug fill whatever its shade. Bad
    // codes ignore emptyFill and turn grey; without this they would give a place outside the
    // sheet.
    if (!IsColorCode(color) || !IsShadeCode(shade)) return {.isFill = true, .fill = kEmptyCellFill};
    const int shortStep = kCellPixels, longStep = kLongTileEdge;
    switch (kind) {
        case ckMini:
            return {.isFill = false,
                    .sheet = SheetKind::Mini,
                    .x = color * shortStep,
                    .y = shade * shortStep};
        case ckTateTop:
            return {.isFill = false,
                    .sheet = SheetKind::Tate,
                    .x = color * shortStep,
                    .y = shade * longStep};
        // The lower half lies one cell below the top half of the same tile: colour 3, shade 2
        // gives x = 3 * 8 = 24 and y = 2 * 16 + 8 = 40.
        case ckTateBottom:
            return {.isFill = false,
                    .sheet = SheetKind::Tate,
                    .x = color * shortStep,
                    .y = shade * longStep + kCellPixels};
        case ckYokoLeft:
            return {.isFill = false,
                    .sheet = SheetKind::Yoko,
                    .x = color * longStep,
                    .y = shade * shortStep};
        // The right half lies one cell further along: colour 3, shade 2 gives x = 3 * 16 + 8 = 56
        // and y = 2 * 8 = 16.
        case ckYokoRight:
            return {.isFill = false,
                    .sheet = SheetKind::Yoko,
                    .x = color * longStep + kCellPixels,
                    .y = shade * shortStep};
        default:
            return {.isFill = true, .fill = kEmptyCellFill};
    }
}

void PaintCell(RgbImage& picture, int x, int y, int color, int shade, int kind,
               const TileSheets& sheets, Rgb emptyFill) {
    const CellLook look = LookOfCell(color, shade, kind, emptyFill);
    if (look.isFill) {
        picture.FillRect(x, y, kCellPixels, kCellPixels, look.fill);
        return;
    }
    const RgbImage& sheet = look.sheet == SheetKind::Yoko   ? sheets.yoko
                            : look.sheet == SheetKind::Tate ? sheets.tate
                                                            : sheets.mini;
    CopyRect(sheet, look.x, look.y, picture, x, y, kCellPixels, kCellPixels);
}

RgbImage RenderStage(const StageDocument& doc, int stage, const TileSheets& sheets,
                     bool debugView) {
    RgbImage picture(kStagePictureSize, kStagePictureSize, kEmptyCellFill);
    // Must come before the loops, which index the document's arrays by stage.
    if (stage < 0 || stage >= kStageCount) return picture;
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            // The arrays go by column before row, while the picture takes x from the column and y
            // from the row.
            const int kind = doc.Kinds[stage][column][row];
            PaintCell(picture, column * kCellPixels, row * kCellPixels,
                      doc.Colors[stage][column][row], doc.Shades[stage][column][row], kind, sheets,
                      EmptyCellFill(debugView, kind));
        }
    }
    return picture;
}

RgbImage RenderRegion(const StageRegion& region, const TileSheets& sheets) {
    RgbImage picture(region.columns * kCellPixels, region.rows * kCellPixels, kEmptyCellFill);
    for (int c = 0; c < region.columns; ++c) {
        for (int r = 0; r < region.rows; ++r) {
            // Cells outside the region's shape keep the grey that the picture was made with.
            if (!region.Takes(c, r)) continue;
            const Cell cell = region.At(c, r);
            PaintCell(picture, c * kCellPixels, r * kCellPixels, cell.color, cell.shade, cell.kind,
                      sheets, EmptyCellFill(false, cell.kind));
        }
    }
    return picture;
}

}  // namespace picoran::render
