#include "ui/recovery/work_file_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <system_error>

#include "ui/platform/lock_file.h"
#include "ui/platform/runtime_folder.h"

namespace picoran {

// One name per file, however it was named: the path made absolute and
// without links, as the system's bytes.
QString WorkFileLock::LockPathOf(const std::filesystem::path& path) {
    const QString folder = EditorRuntimeFolder();
    if (folder.isEmpty()) return {};
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    if (error) canonical = std::filesystem::absolute(path, error);
#ifdef _WIN32
    const std::wstring& native = canonical.native();
    const QByteArray key = QString::fromStdWString(native).toLower().toUtf8();
#else
    const QByteArray key = QByteArray::fromStdString(canonical.native());
#endif
    return QDir(folder).filePath(
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex()) +
        QStringLiteral(".lock"));
}

WorkFileLock::WorkFileLock() = default;

WorkFileLock::~WorkFileLock() = default;

bool WorkFileLock::Take(const std::filesystem::path& path) {
    Release();
    path_ = path;
    return TakeOver();
}

bool WorkFileLock::TakeOver() {
    if (path_.empty() || lock_) return true;
    const QString lockPath = LockPathOf(path_);
    // Without a private folder for locks, the file is edited unlocked.
    if (lockPath.isEmpty()) return true;
    heldElsewhere_ = !ClearUnheldLock(lockPath);
    if (heldElsewhere_) return false;
    auto lock = std::make_unique<QLockFile>(lockPath);
    // An editor keeps its file open for hours: only one that has gone frees it.
    lock->setStaleLockTime(0);
    heldElsewhere_ = !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
    if (lock->isLocked()) lock_ = std::move(lock);
    return !heldElsewhere_;
}

void WorkFileLock::Release() {
    lock_.reset();
    path_.clear();
    heldElsewhere_ = false;
}

}  // namespace picoran
