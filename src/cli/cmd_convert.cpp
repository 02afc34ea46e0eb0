#include "cli/command.h"
#include "cli/open_work_file.h"
#include "formats/work_file.h"

namespace picoran::cli {

int RunConvert(Args args) {
    if (args.size() != 2) throw UsageError("expects an input and an output file");
    // As the editor: the file opened, then saved as version 122.
    TStageDocument doc = OpenWorkFile(args[0]);
    FillHeaderAsLoaded(doc);
    WriteWorkFile(args[1], doc);
    return kExitOk;
}

}  // namespace picoran::cli
