#include "formats/file_io.h"

#ifdef _WIN32
// clang-format off
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
// clang-format on
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "formats/display_text.h"
#include "formats/path_text.h"

namespace picoran {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> specialFilesAllowed = false;
std::atomic<bool> readOnlyFilesKept = false;

constexpr std::size_t kReadChunk = 64 * 1024;

// The few descriptor calls whose names or types differ on Windows, where every
// file is opened in binary mode and not inherited by child processes.
#ifdef _WIN32
using FileStatus = struct _stat64;
constexpr int kReadOnly = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
constexpr int kWriteOnly = _O_WRONLY | _O_BINARY | _O_NOINHERIT;
constexpr int kNonBlocking = 0;  // only Unix FIFOs would block
int OpenFile(const fs::path& path, int flags) { return ::_wopen(path.c_str(), flags); }
int StatusOfFile(int descriptor, FileStatus* status) { return ::_fstat64(descriptor, status); }
int StatusOfName(const fs::path& path, FileStatus* status) {
    return ::_wstat64(path.c_str(), status);
}
long ReadDescriptor(int descriptor, void* into, std::size_t size) {
    return ::_read(descriptor, into, static_cast<unsigned>(size));
}
long WriteDescriptor(int descriptor, const void* from, std::size_t size) {
    return ::_write(descriptor, from, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
}
int SyncFile(int descriptor) { return ::_commit(descriptor); }
int CloseFile(int descriptor) { return ::_close(descriptor); }
bool MayWrite(const fs::path& path) { return ::_waccess(path.c_str(), 2) == 0; }
#else
using FileStatus = struct stat;
constexpr int kReadOnly = O_RDONLY | O_CLOEXEC | O_NOCTTY;
constexpr int kWriteOnly = O_WRONLY | O_CLOEXEC | O_NOCTTY;
constexpr int kNonBlocking = O_NONBLOCK;
int OpenFile(const fs::path& path, int flags) { return ::open(path.c_str(), flags); }
int StatusOfFile(int descriptor, FileStatus* status) { return ::fstat(descriptor, status); }
int StatusOfName(const fs::path& path, FileStatus* status) { return ::stat(path.c_str(), status); }
long ReadDescriptor(int descriptor, void* into, std::size_t size) {
    return ::read(descriptor, into, size);
}
long WriteDescriptor(int descriptor, const void* from, std::size_t size) {
    return ::write(descriptor, from, size);
}
int SyncFile(int descriptor) { return ::fsync(descriptor); }
int CloseFile(int descriptor) { return ::close(descriptor); }
bool MayWrite(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }
#endif

// No write permission for anyone (the read-only attribute on Windows), or none
// for this user: the system's answer alone does not do, since root may write anything.
bool IsReadOnly(const fs::path& path, const FileStatus& status) {
    constexpr auto kAnyWrite = 0222;
    return (status.st_mode & kAnyWrite) == 0 || !MayWrite(path);
}

#ifdef _WIN32
// A descriptor for writing to the target when it is a device (NUL, CON,
// \\.\NUL) or a pipe, which are written through; -1 for anything else. The
// C runtime's status of a name does not tell devices, and a pipe must not be
// opened twice, so the one handle that tells is the one written to.
int OpenDeviceForWriting(const fs::path& target) {
    const HANDLE handle =
        CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
        const int descriptor =
            ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
        if (descriptor >= 0) return descriptor;
    }
    CloseHandle(handle);
    return -1;
}
#endif

// Whether the name reaches its file through /proc, as /dev/stdout and /dev/fd/N
// do: it stands for a file that a process holds open, which only writing
// through reaches (replacing the name would replace a link in /dev or fail).
#ifdef _WIN32
bool ReachesThroughProc(const fs::path&) { return false; }
#else
bool ReachesThroughProc(fs::path path) {
    std::error_code ec;
    for (int hop = 0; hop < 40; ++hop) {
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (fs::canonical(folder, ec).string().starts_with("/proc/") && !ec) return true;
        if (!fs::is_symlink(path, ec)) return false;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return false;
        path = next.is_absolute() ? next : folder / next;
    }
    return false;
}
#endif

}  // namespace

std::string DescribeFileProblem(const fs::path& path, const std::string& what) {
    // A name may hold anything but a zero byte, line breaks and escape sequences included.
    return EscapeControlCharacters(PathUtf8(path)) + ": " + what;
}

std::string SystemReason(int error) { return std::strerror(error); }

