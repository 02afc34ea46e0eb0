#include "ui/stage/tools/shape_drag_tool.h"

#include <vector>

#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

constexpr QRgb kPreviewPen = qRgb(0, 255, 255);

// The rectangle of cells and its mirror images under the symmetry.
std::vector<QRect> MirroredCells(const QRect& cells, Symmetry symmetry) {
    std::vector<QRect> rects{cells};
    const QRect leftRight(kGridSize - cells.x() - cells.width(), cells.y(), cells.width(),
                          cells.height());
    if (MirrorsLeftRight(symmetry)) rects.push_back(leftRight);
    if (MirrorsTopBottom(symmetry)) {
        const int top = kGridSize - cells.y() - cells.height();
        rects.push_back(QRect(cells.x(), top, cells.width(), cells.height()));
        if (MirrorsLeftRight(symmetry))
            rects.push_back(QRect(leftRight.x(), top, cells.width(), cells.height()));
    }
    return rects;
}

}  // namespace

void ShapeDragTool::Press() {
    start_ = ClampedToGrid(view_.CursorCell());
    ShowPreview();
}

void ShapeDragTool::Drag() {
    const CellPoint cell = view_.CursorCell();
    if (InGrid(cell.column, cell.row)) view_.ReportCursorCell();
    ShowPreview();
}

void ShapeDragTool::Release() {
    view_.RemoveOutlines();
    Commit(start_);
}

void ShapeDragTool::ShowPreview() {
    view_.RemoveOutlines();
    Preview(start_);
    view_.update();
}

void ShapeDragTool::OutlineMirrored(const QRect& cells, bool hatched) {
    for (const QRect& rect : MirroredCells(cells, view_.CurrentSymmetry()))
        view_.DrawOutline(rect, kPreviewPen, hatched);
}

}  // namespace picoran
