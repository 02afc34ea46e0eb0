// Reading files through one handle each, and writes that replace a file only
// when complete, with errors that say which failure happened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/temporary_files.h"
#include "model/translatable.h"

namespace picoran {

enum class FileErrorKind {
    CannotOpen,
    TooShort,
    UnknownVersion,
    CannotWrite,
    Malformed,
    TooLarge,  // larger than its format allows
};

// The reasons of the programs' own that hold values, "%1" and "%2" standing
// for them; the editor translates them, and the kinds of file named in them,
// in the context kFileErrorTexts.
inline constexpr const char* kFileErrorTexts = "FileError";
inline constexpr const char* kPastEndReason = PICORAN_TRANSLATABLE(
    "FileError",
    "ファイルの終わりを越えて読み込もうとしました (%1 バイト必要、%2 バイトしかありません)");
inline constexpr const char* kTooLargeReason =
    PICORAN_TRANSLATABLE("FileError", "%1としては大きすぎます (%2 バイトまで)");

// The reason with its values put in for "%1", "%2", ... in order.
std::string FilledReason(const char* reason, const std::vector<std::string>& values);

class FileError : public std::runtime_error {
  public:
    // A failure the system reported ends its message in SystemReason(systemError),
    // so that a program may say it in words of its own.
    FileError(FileErrorKind kind, const std::string& message, int systemError = 0)
        : std::runtime_error(message), kind_(kind), systemError_(systemError) {}
    // A finding whose message ends in FilledReason(reason, values).
    FileError(FileErrorKind kind, const std::string& message, const char* reason,
              std::vector<std::string> values)
        : std::runtime_error(message),
          kind_(kind),
          systemError_(0),
          reason_(reason),
          values_(std::move(values)) {}
    FileErrorKind kind() const { return kind_; }
    // The errno value of a failure the system reported; 0 for one of this program's findings.
    int systemError() const { return systemError_; }
    // The reason with values that the message ends in; nullptr for others.
    const char* reason() const { return reason_; }
    const std::vector<std::string>& values() const { return values_; }

  private:
    FileErrorKind kind_;
    int systemError_;
    const char* reason_ = nullptr;
    std::vector<std::string> values_;
};

inline constexpr const char* kUnknownFormatMessage = "形式が異なります！";
// The programs' own reasons for refusing a file.
inline constexpr const char* kNotRegularFileReason = "not a regular file";
inline constexpr const char* kNotWritableKindReason = "not a regular file, device or FIFO";
inline constexpr const char* kReadOnlyReason = "the file is read-only; nothing was written";

// "path: what", the form of every file error.
std::string DescribeFileProblem(const std::filesystem::path& path, const std::string& what);
// The system's text for an errno value.
std::string SystemReason(int error);

// ---- Reading

// By default the programs read and write regular files only (and links to
// them), so that a program with windows never blocks on a FIFO or a device
// chosen by mistake, nor writes onto one. A command-line tool also reads and
// writes pipes, FIFOs and devices, as Unix tools do.
void SetSpecialFilesAllowed(bool allowed);

// Whether the name reaches a regular file, through links or not; asks without
// opening it.
bool IsRegularFile(const std::filesystem::path& path);

// A file opened once, without blocking, and read from its start. Throws
// CannotOpen for a file that cannot be opened, a folder, and a file that is not
// regular while special files are not allowed.
class InputFile {
  public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads on until `size` bytes are held or the file ends; returns all held.
    const std::vector<std::uint8_t>& ReadUpTo(std::size_t size);
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
    const std::filesystem::path& Path() const { return path_; }
    // The size a regular file states when opened; nothing for other files,
    // whose size is known only once read.
    std::optional<std::uint64_t> StatedSize() const { return statedSize_; }

  private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool ended_ = false;
    std::optional<std::uint64_t> statedSize_;
    std::vector<std::uint8_t> bytes_;
};

// Reads at most maxBytes from the start of the file. Throws CannotOpen.
std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// Throws TooShort for a file that ends before `need` bytes.
[[noreturn]] void ThrowTooShort(const std::filesystem::path& path, std::size_t need,
                                std::size_t have);
// Throws TooLarge for a file of more than `limit` bytes; `what` names what it
// was read as.
[[noreturn]] void ThrowTooLarge(const std::filesystem::path& path, std::size_t limit,
                                const std::string& what);

// Reads a whole file of at most maxBytes, read as `what`. A regular file that
// states a larger size is refused before anything is read. Throws CannotOpen
// or TooLarge.
std::vector<std::uint8_t> ReadFileWithin(const std::filesystem::path& path, std::size_t maxBytes,
                                         const std::string& what);

// Reads a file of exactly `size` bytes, read as `what`. Throws CannotOpen,
// TooShort, or TooLarge for a longer file.
std::vector<std::uint8_t> ReadFileExactly(const std::filesystem::path& path, std::size_t size,
                                          const std::string& what);

// ---- Writing

// Whether the name reaches an existing regular file that its owner or this
// user may not write: one without any write permission, or one the system
// does not let this user write.
bool IsReadOnlyFile(const std::filesystem::path& path);

// By default a read-only regular file is replaced like any other (the editor
// asks first). A command-line tool keeps it: writing it fails, as cp fails.
void SetReadOnlyFilesKept(bool kept);

// A file written whole or not at all. A regular file (also one that does not
// exist yet, or that a symbolic link names) is written to a temporary file
// beside it, which replaces it, keeping its permissions and, where the system
// allows, its owner and group, only at Commit; a
// symbolic link is replaced, never written through. Where special files are
// allowed, what cannot be replaced is written through, as cp does: a character
// device, a FIFO, and a file that a name such as /dev/stdout reaches through
// /proc; otherwise these are refused. A folder and any other kind of file are
// refused, and so is a read-only file while such files are kept. Every
// failure throws CannotWrite naming the target.
class OutputFile {
  public:
    explicit OutputFile(const std::filesystem::path& target);
    // Without Commit the temporary file is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::span<const std::uint8_t> bytes);
    // Flushes and closes, so that only the replacement is left to do.
    void Finish();
    // Finishes, then replaces the target.
    void Commit();
    const std::filesystem::path& Target() const { return target_; }

  private:
    [[noreturn]] void Fail(int error) const;
    void CreateTemporaryBeside();

    std::filesystem::path target_;
    std::optional<GuardedTemporaryFile> temporary_;  // none when written through
    int descriptor_ = -1;
    bool committed_ = false;
};

// Whether a file's name is one of the temporary names that OutputFile writes
// beside its target (".~" and eight lowercase letters or digits). One left
// behind by a program that was killed while writing holds no lock: a program
// writing one holds it locked (see GuardedTemporaryFile).
bool IsTemporaryName(std::string_view name);

// An OutputFile of the bytes, committed.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace picoran
