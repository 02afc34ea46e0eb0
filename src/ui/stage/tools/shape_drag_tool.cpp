/*
 * Runs a drag for the shape tools and mirrors their previews. Press fixes the start cell, each
 * Drag clears and redraws the preview, and Release removes it and calls Commit once. Subclasses
 * supply Preview and Commit and may override DraggedCells when their box is not simply start to
 * cursor.
 */
#include "ui/stage/tools/shape_drag_tool.h"

#include <QCoreApplication>
#include <vector>

#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

constexpr QRgb kPreviewPen = qRgb(0, 255, 255);

// The rectangle of cells and its mirror images under the symmetry.
std::vector<QRect> MirroredRects(const QRect& cells, Symmetry symmetry) {
    std::vector<QRect> rects{cells};
    // Columns 2 to 4 (x 2, width 3) land on kGridSize - 5 to kGridSize - 3. The width is
    // subtracted because the mirrored right edge becomes the left one.
    const QRect leftRight(kGridSize - cells.x() - cells.width(), cells.y(), cells.width(),
                          cells.height());
    if (MirrorsLeftRight(symmetry)) rects.push_back(leftRight);
    if (MirrorsTopBottom(symmetry)) {
        const int top = kGridSize - cells.y() - cells.height();
        rects.push_back(QRect(cells.x(), top, cells.width(), cells.height()));
        // With both mirrors on, the diagonal image is needed too, which makes four rectangles.
        if (MirrorsLeftRight(symmetry))
            rects.push_back(QRect(leftRight.x(), top, cells.width(), cells.height()));
    }
    return rects;
}

}  // namespace

void ShapeDragTool::Press() {
    start_ = ClampedToGrid(view_.CursorCell());
    dragging_ = true;
    ShowPreview();
}

void ShapeDragTool::Drag() {
    const CellPoint cell = view_.CursorCell();
    if (InGrid(cell.column, cell.row)) view_.ReportCursorCell();
    ShowPreview();
}

void ShapeDragTool::Release() {
    dragging_ = false;
    // The preview goes before the commit, so it does not stay over the finished shape.
    view_.RemoveOutlines();
    Commit(start_);
}

void ShapeDragTool::Settle() {
    // Esc gives a shape started by a key up with no release.
    dragging_ = false;
    StageTool::Settle();
}

QString ShapeDragTool::DragSize() const {
    // Outside a drag start_ is left over from the last one, so no size is given.
    if (!dragging_) return {};
    const QRect cells = DraggedCells(start_);
    return QCoreApplication::translate("StageTool", "%1×%2マス")
        .arg(cells.width())
        .arg(cells.height());
}

QRect ShapeDragTool::DraggedCells(CellPoint start) const {
    return CellsBetween(start, ClampedToGrid(view_.CursorCell()));
}

void ShapeDragTool::ShowPreview() {
    // Without this the previews of earlier cursor cells would pile up.
    view_.RemoveOutlines();
    Preview(start_);
    view_.update();
}

std::vector<CellPoint> ShapeDragTool::MirroredCells(const std::vector<CellPoint>& cells) const {
    if (view_.CurrentSymmetry() == Symmetry::Off) return cells;
    // Asked for shMini, so each image stands for one cell. Images are appended as they come, with
    // no check for duplicates.
    std::vector<CellPoint> mirrored;
    for (const CellPoint cell : cells)
        for (const CellPoint image : SymmetricAnchors(view_.CurrentSymmetry(), shMini, cell))
            mirrored.push_back(image);
    return mirrored;
}

void ShapeDragTool::OutlineMirrored(const QRect& cells, bool hatched) {
    for (const QRect& rect : MirroredRects(cells, view_.CurrentSymmetry()))
        view_.DrawOutline(rect, kPreviewPen, hatched);
}

}  // namespace picoran
