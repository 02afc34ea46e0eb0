// The file commands: a new document, opening and saving work files, the
// question about unsaved changes, single stage files and the theme export.
#include <QFileInfo>

#include "formats/file_io.h"
#include "formats/stage_file.h"
#include "formats/theme_file.h"
#include "render/picture_name.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/pictures/picture_formats.h"
#include "ui/platform/file_names.h"
#include "ui/text/name_text.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

// The main window's source texts, which its tr() translates.
constexpr const char* kUnsavedQuestion =
    QT_TRANSLATE_NOOP("picoran::MainWindow", "作業ファイルは保存されていません。保存しますか？");
// The context given to QT_TRANSLATE_NOOP must be the class whose tr() is later called with the
// text; under another context the lookup finds nothing and the Japanese source is shown.
constexpr const char* kExportQuestion =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "「ぴこらん」で使用できるテーマファイルとして保存します。よろしいですか？");
constexpr const char* kUnsavedBeforeExport =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "作業ファイルは保存されていません。保存しますか？\nテーマファイルはエディタで"
                      "再編集できません。");
constexpr const char* kExported = QT_TRANSLATE_NOOP(
    "picoran::MainWindow",
    "「ぴこらん」テーマファイルとして保存しました。\n「ぴこらん」で使用できます。");
// Both extensions carry their dot and serve only the names proposed in dialogs; KindOf compares
// suffixes without it.
const QString kThemeFileExtension = QStringLiteral(".bt2");
const QString kWorkFileExtension = QStringLiteral(".wr2");

}  // namespace

// True means the caller may discard the document: it was unmodified, was saved just now, or the
// user gave the changes up. Call it before anything is replaced, and stop the command on false.
bool MainWindow::ChangesMayGo(bool saveUnderNewName) {
    if (!document_.IsModified()) return true;
    switch (platform_.AskYesNoCancel(tr(kUnsavedQuestion))) {
        case Answer::Yes:
            // A failed save throws and ends the command; a cancelled one stops it here.
            return saveUnderNewName ? SaveWorkFileAs() : SaveWorkFile();
        case Answer::No:
            return true;
        case Answer::Cancel:
            break;
    }
    return false;
}

// The question comes first, so a cancel leaves the spin box, the document and the dialog's file
// name as they were.
void MainWindow::NewDocument() {
    if (!ChangesMayGo(true)) return;
    exchangeTargetSpin_->setValue(1);
    document_.New();
    openWorkFileDialog_.fileName.clear();
}

void MainWindow::OpenWorkFile() {
    if (!ChangesMayGo(true)) return;
    if (!platform_.ChooseOpenFile(openWorkFileDialog_)) return;
    ReadDocument(LocalPath(openWorkFileDialog_.fileName), FileKind::Work);
}

void MainWindow::OpenThemeFile() {
    if (!ChangesMayGo(true)) return;
    if (!platform_.ChooseOpenFile(openThemeFileDialog_)) return;
    ReadDocument(LocalPath(openThemeFileDialog_.fileName), FileKind::Theme);
}

// Only the part after the last dot counts, in lower case: "a.b.BT2" is a theme. Every name not
// recognised, including one without an extension, is taken for a work file, and reading it then
// shows whether it is one.
MainWindow::FileKind MainWindow::KindOf(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("bt2")) return FileKind::Theme;
    if (extension == QLatin1String("sd2")) return FileKind::Stage;
    if (IsPictureFileName(fileName)) return FileKind::Picture;
    return FileKind::Work;
}

void MainWindow::OpenFileNamed(const std::filesystem::path& path) {
    Guard([&] {
        const FileKind kind = KindOf(PathText(path));
        // A picture is converted into the open document instead of replacing it, so the question
        // about unsaved changes is skipped.
        if (kind == FileKind::Picture) {
            ImportPictureFile(path);
            return;
        }
        if (!ChangesMayGo(true)) return;
        ReadDocument(path, kind);
    });
}

// Replaces the document without asking, so callers settle unsaved changes first. Each dialog
// folder is set after the read, so a file that fails to open moves none of them.
void MainWindow::ReadDocument(const std::filesystem::path& path, FileKind kind) {
    const QString fileName = PathText(path);
    try {
        switch (kind) {
            case FileKind::Theme:
                document_.OpenTheme(path);
                openThemeFileDialog_.initialDir = FolderOf(fileName);
                return;
            // A stage file opened this way becomes the first content of a new document, whereas
            // the member ReadStageFile puts it into the stage shown.
            case FileKind::Stage: {
                // Read whole before the document goes, so a short file changes nothing.
                const StagePlanes cells = picoran::ReadStageFile(path);
                exchangeTargetSpin_->setValue(1);
                document_.New();
                document_.ReplaceCurrentStage(cells);
                openStageFileDialog_.initialDir = FolderOf(fileName);
                return;
            }
            case FileKind::Work:
            case FileKind::Picture:
                document_.Open(path);
                AddRecentFile(path);
                TellIfOpenElsewhere();
                break;
        }
    } catch (const FileError& e) {
        // Only an unknown version is told here, for themes and stage files too; every other file
        // error goes on to the caller.
        if (e.kind() != FileErrorKind::UnknownVersion) throw;
        platform_.ShowMessage(tr("形式が異なります！"));
        return;
    }
    // Reached for work files only, since the theme and stage cases return above.
    openWorkFileDialog_.initialDir = FolderOf(fileName);
    saveWorkFileDialog_.initialDir = openWorkFileDialog_.initialDir;
}

