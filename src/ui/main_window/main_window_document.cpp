// What the main window shows of the document's state: the stage controls, the
// block counters, the names, the modified mark, the title and the version of
// the file read.
#include <QLabel>
#include <QLineEdit>

#include "model/stage_operation_table.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/block_counters.h"
#include "ui/panels/status_bar.h"
#include "ui/text/name_text.h"

namespace picoran {

namespace {

// Sets a control's value from the document without reporting it back as an edit.
void SetNameField(QLineEdit* edit, const std::string& bytes) {
    const QString text = NameText(bytes);
    if (edit->text() == text) return;
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

}  // namespace

void MainWindow::DocumentReplaced() {
    NamesChanged();
    StageCountChanged();
    StageShown();
    RenderExchangePreview();
    ModifiedChanged();
    FileChanged();
    HistoryChanged();
}

void MainWindow::StageEdited() {
    counters_->Count(document_.Record(), document_.CurrentStage());
    WriteCellPanel();
}

void MainWindow::StageShown() {
    const QSignalBlocker quiet(stageSpin_);
    stageSpin_->setValue(document_.CurrentStage() + 1);
    counters_->Count(document_.Record(), document_.CurrentStage());
    WriteCellPanel();
}

void MainWindow::HistoryChanged() {
    // The items name the step they would take.
    const auto caption = [](const QString& command, const char* step) {
        return *step ? command + QStringLiteral(": ") + Translated(kUndoStepTexts, step) : command;
    };
    undoAction_->setText(caption(tr("元に戻す(&U)"), document_.UndoName()));
    undoAction_->setEnabled(document_.CanUndo());
    redoAction_->setText(caption(tr("やり直し(&R)"), document_.RedoName()));
    redoAction_->setEnabled(document_.CanRedo());
}

void MainWindow::ModifiedChanged() {
    WritePanel(StatusPanel::Modified, document_.IsModified() ? tr("変更あり") : QString());
}

void MainWindow::NamesChanged() {
    SetNameField(themeNameEdit_, document_.ThemeName());
    SetNameField(authorNameEdit_, document_.AuthorName());
}

void MainWindow::StageCountChanged() {
    const QSignalBlocker quiet(stageCountSpin_);
    stageCountSpin_->setValue(document_.StageCount());
}

void MainWindow::FileChanged() {
    LockWorkFile();
    UpdateTitle();
    const std::optional<std::int32_t> version = document_.VersionRead();
    versionLabel_->setText(version ? QString::number(*version) : QStringLiteral("---"));
    versionLabel_->adjustSize();
}

}  // namespace picoran
