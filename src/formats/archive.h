// The theme archive (unit QDArc): a 256-byte header, a directory of 268-byte
// entries and the members' bytes, each member compressed or stored as it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/bpe_expand.h"

namespace picoran {

class InputFile;

// The bytes the game checks at offset 4 of every archive.
inline constexpr std::array<std::uint8_t, 4> kArchiveMagic = {0x51, 0x44, 0x41, 0x30};
inline constexpr std::size_t kArchiveHeaderSize = 256;
inline constexpr std::size_t kArchiveEntrySize = 268;
inline constexpr std::size_t kStoredNameField = 256;
inline constexpr std::size_t kMaxStoredNameLength = kStoredNameField - 1;  // and its zero

// Called once per member after it has been handled, also when handling it
// failed once its source was read: its 1-based number, the member count and
// the member's source.
using ArchiveProgress =
    std::function<void(int index, int count, const std::filesystem::path& source)>;

// Writes an archive of the files sourcePaths[i] stored under storedNames[i]
// (sourcePaths may hold more entries; the extra ones are ignored), every
// member compressed or every one stored. The archive is built beside the
// target and replaces it only when complete: after a failure an earlier file
// of that name is untouched. Throws FileError (CannotOpen for a source,
// CannotWrite for the archive) and std::invalid_argument for a stored name of
// more than 255 bytes or with a zero byte, or too few source paths.
void WriteArchive(const std::filesystem::path& archivePath,
                  std::span<const std::filesystem::path> sourcePaths,
                  std::span<const std::string> storedNames, bool compress,
                  const ArchiveProgress& onProgress = {});

// A member held in memory.
struct ArchiveMemberData {
    std::string_view storedName;
    std::span<const std::uint8_t> bytes;
};

// The bytes of an archive of members held in memory, in the same layout.
std::vector<std::uint8_t> BuildArchive(std::span<const ArchiveMemberData> members, bool compress);

struct ArchiveEntry {
    std::uint32_t dataOffset = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t unpackedSize = 0;
    std::string storedName;  // bytes as stored
};

struct ArchiveDirectory {
    bool compressed = false;
    std::vector<ArchiveEntry> entries;
};

// True when the bytes carry the archive magic.
bool HasArchiveMagic(std::span<const std::uint8_t> bytes);

// Reads the rest of an archive file opened as `input`, or a whole archive file,
// as far as its header and directory say that its members reach (what lies
// beyond is never read: a stream is read no further than an archive can be
// valid). Throws FileError: CannotOpen, or Malformed for a regular file larger
// than any archive can be, refused before it is read.
std::vector<std::uint8_t> ReadArchiveFile(InputFile& input);
std::vector<std::uint8_t> ReadArchiveFile(const std::filesystem::path& path);

// The member count that an archive's header states; nothing unless the bytes
// start with a whole header that carries the archive magic.
std::optional<std::uint32_t> StatedMemberCount(std::span<const std::uint8_t> header);

// The directory entry of member `index` (0-based) as stored, from bytes that
// hold it; its offsets are not checked against the file. Throws
// FileError(Malformed) for an entry without a name end.
ArchiveEntry ReadArchiveEntry(std::span<const std::uint8_t> archive, std::size_t index,
                              const std::filesystem::path& nameForErrors);

// Reads header and directory. Throws FileError(Malformed) unless the header is
// sound and every member's stored bytes lie inside `archive`, apart from the
// directory and from every other member's (shared bytes would let a small
// file expand many times over).
ArchiveDirectory ReadArchiveDirectory(std::span<const std::uint8_t> archive,
                                      const std::filesystem::path& nameForErrors);

// A member's original bytes, handed to `take` a block (at most kBpeBlockSize
// bytes) at a time, so that memory stays bounded whatever the member states.
// Throws FileError(Malformed) when they are damaged or do not come to the
// member's stated size; blocks handed over before are then void.
void ExtractMemberByBlock(std::span<const std::uint8_t> archive, const ArchiveDirectory& directory,
                          const ArchiveEntry& entry, const std::filesystem::path& nameForErrors,
                          const ExpandedBytes& take);

// ExtractMemberByBlock collected into one buffer: for members known to be small.
std::vector<std::uint8_t> ExtractMember(std::span<const std::uint8_t> archive,
                                        const ArchiveDirectory& directory,
                                        const ArchiveEntry& entry,
                                        const std::filesystem::path& nameForErrors);

}  // namespace picoran
