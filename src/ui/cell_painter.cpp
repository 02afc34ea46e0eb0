/*
 * Paints a cell by asking the render library for its look, which is either a flat fill or a place
 * in one of the tile sheets, and then filling or copying the pixels. CopyPixels and FillPixels cut
 * their rectangles to the pictures before they touch a scan line. They address the lines directly
 * as QRgb, so the pictures given to them must have 32 bits a pixel.
 */
#include "ui/cell_painter.h"

#include <algorithm>
#include <cstring>

#include "model/colors.h"
#include "render/rgb_image.h"

namespace picoran {

namespace {

QRgb ToQRgb(TRgb c) { return qRgb(c.red, c.green, c.blue); }
TRgb ToRgb(QRgb c) {
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

const QImage* SheetOf(const TTileSheets& sheets, render::TSheetKind kind) {
    switch (kind) {
        case render::TSheetKind::Yoko:
            return sheets.Yoko;
        case render::TSheetKind::Tate:
            return sheets.Tate;
        case render::TSheetKind::Mini:
            return sheets.Mini;
    }
    return nullptr;
}

// The whole tile must lie in the sheet: in one 160 pixels wide, x = 152 passes as 152 + 8 = 160,
// and 153 does not.
bool Holds(const QImage* sheet, int x, int y) {
    return sheet && !sheet->isNull() && x >= 0 && y >= 0 && x + kCellPixels <= sheet->width() &&
           y + kCellPixels <= sheet->height();
}

}  // namespace

QRgb EmptyCellFill(bool debugView, int kind) {
    return ToQRgb(render::EmptyCellFill(debugView, kind));
}

void PaintCell(QImage& picture, int x, int y, int color, int shade, int kind,
               const TTileSheets& sheets, QRgb emptyFill) {
    const QRect cell(x, y, kCellPixels, kCellPixels);
    const render::TCellLook look = render::CellLook(color, shade, kind, ToRgb(emptyFill));
    if (look.isFill) {
        FillPixels(picture, cell, ToQRgb(look.fill));
        return;
    }
    const QImage* sheet = SheetOf(sheets, look.sheet);
    // A missing sheet or a place outside it gives the plain grey, not emptyFill, which may be a
    // debug colour.
    if (!Holds(sheet, look.x, look.y)) {
        FillPixels(picture, cell, ToQRgb(kEmptyCellFill));
        return;
    }
    CopyPixels(*sheet, QPoint(look.x, look.y), picture, QPoint(x, y),
               QSize(kCellPixels, kCellPixels));
}

void CopyPixels(const QImage& from, QImage& to, const QRect& rect) {
    CopyPixels(from, rect.topLeft(), to, rect.topLeft(), rect.size());
}

void CopyPixels(const QImage& from, QPoint source, QImage& to, QPoint target, QSize size) {
    const render::TCopyRect r = render::ClipCopy(
        {source.x(), source.y(), target.x(), target.y(), size.width(), size.height()},
        from.width(), from.height(), to.width(), to.height());
    if (r.Empty()) return;
    const auto bytes = static_cast<std::size_t>(r.width) * sizeof(QRgb);
    for (int row = 0; row < r.height; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(r.sy + row)) + r.sx;
        auto* dst = reinterpret_cast<QRgb*>(to.scanLine(r.ty + row)) + r.tx;
        // memcpy needs source and target rows that do not overlap, so this cannot shift pixels
        // within one picture.
        std::memcpy(dst, src, bytes);
    }
}

void FillPixels(QImage& picture, const QRect& rect, QRgb color) {
    const QRect cut = rect.intersected(picture.rect());
    // A rectangle wholly outside the picture leaves an empty cut, whose bottom is above its top,
    // so the loop does not run.
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // QRect's right() is the last column inside: a cell at x = 8 has right() = 15, and the
        // fill must end before 16.
        std::fill(line + cut.left(), line + cut.right() + 1, color);
    }
}

}  // namespace picoran
