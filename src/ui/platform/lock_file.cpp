#include "ui/platform/lock_file.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/platform/file_names.h"

namespace picoran {

namespace {

namespace fs = std::filesystem;

// QLockFile makes its file and locks it a moment later; a file found empty
// and younger than this is one being made.
constexpr auto kBeingMade = std::chrono::seconds(1);

bool BeingMade(const fs::path& path) {
    std::error_code error;
    if (fs::file_size(path, error) != 0 || error) return false;
    const auto written = fs::last_write_time(path, error);
    if (error) return false;
    const auto age = fs::file_time_type::clock::now() - written;
    return age < kBeingMade && age > -kBeingMade;
}

// Takes away what is not a regular file; a folder that cannot be removed, for
// it holds something, is renamed aside so that nothing in it is lost.
void TakeAway(const fs::path& path, bool isFolder) {
    std::error_code error;
    if (fs::remove(path, error) || !isFolder) return;
    fs::path aside = path;
    aside += ".damaged";
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)) && n < 100; ++n) {
        aside = path;
        aside += ".damaged-" + std::to_string(n);
    }
    fs::rename(path, aside, error);
}

}  // namespace

#ifdef _WIN32
// A file that a running program holds open (as a QLockFile and a file being
// written are held) cannot be opened sharing nothing.
bool IsHeldByARunningProgram(const QString& path) {
    const HANDLE handle =
        CreateFileW(LocalPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

bool ClearUnheldLock(const QString& lockPath) {
    const fs::path path = LocalPath(lockPath);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    if (status.type() != fs::file_type::regular) {
        TakeAway(path, status.type() == fs::file_type::directory);
        return true;
    }
    if (IsHeldByARunningProgram(lockPath) || BeingMade(path)) return false;
    // Held since it was judged: it cannot be removed.
    return fs::remove(path, error) || !fs::exists(fs::symlink_status(path, error));
}
#else
namespace {

// The file opened without following a link and without waiting for a FIFO's
// other end; -1 for anything but a regular file.
int OpenRegular(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

bool IsHeldByARunningProgram(const QString& path) {
    const int descriptor = OpenRegular(LocalPath(path));
    if (descriptor < 0) return false;
    // A lock that cannot be judged (a file system without locks) counts as held.
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

bool ClearUnheldLock(const QString& lockPath) {
    const fs::path path = LocalPath(lockPath);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return true;
    if (!S_ISREG(status.st_mode)) {
        TakeAway(path, S_ISDIR(status.st_mode));
        return true;
    }
    const int descriptor = OpenRegular(path);
    if (descriptor < 0) return true;  // gone meanwhile: QLockFile judges what comes
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Only a holder makes it busy; a file system without locks leaves the
        // judgement to QLockFile.
        const bool held = errno == EWOULDBLOCK;
        ::close(descriptor);
        return !held;
    }
    // Removed while locked here, as QLockFile removes a stale lock, so that no
    // program takes it in between.
    const bool free = !BeingMade(path);
    if (free) ::unlink(path.c_str());
    ::close(descriptor);
    return free;
}
#endif

}  // namespace picoran
