// Every command class of the menus, over one context: what the action table's
// rows run.
#pragma once

#include "ui/commands/command_context.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/help_commands.h"
#include "ui/commands/import_commands.h"
#include "ui/commands/recovery_commands.h"
#include "ui/commands/reference_commands.h"
#include "ui/commands/reopen_commands.h"
#include "ui/commands/stage_commands.h"
#include "ui/commands/stage_list_commands.h"
#include "ui/commands/view_commands.h"

namespace picoran {

// The members are built in the order they are declared, whatever the initialiser list says. Keep
// import before files and reference, stages before stageList, and files before reopen and
// recovery: files.Watch() is called while recovery is being built.
struct Commands {
    // In the initialiser list, the recovery passed as an argument is this parameter, not the
    // member of the same name.
    Commands(CommandContext& context, RecoveryWriter& recovery)
        : context(context),
          import(context),
          files(context, import),
          edit(context),
          stages(context),
          stageList(context, stages),
          reopen(context, files),
          view(context),
          help(context),
          recovery(context, recovery, files.Watch()),
          reference(context, import) {
        // stageList takes stages in its constructor, so the link back is set once both exist.
        stages.SetStageList(stageList);
    }

    // Held by reference, so the context must outlive this struct.
    CommandContext& context;
    ImportCommands import;
    FileCommands files;
    EditCommands edit;
    StageCommands stages;
    StageListCommands stageList;
    ReopenCommands reopen;
    ViewCommands view;
    HelpCommands help;
    RecoveryCommands recovery;
    ReferenceCommands reference;
};

}  // namespace picoran
