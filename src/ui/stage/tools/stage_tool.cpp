/*
 * Gives the drawing tools their default cursor behaviour and the helpers that paint over the view.
 * Hover and the key cursor clear the old outline before they draw the brush at the new cell.
 * MarkCells and DrawMiniBlocks skip cells outside the grid and ask the view for a picture covering
 * the rest, which they paint in pixels of render::kCellPixels per cell. None of this edits the
 * document.
 */
#include "ui/stage/tools/stage_tool.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "render/stage_picture.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {
constexpr QRgb kHoverPen = qRgb(255, 255, 255);
}  // namespace

void StageTool::Hover() {
    view_.RemoveOutlines();
    view_.update();
    const CellPoint cell = view_.CursorCell();
    // The old outline is already gone here, so out of reach the brush shows no outline.
    if (!InReach(view_.CurrentBrush().shape, cell.column, cell.row)) return;
    view_.ReportCursorCell();
    OutlineBrush(cell, kHoverPen);
}

void StageTool::ShowKeyCursor() {
    view_.RemoveOutlines();
    view_.update();
    view_.ReportCursorCell();
    Settle();
}

void StageTool::Settle() { OutlineBrush(view_.CursorCell(), kHoverPen); }

QString StageTool::Hint() const {
    return QCoreApplication::translate("StageTool",
                                       "左クリック：ブロック置く　右クリック：ブロック拾う");
}

void StageTool::OutlineBrush(CellPoint cell, QRgb penColor) {
    // The anchor is the footprint's top-left cell: 2 columns wide at column 5 covers 5 and 6.
    const Footprint footprint = FootprintOf(view_.CurrentBrush().shape);
    view_.DrawOutline(QRect(cell.column, cell.row, footprint.columns, footprint.rows), penColor,
                      true);
}

namespace {

// The smallest rectangle of cells of the grid that holds them all.
QRect Bounds(const std::vector<CellPoint>& cells) {
    // Starts null; uniting a null QRect with another gives the other, so the first cell sets the
    // bounds. With no cell in the grid it stays empty and the callers return early.
    QRect bounds;
    for (const CellPoint cell : cells)
        if (InGrid(cell.column, cell.row)) bounds |= QRect(cell.column, cell.row, 1, 1);
    return bounds;
}

}  // namespace

void StageTool::MarkCells(const std::vector<CellPoint>& cells, QRgb color) {
    const QRect bounds = Bounds(cells);
    if (bounds.isEmpty()) return;
    QPainter painter(&view_.DrawOver(bounds));
    // An alpha of 120 out of 255 lets the stage show through.
    const QColor mark(qRed(color), qGreen(color), qBlue(color), 120);
    constexpr int kCell = render::kCellPixels;
    for (const CellPoint cell : cells)
        if (InGrid(cell.column, cell.row))
            painter.fillRect(cell.column * kCell, cell.row * kCell, kCell, kCell, mark);
}

void StageTool::DrawMiniBlocks(const std::vector<CellPoint>& cells, const Brush& brush) {
    const QRect bounds = Bounds(cells);
    if (bounds.isEmpty()) return;
    constexpr int kCell = render::kCellPixels;
    // Painted once and then copied to each cell, as the cells look alike.
    render::RgbImage tile(kCell, kCell);
    render::PaintCell(tile, 0, 0, brush.color, brush.shade, ckMini, render::StandardTileSheets(),
                      render::EmptyCellFill(false, ckMini));
    QImage& picture = view_.DrawOver(bounds);
    // The raw byte copy below needs both images in the same pixel format.
    const QImage block = ToQImage(tile).convertToFormat(picture.format());
    // Row by row: a text or a gradient is hundreds of cells, redrawn at each key.
    const auto rowBytes = static_cast<std::size_t>(block.bytesPerLine());
    for (const CellPoint cell : cells) {
        if (!InGrid(cell.column, cell.row)) continue;
        for (int y = 0; y < kCell; ++y)
            std::memcpy(picture.scanLine(cell.row * kCell + y) + cell.column * rowBytes,
                        block.constScanLine(y), rowBytes);
    }
}

// Corners (5, 2) and (3, 4) give columns 3 to 5 and rows 2 to 4, so width and height are both 3. A
// single cell gives 1 by 1.
QRect CellsBetween(CellPoint a, CellPoint b) {
    return QRect(QPoint(std::min(a.column, b.column), std::min(a.row, b.row)),
                 QPoint(std::max(a.column, b.column), std::max(a.row, b.row)));
}

}  // namespace picoran
