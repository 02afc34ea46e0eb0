// ファイル → 前回の作業ファイルを開いて起動: an option, off by default, that
// opens at start the work file used last (the first of the recent files),
// after the recovery dialog and only when it restored nothing and no file was
// given to open.
#pragma once

#include "ui/commands/command_context.h"
#include "ui/settings/remembered.h"

namespace picoran {

class FileCommands;

inline constexpr Remembered<bool> kRememberedReopenLast{"files/reopenLast", false, AnyBool};

class ReopenCommands {
  public:
    ReopenCommands(CommandContext& context, FileCommands& files)
        : context_(context), files_(files) {}

    bool ReopensLast() const;
    // Turns the option on or off, written to the settings at once.
    void ToggleReopenLast();
    // At start: opens the last work file when the option is on and the
    // document is still the new, unmodified one.
    void ReopenLastAtStart();

  private:
    CommandContext& context_;
    FileCommands& files_;
};

}  // namespace picoran
