// The theme file export: the file the game loads, built from the document
// after a check of the stages in use and the user's confirmation.
#include <QFileInfo>

#include "formats/theme_file.h"
#include "formats/work_file.h"
#include "ui/file_names.h"
#include "ui/form1.h"

namespace picoran {

namespace {
const QString kExportQuestion =
    QStringLiteral("「ぴこらん」で使用できるテーマファイルとして保存します。よろしいですか？");
const QString kUnsavedBeforeExport = QStringLiteral(
    "作業ファイルは保存されていません。保存しますか？\nテーマファイルはエディタで再編集できません"
    "。");
const QString kExported =
    QStringLiteral("「ぴこらん」テーマファイルとして保存しました。\n「ぴこらん」で使用できます。");
const QString kThemeFileExtension = QStringLiteral(".bt2");
}  // namespace

void TForm1::S1Click() {
    if (FindEmptyStageInUse(FDocument, FLastStage)) {
        FPlatform.ShowMessage(QString::fromUtf8(kEmptyStageMessage));
        return;
    }
    if (!FPlatform.AskYesNo(kExportQuestion)) return;
    // The theme file cannot be edited again, so the work file is offered first.
    if (FModified && FPlatform.AskYesNo(kUnsavedBeforeExport)) SaveAs2Click();

    const QString workName = QFileInfo(OpenDialog1.FileName).fileName();
    SaveDialog3.FileName =
        JoinPath(SaveDialog3.InitialDir, WithExtension(workName, kThemeFileExtension));
    if (!FPlatform.ChooseSaveFile(SaveDialog3)) return;

    FillHeader(FDocument, AuthorNameBytes(), ThemeNameBytes(), FLastStage);
    // The member is built in memory: nothing is written beside the program.
    WriteThemeFile(LocalPath(SaveDialog3.FileName), FDocument);
    FPlatform.ShowMessage(kExported);
    SaveDialog3.InitialDir = FolderOf(SaveDialog3.FileName);
}

}  // namespace picoran
