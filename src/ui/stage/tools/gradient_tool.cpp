/*
 * Previews and commits a brightness gradient from the pressed cell to the cursor's. The preview
 * takes the placements of each step from the model and paints them over the view without editing
 * the document. The commit passes on the same kind of start, clamped end and Shift state.
 */
#include "ui/stage/tools/gradient_tool.h"

#include <QGuiApplication>

#include "model/brush_placements.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

bool ShiftHeld() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

}  // namespace

void GradientTool::Preview(CellPoint start) {
    const CellPoint end = ClampedToGrid(view_.CursorCell());
    // Each step's cells as mini blocks of its brightness, where they will go.
    WorkingDocument& document = view_.Document();
    // Asked for shMini whatever the brush's shape, as the preview paints one cell for each anchor.
    const GradientBands bands = GradientPlacements(document.Record(), document.CurrentStage(),
                                                   shMini, start, end, ShiftHeld());
    for (int step = 0; step < kBrightnessSteps; ++step) {
        std::vector<CellPoint> cells;
        for (const Placement& placement : bands[static_cast<std::size_t>(step)])
            cells.push_back(placement.anchor);
        DrawMiniBlocks(MirroredCells(cells), GradientBrush(view_.CurrentBrush(), step));
    }
    // With Shift the area is not the dragged box, so no box is outlined.
    if (!ShiftHeld()) OutlineMirrored(CellsBetween(start, end), false);
}

void GradientTool::Commit(CellPoint start) {
    view_.Document().DrawGradient(view_.CurrentBrush(), start, ClampedToGrid(view_.CursorCell()),
                                  ShiftHeld(), view_.CurrentSymmetry());
}

}  // namespace picoran
