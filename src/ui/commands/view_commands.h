// The 表示 menu's commands that need more than a line: the grid and the
// language chosen, remembered and shown at once.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"
#include "ui/text/editor_language.h"

namespace picoran {

class ViewCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit ViewCommands(CommandContext& context) : context_(context) {}

    void ToggleGrid();
    void ChooseLanguage(LanguageChoice choice);

  private:
    CommandContext& context_;
};

}  // namespace picoran
