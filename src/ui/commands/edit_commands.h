// The 編集 menu's own commands: undo and redo; cut, copy and delete of the
// selected cells, and the paste of the clipboard's cells, which the select
// tool then carries.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"

namespace picoran {

class EditCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit EditCommands(CommandContext& context) : context_(context) {}

    void UndoStep();
    void RedoStep();
    void CutSelection();
    void CopySelection();
    void PasteCells();
    void DeleteSelection();

  private:
    CommandContext& context_;
};

}  // namespace picoran
