// What tells that a file was changed by someone else since this program read
// or wrote it: its identity, its size and the time it was last written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace picoran {

struct FileStamp {
    std::uint64_t device = 0;  // with inode, the file's identity (none on Windows)
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t writtenNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file the name reaches, through links; nothing when it
// reaches none.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

}  // namespace picoran
