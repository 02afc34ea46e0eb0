// Whole-file reads into a buffer and atomic writes, with errors that say which
// failure happened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace picoran {

enum class FileErrorKind {
    CannotOpen,
    TooShort,
    UnknownVersion,
    CannotWrite,
    Malformed,
};

class FileError : public std::runtime_error {
  public:
    FileError(FileErrorKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}
    FileErrorKind kind() const { return kind_; }

  private:
    FileErrorKind kind_;
};

inline constexpr const char* kUnknownFormatMessage = "形式が異なります！";

// Reads at most maxBytes from the start of the file. Throws CannotOpen.
std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// Throws TooShort for a file that ends before `need` bytes.
[[noreturn]] void ThrowTooShort(const std::filesystem::path& path, std::size_t need,
                                std::size_t have);

// Reads exactly `size` bytes from the start of the file (a longer file is fine).
// Throws CannotOpen, or TooShort when the file ends first.
std::vector<std::uint8_t> ReadFileExactly(const std::filesystem::path& path, std::size_t size);

// Writes the bytes to a new file beside the target and renames it over the
// target only when complete; on failure the target is untouched, the
// temporary file removed, and CannotWrite thrown.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace picoran
