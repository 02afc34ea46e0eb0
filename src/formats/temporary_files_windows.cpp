// The Windows form of the guarded temporary files: a console control event
// (Ctrl+C, Ctrl+Break, the console closed) takes the place of the signals. Its
// handler runs on a thread of its own, so the list is held under a lock, and
// the files are opened shared for deletion, so that the handler can remove a
// file still being written: it goes when the ending process closes it.
#include "formats/temporary_files.h"

// clang-format off
#include <windows.h>
#include <fcntl.h>
#include <io.h>
// clang-format on

#include <cerrno>
#include <memory>
#include <mutex>
#include <string>

namespace picoran {

struct GuardNode {
    std::wstring path;
    GuardNode* previous = nullptr;
    GuardNode* next = nullptr;
};

namespace {

std::mutex guardLock;
GuardNode* guarded = nullptr;  // newest first

BOOL WINAPI RemoveGuardedFiles(DWORD /*event*/) {
    const std::lock_guard lock(guardLock);
    for (const GuardNode* node = guarded; node; node = node->next) DeleteFileW(node->path.c_str());
    // The next handler, by default the one that ends the process.
    return FALSE;
}

// The errno value that the callers compare with, for a failed CreateFileW.
int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_INVALID_NAME:
            return EINVAL;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        default:
            return EIO;
    }
}

}  // namespace

void RemoveTemporaryFilesOnSignals() { SetConsoleCtrlHandler(RemoveGuardedFiles, TRUE); }

GuardedTemporaryFile::GuardedTemporaryFile(const std::filesystem::path& path) : path_(path) {
    auto node = std::make_unique<GuardNode>(GuardNode{path.native()});
    const std::lock_guard lock(guardLock);
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = ErrnoOf(GetLastError());
        return;
    }
    descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor_ < 0) {
        error_ = EMFILE;
        CloseHandle(handle);
        DeleteFileW(path.c_str());
        return;
    }
    node_ = node.release();
    node_->next = guarded;
    if (guarded) guarded->previous = node_;
    guarded = node_;
}

GuardedTemporaryFile::~GuardedTemporaryFile() { Release(); }

void GuardedTemporaryFile::Release() {
    if (!node_) return;
    {
        const std::lock_guard lock(guardLock);
        (node_->previous ? node_->previous->next : guarded) = node_->next;
        if (node_->next) node_->next->previous = node_->previous;
    }
    delete node_;
    node_ = nullptr;
}

}  // namespace picoran
