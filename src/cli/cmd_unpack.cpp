// picoran-tool unpack: a theme file back to its work file, or any other
// archive into a folder.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/same_file.h"
#include "cli/staged_output.h"
#include "formats/archive.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/path_text.h"
#include "formats/theme_file.h"
#include "render/picture_name.h"

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

CommandError MemberRefused(const fs::path& archive, const std::string& name,
                           const std::string& why) {
    return CommandError(DescribeFileProblem(archive, "member \"" + EscapeControlCharacters(name) +
                                                         "\" " + why + "; nothing was written"));
}

// Stored names come from the file: one that could name a place outside the
// output folder (a separator, "..") is refused, and so is a name stored twice,
// in any letter case.
// So is a name that Windows would take for something else (a drive or a
// stream after a colon, a device) or change, on every system: an archive
// unpacks to the same files everywhere, and the game that reads them runs on
// Windows.
void CheckMemberNames(const ArchiveDirectory& directory, const fs::path& archive) {
    std::set<std::string> seen;
    for (const auto& entry : directory.entries) {
        const std::string& name = entry.storedName;
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of("/\\") != std::string::npos)
            throw MemberRefused(archive, name, "has no plain file name");
        if (const std::string why = render::WindowsFileNameProblem(name); !why.empty())
            throw MemberRefused(archive, name, why);
        if (!seen.insert(render::WindowsNameKey(name)).second)
            throw MemberRefused(archive, name, "is stored twice (letter case aside)");
    }
}

// The stage data is a work file image; it must open as one in a new document
// before anything is written, so it is expanded once to check it and once
// more to write it.
void UnpackTheme(std::span<const std::uint8_t> archive, const ArchiveDirectory& directory,
                 const fs::path& archivePath, const fs::path& out) {
    ThemeDocument(archive, directory, archivePath);
    const ArchiveEntry& entry = directory.entries[0];
    OutputFile file(out);
    ExtractMemberByBlock(archive, directory, entry, archivePath,
                         [&](std::span<const std::uint8_t> block) { file.Write(block); });
    file.Commit();
}

}  // namespace

int RunUnpack(Args args) {
    if (args.size() != 2) throw UsageError("expects an archive and an output");
    const fs::path archivePath = PathFromUtf8(args[0]), out = PathFromUtf8(args[1]);
    InputFile input(archivePath);
    // A theme file is read only as far as its stage data.
    if (const std::optional<ThemeArchive> theme = ReadThemeArchive(input)) {
        RefuseOutputOverInput(out, archivePath);
        UnpackTheme(theme->bytes, theme->directory, archivePath, out);
        return kExitOk;
    }
    const std::vector<std::uint8_t> bytes = ReadArchiveFile(input);
    const ArchiveDirectory directory = ReadArchiveDirectory(bytes, archivePath);

    // Every name is checked before anything is written; each member is then
    // expanded block by block into a file beside its target, and the members
    // replace their targets only when all are complete.
    CheckMemberNames(directory, archivePath);
    StagedOutput output(out);
    for (const auto& entry : directory.entries) {
        RefuseOutputOverInput(out / PathFromUtf8(entry.storedName), archivePath);
        OutputFile& file = output.Add(PathFromUtf8(entry.storedName));
        ExtractMemberByBlock(bytes, directory, entry, archivePath,
                             [&](std::span<const std::uint8_t> block) { file.Write(block); });
        file.Finish();
    }
    output.Commit();
    return kExitOk;
}

}  // namespace picoran::cli
