#include "ui/stage/tools/line_tool.h"

#include "model/brush_placements.h"
#include "ui/stage/stage_view.h"

namespace picoran {

// The end may lie outside the grid: the line runs on to the edge.
void LineTool::Preview(CellPoint start) {
    for (const CellPoint cell : LineCells(start, view_.CursorCell()))
        if (InGrid(cell.column, cell.row)) OutlineMirrored(CellsBetween(cell, cell), true);
}

void LineTool::Commit(CellPoint start) {
    view_.Document().DrawLine(view_.CurrentBrush(), start, view_.CursorCell(),
                              view_.CurrentSymmetry());
}

}  // namespace picoran
