// The stage controls: the exchange of the stage shown with another and its
// preview, and the clearing of the stage shown.
#include "render/stage_picture.h"
#include "ui/arrow_spin_box.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/rgb_picture.h"

namespace picoran {

void MainWindow::ShowExchangeTarget() {
    // No debug colouring here: empty cells are always grey.
    exchangePreview_->SetPicture(
        ToQImage(render::RenderStage(document_.Record(), exchangeTargetSpin_->value() - 1)));
}

void MainWindow::ExchangeStages() {
    document_.ExchangeWith(exchangeTargetSpin_->value() - 1);
    ShowExchangeTarget();
}

// No question: undo brings the stage back. The exchange preview is not redrawn.
void MainWindow::ClearStage() { document_.ClearStage(); }

// A step may have changed the stage the preview shows.
void MainWindow::UndoStep() {
    document_.Undo();
    ShowExchangeTarget();
}

void MainWindow::RedoStep() {
    document_.Redo();
    ShowExchangeTarget();
}

}  // namespace picoran
