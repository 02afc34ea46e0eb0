// The hint panel, the edit modes, the brush from the palette, the debug view
// and the palette's visibility.
#include <QAction>

#include "ui/block_palette.h"
#include "ui/main_window.h"
#include "ui/status_bar.h"

namespace picoran {

void MainWindow::ShowHint(const QString& hint) { statusBar_->SetPanelText(kHintPanel, hint); }

void MainWindow::SetEditMode(EditMode mode) {
    // The point modes act by clicks of the pen.
    if (mode != EditMode::Place && tool_ != DrawingTool::Pen) SetTool(DrawingTool::Pen);
    switch (mode) {
        case EditMode::Place:
            placeModeAction_->setChecked(true);
            statusBar_->SetPanelText(kModePanel, QStringLiteral("通常"));
            break;
        case EditMode::ZeroPoint:
            zeroPointModeAction_->setChecked(true);
            statusBar_->SetPanelText(kModePanel, QStringLiteral("0Point"));
            break;
        case EditMode::OnePoint:
            onePointModeAction_->setChecked(true);
            statusBar_->SetPanelText(kModePanel, QStringLiteral("1Point"));
            break;
    }
}

MainWindow::EditMode MainWindow::CurrentEditMode() const {
    if (zeroPointModeAction_->isChecked()) return EditMode::ZeroPoint;
    if (onePointModeAction_->isChecked()) return EditMode::OnePoint;
    return EditMode::Place;
}

void MainWindow::ChooseBrush(const Brush& brush) {
    brush_ = brush;
    // A block chosen is a block to place.
    SetEditMode(EditMode::Place);
}

void MainWindow::ToggleDebugView() {
    // Nothing is redrawn: empty cells show the new look when next drawn.
    debugView_ = !debugView_;
}

void MainWindow::TogglePalette() { palette_->setVisible(!palette_->isVisible()); }

}  // namespace picoran
