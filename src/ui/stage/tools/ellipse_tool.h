// The ellipse: fills the ellipse in the dragged box with the brush, or with
// Shift held at the release only its outline; with Ctrl the pressed cell is
// the ellipse's centre.
#pragma once

#include "ui/stage/tools/shape_drag_tool.h"

namespace picoran {

class EllipseTool : public ShapeDragTool {
  public:
    using ShapeDragTool::ShapeDragTool;

  protected:
    void Preview(CellPoint start) override;
    void Commit(CellPoint start) override;
    QRect DraggedCells(CellPoint start) const override;

  private:
    // The box's corner cells now: the start and the cursor, or with Ctrl the
    // cursor and its mirror image about the start.
    std::pair<CellPoint, CellPoint> Corners(CellPoint start) const;
};

}  // namespace picoran
