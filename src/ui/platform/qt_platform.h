// The platform layer on Qt: message boxes, file dialogs, the clipboard and the
// desktop's document opener, all parented to the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/platform/platform.h"

namespace picoran {

class QtPlatform : public Platform {
  public:
    // Dialogs are parented to this window so that the always-on-top palette
    // cannot hide them.
    void SetParentWindow(QWidget* window) { parent_ = window; }

    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    Answer AskYesNoCancel(const QString& text) override;
    bool ChooseOpenFile(FileDialogSpec& dialog) override;
    bool ChooseSaveFile(FileDialogSpec& dialog) override;
    void ReportError(const QString& text) override;
    DecodedPicture ClipboardPicture() override;
    QByteArray ClipboardCells() override;
    void SetClipboardCells(const QByteArray& cells, const QImage& picture) override;
    QByteArray ClipboardStages() override;
    void SetClipboardStages(const QByteArray& stages, const QImage& picture) override;
    int ShowModal(QDialog& dialog) override;

  private:
    bool ChooseFile(FileDialogSpec& dialog, bool save);
    // Runs a dialog and gives the keys back to the main window when it closes,
    // which nothing else does where no window manager runs.
    int Run(QDialog& dialog);

    QPointer<QWidget> parent_;
};

}  // namespace picoran
