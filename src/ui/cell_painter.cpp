#include "ui/cell_painter.h"

#include <algorithm>
#include <cstring>

#include "model/colors.h"
#include "model/document.h"

namespace picoran {

namespace {
constexpr int kCell = kCellPixels;       // a tile edge of one cell
constexpr int kLong = 2 * kCellPixels;  // the long edge of a two-cell tile

QRgb ToQRgb(TRgb c) { return qRgb(c.red, c.green, c.blue); }

bool Holds(const QImage* sheet, int x, int y) {
    return sheet && !sheet->isNull() && x >= 0 && y >= 0 && x + kCellPixels <= sheet->width() &&
           y + kCellPixels <= sheet->height();
}
}  // namespace

QRgb EmptyCellFill(bool debugView, int kind) {
    if (debugView && kind >= ckMini && kind <= ckYokoRight) return ToQRgb(kDebugEmptyFills[kind]);
    return ToQRgb(kEmptyCellFill);
}

void PaintCell(QImage& picture, int x, int y, int color, int shade, int kind,
               const TTileSheets& sheets, QRgb emptyFill) {
    const QRect cell(x, y, kCellPixels, kCellPixels);
    if (color == NoColor) {
        FillPixels(picture, cell, emptyFill);
        return;
    }
    const QImage* sheet = nullptr;
    int sx = 0, sy = 0;
    if (IsColorCode(color) && IsShadeCode(shade)) {
        switch (kind) {
            case ckMini: sheet = sheets.Mini; sx = color * kCell; sy = shade * kCell; break;
            case ckTateTop: sheet = sheets.Tate; sx = color * kCell; sy = shade * kLong; break;
            case ckTateBottom: sheet = sheets.Tate; sx = color * kCell; sy = shade * kLong + kCell; break;
            case ckYokoLeft: sheet = sheets.Yoko; sx = color * kLong; sy = shade * kCell; break;
            case ckYokoRight: sheet = sheets.Yoko; sx = color * kLong + kCell; sy = shade * kCell; break;
            default: break;
        }
    }
    if (!Holds(sheet, sx, sy)) {
        FillPixels(picture, cell, ToQRgb(kEmptyCellFill));
        return;
    }
    CopyPixels(*sheet, QPoint(sx, sy), picture, QPoint(x, y), QSize(kCellPixels, kCellPixels));
}

void CopyPixels(const QImage& from, QImage& to, const QRect& rect) {
    CopyPixels(from, rect.topLeft(), to, rect.topLeft(), rect.size());
}

void CopyPixels(const QImage& from, QPoint source, QImage& to, QPoint target, QSize size) {
    // Cut the rectangle so that it lies inside both pictures.
    int sx = source.x(), sy = source.y(), tx = target.x(), ty = target.y();
    int w = size.width(), h = size.height();
    const int shiftX = std::max({0, -sx, -tx});
    const int shiftY = std::max({0, -sy, -ty});
    sx += shiftX, tx += shiftX, w -= shiftX;
    sy += shiftY, ty += shiftY, h -= shiftY;
    w = std::min({w, from.width() - sx, to.width() - tx});
    h = std::min({h, from.height() - sy, to.height() - ty});
    if (w <= 0 || h <= 0) return;
    const auto bytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(sy + row)) + sx;
        auto* dst = reinterpret_cast<QRgb*>(to.scanLine(ty + row)) + tx;
        std::memcpy(dst, src, bytes);
    }
}

void FillPixels(QImage& picture, const QRect& rect, QRgb color) {
    const QRect cut = rect.intersected(picture.rect());
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(line + cut.left(), line + cut.right() + 1, color);
    }
}

}  // namespace picoran
