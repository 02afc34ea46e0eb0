/*
 * Packs the document image into a one-member archive and reads it back. On export, BuildThemeFile
 * refuses a document whose stages in use include an empty one, and WriteThemeFile touches the
 * target file only after the build has succeeded. On import, ReadThemeArchive judges the header
 * and the entry before it reads further, then ThemeDocument expands the member and passes the
 * record to DecodeWorkFile, so the version and length rules of work files hold here too.
 */
#include "formats/theme_file.h"

#include <algorithm>
#include <span>
#include <string>

#include "formats/file_io.h"
#include "formats/work_file.h"

namespace picoran {

bool IsThemeBlock(int color, int shade, int kind) {
    if (!IsColorCode(color) || !IsShadeCode(shade) || kind < ckMini || kind > ckYokoRight)
        return false;
    // Black needs a shade code of 5 or more: black at 9 counts, black at 2 does not.
    return color != kBlack || shade >= kZeroPointShift;
}

bool StageHasBlock(const StageDocument& doc, int stage) {
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
            if (IsThemeBlock(doc.Colors[stage][c][r], doc.Shades[stage][c][r],
                             doc.Kinds[stage][c][r]))
                return true;
    return false;
}

std::vector<int> EmptyStagesInUse(const StageDocument& doc, int lastStage) {
    // StageHasBlock indexes the stage arrays unchecked, so the number is held to the existing
    // stages first. A negative lastStage still examines stage 0.
    const int last = std::clamp(lastStage, 0, kStageCount - 1);
    std::vector<int> empty;
    for (int s = 0; s <= last; ++s)
        if (!StageHasBlock(doc, s)) empty.push_back(s);
    return empty;
}

std::string EmptyStagesMessage(const std::vector<int>& stages) {
    std::string message = std::string(kEmptyStageMessage) + "\n（ステージ ";
    for (std::size_t i = 0; i < stages.size(); ++i)
        message += (i ? ", " : "") + std::to_string(stages[i] + 1);
    return message + "）";
}

std::vector<std::uint8_t> BuildThemeFile(const StageDocument& doc) {
    // The exception carries only the first empty stage; the full list for EmptyStagesMessage comes
    // from EmptyStagesInUse.
    if (const std::vector<int> empty = EmptyStagesInUse(doc, ClampedLastStage(doc)); !empty.empty())
        throw EmptyStageError(empty.front());
    const ArchiveMemberData member{kThemeMemberName, std::span(Bytes(doc), kDocumentSize)};
    return BuildArchive(std::span(&member, 1), true);
}

void WriteThemeFile(const std::filesystem::path& path, const StageDocument& doc,
                    const ArchiveProgress& onProgress) {
    const std::vector<std::uint8_t> bytes = BuildThemeFile(doc);
    if (onProgress) onProgress(1, 1, kThemeMemberName);
    WriteFileAtomic(path, bytes);
}

bool IsThemeArchive(const ArchiveDirectory& directory) {
    // The size test comes first, so that entries[0] is not read from an empty directory.
    return directory.entries.size() == 1 && directory.entries[0].storedName == kThemeMemberName;
}

StageDocument ThemeDocument(std::span<const std::uint8_t> archive,
                            const ArchiveDirectory& directory,
                            const std::filesystem::path& nameForErrors) {
    if (!IsThemeArchive(directory))
        throw FileError(FileErrorKind::UnknownVersion,
                        DescribeFileProblem(nameForErrors, kUnknownFormatMessage));
    // Only the record's bytes are kept, however far the member expands.
    std::vector<std::uint8_t> record;
    // Once the record holds kDocumentSize bytes, keep is 0 and later blocks add nothing. The
    // record never grows beyond that size, so the unsigned subtraction cannot wrap.
    ExtractMemberByBlock(archive, directory, directory.entries[0], nameForErrors,
                         [&](std::span<const std::uint8_t> block) {
                             const std::size_t keep =
                                 std::min(block.size(), kDocumentSize - record.size());
                             record.insert(record.end(), block.begin(), block.begin() + keep);
                         });
    // A legacy record takes the header bytes it does not set from this document, so a freshly
    // reset one is passed.
    StageDocument fresh{};
    ResetDocument(fresh);
    return DecodeWorkFile(record, fresh, nameForErrors);
}

std::optional<ThemeArchive> ReadThemeArchive(InputFile& input) {
    const std::filesystem::path& path = input.Path();
    constexpr std::size_t kDirectoryEnd = kArchiveHeaderSize + kArchiveEntrySize;
    const std::vector<std::uint8_t>& start = input.ReadUpTo(kDirectoryEnd);
    if (start.size() < kDirectoryEnd || StatedMemberCount(start) != 1u) return std::nullopt;
    const ArchiveEntry entry = ReadArchiveEntry(start, 0, path);
    if (entry.storedName != kThemeMemberName) return std::nullopt;

    const auto malformed = [&](const std::string& what) {
        return FileError(FileErrorKind::Malformed, DescribeFileProblem(path, what));
    };
    // The name has matched by now, so a wrong figure means a damaged theme file and throws instead
    // of returning nothing.
    if (entry.unpackedSize != kDocumentSize)
        throw malformed("the stage data states " + std::to_string(entry.unpackedSize) +
                        " bytes, not " + std::to_string(kDocumentSize));
    // Added in 64 bits, so that a large offset and size cannot wrap in a narrower type and slip
    // under the limit.
    const std::uint64_t end = std::uint64_t{entry.dataOffset} + entry.storedSize;
    if (end > kDirectoryEnd + kLargestThemeMember)
        throw malformed("the stage data lies beyond where a theme file holds it");
    // The end counts from the start of the file, so the bytes taken include the header and entry,
    // and the directory's offsets fit them.
    input.ReadUpTo(static_cast<std::size_t>(end));
    ThemeArchive theme;
    theme.bytes = input.TakeBytes();
    theme.directory = ReadArchiveDirectory(theme.bytes, path);
    return theme;
}

StageDocument ReadThemeFile(const std::filesystem::path& path) {
    InputFile input(path);
    const std::optional<ThemeArchive> theme = ReadThemeArchive(input);
    if (!theme)
        throw FileError(FileErrorKind::UnknownVersion,
                        DescribeFileProblem(path, kUnknownFormatMessage));
    return ThemeDocument(theme->bytes, theme->directory, path);
}

}  // namespace picoran
