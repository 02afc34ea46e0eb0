// The line: places the brush at each cell of the dragged straight line, as a
// drag of the pen through them would.
#pragma once

#include "ui/stage/tools/shape_drag_tool.h"

namespace picoran {

class LineTool : public ShapeDragTool {
  public:
    using ShapeDragTool::ShapeDragTool;

  protected:
    void Preview(CellPoint start) override;
    void Commit(CellPoint start) override;
};

}  // namespace picoran
