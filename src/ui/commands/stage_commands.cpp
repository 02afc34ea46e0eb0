#include "ui/commands/stage_commands.h"

#include "editor/working_document.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/left_panel.h"
#include "ui/panels/stage_overview.h"
#include "ui/platform/guard.h"
#include "ui/settings/window_place.h"

namespace picoran {

// No question: undo brings the stage back. The exchange preview is not redrawn.
void StageCommands::ClearStage() { context_.document.ClearCurrentStage(); }

StageOverview& StageCommands::Overview() {
    if (overview_) return *overview_;
    QWidget& window = context_.window;
    overview_ = new StageOverview(context_.document, &window);
    StageThumbnails* thumbnails = &overview_->Thumbnails();
    QObject::connect(thumbnails, &StageThumbnails::stageClicked, &window, [this](int stage) {
        RunGuarded(context_.platform, [&] { context_.document.SetCurrentStage(stage); });
    });
    QObject::connect(thumbnails, &StageThumbnails::stageMoved, &window, [this](int from, int to) {
        RunGuarded(context_.platform, [&] { MoveStage(from, to); });
    });
    QObject::connect(overview_, &StageOverview::hidden, &window, [this] {
        context_.refreshActions();
        // Nothing else gives the keys back where no window manager runs.
        context_.window.activateWindow();
    });
    QRect anchor = FrameOf(&window);
    if (context_.palette.isVisible()) anchor |= FrameOf(&context_.palette);
    overview_->PlaceAsBefore(context_.settings, window, anchor);
    return *overview_;
}

bool StageCommands::OverviewShown() const { return overview_ && overview_->isVisible(); }

void StageCommands::ToggleStageOverview() {
    StageOverview& overview = Overview();
    if (overview.isVisible()) {
        overview.hide();
        return;
    }
    overview.show();
    overview.raise();
    overview.activateWindow();
}

void StageCommands::MoveStage(int from, int to) {
    context_.document.ReorderStage(from, to);
    context_.panel.RenderExchangePreview();
}

}  // namespace picoran
