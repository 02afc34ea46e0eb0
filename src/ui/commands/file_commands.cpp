/*
 * Runs the commands that open, save and export files. Commands that replace the document ask about
 * unsaved changes through ChangesMayGo, and those that read a file for it go on to ReadDocument,
 * which picks the reader by the kind of file. Saving falls back from SaveWorkFile to
 * SaveWorkFileAs when there is no file to write to or the user will not overwrite it. The dialog
 * specs in the context are shared state: one command's file name or folder is where a later dialog
 * starts.
 */
#include "ui/commands/file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "editor/working_document.h"
#include "formats/file_io.h"
#include "formats/stage_file.h"
#include "formats/theme_file.h"
#include "render/picture_name.h"
#include "ui/commands/import_commands.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/panels/left_panel.h"
#include "ui/pictures/picture_formats.h"
#include "ui/platform/file_names.h"
#include "ui/platform/guard.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/name_text.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

// The macro only marks the text for translation and leaves it as it is. The lookup is done by tr()
// at each use, so the language is the one in force at that time.
constexpr const char* kUnsavedQuestion =
    QT_TRANSLATE_NOOP("picoran::MainWindow", "作業ファイルは保存されていません。保存しますか？");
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
const QString kThemeFileExtension = QStringLiteral(".bt2");
const QString kWorkFileExtension = QStringLiteral(".wr2");

}  // namespace

// The callback reads the current work file again without asking about unsaved changes. It captures
// this, so the watch must not be used after this object is gone.
FileCommands::FileCommands(CommandContext& context, ImportCommands& import)
    : context_(context),
      import_(import),
      watch_(context, [this] { ReadDocument(context_.document.FilePath(), FileKind::Work); }) {}

