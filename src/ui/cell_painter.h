// Drawing one stage cell (8 x 8 pixels) from the tile sheets into a Qt picture,
// and the small pixel copies that the stage pictures are kept up to date with.
// How a cell looks is decided by the render library, which picoran-tool shares.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "render/stage_picture.h"

namespace picoran {

inline constexpr int kCellPixels = render::kCellPixels;  // a cell in the 192 x 192 stage picture
inline constexpr int kStagePictureSize = render::kStagePictureSize;

// The three sheets that cells are cut from; a null sheet draws nothing but grey.
struct TTileSheets {
    const QImage* Yoko = nullptr;  // 160 x 80, tiles 16 x 8
    const QImage* Tate = nullptr;  // 80 x 160, tiles 8 x 16
    const QImage* Mini = nullptr;  // 80 x 80, tiles 8 x 8
};

// The fill of an empty cell: grey, or in the debug view a colour by its kind.
QRgb EmptyCellFill(bool debugView, int kind);

// Draws the cell with these codes at pixel (x, y) of the picture. An empty cell
// takes emptyFill; codes out of range, which no editing writes but a file may
// hold, draw as an empty grey cell and never index outside a sheet.
void PaintCell(QImage& picture, int x, int y, int color, int shade, int kind,
               const TTileSheets& sheets, QRgb emptyFill);

// Pixel copies between RGB32 pictures, cut to both pictures' bounds.
void CopyPixels(const QImage& from, QImage& to, const QRect& rect);
void CopyPixels(const QImage& from, QPoint source, QImage& to, QPoint target, QSize size);
void FillPixels(QImage& picture, const QRect& rect, QRgb color);

}  // namespace picoran
