// The stage commands: the clearing of the stage shown and the overview of all
// stages, where a click shows a stage and a drag moves the selected ones.
#pragma once

#include <vector>

#include "ui/commands/command_context.h"

namespace picoran {

class StageListCommands;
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
    // What the overview's drops go to.
    void SetStageList(StageListCommands& stageList) { stageList_ = &stageList; }

  private:
    void CarryStages(const std::vector<int>& stages, int target);
    void AddStageMenu(QWidget& thumbnails);

    CommandContext& context_;
    StageOverview* overview_ = nullptr;  // a child of the window
    StageListCommands* stageList_ = nullptr;
};

}  // namespace picoran
