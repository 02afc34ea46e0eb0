// picoran-tool export: a work file as the theme file that the game loads.
#include "cli/command.h"
#include "cli/same_file.h"
#include "editor/working_document.h"
#include "formats/file_io.h"
#include "formats/theme_file.h"

namespace picoran::cli {

int RunExport(Args args) {
    if (args.size() != 2) throw UsageError("expects a work file and a theme file");
    // As the editor: the work file opened, the header filled from the names
    // and the stage count as loaded.
    WorkingDocument document;
    document.Open(args[0]);
    if (const std::vector<int> empty =
            EmptyStagesInUse(document.Record(), document.StageCount() - 1);
        !empty.empty())
        throw CommandError(DescribeFileProblem(args[0], EmptyStagesMessage(empty)));
    RefuseOutputOverInput(args[1], args[0]);
    document.ExportTheme(args[1]);
    return kExitOk;
}

}  // namespace picoran::cli
