// The folder of recovery copies: this editor's own copy, written atomically
// and guarded by a lock that the editor holds while it runs, and the copies
// that editors which ended abnormally left behind (their locks are free).
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/recovery_copy.h"

namespace picoran {

// A copy left behind. While it is held, its lock is this editor's.
struct LeftCopy {
    QString path;
    QDateTime written;
    std::optional<RecoverySnapshot> snapshot;  // nothing when it is damaged
    std::shared_ptr<QLockFile> lock;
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

    // The copies no running editor owns, newest first; this editor takes
    // their locks until it discards, keeps aside or lets go of each.
    std::vector<LeftCopy> TakeLeftCopies();
    static void Discard(LeftCopy& copy);
    // Renames a damaged copy so that it is neither offered again nor lost;
    // returns its new name.
    static QString KeepAside(LeftCopy& copy);
    static void LetGo(LeftCopy& copy);

  private:
    QString folder_;
    QString ownName_;
    std::unique_ptr<QLockFile> ownLock_;
};

}  // namespace picoran
