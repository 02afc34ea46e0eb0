// The stage commands: the clearing of the stage shown and the overview of all
// stages, where a click shows a stage and a drag moves it.
#pragma once

#include "ui/commands/command_context.h"

namespace picoran {

class StageOverview;

class StageCommands {
  public:
    explicit StageCommands(CommandContext& context) : context_(context) {}

    void ClearStage();
    // Shows the overview, or closes it when it is open.
    void ToggleStageOverview();
    // The window of all stages; made on first use.
    StageOverview& Overview();
    StageOverview* OverviewIfMade() const { return overview_; }
    bool OverviewShown() const;

  private:
    void MoveStage(int from, int to);

    CommandContext& context_;
    StageOverview* overview_ = nullptr;  // a child of the window
};

}  // namespace picoran
