// Any bytes as a file in a temporary folder, read by the readers that open
// files themselves: each must read what the in-memory decoders read from the
// same bytes, refuse the same way, and leave the document alone when it refuses.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "formats/archive.h"
#include "formats/file_io.h"
#include "formats/stage_file.h"
#include "formats/work_file.h"
#include "fuzz_check.h"

using picoran::fuzz::Check;
using picoran::fuzz::SameDocument;

namespace {

using namespace picoran;
namespace fs = std::filesystem;

// A folder of this process's own, made for each input and removed after it, so
// that nothing is left behind however libFuzzer ends.
fs::path Folder() {
    return fs::temp_directory_path() / ("picoran-fuzz-" + std::to_string(getpid()));
}

StageDocument Marked() {
    StageDocument doc{};
    ResetDocument(doc);
    WriteName(doc.ThemeName, "before");
    doc.Colors[3][4][5] = 6;
    return doc;
}

// The work file as LoadWorkFile reads it, against DecodeWorkFile on the bytes.
void CheckWorkFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const StageDocument before = Marked();
    std::optional<StageDocument> decoded;
    std::optional<FileErrorKind> refused;
    try {
        decoded = DecodeWorkFile(bytes, before, path);
    } catch (const FileError& e) {
        refused = e.kind();
    }
    StageDocument doc = before;
    try {
        LoadWorkFile(path, doc);
        Check(decoded && SameDocument(doc, *decoded));
    } catch (const FileError& e) {
        Check(refused == e.kind() && SameDocument(doc, before));
    }

    const std::optional<std::int32_t> version = ReadFileHeader(path);
    constexpr std::size_t kVersionAt = offsetof(StageDocument, Version);
    Check(version.has_value() == (bytes.size() >= kVersionAt + sizeof(LeInt32)));
    if (version) {
        LeInt32 stored;
        std::memcpy(stored.bytes, bytes.data() + kVersionAt, sizeof stored);
        Check(*version == stored);
    }
}

void CheckStageFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    try {
        const StagePlanes planes = ReadStageFile(path);
        Check(bytes.size() == kStageFileSize &&
              std::memcmp(&planes, bytes.data(), kStageFileSize) == 0);
    } catch (const FileError& e) {
        Check(e.kind() == (bytes.size() < kStageFileSize ? FileErrorKind::TooShort
                                                         : FileErrorKind::TooLarge) &&
              bytes.size() != kStageFileSize);
    }
}

// What the archive's directory reads as: its members, or the kind of its refusal.
std::string DirectoryOf(std::span<const std::uint8_t> archive) {
    try {
        const ArchiveDirectory directory = ReadArchiveDirectory(archive, "input");
        std::string members = directory.compressed ? "compressed" : "stored";
        for (const ArchiveEntry& e : directory.entries)
            members += ";" + std::to_string(e.dataOffset) + "," + std::to_string(e.storedSize) +
                       "," + std::to_string(e.unpackedSize) + "," + e.storedName;
        return members;
    } catch (const FileError& e) {
        return "refused " + std::to_string(static_cast<int>(e.kind()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    fs::create_directories(Folder());
    const fs::path path = Folder() / "input";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(out.good());
    }
    CheckWorkFile(path, bytes);
    CheckStageFile(path, bytes);
    // An archive is read as far as its header and directory say its members
    // reach: a prefix of the file, from which the archive reads as from all of it.
    const auto archive = ReadArchiveFile(path);
    Check(archive.size() <= size && std::equal(archive.begin(), archive.end(), data));
    Check(DirectoryOf(archive) == DirectoryOf(bytes));
    fs::remove_all(Folder());
    return 0;
}
