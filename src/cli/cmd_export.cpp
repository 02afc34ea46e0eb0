// picoran-tool export: a work file as the theme file that the game loads.
#include "cli/command.h"
#include "formats/theme_file.h"
#include "formats/work_file.h"

namespace picoran::cli {

int RunExport(Args args) {
    if (args.size() != 2) throw UsageError("expects a work file and a theme file");
    // As the editor: a fresh document, the work file opened over it, the
    // header filled from the names and the stage count as loaded.
    TStageDocument doc{};
    ResetDocument(doc);
    LoadWorkFile(args[0], doc);
    const int lastStage = ClampedLastStage(doc);
    if (FindEmptyStageInUse(doc, lastStage)) throw CommandError(kEmptyStageMessage);
    FillHeader(doc, ReadName(doc.AuthorName), ReadName(doc.ThemeName), lastStage);
    WriteThemeFile(args[1], doc);
    return kExitOk;
}

}  // namespace picoran::cli
