// The work file commands: a new document, opening, saving, saving under a new
// name, the question about unsaved changes on closing, and the version display.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formats/file_io.h"
#include "formats/work_file.h"
#include "ui/file_names.h"
#include "ui/form1.h"
#include "ui/name_text.h"
#include "ui/spin_edit.h"

namespace picoran {

namespace {
const QString kUnsavedQuestion = QStringLiteral("作業ファイルは保存されていません。保存しますか？");
const QString kNewFileTitle = QStringLiteral("新規ファイル");
const QString kWorkFileExtension = QStringLiteral(".wr2");
}  // namespace

void TForm1::ConnectDocumentCommands() {
    ConnectItem(New1, &TForm1::New1Click);
    ConnectItem(Open2, &TForm1::Open2Click);
    ConnectItem(Save1, &TForm1::Save1Click);
    ConnectItem(SaveAs2, &TForm1::SaveAs2Click);
    ConnectItem(Open1, &TForm1::Open1Click);
    ConnectItem(SaveAs1, &TForm1::SaveAs1Click);
    ConnectItem(S1, &TForm1::S1Click);

    for (QLineEdit* edit : {Edit1, Edit2}) edit->setValidator(new TNameValidator(edit));
    connect(SpinEdit2, &QSpinBox::valueChanged, this,
            [this] { Guard([&] { SpinEdit2Change(); }); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Guard([&] { Edit1Change(); }); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Guard([&] { Edit2Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([&] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guard([&] { Button2Click(); }); });
}

void TForm1::New1Click() {
    // A failed save ends the command here, so the unsaved work is not dropped.
    if (FModified && FPlatform.AskYesNo(kUnsavedQuestion)) SaveAs2Click();
    FThemeNameFromFile.clear();
    FAuthorNameFromFile.clear();
    StartNewDocument();
}

void TForm1::Open2Click() {
    if (FModified && FPlatform.AskYesNo(kUnsavedQuestion)) SaveAs2Click();
    if (!FPlatform.ChooseOpenFile(OpenDialog1)) return;
    const QString fileName = OpenDialog1.FileName;
    try {
        LoadWorkFile(LocalPath(fileName), FDocument);
    } catch (const FileError& e) {
        if (e.kind() != FileErrorKind::UnknownVersion) throw;
        FPlatform.ShowMessage(QString::fromUtf8(kUnknownFormatMessage));
        return;
    }

    SpinEdit1Change();
    SpinEdit3Change();
    // The name bytes are taken before the edits change, so that the edits'
    // texts are known to stand for the file's own bytes.
    FAuthorNameFromFile = ReadName(FDocument.AuthorName);
    FThemeNameFromFile = ReadName(FDocument.ThemeName);
    Edit2->setText(NameText(FAuthorNameFromFile));
    Edit1->setText(NameText(FThemeNameFromFile));
    SpinEdit2->setValue(ClampedLastStage(FDocument) + 1);
    FLastStage = SpinEdit2->value() - 1;
    // A legacy file is saved beside itself in the current format, never over it.
    SaveDialog1.FileName = WithExtension(fileName, kWorkFileExtension);
    OpenDialog1.InitialDir = FolderOf(fileName);
    SaveDialog1.InitialDir = OpenDialog1.InitialDir;
    SetModified(false);
    SetTitle(SaveDialog1.FileName);
    Label8->setText(QString::number(static_cast<std::int32_t>(FDocument.Version)));
    Label8->adjustSize();
}

void TForm1::Save1Click() {
    if (SaveDialog1.FileName.isEmpty()) {
        SaveAs2Click();
        return;
    }
    const QString fileName = SaveDialog1.FileName;
    SetModified(false);
    FillHeader(FDocument, AuthorNameBytes(), ThemeNameBytes(), FLastStage);
    try {
        WriteWorkFile(LocalPath(fileName), FDocument);
    } catch (...) {
        // The work is not on disk, so the close question must still guard it.
        SetModified(true);
        throw;
    }
    FPlatform.ShowMessage(fileName + QStringLiteral("\nに保存しました。"));
    SetTitle(fileName);
}

void TForm1::SaveAs2Click() {
    const QString previousName = SaveDialog1.FileName;
    if (!FPlatform.ChooseSaveFile(SaveDialog1)) return;
    try {
        Save1Click();
    } catch (...) {
        // The title still shows the previous name; Ctrl+S keeps writing there.
        SaveDialog1.FileName = previousName;
        throw;
    }
}

void TForm1::FormCloseQuery(bool& CanClose) {
    CanClose = true;
    if (!FModified || !FPlatform.AskYesNo(kUnsavedQuestion)) return;
    // A save that fails keeps the window open; a cancelled dialog does not.
    bool saved = false;
    Guard([&] {
        Save1Click();
        saved = true;
    });
    CanClose = saved;
}

std::string TForm1::ThemeNameBytes() const {
    return NameBytesForText(Edit1->text(), FThemeNameFromFile);
}

std::string TForm1::AuthorNameBytes() const {
    return NameBytesForText(Edit2->text(), FAuthorNameFromFile);
}

}  // namespace picoran
