#include "cli/command.h"
#include "formats/work_file.h"

namespace picoran::cli {

int RunConvert(Args args) {
    if (args.size() != 2) throw UsageError("expects an input and an output file");
    // As the editor: a fresh document, the file opened over it, saved as version 122.
    TStageDocument doc{};
    ResetDocument(doc);
    LoadWorkFile(args[0], doc);
    FillHeader(doc, ReadName(doc.AuthorName), ReadName(doc.ThemeName), ClampedLastStage(doc));
    WriteWorkFile(args[1], doc);
    return kExitOk;
}

}  // namespace picoran::cli
