/*
 * Works out a dragged ellipse's box, previews it and has the document draw it. Preview, drag size
 * and commit take the box from Corners, so they agree. Shift and Ctrl are read anew at each call.
 */
#include "ui/stage/tools/ellipse_tool.h"

#include <QGuiApplication>

#include "model/brush_placements.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

constexpr QRgb kPreviewCells = qRgb(0, 255, 255);

bool Held(Qt::KeyboardModifier modifier) {
    return QGuiApplication::keyboardModifiers().testFlag(modifier);
}

}  // namespace

std::pair<CellPoint, CellPoint> EllipseTool::Corners(CellPoint start) const {
    const CellPoint cursor = ClampedToGrid(view_.CursorCell());
    if (!Held(Qt::ControlModifier)) return {start, cursor};
    // Start column 10 and cursor 13 give 2 * 10 - 13 = 7, so the box spans 7 to 13 around 10. This
    // corner is not clamped and may leave the grid.
    return {{2 * start.column - cursor.column, 2 * start.row - cursor.row}, cursor};
}

QRect EllipseTool::DraggedCells(CellPoint start) const {
    const auto [from, to] = Corners(start);
    return CellsBetween(from, to);
}

void EllipseTool::Preview(CellPoint start) {
    const auto [from, to] = Corners(start);
    MarkCells(MirroredCells(EllipseCells(from, to, Held(Qt::ShiftModifier))), kPreviewCells);
    // Clipped because Ctrl can push a corner off the grid.
    OutlineMirrored(CellsBetween(from, to).intersected(QRect(0, 0, kGridSize, kGridSize)), false);
}

void EllipseTool::Commit(CellPoint start) {
    const auto [from, to] = Corners(start);
    view_.Document().DrawEllipse(view_.CurrentBrush(), from, to, Held(Qt::ShiftModifier),
                                 view_.CurrentSymmetry());
}

}  // namespace picoran
