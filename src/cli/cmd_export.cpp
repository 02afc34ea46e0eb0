// picoran-tool export: a work file as the theme file that the game loads.
#include "cli/command.h"
#include "cli/same_file.h"
#include "editor/working_document.h"
#include "formats/file_io.h"
#include "formats/path_text.h"
#include "formats/theme_file.h"

namespace picoran::cli {

namespace fs = std::filesystem;

int RunExport(Args args) {
    if (args.size() != 2) throw UsageError("expects a work file and a theme file");
    // As the editor: the work file opened, the header filled from the names
    // and the stage count as loaded.
    WorkingDocument document;
    const fs::path work = PathFromUtf8(args[0]), theme = PathFromUtf8(args[1]);
    document.Open(work);
    if (const std::vector<int> empty =
            EmptyStagesInUse(document.Record(), document.StageCount() - 1);
        !empty.empty())
        throw CommandError(DescribeFileProblem(work, EmptyStagesMessage(empty)));
    RefuseOutputOverInput(theme, work);
    document.ExportTheme(theme);
    return kExitOk;
}

}  // namespace picoran::cli
