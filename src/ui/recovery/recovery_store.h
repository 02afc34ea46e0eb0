// The folder of recovery copies: this editor's own copy, written atomically
// and guarded by a lock that the editor holds while it runs, and the copies
// that editors which ended abnormally left behind (their locks are free).
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/recovery_copy.h"

namespace picoran {

// A sound copy left behind, as found: what is shown of it. It is read again,
// under its lock, when it is restored.
struct LeftCopy {
    QString path;
    QDateTime written;
    std::string filePath;  // the work file it belongs to, UTF-8; empty for a new document
    int stageCount = 0;
    bool fileNewer = false;  // the work file was written by others after the work came from it
};

// What the start found in the folder.
struct LeftCopies {
    std::vector<LeftCopy> sound;  // newest first
    QStringList keptAside;        // the new names of damaged copies, renamed so
                                  // that they are neither offered again nor lost
    int unreadable = 0;           // copies that could not be read now; tried again next time
};

// A left copy under its lock, for as long as this lives: no other editor
// restores or discards it meanwhile.
class HeldCopy {
  public:
    explicit HeldCopy(const QString& path);
    ~HeldCopy();
    HeldCopy(const HeldCopy&) = delete;
    HeldCopy& operator=(const HeldCopy&) = delete;

    // False when a running editor holds the copy, or it has gone.
    bool IsHeld() const;
    // The copy's state; nothing when it no longer reads as a sound copy.
    // An older copy, which kept no stamp of its work file, takes the file's
    // stamp as it is now when the file is not newer than the copy, and none
    // (so that the first save over it asks) when it is.
    std::optional<RecoverySnapshot> Read() const;
    void Remove();

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

class RecoveryStore {
  public:
    // The copies live in `folder`, made when first needed.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The user's data location for the editor, "recovery".
    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    // Replaces this editor's copy; on failure says why and leaves the old one.
    bool Write(const std::vector<std::uint8_t>& bytes, QString& why);
    // Removes this editor's copy and its lock.
    void Remove();
    QString OwnPath() const;

    // Judges each copy that no running editor holds, one at a time: thousands
    // of copies hold no descriptor each. A lock that no running editor holds
    // is taken away, whatever stands in its place. A copy that is not a
    // regular file or not a sound copy is put aside.
    LeftCopies FindLeftCopies() const;
    // Removes a left copy with its lock, unless a running editor holds it now
    // (one restoring it). Quick: no lock is made to remove one.
    static void Discard(const QString& copyPath);

  private:
    QString folder_;
    QString ownName_;
    std::unique_ptr<QLockFile> ownLock_;
};

}  // namespace picoran
