// The POSIX form of the guarded temporary files: signal handlers walk the list.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "formats/temporary_files.h"

namespace picoran {

struct GuardNode {
    std::string path;
    GuardNode* previous = nullptr;
    GuardNode* next = nullptr;
};

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The guarded files, newest first. The list changes only while this thread
// blocks the signals, so the handler always finds it whole (the handlers are
// meant for single-threaded programs such as picoran-tool).
GuardNode* guarded = nullptr;

sigset_t CleanupSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kCleanupSignals) sigaddset(&set, s);
    return set;
}

class CleanupSignalsBlocked {
  public:
    CleanupSignalsBlocked() {
        const sigset_t set = CleanupSignalSet();
        pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~CleanupSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

  private:
    sigset_t saved_;
};

// Only async-signal-safe calls: unlink and raise.
extern "C" void RemoveGuardedFilesAndEnd(int signal) {
    for (const GuardNode* node = guarded; node; node = node->next) ::unlink(node->path.c_str());
    // SA_RESETHAND has restored the default action: the signal, raised again,
    // ends the program once this handler returns.
    ::raise(signal);
}

}  // namespace

void RemoveTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveGuardedFilesAndEnd;
    action.sa_mask = CleanupSignalSet();
    action.sa_flags = SA_RESETHAND;
    for (const int s : kCleanupSignals) {
        struct sigaction old {};
        if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
    }
}

GuardedTemporaryFile::GuardedTemporaryFile(const std::filesystem::path& path) : path_(path) {
    auto node = std::make_unique<GuardNode>(GuardNode{path.native()});
    // Created and listed with the signals held back: no moment where the file
    // exists unlisted, and no listed name that this process did not create.
    CleanupSignalsBlocked blocked;
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }
    // Made a moment ago by this process alone: no one else holds the lock.
    (void)::flock(descriptor_, LOCK_EX | LOCK_NB);
    node_ = node.release();
    node_->next = guarded;
    if (guarded) guarded->previous = node_;
    guarded = node_;
}

GuardedTemporaryFile::~GuardedTemporaryFile() { Release(); }

void GuardedTemporaryFile::Release() {
    if (!node_) return;
    {
        CleanupSignalsBlocked blocked;
        (node_->previous ? node_->previous->next : guarded) = node_->next;
        if (node_->next) node_->next->previous = node_->previous;
    }
    delete node_;
    node_ = nullptr;
}

}  // namespace picoran
