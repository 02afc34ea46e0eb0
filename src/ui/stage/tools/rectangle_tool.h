// The rectangle: fills the dragged rectangle with the brush, or with Shift held
// at the release only its outline.
#pragma once

#include "ui/stage/tools/shape_drag_tool.h"

namespace picoran {

class RectangleTool : public ShapeDragTool {
  public:
    using ShapeDragTool::ShapeDragTool;

  protected:
    void Preview(CellPoint start) override;
    void Commit(CellPoint start) override;
};

}  // namespace picoran
