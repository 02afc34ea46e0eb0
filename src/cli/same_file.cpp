/*
 * Compares the files behind two paths, not their spelling. A comparison that fails counts as
 * different, so an output that does not exist yet is let through.
 */
#include "cli/same_file.h"

#include <system_error>

#include "cli/command.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/path_text.h"

namespace picoran::cli {

void RefuseOutputOverInput(const std::filesystem::path& output,
                           const std::filesystem::path& input) {
    std::error_code ec;
    if (std::filesystem::equivalent(output, input, ec) && !ec)
        throw CommandError(DescribeFileProblem(
            output, "is the input file " + EscapeControlCharacters(PathUtf8(input)) +
                        "; nothing was written"));
}

}  // namespace picoran::cli
