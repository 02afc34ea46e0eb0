// The brightness gradient: fills the dragged rectangle, or with Shift held the
// connected area of like blocks of the pressed cell, with the brush's colour
// from its brightest step at the start of the drag to its darkest at the end.
#pragma once

#include "ui/stage/tools/shape_drag_tool.h"

namespace picoran {

class GradientTool : public ShapeDragTool {
  public:
    using ShapeDragTool::ShapeDragTool;

  protected:
    void Preview(CellPoint start) override;
    void Commit(CellPoint start) override;
};

}  // namespace picoran
