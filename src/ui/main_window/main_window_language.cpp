// The main window in the language shown: the language chosen in 表示 → 言語,
// remembered and shown at once, and every text of the window set again when
// the language changes.
#include <QEvent>

#include "ui/main_window/main_window.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/tools/pen_tool.h"
#include "ui/text/editor_language.h"

namespace picoran {

void MainWindow::ChooseLanguage(LanguageChoice choice) {
    settings_.ChooseLanguage(choice);
    if (!ShowLanguage(LanguageOf(choice), TranslationFolders(programFolder_)))
        platform_.ShowMessage(tr("英語の翻訳が見つからないか壊れているため、日本語で表示します。"));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    texts_.SetAgain();
    RetranslateStateTexts();
}

void MainWindow::RetranslateStateTexts() {
    UpdateTitle();
    HistoryChanged();
    ModifiedChanged();
    WriteCellPanel();
    // The other modes are named in Latin letters in every language.
    if (placeModeAction_->isChecked()) MarkEditMode(EditMode::Place);
    WriteZoomPanel(stageArea_->CellPixels());
    if (recovery_->IsFailing()) WritePanel(StatusPanel::Recovery, RecoveryFailingText());
    // The hint shown was of the language before; the next one comes in the new one.
    WriteHint(QString());
}

}  // namespace picoran
