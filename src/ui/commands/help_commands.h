// The help menu: the manual (in the editor's own window where no program
// opens it), the About box, the debug view, and the hidden
// image output of the clean picture of every stage in use, one BMP per stage
// in the current folder, named after the theme.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"
#include "ui/dialogs/dialog_slot.h"

namespace picoran {

class ManualWindow;
class ShellLauncher;

class HelpCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit HelpCommands(CommandContext& context);

    // The manual in the desktop's program for it, or in a window of the
    // editor's own where none opens it.
    void OpenHelp();
    void ShowAbout();
    void WriteStagePictures();
    // Opens the help document; made on first use.
    ShellLauncher& Launcher();

  private:
    CommandContext& context_;
    ShellLauncher* launcher_ = nullptr;  // a child of the window
    DialogSlot<ManualWindow> manual_;
};

}  // namespace picoran