namespace {

FileError SystemFailure(FileErrorKind kind, const fs::path& path, int error) {
    return FileError(kind, DescribeFileProblem(path, SystemReason(error)), error);
}

}  // namespace

// ---- Reading

void SetSpecialFilesAllowed(bool allowed) { specialFilesAllowed = allowed; }

bool IsRegularFile(const fs::path& path) {
    FileStatus status{};
    return StatusOfName(path, &status) == 0 && S_ISREG(status.st_mode);
}

InputFile::InputFile(const fs::path& path) : path_(path) {
    const bool special = specialFilesAllowed;
    // Without special files, a FIFO must not block the open before it is refused.
    descriptor_ = OpenFile(path, kReadOnly | (special ? 0 : kNonBlocking));
    if (descriptor_ < 0) throw SystemFailure(FileErrorKind::CannotOpen, path, errno);
    FileStatus status{};
    int refusal = 0;
    if (StatusOfFile(descriptor_, &status) != 0)
        refusal = errno;
    else if (S_ISDIR(status.st_mode))
        refusal = EISDIR;
    if (refusal != 0 || (!special && !S_ISREG(status.st_mode))) {
        CloseFile(descriptor_);
        if (refusal != 0) throw SystemFailure(FileErrorKind::CannotOpen, path, refusal);
        throw FileError(FileErrorKind::CannotOpen,
                        DescribeFileProblem(path, kNotRegularFileReason));
    }
    if (!S_ISREG(status.st_mode)) return;
    statedSize_ = static_cast<std::uint64_t>(status.st_size);
    // A regular file's size is only a hint: files under /proc state 0.
    if (status.st_size > 0)
        bytes_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(*statedSize_, kReadChunk)));
}

InputFile::~InputFile() { CloseFile(descriptor_); }

const std::vector<std::uint8_t>& InputFile::ReadUpTo(std::size_t size) {
    while (!ended_ && bytes_.size() < size) {
        const std::size_t held = bytes_.size();
        const std::size_t want = std::min(size - held, kReadChunk);
        bytes_.resize(held + want);
        const long got = ReadDescriptor(descriptor_, bytes_.data() + held, want);
        bytes_.resize(held + static_cast<std::size_t>(std::max<long>(got, 0)));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw SystemFailure(FileErrorKind::CannotOpen, path_, errno);
        ended_ = got == 0;
    }
    return bytes_;
}

std::vector<std::uint8_t> ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    InputFile file(path);
    file.ReadUpTo(maxBytes);
    return file.TakeBytes();
}

