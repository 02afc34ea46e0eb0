/*
 * Write locks and replaces this editor's own copy, and Remove deletes the copy and frees its lock.
 * TakeLeftCopies lists the folder, passes over this editor's copy and those whose lock is taken,
 * and returns the others with their locks held. Each returned copy then goes to Discard, KeepAside
 * or LetGo, which end by freeing its lock.
 */
#include "ui/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace picoran {

namespace {

// The lock of "a.recovery" is "a.recovery.lock" and its damaged form "a.recovery.damaged"; neither
// ends in ".recovery", so the listing in TakeLeftCopies does not match them.
const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kAsideSuffix = QStringLiteral(".damaged");
// A recovery copy is a little over the document's size; anything much larger
// is not one and is not read whole.
constexpr qint64 kLargestCopy = 1 << 20;

std::unique_ptr<QLockFile> MakeLock(const QString& copyPath) {
    auto lock = std::make_unique<QLockFile>(copyPath + kLockSuffix);
    // A running editor holds its lock for hours: only a dead owner frees it.
    lock->setStaleLockTime(0);
    return lock;
}

std::optional<RecoverySnapshot> ReadCopy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestCopy) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return DecodeRecoveryCopy(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Process 4711 drawing 0x2a gets the name "editor-4711-0000002a"; the random part tells apart
// editors that get the same process number at different times.
RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)),
      ownName_(QStringLiteral("editor-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

QString RecoveryStore::OwnPath() const { return QDir(folder_).filePath(ownName_ + kCopySuffix); }

bool RecoveryStore::Write(const std::vector<std::uint8_t>& bytes, QString& why) {
    if (!QDir().mkpath(folder_)) {
        why = QStringLiteral("%1: フォルダを作れません").arg(QDir::toNativeSeparators(folder_));
        return false;
    }
    // Locked before the copy first appears, so that another editor listing the folder does not
    // find it free. Later writes reuse the lock until Remove.
    if (!ownLock_) {
        auto lock = MakeLock(OwnPath());
        if (!lock->tryLock(0)) {
            why = QStringLiteral("%1: ロックできません").arg(QDir::toNativeSeparators(OwnPath()));
            return false;
        }
        ownLock_ = std::move(lock);
    }
    // QSaveFile writes to a temporary file that replaces the copy only at commit, so a return
    // before that leaves the previous copy whole.
    QSaveFile file(OwnPath());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(OwnPath()), file.errorString());
        return false;
    }
    return true;
}

void RecoveryStore::Remove() {
    // The copy goes while the lock is still held; freed first, it could be taken by another editor
    // as left behind.
    QFile::remove(OwnPath());
    if (ownLock_) ownLock_->unlock();
    ownLock_.reset();
}

std::vector<LeftCopy> RecoveryStore::TakeLeftCopies() {
    std::vector<LeftCopy> found;
    const QDir dir(folder_);
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*") + kCopySuffix}, QDir::Files)) {
        // Compared as absolute paths, since the folder may have been given as a relative one.
        if (info.absoluteFilePath() == QFileInfo(OwnPath()).absoluteFilePath()) continue;
        std::shared_ptr<QLockFile> lock = MakeLock(info.absoluteFilePath());
        // Held by a running editor: its copy, not ours to offer.
        if (!lock->tryLock(0)) continue;
        // Read under the lock just taken. A copy that does not decode is returned too, with an
        // empty snapshot.
        found.push_back({info.absoluteFilePath(), info.lastModified(),
                         ReadCopy(info.absoluteFilePath()), std::move(lock)});
    }
    std::sort(found.begin(), found.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.written > b.written; });
    return found;
}

void RecoveryStore::Discard(LeftCopy& copy) {
    QFile::remove(copy.path);
    LetGo(copy);
}

QString RecoveryStore::KeepAside(LeftCopy& copy) {
    const QString aside = copy.path + kAsideSuffix;
    // QFile::rename does not overwrite, so an earlier file of that name has to go first.
    QFile::remove(aside);
    QFile::rename(copy.path, aside);
    LetGo(copy);
    return aside;
}

void RecoveryStore::LetGo(LeftCopy& copy) {
    // Unlocked explicitly because the lock is shared: copies of this LeftCopy may still point to
    // it. A second call finds no lock and does nothing.
    if (copy.lock) copy.lock->unlock();
    copy.lock.reset();
}

}  // namespace picoran
