// The stage controls: the exchange of the stage shown with another and its
// preview, the clearing of the stage shown, and the overview of all stages,
// where a click shows a stage and a drag moves it.
#include "render/stage_picture.h"
#include "ui/arrow_spin_box.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/rgb_picture.h"
#include "ui/stage_overview.h"

namespace picoran {

void MainWindow::RenderExchangePreview() {
    // No debug colouring here: empty cells are always grey.
    exchangePreview_->SetPicture(
        ToQImage(render::RenderStage(document_.Record(), exchangeTargetSpin_->value() - 1)));
}

void MainWindow::ExchangeStages() {
    document_.ExchangeWith(exchangeTargetSpin_->value() - 1);
    RenderExchangePreview();
}

// No question: undo brings the stage back. The exchange preview is not redrawn.
void MainWindow::ClearStage() { document_.ClearCurrentStage(); }

StageOverview& MainWindow::Overview() {
    if (!stageOverview_) {
        stageOverview_ = new StageOverview(document_, this);
        StageThumbnails* thumbnails = &stageOverview_->Thumbnails();
        connect(thumbnails, &StageThumbnails::stageClicked, this,
                [this](int stage) { Guard([&] { document_.SetCurrentStage(stage); }); });
        connect(thumbnails, &StageThumbnails::stageMoved, this,
                [this](int from, int to) { Guard([&] { MoveStage(from, to); }); });
    }
    return *stageOverview_;
}

void MainWindow::ShowStageOverview() {
    StageOverview& overview = Overview();
    overview.show();
    overview.raise();
    overview.activateWindow();
}

void MainWindow::MoveStage(int from, int to) {
    document_.ReorderStage(from, to);
    RenderExchangePreview();
}

}  // namespace picoran
