// The commands on the stages selected in the stage overview, while it is the
// active window: cut, copy, paste and delete of whole stages through the
// clipboard, the whole-stage operations on each selected stage, and the
// stages carried within the overview or dropped on it; and the sheet of all
// stages in use as one picture.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "model/stage_planes.h"
#include "ui/commands/command_context.h"

namespace picoran {

class StageCommands;
struct StageOperationEntry;

class StageListCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    StageListCommands(CommandContext& context, StageCommands& stages)
        : context_(context), stages_(stages) {}

    // Whether the overview is the active window: then the 編集 menu's
    // clipboard commands and whole-stage operations act on its stages.
    bool Active() const;

    void CutStages();
    void CopyStages();
    // Inserts the clipboard's stages after the stage shown.
    void PasteStages();
    void DeleteStages();
    // On each selected stage while the overview is active, else on the stage shown.
    void ApplyOperation(const StageOperationEntry& operation);
    // Stages brought from outside (another editor's overview, a stage file)
    // put in at a place, each checked as the clipboard's are.
    void InsertStages(const QByteArray& stageBytes, int at);
    void InsertStageFile(const QString& fileName, int at);
    // Writes the stages in use on one sheet, a PNG file the user names.
    void SaveStageSheet();

  private:
    std::vector<int> Selected() const;
    // Inserts them, or says how many fit when they do not; they are then selected.
    void Insert(const std::vector<StagePlanes>& stages, int at, bool pasted);

    CommandContext& context_;
    StageCommands& stages_;
};

}  // namespace picoran
