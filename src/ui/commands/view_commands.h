// The 表示 menu's commands that need more than a line: the grid, the
// language chosen, remembered and shown at once, and the keys of one's own.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"
#include "ui/dialogs/dialog_slot.h"
#include "ui/text/editor_language.h"

namespace picoran {

class KeyBindingsDialog;

class ViewCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit ViewCommands(CommandContext& context);

    void ToggleGrid();
    void ChooseLanguage(LanguageChoice choice);
    // キーの割り当て: the keys taken when the window is left by OK.
    void EditKeyBindings();

  private:
    CommandContext& context_;
    DialogSlot<KeyBindingsDialog> keyBindings_;
};

}  // namespace picoran