std::string FilledReason(const char* reason, const std::vector<std::string>& values) {
    std::string text = reason;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

namespace {

[[noreturn]] void ThrowWithReason(FileErrorKind kind, const fs::path& path, const char* reason,
                                  std::vector<std::string> values) {
    const std::string message = DescribeFileProblem(path, FilledReason(reason, values));
    throw FileError(kind, message, reason, std::move(values));
}

}  // namespace

void ThrowTooShort(const fs::path& path, std::size_t need, std::size_t have) {
    ThrowWithReason(FileErrorKind::TooShort, path, kPastEndReason,
                    {std::to_string(need), std::to_string(have)});
}

void ThrowTooLarge(const fs::path& path, std::size_t limit, const std::string& what) {
    ThrowWithReason(FileErrorKind::TooLarge, path, kTooLargeReason, {what, std::to_string(limit)});
}

std::vector<std::uint8_t> ReadFileWithin(const fs::path& path, std::size_t maxBytes,
                                         const std::string& what) {
    InputFile file(path);
    if (file.StatedSize() > maxBytes) ThrowTooLarge(path, maxBytes, what);
    // The size stated may change while the file is read.
    if (file.ReadUpTo(maxBytes + 1).size() > maxBytes) ThrowTooLarge(path, maxBytes, what);
    return file.TakeBytes();
}

std::vector<std::uint8_t> ReadFileExactly(const fs::path& path, std::size_t size,
                                          const std::string& what) {
    auto bytes = ReadFileWithin(path, size, what);
    if (bytes.size() < size) ThrowTooShort(path, size, bytes.size());
    return bytes;
}

// ---- Writing

bool IsReadOnlyFile(const fs::path& path) {
    FileStatus status{};
    return StatusOfName(path, &status) == 0 && S_ISREG(status.st_mode) && IsReadOnly(path, status);
}

void SetReadOnlyFilesKept(bool kept) { readOnlyFilesKept = kept; }

OutputFile::OutputFile(const fs::path& target) : target_(target) {
    const auto refuse = [&] {
        throw FileError(FileErrorKind::CannotWrite,
                        DescribeFileProblem(target, specialFilesAllowed ? kNotWritableKindReason
                                                                        : kNotRegularFileReason));
    };
#ifdef _WIN32
    descriptor_ = OpenDeviceForWriting(target);
    if (descriptor_ >= 0) {
        if (specialFilesAllowed) return;
        CloseFile(descriptor_);
        descriptor_ = -1;
        refuse();
    }
#endif
    FileStatus status{};
    const bool exists = StatusOfName(target, &status) == 0;  // through links
    const auto type = exists ? status.st_mode & S_IFMT : 0;
    if (type == S_IFDIR) Fail(EISDIR);
    const bool throughProc = type == S_IFREG && ReachesThroughProc(target);
    if (specialFilesAllowed && (type == S_IFCHR || type == S_IFIFO || throughProc)) {
        descriptor_ = OpenFile(target, kWriteOnly | (type == S_IFREG ? O_TRUNC : 0));
        if (descriptor_ < 0) Fail(errno);
        return;
    }
    if (throughProc || (exists && type != S_IFREG)) refuse();
    if (exists && readOnlyFilesKept && IsReadOnly(target, status))
        throw FileError(FileErrorKind::CannotWrite, DescribeFileProblem(target, kReadOnlyReason));
    CreateTemporaryBeside();
#ifndef _WIN32
    // An existing file keeps its owner and group where the system lets this
    // user give them (root: both; others: a group they belong to), then its
    // permissions, which a change of owner may have cut.
    if (exists && ::fchown(descriptor_, status.st_uid, status.st_gid) != 0 &&
        ::fchown(descriptor_, static_cast<uid_t>(-1), status.st_gid) != 0) {
        // Neither: the file is this user's, as a new file would be.
    }
    if (exists && ::fchmod(descriptor_, status.st_mode & 07777) != 0) {
        // The permissions stay those of a new file.
    }
#endif
}

namespace {

// The temporary names: a short name that does not grow with the target's, so
// that every name the system allows can be written.
constexpr std::string_view kTemporaryPrefix = ".~";
constexpr std::string_view kTemporaryDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTemporaryDigitCount = 8;

}  // namespace

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryDigitCount &&
           name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of(kTemporaryDigits, kTemporaryPrefix.size()) ==
               std::string_view::npos;
}

void OutputFile::CreateTemporaryBeside() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::uniform_int_distribution<std::size_t> digit(0, kTemporaryDigits.size() - 1);
    const fs::path folder = target_.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(kTemporaryPrefix);
        for (std::size_t i = 0; i < kTemporaryDigitCount; ++i)
            name += kTemporaryDigits[digit(random)];
        temporary_.emplace(folder / name);
        descriptor_ = temporary_->Descriptor();
        if (descriptor_ >= 0) return;
        const int error = temporary_->Error();
        temporary_.reset();
        if (error != EEXIST) Fail(error);
    }
    Fail(EEXIST);
}

OutputFile::~OutputFile() {
    if (descriptor_ >= 0) CloseFile(descriptor_);
    std::error_code ec;
    if (temporary_ && !committed_) fs::remove(temporary_->Path(), ec);
}

void OutputFile::Fail(int error) const {
    throw SystemFailure(FileErrorKind::CannotWrite, target_, error);
}

void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const long put = WriteDescriptor(descriptor_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) Fail(errno);
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
}

void OutputFile::Finish() {
    if (descriptor_ < 0) return;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // A device or a FIFO cannot be synced (EINVAL); its data has been handed over.
    if (temporary_ && SyncFile(descriptor) != 0 && errno != EINVAL) {
        const int error = errno;
        CloseFile(descriptor);
        Fail(error);
    }
    if (CloseFile(descriptor) != 0) Fail(errno);
}

void OutputFile::Commit() {
    Finish();
    if (temporary_) {
        std::error_code ec;
#ifdef _WIN32
        // A plain rename refuses an existing target on Windows.
        if (!MoveFileExW(temporary_->Path().c_str(), target_.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            ec.assign(static_cast<int>(GetLastError()), std::system_category());
#else
        fs::rename(temporary_->Path(), target_, ec);
#endif
        if (ec && ec.category() == std::generic_category())
            throw SystemFailure(FileErrorKind::CannotWrite, target_, ec.value());
        if (ec)
            throw FileError(FileErrorKind::CannotWrite, DescribeFileProblem(target_, ec.message()));
        temporary_->Release();
    }
    committed_ = true;
}

void WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    OutputFile file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace picoran
