// What the main window shows of the editor's state: the title, the status
// bar's panels, and the menu items' state, from what the working document
// and the stage view report.
#include <QLineEdit>
#include <string>

#include "model/stage_operation_table.h"
#include "ui/actions/action_state.h"
#include "ui/actions/editor_actions.h"
#include "ui/commands/commands.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/status_bar.h"
#include "ui/platform/file_names.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/editor_language.h"
#include "ui/text/shown_text.h"

namespace picoran {

// A replaced document can change the cell, the modified mark, the title and the undo steps at
// once, so the handlers of the single reports are run here together.
void MainWindow::DocumentReplaced() {
    StageShown();
    ModifiedChanged();
    FileChanged();
    HistoryChanged();
}

// An edit may change the cell named in the panel even though the cursor has not moved.
void MainWindow::StageEdited() { WriteCellPanel(); }

void MainWindow::StageShown() { WriteCellPanel(); }

void MainWindow::HistoryChanged() { RefreshActions(); }

void MainWindow::ModifiedChanged() {
    // An empty text clears the panel once the document is unmodified again.
    WritePanel(StatusPanel::Modified, document_.IsModified() ? tr("変更あり") : QString());
}

void MainWindow::FileChanged() {
    commands_->files.Watch().LockWorkFile();
    UpdateTitle();
}

void MainWindow::UpdateTitle() {
    const std::filesystem::path& path = document_.FilePath();
    // An empty path stands for work that has no file yet.
    const QString name = path.empty() ? tr("新規ファイル") : ShownText(PathText(path));
    setWindowTitle(EditorTitle() + QStringLiteral(" [") + name + QStringLiteral("]"));
    setAccessibleDescription(
        tr("ステージを編集するウィンドウ。Tabで欄を移り、ステージ表示では矢印キーでマスを選ぶ。"));
}

// Call this once, after the stage view and the palette exist: a second call would connect the
// signals again, and the slots would run twice for each.
void MainWindow::ConnectStageView() {
    connect(stageView_, &StageView::cursorCellShown, this, &MainWindow::WriteCursorPanels);
    connect(stageView_, &StageView::hintChanged, this, &MainWindow::WriteHint);
    connect(stageView_, &StageView::selectionChanged, this, &MainWindow::RefreshActions);
    connect(stageView_, &StageView::toolChosen, this, &MainWindow::RefreshActions);
    connect(stageView_, &StageView::editModeChanged, this, [this] {
        WriteModePanel();
        RefreshActions();
    });
    // The palette shows the picked block and reports it back as the brush.
    connect(stageView_, &StageView::brushPicked, palette_, &BlockPalette::SetBrush);
    connect(stageView_, &StageView::colorSignsShownChanged, palette_,
            &BlockPalette::SetColorSignsShown);
}

void MainWindow::WritePanel(StatusPanel panel, const QString& text) {
    // The values of StatusPanel serve as the status bar's panel numbers, so the two orders must
    // match.
    statusBar_->SetPanelText(static_cast<int>(panel), text);
}

void MainWindow::WriteCursorPanels(int column, int row) {
    WritePanel(StatusPanel::Position, QStringLiteral("(%1,%2)").arg(column).arg(row));
    // Remembered so that an edit, another stage or a new language can rewrite the cell panel
    // without a cursor move.
    panelCell_ = CellPoint{column, row};
    WriteCellPanel();
}

void MainWindow::WriteCellPanel() {
    // Until a cell has been reported there is nothing to describe, and the panel is left alone.
    if (!panelCell_) return;
    const auto [column, row] = *panelCell_;
    std::string color, shade;
    // Outside the grid the arrays, indexed by stage, column and row, are not touched and both
    // names stay empty. The panel is still written, so the former cell's names do not linger.
    if (InGrid(column, row)) {
        const StageDocument& record = document_.Record();
        const int stage = document_.CurrentStage();
        const int colorCode = record.Colors[stage][column][row];
        ColorName(colorCode, color);
        // An empty cell's shade byte means nothing: files hold 0 there.
        ShadeName(colorCode == NoColor ? -1 : record.Shades[stage][column][row], shade);
    }
    WritePanel(StatusPanel::Cell, tr("[色：%1/明暗：%2]")
                                      .arg(Translated(kBlockNameTexts, color.c_str()),
                                           Translated(kBlockNameTexts, shade.c_str())));
}

// The switch has no default: a mode added to EditMode needs a case here, or the panel keeps the
// former mode's text.
void MainWindow::WriteModePanel() {
    // The point modes are named in Latin letters in every language.
    switch (stageView_->CurrentEditMode()) {
        case EditMode::Place:
            WritePanel(StatusPanel::Mode, tr("通常"));
            break;
        case EditMode::ZeroPoint:
            WritePanel(StatusPanel::Mode, QStringLiteral("0Point"));
            break;
        case EditMode::OnePoint:
            WritePanel(StatusPanel::Mode, QStringLiteral("1Point"));
            break;
    }
}

void MainWindow::WriteZoomPanel(int cellPixels) {
    WritePanel(StatusPanel::Zoom, tr("1マス%1px").arg(cellPixels));
}

// Rewrites the texts that are composed from state and so are not kept in texts_. The position
// panel is left out because it holds only numbers and punctuation, and the recovery panel is
// rewritten only while recovery is failing.
void MainWindow::RetranslateStateTexts() {
    UpdateTitle();
    RefreshActions();
    ModifiedChanged();
    WriteCellPanel();
    WriteModePanel();
    WriteZoomPanel(stageArea_->CellPixels());
    if (recovery_->IsFailing()) WritePanel(StatusPanel::Recovery, RecoveryFailingText());
    // The hint shown was of the language before; the next one comes in the new one.
    WriteHint(QString());
}

// Gathers what the document, the stage view, the commands and the settings hold at this moment. A
// field added to ActionState has to be filled here as well, or it keeps its default.
ActionState MainWindow::CurrentActionState() const {
    ActionState state;
    state.canUndo = document_.CanUndo();
    state.canRedo = document_.CanRedo();
    state.undoName = document_.UndoName();
    state.redoName = document_.RedoName();
    state.hasSelection = stageView_->HasSelection();
    state.tool = stageView_->CurrentTool();
    state.editMode = stageView_->CurrentEditMode();
    state.symmetry = stageView_->CurrentSymmetry();
    state.overviewShown = commands_->stages.OverviewShown();
    state.overviewActive = commands_->stageList.Active();
    state.gridShown = stageView_->GridShown();
    state.colorSignsShown = stageView_->ColorSignsShown();
    state.language = settings_.ChosenLanguage();
    state.recentFiles = settings_.RecentFiles();
    state.hasReference = commands_->reference.HasPicture();
    state.referenceShown = commands_->reference.Shown();
    state.referenceOpacity = commands_->reference.Opacity();
    state.referenceAdjusting = commands_->reference.Adjusting();
    state.reopenLast = commands_->reopen.ReopensLast();
    return state;
}

// HistoryChanged and the stage view's signals lead here, so this may run before actions_ is set.
void MainWindow::RefreshActions() {
    // Not while the window is still being made.
    if (actions_) actions_->Refresh();
}

}  // namespace picoran
