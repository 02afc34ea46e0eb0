// picoran-tool export: a work file as the theme file that the game loads.
#include "cli/command.h"
#include "cli/open_work_file.h"
#include "formats/theme_file.h"

namespace picoran::cli {

int RunExport(Args args) {
    if (args.size() != 2) throw UsageError("expects a work file and a theme file");
    // As the editor: the work file opened, the header filled from the names
    // and the stage count as loaded.
    TStageDocument doc = OpenWorkFile(args[0]);
    if (FindEmptyStageInUse(doc, ClampedLastStage(doc))) throw CommandError(kEmptyStageMessage);
    FillHeaderAsLoaded(doc);
    WriteThemeFile(args[1], doc);
    return kExitOk;
}

}  // namespace picoran::cli
