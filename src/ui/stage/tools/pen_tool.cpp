/*
 * Edits the stage at each cell a drag enters. Press opens a stroke in the document before the
 * first edit and Release closes it, so the edits between them belong to one stroke. ApplyMode
 * chooses the edit by the mode.
 */
#include "ui/stage/tools/pen_tool.h"

#include "ui/stage/stage_view.h"

namespace picoran {

namespace {
constexpr QRgb kPlacementPen = qRgb(0, 255, 255);
}  // namespace

void PenTool::Press() {
    view_.Document().BeginStroke();
    ApplyMode();
}

void PenTool::Drag() {
    // The drag goes on outside the grid, so cells out of the brush shape's reach are skipped here.
    if (!InReach(view_.CurrentBrush().shape, view_.CursorCell().column, view_.CursorCell().row))
        return;
    view_.ReportCursorCell();
    ApplyMode();
}

void PenTool::Release() { view_.Document().EndStroke(); }

void PenTool::ApplyMode() {
    WorkingDocument& document = view_.Document();
    const CellPoint cell = view_.CursorCell();
    const Symmetry symmetry = view_.CurrentSymmetry();
    switch (mode_) {
        case EditMode::Place:
            // A placement that returns false gets no outline.
            if (!document.Place(view_.CurrentBrush(), cell.column, cell.row, symmetry)) return;
            OutlineBrush(cell, kPlacementPen);
            view_.ReportCursorCell();
            view_.update();
            break;
        case EditMode::ZeroPoint:
            document.MakeZeroPoint(cell.column, cell.row, symmetry);
            break;
        case EditMode::OnePoint:
            document.MakeOnePoint(cell.column, cell.row, symmetry);
            break;
    }
}

}  // namespace picoran
