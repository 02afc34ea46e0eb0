/*
 * Asks the user through modal message boxes and file dialogs, and reads pictures from the
 * clipboard. Each box lives on the stack and blocks in exec() until it is answered, while window
 * events go on being handled. Opening and saving share ChooseFile, which takes its offers from the
 * FileDialogSpec and writes the chosen path back into the same object.
 */
#include "ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace picoran {

void QtPlatform::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool QtPlatform::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Esc and the close box give the escape button: No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Answer QtPlatform::AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // Set by hand, so these three labels are Japanese even when Qt's own translation is not
    // installed.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // Esc and the close box give the escape button: nothing is decided.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Whatever is not a clear yes or no counts as Cancel, so a caller never acts on an
        // undecided question.
        default:
            return Answer::Cancel;
    }
}

bool QtPlatform::ChooseFile(FileDialogSpec& dialog, bool save) {
    QFileDialog box(parent_);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilters(QtNameFilters(dialog.filter));
    // The descriptions name their patterns themselves.
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.defaultExt);
    // Qt asks before overwriting unless told otherwise, so the option is needed only to silence
    // it.
    if (save && !dialog.overwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite);
    QString dir = dialog.initialDir;
    // An absolute offer overrides initialDir: /w/a.dat with initialDir /x opens /w and offers
    // a.dat. A bare a.dat keeps /x.
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo offered(dialog.fileName);
        if (offered.isAbsolute()) dir = offered.absolutePath();
        box.selectFile(offered.fileName());
    }
    if (!dir.isEmpty()) box.setDirectory(dir);
    // On cancel, or with nothing selected, the spec keeps its old fileName.
    if (box.exec() != QDialog::Accepted) return false;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty()) return false;
    // Native dialogs may ignore the default suffix, so it is checked here.
    dialog.fileName =
        QDir::toNativeSeparators(ApplyDefaultExtension(chosen.front(), dialog.defaultExt));
    return true;
}

bool QtPlatform::ChooseOpenFile(FileDialogSpec& dialog) { return ChooseFile(dialog, false); }

bool QtPlatform::ChooseSaveFile(FileDialogSpec& dialog) { return ChooseFile(dialog, true); }

void QtPlatform::ReportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

// Gives a null image both when there is no clipboard and when it holds no picture. In an ARGB32
// picture, 0x80FF0000 and 0xFFFF0000 both become 0xFFFF0000.
QImage QtPlatform::ClipboardImage() {
    const QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return {};
    QImage image = clipboard->image();
    // Alpha must not make equal colours differ.
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

int QtPlatform::ShowModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace picoran
