// The mark that a work file is open in this editor: a lock in the user's
// runtime folder named after the file's path, held while the file is this
// editor's document and let go when another document comes or the editor
// ends. A lock whose editor is gone is taken over.
#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>

namespace picoran {

class WorkFileLock {
  public:
    WorkFileLock();
    ~WorkFileLock();
    WorkFileLock(const WorkFileLock&) = delete;
    WorkFileLock& operator=(const WorkFileLock&) = delete;

    // Lets go of the lock held and takes the one of `path` (none for an empty
    // path). False when another running editor holds it: the file is open there.
    bool Take(const std::filesystem::path& path);
    // Takes the lock of the same file again when it was held elsewhere and
    // that editor has gone; false while it is still held there.
    bool TakeOver();
    void Release();
    // Whether another running editor held the file's lock when last asked.
    bool IsHeldElsewhere() const { return heldElsewhere_; }
    const std::filesystem::path& Path() const { return path_; }
    // Where the lock of `path` lives; empty when there is no private folder for it.
    static QString LockPathOf(const std::filesystem::path& path);

  private:
    std::filesystem::path path_;
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

}  // namespace picoran
