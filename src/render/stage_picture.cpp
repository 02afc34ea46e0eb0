#include "render/stage_picture.h"

namespace picoran::render {

TRgb EmptyCellFill(bool debugView, int kind) {
    if (debugView && kind >= ckMini && kind <= ckYokoRight) return kDebugEmptyFills[kind];
    return kEmptyCellFill;
}

TCellLook CellLook(int color, int shade, int kind, TRgb emptyFill) {
    if (color == NoColor) return {.isFill = true, .fill = emptyFill};
    if (!IsColorCode(color) || !IsShadeCode(shade)) return {.isFill = true, .fill = kEmptyCellFill};
    const int shortStep = kCellPixels, longStep = kLongTileEdge;
    switch (kind) {
        case ckMini:
            return {.isFill = false,
                    .sheet = TSheetKind::Mini,
                    .x = color * shortStep,
                    .y = shade * shortStep};
        case ckTateTop:
            return {.isFill = false,
                    .sheet = TSheetKind::Tate,
                    .x = color * shortStep,
                    .y = shade * longStep};
        case ckTateBottom:
            return {.isFill = false,
                    .sheet = TSheetKind::Tate,
                    .x = color * shortStep,
                    .y = shade * longStep + kCellPixels};
        case ckYokoLeft:
            return {.isFill = false,
                    .sheet = TSheetKind::Yoko,
                    .x = color * longStep,
                    .y = shade * shortStep};
        case ckYokoRight:
            return {.isFill = false,
                    .sheet = TSheetKind::Yoko,
                    .x = color * longStep + kCellPixels,
                    .y = shade * shortStep};
        default:
            return {.isFill = true, .fill = kEmptyCellFill};
    }
}

void PaintCell(TRgbImage& picture, int x, int y, int color, int shade, int kind,
               const TTileSheets& sheets, TRgb emptyFill) {
    const TCellLook look = CellLook(color, shade, kind, emptyFill);
    if (look.isFill) {
        picture.FillRect(x, y, kCellPixels, kCellPixels, look.fill);
        return;
    }
    const TRgbImage& sheet = look.sheet == TSheetKind::Yoko   ? sheets.yoko
                             : look.sheet == TSheetKind::Tate ? sheets.tate
                                                              : sheets.mini;
    CopyRect(sheet, look.x, look.y, picture, x, y, kCellPixels, kCellPixels);
}

TRgbImage RenderStage(const TStageDocument& doc, int stage, const TTileSheets& sheets,
                      bool debugView) {
    TRgbImage picture(kStagePictureSize, kStagePictureSize, kEmptyCellFill);
    if (stage < 0 || stage >= kStageCount) return picture;
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            const int kind = doc.Kinds[stage][column][row];
            PaintCell(picture, column * kCellPixels, row * kCellPixels,
                      doc.Colors[stage][column][row], doc.Shades[stage][column][row], kind, sheets,
                      EmptyCellFill(debugView, kind));
        }
    }
    return picture;
}

}  // namespace picoran::render
