/*
 * Packs files or memory buffers into one theme archive and reads such archives back. For writing,
 * WriteArchive and BuildArchive check the stored names and then feed an ArchiveBuilder, which
 * reserves header and directory first and fills in each entry as its bytes are appended. For
 * reading, ReadArchiveFile loads as much as the header and directory call for,
 * ReadArchiveDirectory checks that untrusted data, and the extract functions then rely on the
 * ranges it accepted. Both ways share the field offsets below and a 2 GiB limit, and sums of
 * offsets and sizes are made in 64 bits.
 */
#include "formats/archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <system_error>

#include "formats/bpe_compress.h"
#include "formats/display_text.h"
#include "formats/file_io.h"

namespace picoran {

namespace fs = std::filesystem;

namespace {

// Header fields.
constexpr std::size_t kCompressedAt = 0;
constexpr std::size_t kMagicAt = 4;
constexpr std::size_t kFileCountAt = 8;
// Entry fields.
constexpr std::size_t kDataOffsetAt = 0;
constexpr std::size_t kStoredSizeAt = 4;
constexpr std::size_t kUnpackedSizeAt = 8;
// The name field takes the rest of the entry: 12 + kStoredNameField (256) = kArchiveEntrySize
// (268).
constexpr std::size_t kStoredNameAt = 12;

// Offsets and sizes are signed 32-bit integers in the file.
constexpr std::uint64_t kMaxArchiveSize = std::numeric_limits<std::int32_t>::max();

// Writes the lowest byte first whatever the machine's own order: 268 (0x10C) becomes 0C 01 00 00.
// The four bytes must already exist, as nothing grows here.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The reverse of PutInt32. The result is unsigned, so a negative number in the file arrives as a
// value above kMaxArchiveSize, which the callers' range checks catch.
std::uint32_t GetInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// Keeps out names that would not read back as given: 256 bytes would leave the field without its
// closing zero, which ReadArchiveEntry refuses, and a zero inside would cut the name short there.
void CheckStoredName(std::string_view name) {
    if (name.size() > kMaxStoredNameLength)
        throw std::invalid_argument("stored name longer than 255 bytes: " +
                                    EscapeControlCharacters(name.substr(0, 40)) + "...");
    if (name.find('\0') != std::string_view::npos)
        throw std::invalid_argument("stored name with a zero byte");
}

// Stored names are raw bytes from a file, so control characters are escaped before they go into an
// error message.
std::string MemberText(std::string_view storedName) {
    return "member \"" + EscapeControlCharacters(storedName) + "\"";
}

// Reads the rest of a file that may hold at most `limit` bytes; `tooLarge`
// says what a larger one means to the caller. A regular file states its size,
// and a larger one is refused before anything is read; a stream is read one
// byte past the limit at most.
std::vector<std::uint8_t> ReadWholeFile(InputFile& input, std::uint64_t limit,
                                        FileErrorKind tooLarge, const char* tooLargeText) {
    // The one byte past the limit tells a stream of exactly `limit` bytes, which is accepted, from
    // a longer one.
    if (input.StatedSize() > limit || input.ReadUpTo(limit + 1).size() > limit)
        throw FileError(tooLarge, DescribeFileProblem(input.Path(), tooLargeText));
    return input.TakeBytes();
}

// How far the archive whose start `input` reads reaches, by its header and
// directory: the end of its last member's bytes, at most kMaxArchiveSize.
// Where the header or the directory is not whole or not sound, as far as was
// read: the directory's reader then tells what is wrong.
std::uint64_t StatedArchiveEnd(InputFile& input) {
    const std::optional<std::uint32_t> count =
        StatedMemberCount(input.ReadUpTo(kArchiveHeaderSize));
    // The count is bounded before it sizes a read: at most (2147483647 - 256) / 268 = 8012997
    // entries fit. A larger one ends the reading at the header.
    if (!count || *count > (kMaxArchiveSize - kArchiveHeaderSize) / kArchiveEntrySize)
        return input.ReadUpTo(kArchiveHeaderSize).size();
    // With two members the data starts at 256 + 2 * 268 = 792.
    const std::uint64_t dataStart = kArchiveHeaderSize + std::uint64_t{kArchiveEntrySize} * *count;
    const std::vector<std::uint8_t>& directory = input.ReadUpTo(dataStart);
    if (directory.size() < dataStart) return directory.size();
    // Starting from the end of the directory keeps header and directory within the result when
    // there are no members or an entry states a lower end.
    std::uint64_t end = dataStart;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t entry = kArchiveHeaderSize + kArchiveEntrySize * i;
        // Offset and size can each be close to 4 GiB, so their sum is made in 64 bits; in 32 bits
        // it could wrap to a small end.
        end = std::max(end, std::uint64_t{GetInt32(directory, entry + kDataOffsetAt)} +
                                GetInt32(directory, entry + kStoredSizeAt));
    }
    return std::min(end, kMaxArchiveSize);
}

// Members that share bytes: the first pair found, in the order of their bytes
// and then of the directory.
void CheckNoSharedBytes(const std::vector<ArchiveEntry>& entries, const fs::path& nameForErrors) {
    // Sorts indexes instead of entries, so the directory keeps its own order. The stable sort
    // leaves entries of equal offset in directory order, which settles the pair that the error
    // names.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].dataOffset < entries[b].dataOffset;
    });
    const ArchiveEntry* before = nullptr;
    for (const std::size_t i : order) {
        const ArchiveEntry& e = entries[i];
        // An empty member has no bytes to share, wherever its offset points. It must not become
        // `before` either, or it would hide the end of the last member that has bytes.
        if (e.storedSize == 0) continue;
        // Comparing with one predecessor is enough: those before it passed this test, so its end
        // is the furthest so far. After a member at 1000 of 50 bytes, an offset of 1050 passes and
        // 1049 is an overlap.
        if (before && e.dataOffset < std::uint64_t{before->dataOffset} + before->storedSize)
            throw FileError(
                FileErrorKind::Malformed,
                DescribeFileProblem(nameForErrors, MemberText(e.storedName) + " overlaps " +
                                                       MemberText(before->storedName)));
        before = &e;
    }
}

