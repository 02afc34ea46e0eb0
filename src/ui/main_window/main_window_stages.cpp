// The stage controls: the exchange of the stage shown with another and its
// preview, the clearing of the stage shown, and the overview of all stages,
// where a click shows a stage and a drag moves it.
#include <QAction>
#include <QScreen>

#include "render/stage_picture.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/stage_overview.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/settings/window_place.h"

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
        connect(stageOverview_, &StageOverview::hidden, this, [this] {
            stageOverviewAction_->setChecked(false);
            // Nothing else gives the keys back where no window manager runs.
            activateWindow();
        });
        PlaceStageOverview();
    }
    return *stageOverview_;
}

void MainWindow::PlaceStageOverview() {
    if (const std::optional<QRect> place = settings_.StageOverviewPlace())
        if (const std::optional<QRect> held = HeldOnAScreen(stageOverview_, *place)) {
            PlaceInside(stageOverview_, *held);
            return;
        }
    // The first place is beside this window and the palette, narrowed where the
    // screen has no room for four columns, down to two.
    const QScreen* shown = screen();
    if (!shown) return;
    QRect anchor = FrameOf(this);
    if (palette_->isVisible()) anchor |= FrameOf(palette_);
    const QPoint offset = FrameOffset(stageOverview_);
    const QSize frame(2 * offset.x(), offset.y() + offset.x());
    const QRect outer =
        PlaceBeside(anchor, stageOverview_->size() + frame,
                    stageOverview_->SizeFor(2).width() + frame.width(), shown->availableGeometry());
    PlaceInside(stageOverview_, QRect(outer.topLeft() + offset, outer.size() - frame));
}

void MainWindow::ToggleStageOverview() {
    StageOverview& overview = Overview();
    if (overview.isVisible()) {
        overview.hide();
        return;
    }
    overview.show();
    overview.raise();
    overview.activateWindow();
    stageOverviewAction_->setChecked(true);
}

void MainWindow::MoveStage(int from, int to) {
    document_.ReorderStage(from, to);
    RenderExchangePreview();
}

}  // namespace picoran
