// Temporary files that this process creates and later renames or removes, kept
// in a list that a signal handler can walk, so that SIGINT, SIGTERM or SIGHUP
// leave none of them behind (on Windows: a console control event such as
// Ctrl+C). SIGKILL cannot be caught.
#pragma once

#include <filesystem>

namespace picoran {

// Installs handlers for SIGINT, SIGTERM and SIGHUP (not for a signal ignored at
// start) that remove every guarded temporary file, then end the program by the
// same signal as if it had not been handled. On Windows, a console control
// handler that removes them and lets the process end as it would have.
void RemoveTemporaryFilesOnSignals();

// A new file created exclusively for writing (mode 0666 less the umask) and
// guarded until Release: a signal that ends the program removes it. While its
// descriptor is open it is locked (flock on POSIX; on Windows an open handle
// refuses an open that shares nothing), so that a later program tells one
// being written from one left behind by a program that was killed.
class GuardedTemporaryFile {
  public:
    // Descriptor() is -1, and Error() the errno value, when the file cannot be created.
    explicit GuardedTemporaryFile(const std::filesystem::path& path);
    // Releases the guard without touching the file.
    ~GuardedTemporaryFile();
    GuardedTemporaryFile(const GuardedTemporaryFile&) = delete;
    GuardedTemporaryFile& operator=(const GuardedTemporaryFile&) = delete;

    int Descriptor() const { return descriptor_; }
    int Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }
    // Called once the file has been renamed or removed.
    void Release();

  private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    int error_ = 0;
    struct GuardNode* node_ = nullptr;
};

}  // namespace picoran
