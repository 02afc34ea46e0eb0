// The fill: a click fills the connected area of like blocks under it with the
// brush, as one step.
#pragma once

#include "ui/stage/tools/stage_tool.h"

namespace picoran {

class FillTool : public StageTool {
  public:
    using StageTool::StageTool;

    void Press() override;
};

}  // namespace picoran
