// The help menu: the manual, the About box, the debug view, and the hidden
// image output of the clean picture of every stage in use, one BMP per stage
// in the current folder, named after the theme.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"

namespace picoran {

class ShellLauncher;

class HelpCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit HelpCommands(CommandContext& context) : context_(context) {}

    void OpenHelp();
    void ShowAbout();
    void WriteStagePictures();
    // Opens the help document; made on first use.
    ShellLauncher& Launcher();

  private:
    CommandContext& context_;
    ShellLauncher* launcher_ = nullptr;  // a child of the window
};

}  // namespace picoran
