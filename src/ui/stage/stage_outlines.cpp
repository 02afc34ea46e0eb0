/*
 * Collects boxes and dashed cell sides in cells, and turns them into device pixels only in Paint,
 * through the table of cell edges it is handed. They stay until Clear, and may lie partly or
 * wholly off the grid, as Paint cuts them to it. Boxes are drawn first, so dashed sides lie over
 * them.
 */
#include "ui/stage/stage_outlines.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/document.h"

namespace picoran {

namespace {

constexpr int kHatchAlpha = 112;  // of 255: the cells show through the hatch
constexpr QRgb kDashDark = qRgb(0, 0, 0);
constexpr QRgb kDashLight = qRgb(255, 255, 255);
constexpr int kDashPixels = 4;  // device pixels of each dash

const QRect kGrid(0, 0, kGridSize, kGridSize);

// The device pixels of a rectangle of cells on the grid.
QRect DevicePixels(const QRect& cells, const std::vector<int>& edges) {
    // The table needs one entry more than the grid has cells, for the end of the last. A QRect
    // made from two points includes both, hence the -1: with edges 10 and 20 a cell covers pixels
    // 10 to 19. The cells must lie on the grid, or the index runs out of the table.
    return QRect(QPoint(edges[cells.left()], edges[cells.top()]),
                 QPoint(edges[cells.right() + 1] - 1, edges[cells.bottom() + 1] - 1));
}

// The line `width` pixels wide along the side of the rectangle, inside it.
QRect SideOf(const QRect& box, Qt::Edge side, int width) {
    switch (side) {
        case Qt::TopEdge:
            return QRect(box.left(), box.top(), box.width(), width);
        // bottom() and right() are the last pixels inside, so the line starts width - 1 before
        // them.
        case Qt::BottomEdge:
            return QRect(box.left(), box.bottom() - width + 1, box.width(), width);
        case Qt::LeftEdge:
            return QRect(box.left(), box.top(), width, box.height());
        case Qt::RightEdge:
            return QRect(box.right() - width + 1, box.top(), width, box.height());
    }
    return {};
}

void FillDashed(QPainter& painter, const QRect& line) {
    const bool across = line.width() >= line.height();
    const int length = across ? line.width() : line.height();
    for (int at = 0; at < length; at += kDashPixels) {
        // The shade comes from the position on the screen and not from the start of the line, so
        // the dashes of neighbouring cells run on as one pattern: a cell starting at 16 has 16 / 4
        // = 4, dark, and its next dash at 20 is light.
        const int start = (across ? line.left() : line.top()) + at;
        // The last dash is cut short at the end of the side.
        const int dash = std::min(kDashPixels, length - at);
        const QRect piece = across ? QRect(start, line.top(), dash, line.height())
                                   : QRect(line.left(), start, line.width(), dash);
        painter.fillRect(piece, QColor(start / kDashPixels % 2 ? kDashLight : kDashDark));
    }
}

}  // namespace

void StageOutlines::AddBox(const QRect& cells, QRgb pen, bool hatched) {
    boxes_.push_back({cells, pen, hatched});
}

void StageOutlines::AddDashedSide(QPoint cell, Qt::Edge side) { sides_.push_back({cell, side}); }

void StageOutlines::Clear() {
    boxes_.clear();
    sides_.clear();
}

void StageOutlines::Paint(QPainter& painter, const std::vector<int>& edges, qreal ratio) const {
    if (IsEmpty()) return;
    painter.save();
    // In the device's own pixels, one logical pixel wide, rounded to whole ones.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int width = std::max(1, static_cast<int>(std::lround(ratio)));
    for (const Box& box : boxes_) {
        // Cut before the edges are looked up, so a box reaching off the grid gets its line along
        // the grid's border.
        const QRect cells = box.cells.intersected(kGrid);
        if (cells.isEmpty()) continue;
        const QRect pixels = DevicePixels(cells, edges);
        if (box.hatched) {
            QColor hatch(box.pen);
            hatch.setAlpha(kHatchAlpha);
            // Drawn in from the border by the line's width, so that hatch and line do not overlap.
            painter.fillRect(pixels.adjusted(width, width, -width, -width),
                             QBrush(hatch, Qt::BDiagPattern));
        }
        for (const Qt::Edge side : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
            painter.fillRect(SideOf(pixels, side, width), QColor(box.pen));
    }
    for (const Side& side : sides_) {
        // Also keeps the cell within the table of edges.
        if (!kGrid.contains(side.cell)) continue;
        FillDashed(painter,
                   SideOf(DevicePixels(QRect(side.cell, QSize(1, 1)), edges), side.side, width));
    }
    painter.restore();
}

}  // namespace picoran