// Returns true only once the file is written. ChangesMayGo passes the result on, so a false here
// also stops the new or open command that was waiting.
bool MainWindow::SaveWorkFile() {
    if (!document_.SaveTarget()) return SaveWorkFileAs();
    switch (AskBeforeWritingOver()) {
        // No declines writing over this file, not saving itself, so another name is asked for. Yes
        // also comes back when there was nothing to ask.
        case Answer::No:
            return SaveWorkFileAs();
        case Answer::Cancel:
            return false;
        case Answer::Yes:
            break;
    }
    document_.Save();
    // The path is read after the save, because the target may differ from the file that was
    // opened.
    AddRecentFile(document_.FilePath());
    platform_.ShowMessage(
        tr("%1\nに保存しました。").arg(ShownText(PathText(document_.FilePath()))));
    return true;
}

bool MainWindow::SaveWorkFileAs() {
    // Where Save would write; else the file's name as a ".wr2".
    const QString file = PathText(document_.FilePath());
    // A document with neither a target nor a path proposes an empty name; the extension is added
    // only to a name that exists, so a bare ".wr2" is not offered.
    if (const std::optional<std::filesystem::path> target = document_.SaveTarget())
        saveWorkFileDialog_.fileName = PathText(*target);
    else
        saveWorkFileDialog_.fileName =
            file.isEmpty() ? file : WithExtension(file, kWorkFileExtension);
    if (!platform_.ChooseSaveFile(saveWorkFileDialog_)) return false;
    document_.SaveAs(LocalPath(saveWorkFileDialog_.fileName));
    AddRecentFile(document_.FilePath());
    platform_.ShowMessage(tr("%1\nに保存しました。").arg(ShownText(saveWorkFileDialog_.fileName)));
    return true;
}

void MainWindow::SaveStageFile() {
    if (!platform_.ChooseSaveFile(saveStageFileDialog_)) return;
    WriteStageFile(LocalPath(saveStageFileDialog_.fileName),
                   document_.StageCells(document_.CurrentStage()));
    openStageFileDialog_.initialDir = saveStageFileDialog_.initialDir;
}

void MainWindow::OpenStageFile() {
    if (!platform_.ChooseOpenFile(openStageFileDialog_)) return;
    ReadStageFile(openStageFileDialog_.fileName);
}

// The rest of the document stays, so there is no question about unsaved changes. The picoran:: in
// the call picks the free function that reads the file; without it the name would mean this
// member.
void MainWindow::ReadStageFile(const QString& fileName) {
    // Read whole before the stage is touched, so a short file changes nothing.
    document_.ReplaceCurrentStage(picoran::ReadStageFile(LocalPath(fileName)));
    // Saving the stage next proposes the file it was just read from.
    saveStageFileDialog_.fileName = fileName;
    openStageFileDialog_.initialDir = FolderOf(fileName);
    saveStageFileDialog_.initialDir = openStageFileDialog_.initialDir;
}

void MainWindow::ExportThemeFile() {
    // The last stage is passed as an index from 0: with 5 stages in use it is 4. Any empty stage
    // among them stops the export before a question is asked.
    if (const std::vector<int> empty =
            EmptyStagesInUse(document_.Record(), document_.StageCount() - 1);
        !empty.empty()) {
        QStringList numbers;
        // Indexes become the numbers the user sees: index 2 is listed as 3.
        for (const int stage : empty) numbers << QString::number(stage + 1);
        platform_.ShowMessage(
            tr("ブロックが存在しないステージが含まれているので\nテーマファイルは作成"
               "できません。\n（ステージ %1）")
                .arg(numbers.join(QStringLiteral(", "))));
        return;
    }
    if (!platform_.AskYesNo(tr(kExportQuestion))) return;
    // The theme file cannot be edited again, so the work file is offered first.
    if (document_.IsModified() && platform_.AskYesNo(tr(kUnsavedBeforeExport))) SaveWorkFileAs();

    // Named after the work file; without one after the theme, made safe for a
    // file name, or "theme": never a bare ".bt2", which hides on Linux.
    QString name = QFileInfo(PathText(document_.FilePath())).fileName();
    if (name.isEmpty())
        name = QString::fromStdString(
            render::SafeFileNamePart(NameText(document_.ThemeName()).toStdString()));
    // Reached when the theme has no name or nothing of it is left for a file name.
    if (name.isEmpty()) name = QStringLiteral("theme");
    // The proposal is rebuilt on each export, so a work file "map.wr2" gives "map.bt2" in the
    // folder of the last export.
    exportThemeDialog_.fileName =
        JoinPath(exportThemeDialog_.initialDir, WithExtension(name, kThemeFileExtension));
    if (!platform_.ChooseSaveFile(exportThemeDialog_)) return;
    // The member is built in memory: nothing is written beside the program.
    document_.ExportTheme(LocalPath(exportThemeDialog_.fileName));
    platform_.ShowMessage(tr(kExported));
    // Kept only after the export went through; a cancel or a thrown error leaves the earlier
    // folder.
    exportThemeDialog_.initialDir = FolderOf(exportThemeDialog_.fileName);
}

}  // namespace picoran