// True means the caller may replace or leave the document. With saveUnderNewName, a Yes opens the
// save dialog even if the document already has a file; without it, SaveWorkFile first tries the
// file it has.
bool FileCommands::ChangesMayGo(bool saveUnderNewName) {
    if (!context_.document.IsModified()) return true;
    switch (context_.platform.AskYesNoCancel(tr(kUnsavedQuestion))) {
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

void FileCommands::NewDocument() {
    if (!ChangesMayGo(true)) return;
    context_.panel.ResetExchangeTarget();
    context_.document.New();
    // Only the name from the last opening is dropped; the dialog's folder stays.
    context_.dialogs.files.openWorkFile.fileName.clear();
}

void FileCommands::OpenWorkFile() {
    FileDialogSpec& dialog = context_.dialogs.files.openWorkFile;
    // The question comes before the dialog, so the changes are already saved or given up when a
    // file is chosen. Cancelling the dialog still leaves the document open as it was.
    if (!ChangesMayGo(true)) return;
    if (!context_.platform.ChooseOpenFile(dialog)) return;
    ReadDocument(LocalPath(dialog.fileName), FileKind::Work);
}

void FileCommands::OpenThemeFile() {
    FileDialogSpec& dialog = context_.dialogs.files.openThemeFile;
    if (!ChangesMayGo(true)) return;
    if (!context_.platform.ChooseOpenFile(dialog)) return;
    ReadDocument(LocalPath(dialog.fileName), FileKind::Theme);
}

// Goes by the last extension in any letter case, so "A.BT2" is a theme. A name with an unknown
// extension or none counts as a work file, and its reader is left to accept or refuse it.
FileCommands::FileKind FileCommands::KindOf(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("bt2")) return FileKind::Theme;
    if (extension == QLatin1String("sd2")) return FileKind::Stage;
    if (IsPictureFileName(fileName)) return FileKind::Picture;
    return FileKind::Work;
}

bool FileCommands::IsStageFileName(const QString& fileName) {
    return KindOf(fileName) == FileKind::Stage;
}

void FileCommands::OpenFileNamed(const std::filesystem::path& path) {
    // The returns inside leave only the lambda, so the menu items are refreshed below even when
    // the user cancels.
    RunGuarded(context_.platform, [&] {
        const FileKind kind = KindOf(PathText(path));
        // A picture is imported rather than opened as a document, so the unsaved changes are not
        // asked about here.
        if (kind == FileKind::Picture) {
            import_.ImportPictureFile(path);
            return;
        }
        if (!ChangesMayGo(true)) return;
        ReadDocument(path, kind);
    });
    context_.refreshActions();
}

// Replaces the document without a question, so callers settle unsaved changes first. The theme and
// stage cases return after setting their own dialog's folder; only the work file case goes on to
// the lines after the try block.
void FileCommands::ReadDocument(const std::filesystem::path& path, FileKind kind) {
    FileDialogs& dialogs = context_.dialogs.files;
    WorkingDocument& document = context_.document;
    const QString fileName = PathText(path);
    try {
        switch (kind) {
            case FileKind::Theme:
                document.OpenTheme(path);
                dialogs.openThemeFile.initialDir = FolderOf(fileName);
                return;
            case FileKind::Stage: {
                // Read whole before the document goes, so a short file changes nothing.
                const StagePlanes cells = picoran::ReadStageFile(path);
                context_.panel.ResetExchangeTarget();
                // The stage goes into a fresh document: New must come before the cells are put in,
                // or it would discard them.
                document.New();
                document.ReplaceCurrentStage(cells);
                dialogs.openStageFile.initialDir = FolderOf(fileName);
                return;
            }
            // Picture is here to complete the switch; OpenFileNamed sends pictures to the import
            // before this.
            case FileKind::Work:
            case FileKind::Picture:
                // A file that fails to open throws here and so never enters the recent list.
                document.Open(path);
                AddRecentFile(path);
                watch_.TellIfOpenElsewhere();
                break;
        }
    } catch (const FileError& e) {
        // Only an unknown version is answered here, with the folders left as they were. Other
        // errors go on to the caller unchanged.
        if (e.kind() != FileErrorKind::UnknownVersion) throw;
        context_.platform.ShowMessage(tr("形式が異なります！"));
        return;
    }
    dialogs.openWorkFile.initialDir = FolderOf(fileName);
    dialogs.saveWorkFile.initialDir = dialogs.openWorkFile.initialDir;
}

// Returns true only once the file is written, which ChangesMayGo relies on before it lets the
// document go.
bool FileCommands::SaveWorkFile() {
    WorkingDocument& document = context_.document;
    if (!document.SaveTarget()) return SaveWorkFileAs();
    // No means "not over this file" and leads to the choice of another name; Cancel gives up the
    // save.
    switch (watch_.AskBeforeWritingOver()) {
        case Answer::No:
            return SaveWorkFileAs();
        case Answer::Cancel:
            return false;
        case Answer::Yes:
            break;
    }
    document.Save();
    AddRecentFile(document.FilePath());
    context_.platform.ShowMessage(
        tr("%1\nに保存しました。").arg(ShownText(PathText(document.FilePath()))));
    return true;
}

bool FileCommands::SaveWorkFileAs() {
    WorkingDocument& document = context_.document;
    FileDialogSpec& dialog = context_.dialogs.files.saveWorkFile;
    // Where Save would write; else the file's name as a ".wr2".
    const QString file = PathText(document.FilePath());
    // With neither a save target nor a file, the name is set to empty, so one from an earlier save
    // is not offered again.
    if (const std::optional<std::filesystem::path> target = document.SaveTarget())
        dialog.fileName = PathText(*target);
    else
        dialog.fileName = file.isEmpty() ? file : WithExtension(file, kWorkFileExtension);
    if (!context_.platform.ChooseSaveFile(dialog)) return false;
    document.SaveAs(LocalPath(dialog.fileName));
    AddRecentFile(document.FilePath());
    context_.platform.ShowMessage(tr("%1\nに保存しました。").arg(ShownText(dialog.fileName)));
    return true;
}

// Writes the current stage alone; the work file's path and the recent list are not touched.
void FileCommands::SaveStageFile() {
    FileDialogs& dialogs = context_.dialogs.files;
    if (!context_.platform.ChooseSaveFile(dialogs.saveStageFile)) return;
    WriteStageFile(LocalPath(dialogs.saveStageFile.fileName),
                   context_.document.StageCells(context_.document.CurrentStage()));
    dialogs.openStageFile.initialDir = dialogs.saveStageFile.initialDir;
}

void FileCommands::OpenStageFile() {
    FileDialogSpec& dialog = context_.dialogs.files.openStageFile;
    if (!context_.platform.ChooseOpenFile(dialog)) return;
    ReadStageFile(dialog.fileName);
}

// Replaces only the current stage and keeps the rest of the document, so there is no question
// about unsaved changes. A stage file opened through ReadDocument starts a new document instead.
void FileCommands::ReadStageFile(const QString& fileName) {
    FileDialogs& dialogs = context_.dialogs.files;
    // Read whole before the stage is touched, so a short file changes nothing.
    context_.document.ReplaceCurrentStage(picoran::ReadStageFile(LocalPath(fileName)));
    // The file just read becomes the name offered when the stage is next saved.
    dialogs.saveStageFile.fileName = fileName;
    dialogs.openStageFile.initialDir = FolderOf(fileName);
    dialogs.saveStageFile.initialDir = dialogs.openStageFile.initialDir;
}

void FileCommands::ExportThemeFile() {
    WorkingDocument& document = context_.document;
    Platform& platform = context_.platform;
    FileDialogSpec& dialog = context_.dialogs.files.exportTheme;
    // Checked before any question is asked: a single empty stage in use ends the export.
    if (const std::vector<int> empty =
            EmptyStagesInUse(document.Record(), document.StageCount() - 1);
        !empty.empty()) {
        QStringList numbers;
        // Stages count from zero in the code and from one on the screen, so index 4 is shown as 5.
        for (const int stage : empty) numbers << QString::number(stage + 1);
        platform.ShowMessage(
            tr("ブロックが存在しないステージが含まれているので\nテーマファイルは作成"
               "できません。\n（ステージ %1）")
                .arg(numbers.join(QStringLiteral(", "))));
        return;
    }
    // A No here ends the export. The offer to save that follows does not: the export goes on
    // whether the user accepts, declines or cancels the save dialog.
    if (!platform.AskYesNo(tr(kExportQuestion))) return;
    // The theme file cannot be edited again, so the work file is offered first.
    if (document.IsModified() && platform.AskYesNo(tr(kUnsavedBeforeExport))) SaveWorkFileAs();

    // Named after the work file; without one after the theme, made safe for a
    // file name, or "theme": never a bare ".bt2", which hides on Linux.
    QString name = QFileInfo(PathText(document.FilePath())).fileName();
    if (name.isEmpty())
        name = QString::fromStdString(
            render::SafeFileNamePart(NameText(document.ThemeName()).toStdString()));
    // Reached when there is no work file and the theme's name leaves nothing to use.
    if (name.isEmpty()) name = QStringLiteral("theme");
    dialog.fileName = JoinPath(dialog.initialDir, WithExtension(name, kThemeFileExtension));
    if (!platform.ChooseSaveFile(dialog)) return;
    // The member is built in memory: nothing is written beside the program.
    document.ExportTheme(LocalPath(dialog.fileName));
    platform.ShowMessage(tr(kExported));
    // Remembered only after a successful export, since a failure throws before this line.
    dialog.initialDir = FolderOf(dialog.fileName);
}

void FileCommands::AddRecentFile(const std::filesystem::path& path) {
    context_.settings.AddRecentFile(PathText(path));
}

void FileCommands::OpenRecentFile(const QString& fileName) {
    // Checked before the question about unsaved changes, so nobody is asked to save for a file
    // that is gone.
    if (!QFileInfo::exists(fileName)) {
        context_.settings.RemoveRecentFile(fileName);
        context_.platform.ShowMessage(tr("ファイルが見つかりません。一覧から外しました。\n%1")
                                          .arg(ShownText(QDir::toNativeSeparators(fileName))));
        return;
    }
    if (!ChangesMayGo(true)) return;
    ReadDocument(LocalPath(fileName), FileKind::Work);
}

void FileCommands::Exit() {
    // The false lets a Yes save straight to the document's own file. If that save is cancelled or
    // throws, leave is not called and the editor stays open.
    if (ChangesMayGo(false)) context_.leave();
}

}  // namespace picoran