// The archive in memory, in the order it is laid out: header, room for the
// directory, then each member's bytes and, after them, its entry.
class ArchiveBuilder {
  public:
    // Fixes the number of members up front, since the data starts right after the directory. Add
    // must then be called at most `count` times: one more would write its entry over the first
    // member's bytes.
    ArchiveBuilder(std::size_t count, bool compress) : compress_(compress) {
        if (count > (kMaxArchiveSize - kArchiveHeaderSize) / kArchiveEntrySize)
            throw FileError(FileErrorKind::CannotWrite, "an archive holds fewer members");
        // The zero fill also ends the names: Add copies a name without a zero, and at most 255 of
        // the field's 256 bytes are used.
        bytes_.assign(kArchiveHeaderSize + kArchiveEntrySize * count, 0);
        PutInt32(bytes_, kCompressedAt, compress ? 1 : 0);
        std::copy(kArchiveMagic.begin(), kArchiveMagic.end(), bytes_.begin() + kMagicAt);
        PutInt32(bytes_, kFileCountAt, static_cast<std::uint32_t>(count));
    }

    // Expects a name that has passed CheckStoredName, as its length is not checked here. The size
    // is tested after compression and before anything is appended, so a member that does not fit
    // leaves the archive as it was.
    void Add(std::string_view storedName, std::span<const std::uint8_t> source) {
        const std::vector<std::uint8_t> stored = CompressStream(compress_, source);
        if (bytes_.size() + stored.size() > kMaxArchiveSize)
            throw FileError(FileErrorKind::CannotWrite, "the archive would pass 2 GiB");
        // Taken before the insert, while the end of the buffer is still where this member starts.
        const std::size_t offset = bytes_.size();
        bytes_.insert(bytes_.end(), stored.begin(), stored.end());

        // Entries follow the order of the calls: the first is at 256, the second at 524.
        const std::size_t entry = kArchiveHeaderSize + kArchiveEntrySize * added_;
        PutInt32(bytes_, entry + kDataOffsetAt, static_cast<std::uint32_t>(offset));
        PutInt32(bytes_, entry + kStoredSizeAt, static_cast<std::uint32_t>(stored.size()));
        PutInt32(bytes_, entry + kUnpackedSizeAt, static_cast<std::uint32_t>(source.size()));
        std::copy(storedName.begin(), storedName.end(), bytes_.begin() + entry + kStoredNameAt);
        ++added_;
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // The bytes that may still be added.
    std::uint64_t Room() const { return kMaxArchiveSize - bytes_.size(); }
    // Callable only on an rvalue, because it moves the buffer out and the builder is of no use
    // afterwards.
    std::vector<std::uint8_t> Take() && { return std::move(bytes_); }

  private:
    bool compress_;
    std::size_t added_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

void WriteArchive(const fs::path& archivePath, std::span<const fs::path> sourcePaths,
                  std::span<const std::string> storedNames, bool compress,
                  const ArchiveProgress& onProgress) {
    const std::size_t count = storedNames.size();
    if (sourcePaths.size() < count)
        throw std::invalid_argument("fewer source files than stored names");
    // All names are checked before the first source is opened, so a bad one is reported without
    // any reading or progress call.
    for (const auto& name : storedNames) CheckStoredName(name);

    ArchiveBuilder builder(count, compress);
    // The builder's constructor has already refused counts that an int could not hold.
    const int total = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A source that cannot be read ends the write before its progress call.
        InputFile input(sourcePaths[i]);
        // Stored as it is, a member must fit in what is left of the archive.
        const std::uint64_t limit = compress ? kMaxArchiveSize : builder.Room();
        std::vector<std::uint8_t> source = ReadWholeFile(input, limit, FileErrorKind::CannotWrite,
                                                         "too large for an archive member");
        // Empties `source` before it calls out, so it must run after Add has used the bytes.
        const auto report = [&] {
            source = {};
            if (onProgress) onProgress(static_cast<int>(i) + 1, total, sourcePaths[i]);
        };
        try {
            builder.Add(storedNames[i], source);
        } catch (...) {
            // The source was read, so its progress call is still due; the original error then goes
            // on to the caller.
            report();
            throw;
        }
        report();
    }
    // Reached only with every member in place, so an earlier failure never gets as far as the
    // target file.
    WriteFileAtomic(archivePath, builder.Bytes());
}

std::vector<std::uint8_t> BuildArchive(std::span<const ArchiveMemberData> members, bool compress) {
    // Add copies names unchecked, so they are all checked first.
    for (const auto& m : members) CheckStoredName(m.storedName);
    ArchiveBuilder builder(members.size(), compress);
    for (const auto& m : members) builder.Add(m.storedName, m.bytes);
    return std::move(builder).Take();
}

bool HasArchiveMagic(std::span<const std::uint8_t> bytes) {
    // The size test comes first, so input of fewer than 8 bytes gives false instead of being read
    // past its end.
    return bytes.size() >= kMagicAt + kArchiveMagic.size() &&
           std::equal(kArchiveMagic.begin(), kArchiveMagic.end(), bytes.begin() + kMagicAt);
}

// Finding the end already reads header and directory; the outer ReadUpTo then extends that to the
// members. Contents are not judged here: a file that ends early comes back short, and
// ReadArchiveDirectory refuses it.
std::vector<std::uint8_t> ReadArchiveFile(InputFile& input) {
    constexpr const char* kTooLarge = "too large to be a theme archive";
    if (input.StatedSize() > kMaxArchiveSize)
        throw FileError(FileErrorKind::Malformed, DescribeFileProblem(input.Path(), kTooLarge));
    input.ReadUpTo(static_cast<std::size_t>(StatedArchiveEnd(input)));
    return input.TakeBytes();
}

std::vector<std::uint8_t> ReadArchiveFile(const fs::path& path) {
    InputFile input(path);
    return ReadArchiveFile(input);
}

std::optional<std::uint32_t> StatedMemberCount(std::span<const std::uint8_t> header) {
    if (header.size() < kArchiveHeaderSize || !HasArchiveMagic(header)) return std::nullopt;
    // The count is passed on as stated, however large, so a caller must bound it before using it
    // as a size.
    return GetInt32(header, kFileCountAt);
}

ArchiveEntry ReadArchiveEntry(std::span<const std::uint8_t> archive, std::size_t index,
                              const fs::path& nameForErrors) {
    // subspan does not check its range, so the caller must make sure that the entry is there:
    // index 1 needs bytes 524 to 791.
    const auto entry =
        archive.subspan(kArchiveHeaderSize + kArchiveEntrySize * index, kArchiveEntrySize);
    ArchiveEntry e;
    e.dataOffset = GetInt32(entry, kDataOffsetAt);
    e.storedSize = GetInt32(entry, kStoredSizeAt);
    e.unpackedSize = GetInt32(entry, kUnpackedSizeAt);
    const auto field = entry.subspan(kStoredNameAt, kStoredNameField);
    // The name ends at the first zero; what follows it in the field is ignored.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    if (end == field.end())
        throw FileError(FileErrorKind::Malformed,
                        DescribeFileProblem(nameForErrors, "member " + std::to_string(index + 1) +
                                                               " has no name end"));
    e.storedName.assign(field.begin(), end);
    return e;
}

ArchiveDirectory ReadArchiveDirectory(std::span<const std::uint8_t> archive,
                                      const fs::path& nameForErrors) {
    const auto malformed = [&](const std::string& what) {
        return FileError(FileErrorKind::Malformed, DescribeFileProblem(nameForErrors, what));
    };
    if (archive.size() < kArchiveHeaderSize || !HasArchiveMagic(archive))
        throw malformed("not a theme archive");

    ArchiveDirectory directory;
    const std::uint32_t flag = GetInt32(archive, kCompressedAt);
    if (flag > 1) throw malformed("unknown compression flag " + std::to_string(flag));
    directory.compressed = flag == 1;

    // Held in 64 bits so that the multiplication below cannot wrap for any 32-bit count and let a
    // huge directory seem to fit.
    const std::uint64_t count = GetInt32(archive, kFileCountAt);
    const std::uint64_t dataStart = kArchiveHeaderSize + kArchiveEntrySize * count;
    // Once this has passed, each entry that the loop reads lies inside `archive`, as
    // ReadArchiveEntry requires. The message shows the count as signed, so FF FF FF FF reads as
    // -1.
    if (count > kMaxArchiveSize || dataStart > archive.size())
        throw malformed("the directory of " + std::to_string(static_cast<std::int32_t>(count)) +
                        " members does not fit the file");

    for (std::size_t i = 0; i < count; ++i) {
        ArchiveEntry e = ReadArchiveEntry(archive, i, nameForErrors);
        // Widened before they are added: in 32 bits an offset of 0xFFFFFFF0 and a size of 0x20
        // would sum to 0x10 and pass the test.
        const std::uint64_t from = e.dataOffset, size = e.storedSize;
        // The unpacked size is only bounded here; whether the member really comes to it shows when
        // it is extracted.
        if (e.unpackedSize > kMaxArchiveSize || from < dataStart || from + size > archive.size())
            throw malformed(MemberText(e.storedName) + " lies outside the file");
        directory.entries.push_back(std::move(e));
    }
    CheckNoSharedBytes(directory.entries, nameForErrors);
    return directory;
}

// Expects a directory and entry that ReadArchiveDirectory accepted for these same bytes, since the
// range is cut out without another check.
void ExtractMemberByBlock(std::span<const std::uint8_t> archive, const ArchiveDirectory& directory,
                          const ArchiveEntry& entry, const fs::path& nameForErrors,
                          const ExpandedBytes& take) {
    const auto stored = archive.subspan(entry.dataOffset, entry.storedSize);
    const auto damaged = [&](const std::string& what) {
        return FileError(
            FileErrorKind::Malformed,
            DescribeFileProblem(nameForErrors, MemberText(entry.storedName) + " " + what));
    };
    const auto wrongSize = [&](std::size_t size) {
        return damaged("comes to " + std::to_string(size) + " bytes, not the " +
                       std::to_string(entry.unpackedSize) + " it states");
    };
    if (!directory.compressed) {
        // A stored member's size is known up front, so a mismatch is thrown before `take` sees any
        // block.
        if (stored.size() != entry.unpackedSize) throw wrongSize(stored.size());
        // The last block is whatever remains, and an empty member makes no call to `take`.
        for (std::size_t at = 0; at < stored.size(); at += kBpeBlockSize)
            take(stored.subspan(at, std::min(kBpeBlockSize, stored.size() - at)));
        return;
    }
    std::size_t size = 0;
    try {
        size = ExpandStreamByBlock(stored, entry.unpackedSize, take);
    } catch (const FileError& e) {
        // Keeps the expander's own message and adds which file and member it concerns.
        throw damaged(std::string("is damaged (") + e.what() + ")");
    }
    // The total of a compressed member is known only after expanding, so blocks may already have
    // been handed over when this throws.
    if (size != entry.unpackedSize) throw wrongSize(size);
}

std::vector<std::uint8_t> ExtractMember(std::span<const std::uint8_t> archive,
                                        const ArchiveDirectory& directory,
                                        const ArchiveEntry& entry, const fs::path& nameForErrors) {
    // Grows with the blocks that arrive instead of being sized from the entry, so a false stated
    // size reserves nothing. If extraction throws, the partial bytes are dropped with it.
    std::vector<std::uint8_t> bytes;
    ExtractMemberByBlock(archive, directory, entry, nameForErrors,
                         [&](std::span<const std::uint8_t> block) {
                             bytes.insert(bytes.end(), block.begin(), block.end());
                         });
    return bytes;
}

}  // namespace picoran
