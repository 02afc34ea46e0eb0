// picoran-tool unpack: a theme file back to its work file, or any other
// archive into a folder.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "editor/working_document.h"
#include "formats/archive.h"
#include "formats/file_io.h"
#include "formats/theme_file.h"
#include "formats/work_file.h"

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

bool IsThemeFile(const ArchiveDirectory& directory) {
    return directory.entries.size() == 1 && directory.entries[0].storedName == kThemeMemberName;
}

// Stored names come from the file: one that could name a place outside the
// output folder (a separator, "..") is refused.
void CheckMemberName(const std::string& name, const fs::path& archive) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        throw CommandError(archive.string() + ": member \"" + PrintableStoredName(name) +
                           "\" has no plain file name; nothing was written");
}

}  // namespace

int RunUnpack(Args args) {
    if (args.size() != 2) throw UsageError("expects an archive and an output");
    const fs::path archivePath = args[0], out = args[1];
    const std::vector<std::uint8_t> bytes = ReadArchiveFile(archivePath);
    const ArchiveDirectory directory = ReadArchiveDirectory(bytes, archivePath);

    if (IsThemeFile(directory)) {
        // The stage data is a work file image; it must open as one in a new document.
        const auto image = ExtractMember(bytes, directory, directory.entries[0], archivePath);
        DecodeWorkFile(image, WorkingDocument().Record(), archivePath);
        WriteFileAtomic(out, image);
        return kExitOk;
    }

    // Every member is checked before anything is written.
    std::vector<std::vector<std::uint8_t>> contents;
    std::set<std::string> seen;
    for (const auto& entry : directory.entries) {
        CheckMemberName(entry.storedName, archivePath);
        if (!seen.insert(entry.storedName).second)
            throw CommandError(archivePath.string() + ": member \"" +
                               PrintableStoredName(entry.storedName) +
                               "\" is stored twice; nothing was written");
        contents.push_back(ExtractMember(bytes, directory, entry, archivePath));
    }
    fs::create_directories(out);
    for (std::size_t i = 0; i < contents.size(); ++i)
        WriteFileAtomic(out / directory.entries[i].storedName, contents[i]);
    return kExitOk;
}

}  // namespace picoran::cli
