// The file commands: a new document, opening and saving work files, the
// question about unsaved changes, the recent files, single stage files, the
// theme export and leaving the editor.
#pragma once

#include <QCoreApplication>
#include <filesystem>

#include "ui/commands/command_context.h"
#include "ui/commands/work_file_watch.h"

namespace picoran {

class ImportCommands;

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    FileCommands(CommandContext& context, ImportCommands& import);

    void NewDocument();
    void OpenWorkFile();
    void OpenThemeFile();
    // Whether the document was written.
    bool SaveWorkFile();
    bool SaveWorkFileAs();
    void OpenStageFile();
    void SaveStageFile();
    void ExportThemeFile();
    void OpenRecentFile(const QString& fileName);
    void Exit();

    // Opens a file given at start (as the system's bytes) or dropped on the
    // window: a work file, a theme file (its stage data, unnamed), a stage file
    // (stage 1 of a new document) or a picture, by its extension; the unsaved
    // changes are asked about first.
    void OpenFileNamed(const std::filesystem::path& path);
    // Puts a stage file's cells into the stage shown.
    void ReadStageFile(const QString& fileName);
    static bool IsStageFileName(const QString& fileName);
    // Whether the unsaved changes may go: not modified, saved, or given up by
    // the user. False when the user cancels or the save does not happen.
    bool ChangesMayGo(bool saveUnderNewName);

    WorkFileWatch& Watch() { return watch_; }

  private:
    enum class FileKind { Work, Theme, Stage, Picture };
    static FileKind KindOf(const QString& fileName);
    // Reads a whole document of the kind; the changes were asked about.
    void ReadDocument(const std::filesystem::path& path, FileKind kind);
    void AddRecentFile(const std::filesystem::path& path);

    CommandContext& context_;
    ImportCommands& import_;
    WorkFileWatch watch_;
};

}  // namespace picoran
