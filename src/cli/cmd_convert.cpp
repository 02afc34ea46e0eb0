#include "cli/command.h"
#include "editor/working_document.h"
#include "formats/path_text.h"

namespace picoran::cli {

int RunConvert(Args args) {
    if (args.size() != 2) throw UsageError("expects an input and an output file");
    // As the editor: the file opened, then saved as version 122.
    WorkingDocument document;
    document.Open(PathFromUtf8(args[0]));
    document.SaveAs(PathFromUtf8(args[1]));
    return kExitOk;
}

}  // namespace picoran::cli
