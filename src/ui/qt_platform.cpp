#include "ui/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace picoran {

void TQtPlatform::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool TQtPlatform::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Esc and the close box give the escape button: No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TQtPlatform::ChooseFile(TFileDialogSpec& dialog, bool save) {
    QFileDialog box(parent_);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilters(QtNameFilters(dialog.Filter));
    // The descriptions name their patterns themselves.
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.DefaultExt);
    if (save && !dialog.OverwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite);
    QString dir = dialog.InitialDir;
    if (!dialog.FileName.isEmpty()) {
        const QFileInfo offered(dialog.FileName);
        if (offered.isAbsolute()) dir = offered.absolutePath();
        box.selectFile(offered.fileName());
    }
    if (!dir.isEmpty()) box.setDirectory(dir);
    if (box.exec() != QDialog::Accepted) return false;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty()) return false;
    // Native dialogs may ignore the default suffix, so it is checked here.
    dialog.FileName =
        QDir::toNativeSeparators(ApplyDefaultExtension(chosen.front(), dialog.DefaultExt));
    return true;
}

bool TQtPlatform::ChooseOpenFile(TFileDialogSpec& dialog) { return ChooseFile(dialog, false); }

bool TQtPlatform::ChooseSaveFile(TFileDialogSpec& dialog) { return ChooseFile(dialog, true); }

void TQtPlatform::ReportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

QImage TQtPlatform::ClipboardImage() {
    const QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return {};
    QImage image = clipboard->image();
    // Alpha must not make equal colours differ.
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

bool TQtPlatform::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

int TQtPlatform::ShowModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace picoran
