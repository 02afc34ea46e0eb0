// What the file tests check after a write: its failure and what the folder holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "formats/file_io.h"
#include "formats/path_text.h"

namespace picoran::test {

// The kind of the error that writing the file throws; the message names the file.
inline FileErrorKind WriteErrorKind(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes(100, 1);
    try {
        WriteFileAtomic(path, bytes);
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(PathUtf8(path)), std::string::npos) << e.what();
        return e.kind();
    }
    ADD_FAILURE() << "the write succeeded";
    return FileErrorKind::Malformed;
}

inline std::size_t EntriesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

}  // namespace picoran::test
