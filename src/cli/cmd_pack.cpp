// picoran-tool pack: files into an archive, each under its own name.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/same_file.h"
#include "formats/archive.h"
#include "formats/path_text.h"
#include "render/picture_name.h"

namespace picoran::cli {

namespace fs = std::filesystem;

// Each source is checked before WriteArchive is called, so a refused name leaves the archive
// untouched. `sources` and `names` run in parallel: the same index is the same file.
int RunPack(Args args) {
    bool compress = true;
    // Recognised only as the first argument; dropping it makes args[0] the archive in both forms.
    if (!args.empty() && args[0] == "--store") {
        compress = false;
        args = args.subspan(1);
    }
    if (!args.empty() && args[0].starts_with("--"))
        throw UsageError("unknown option '" + args[0] + "'");
    if (args.size() < 2) throw UsageError("expects an archive and at least one file");

    const fs::path archive = PathFromUtf8(args[0]);
    std::vector<fs::path> sources;
    std::vector<std::string> names;
    // Holds the comparison keys, not the names, so "A.bmp" and "a.bmp" collide even when they come
    // from different folders.
    std::set<std::string> seen;
    for (const auto& arg : args.subspan(1)) {
        const fs::path source = PathFromUtf8(arg);
        const std::string name = PathUtf8(source.filename());
        // A path that ends in a slash has an empty file name.
        if (name.empty() || name == "." || name == "..")
            throw CommandError(arg + ": not a file name");
        // What unpack would refuse is never stored.
        if (const std::string why = render::WindowsFileNameProblem(name); !why.empty())
            throw CommandError(arg + ": the name '" + name + "' " + why);
        if (!seen.insert(render::WindowsNameKey(name)).second)
            throw CommandError("two files would be stored as '" + name + "' (letter case aside)");
        RefuseOutputOverInput(archive, source);
        sources.push_back(source);
        names.push_back(name);
    }
    WriteArchive(archive, sources, names, compress);
    return kExitOk;
}

}  // namespace picoran::cli
