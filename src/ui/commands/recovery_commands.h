// Work left in recovery copies by editors that ended abnormally, offered back
// at start: every copy in one dialog, the damaged ones put aside. Temporary
// files that their saves left are taken in first.
#pragma once

#include <QCoreApplication>

#include "ui/commands/command_context.h"

namespace picoran {

class RecoveryWriter;
class WorkFileWatch;
struct LeftCopy;

class RecoveryCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    RecoveryCommands(CommandContext& context, RecoveryWriter& recovery, WorkFileWatch& watch)
        : context_(context), recovery_(recovery), watch_(watch) {}

    // Run once at start.
    void OfferRecovery();

  private:
    void RestoreLeftCopy(const LeftCopy& copy);

    CommandContext& context_;
    RecoveryWriter& recovery_;
    WorkFileWatch& watch_;
};

}  // namespace picoran
