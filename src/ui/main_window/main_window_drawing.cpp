// The main window and the stage view: what the view reports goes to the status
// bar and the menus; the brush, the debug view and the edit mode go to the view.
#include <QAction>
#include <string>

#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/status_bar.h"
#include "ui/stage/stage_view.h"

namespace picoran {

void MainWindow::ConnectStageView() {
    connect(stageView_, &StageView::cursorCellShown, this, &MainWindow::WriteCursorPanels);
    connect(stageView_, &StageView::hintChanged, this, &MainWindow::WriteHint);
    connect(stageView_, &StageView::selectionChanged, this, [this](bool selected) {
        for (QAction* item : {cutAction_, copyAction_, deleteAction_}) item->setEnabled(selected);
    });
    connect(stageView_, &StageView::toolChosen, this, [this](DrawingTool tool) {
        toolActions_[static_cast<std::size_t>(tool)]->setChecked(true);
    });
    connect(stageView_, &StageView::editModeChanged, this, &MainWindow::MarkEditMode);
    // The palette shows the picked block and reports it back as the brush.
    connect(stageView_, &StageView::brushPicked, palette_, &BlockPalette::SetBrush);
}

void MainWindow::WriteCursorPanels(int column, int row) {
    WritePanel(StatusPanel::Position, QStringLiteral("(%1,%2)").arg(column).arg(row));
    panelCell_ = CellPoint{column, row};
    WriteCellPanel();
}

void MainWindow::WriteCellPanel() {
    if (panelCell_)
        WritePanel(StatusPanel::Cell, CellStatusText(panelCell_->column, panelCell_->row));
}

QString MainWindow::CellStatusText(int column, int row) const {
    std::string color, shade;
    if (InGrid(column, row)) {
        const StageDocument& record = document_.Record();
        const int stage = document_.CurrentStage();
        ColorName(record.Colors[stage][column][row], color);
        ShadeName(record.Shades[stage][column][row], shade);
    }
    return tr("[色：%1/明暗：%2]")
        .arg(Translated(kBlockNameTexts, color.c_str()),
             Translated(kBlockNameTexts, shade.c_str()));
}

void MainWindow::MarkEditMode(EditMode mode) {
    switch (mode) {
        case EditMode::Place:
            placeModeAction_->setChecked(true);
            WritePanel(StatusPanel::Mode, tr("通常"));
            break;
        case EditMode::ZeroPoint:
            zeroPointModeAction_->setChecked(true);
            WritePanel(StatusPanel::Mode, QStringLiteral("0Point"));
            break;
        case EditMode::OnePoint:
            onePointModeAction_->setChecked(true);
            WritePanel(StatusPanel::Mode, QStringLiteral("1Point"));
            break;
    }
}

void MainWindow::ChooseBrush(const Brush& brush) {
    stageView_->SetBrush(brush);
    // A block chosen is a block to place.
    stageView_->SetEditMode(EditMode::Place);
}

void MainWindow::ToggleDebugView() { stageView_->ToggleDebugView(); }

}  // namespace picoran
