// What the windows ask of the system, behind one interface: the editor uses the
// Qt implementation, widget tests a scripted one. No handler opens a dialog itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "ui/pictures/picture_formats.h"

class QDialog;

namespace picoran {

// The plain data of one file dialog, kept per dialog as the windows use it.
struct FileDialogSpec {
    QString filter;      // "description|pattern;pattern|description|pattern"
    QString defaultExt;  // without the dot; empty for none
    QString initialDir;
    QString fileName;  // offered name before, chosen name after a confirmed choice
    bool overwritePrompt = false;
};

// The answers to a question that may also cancel the command that asks it.
enum class Answer { Yes, No, Cancel };

class Platform {
  public:
    virtual ~Platform() = default;

    // A plain message box.
    virtual void ShowMessage(const QString& text) = 0;
    // A Yes/No confirmation; Esc or the close box count as No.
    virtual bool AskYesNo(const QString& text) = 0;
    // はい / いいえ / キャンセル; Esc and the close box cancel.
    virtual Answer AskYesNoCancel(const QString& text) = 0;
    // File choices: on true, dialog.fileName holds the chosen path, with the
    // default extension added when the name has none.
    virtual bool ChooseOpenFile(FileDialogSpec& dialog) = 0;
    virtual bool ChooseSaveFile(FileDialogSpec& dialog) = 0;
    // The standard error report of a failed command.
    virtual void ReportError(const QString& text) = 0;
    // The clipboard's picture, decoded only when it fits a stage; Missing
    // when the clipboard holds none.
    virtual DecodedPicture ClipboardPicture() = 0;
    // The stage cells on the clipboard in the editor's own format, or empty
    // bytes when it holds none.
    virtual QByteArray ClipboardCells() = 0;
    // Puts stage cells on the clipboard, with their picture for other programs.
    virtual void SetClipboardCells(const QByteArray& cells, const QImage& picture) = 0;
    // Whole stages on the clipboard in the editor's own format, or empty bytes
    // when it holds none; and putting them there, with their picture.
    virtual QByteArray ClipboardStages() = 0;
    virtual void SetClipboardStages(const QByteArray& stages, const QImage& picture) = 0;
    // Shows one of the editor's own dialogs modally; returns its result
    // (QDialog::Accepted or QDialog::Rejected).
    virtual int ShowModal(QDialog& dialog) = 0;
};

// "desc|*.a;*.b|desc2|*.c" as Qt name filters: "desc (*.a *.b)", "desc2 (*.c)".
// The file dialog shows only the descriptions.
QStringList QtNameFilters(const QString& filter);

// The name with ".ext" added when its file name has no extension of its own.
QString ApplyDefaultExtension(const QString& path, const QString& defaultExt);

}  // namespace picoran
