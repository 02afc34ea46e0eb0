// Work left in recovery copies by editors that ended abnormally, offered back
// at start: every copy in one dialog, the damaged ones put aside.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"

namespace picoran {

class RecoveryWriter;
struct LeftCopy;

class RecoveryCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    RecoveryCommands(CommandContext& context, RecoveryWriter& recovery)
        : context_(context), recovery_(recovery) {}

    // Run once at start.
    void OfferRecovery();

  private:
    void RestoreLeftCopy(const LeftCopy& copy);

    CommandContext& context_;
    RecoveryWriter& recovery_;
};

}  // namespace picoran
