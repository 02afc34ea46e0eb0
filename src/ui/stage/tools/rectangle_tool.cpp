/*
 * Outlines the box from the pressed cell to the cursor, clamped to the grid, and commits that box.
 */
#include "ui/stage/tools/rectangle_tool.h"

#include <QGuiApplication>

#include "ui/stage/stage_view.h"

namespace picoran {

void RectangleTool::Preview(CellPoint start) {
    OutlineMirrored(CellsBetween(start, ClampedToGrid(view_.CursorCell())), false);
}

void RectangleTool::Commit(CellPoint start) {
    // Read only here, so Shift does not change the preview.
    const bool outlineOnly = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    view_.Document().DrawRectangle(view_.CurrentBrush(), start, ClampedToGrid(view_.CursorCell()),
                                   outlineOnly, view_.CurrentSymmetry());
}

}  // namespace picoran
