// The pen: places the brush at each cell the mouse enters while the left
// button is held, all of it one step; in the point modes it turns blocks into
// zero-point or one-point blocks instead.
#pragma once

#include "ui/stage/tools/stage_tool.h"

namespace picoran {

// The モード menu's choice of what the pen does.
enum class EditMode { Place, ZeroPoint, OnePoint };

class PenTool : public StageTool {
  public:
    using StageTool::StageTool;

    EditMode Mode() const { return mode_; }
    void SetMode(EditMode mode) { mode_ = mode; }

    // The other tools place the brush.
    void Deactivate() override { mode_ = EditMode::Place; }
    void Press() override;
    void Drag() override;
    void Release() override;

  private:
    void ApplyMode();

    EditMode mode_ = EditMode::Place;
};

}  // namespace picoran
