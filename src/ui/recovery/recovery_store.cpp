#include "ui/recovery/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <system_error>

#include "formats/file_io.h"
#include "formats/file_stamp.h"
#include "ui/platform/file_names.h"
#include "ui/platform/lock_file.h"
#include "ui/text/error_text.h"

namespace picoran {

namespace {

const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kAsideSuffix = QStringLiteral(".damaged");
// A recovery copy is a little over the document's size; anything much larger
// is not one and is not read whole.
constexpr std::size_t kLargestCopy = 1 << 20;

// The lock of a copy, not yet taken; what stands in its place that no running
// editor holds has been taken away.
std::unique_ptr<QLockFile> MakeLock(const QString& copyPath) {
    ClearUnheldLock(copyPath + kLockSuffix);
    auto lock = std::make_unique<QLockFile>(copyPath + kLockSuffix);
    // A running editor holds its lock for hours: only a dead owner frees it.
    lock->setStaleLockTime(0);
    return lock;
}

// The copy's state, nothing for one that is not sound. Throws FileError for
// one that cannot be read. A copy written before the work file's stamp was
// kept takes the file as it is now, unless the file is newer than the copy.
std::optional<RecoverySnapshot> ReadCopy(const QString& path) {
    std::optional<RecoverySnapshot> snapshot = DecodeRecoveryCopy(ReadFileWithin(
        LocalPath(path), kLargestCopy, QT_TRANSLATE_NOOP("FileError", "復元用のコピー")));
    if (!snapshot || snapshot->fileStamp || snapshot->filePath.empty()) return snapshot;
    const std::filesystem::path file(
        std::u8string(snapshot->filePath.begin(), snapshot->filePath.end()));
    const std::optional<FileStamp> now = StampOf(file);
    const std::optional<FileStamp> copy = StampOf(LocalPath(path));
    if (now && copy && now->writtenNanoseconds <= copy->writtenNanoseconds)
        snapshot->fileStamp = now;
    return snapshot;
}

// Whether the work file was written by others since the work came from it.
bool FileNewer(const RecoverySnapshot& snapshot) {
    if (snapshot.filePath.empty()) return false;
    const std::optional<FileStamp> now = StampOf(
        std::filesystem::path(std::u8string(snapshot.filePath.begin(), snapshot.filePath.end())));
    return now && now != snapshot.fileStamp;
}

// Renames a damaged copy so that it is neither offered again nor lost; a link
// is renamed itself. Returns the new name.
QString KeepAside(const QString& path) {
    const QString aside = path + kAsideSuffix;
    std::error_code ignored;
    std::filesystem::rename(LocalPath(path), LocalPath(aside), ignored);
    return aside;
}

}  // namespace

HeldCopy::HeldCopy(const QString& path) : path_(path), lock_(MakeLock(path)) {
    if (!lock_->tryLock(0)) lock_.reset();
}

HeldCopy::~HeldCopy() = default;

bool HeldCopy::IsHeld() const {
    std::error_code ignored;
    return lock_ &&
           std::filesystem::exists(std::filesystem::symlink_status(LocalPath(path_), ignored));
}

std::optional<RecoverySnapshot> HeldCopy::Read() const {
    try {
        return ReadCopy(path_);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void HeldCopy::Remove() {
    std::error_code ignored;
    std::filesystem::remove(LocalPath(path_), ignored);
}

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
        why = QCoreApplication::translate("picoran::RecoveryStore", "%1: フォルダを作れません")
                  .arg(QDir::toNativeSeparators(folder_));
        return false;
    }
    if (!ownLock_) {
        auto lock = MakeLock(OwnPath());
        if (!lock->tryLock(0)) {
            why = QCoreApplication::translate("picoran::RecoveryStore", "%1: ロックできません")
                      .arg(QDir::toNativeSeparators(OwnPath()));
            return false;
        }
        ownLock_ = std::move(lock);
    }
    // Written as every file is: a link put in its place is replaced, never
    // written through.
    try {
        WriteFileAtomic(LocalPath(OwnPath()), bytes);
    } catch (const FileError& e) {
        why = ErrorText(e);
        return false;
    }
    return true;
}

void RecoveryStore::Discard(const QString& copyPath) {
    if (!ClearUnheldLock(copyPath + kLockSuffix)) return;
    std::error_code ignored;
    std::filesystem::remove(LocalPath(copyPath), ignored);
}

void RecoveryStore::Remove() {
    std::error_code ignored;
    std::filesystem::remove(LocalPath(OwnPath()), ignored);
    if (ownLock_) ownLock_->unlock();
    ownLock_.reset();
}

LeftCopies RecoveryStore::FindLeftCopies() const {
    LeftCopies found;
    const QString own = QFileInfo(OwnPath()).absoluteFilePath();
    // Whatever bears a copy's name is judged: folders, special files and
    // links to them are put aside too.
    const QFileInfoList entries = QDir(folder_).entryInfoList(
        {QStringLiteral("*") + kCopySuffix},
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QFileInfo& info : entries) {
        const QString path = info.absoluteFilePath();
        if (path == own) continue;
        // An editor holds its copy's lock from before the copy is written until
        // after it is removed: a copy whose lock is held is a running editor's,
        // not ours to judge. The others are judged without a lock of their
        // own, which would cost a write to disk each.
        if (!ClearUnheldLock(path + kLockSuffix)) continue;
        std::optional<RecoverySnapshot> snapshot;
        try {
            if (IsRegularFile(LocalPath(path))) snapshot = ReadCopy(path);
        } catch (const FileError& e) {
            // Too many files open or no permission now says nothing of the copy.
            if (e.kind() != FileErrorKind::TooLarge) {
                ++found.unreadable;
                continue;
            }
        }
        if (!snapshot) {
            found.keptAside << KeepAside(path);
            continue;
        }
        found.sound.push_back({path, info.lastModified(), snapshot->filePath, snapshot->stageCount,
                               FileNewer(*snapshot)});
    }
    std::sort(found.sound.begin(), found.sound.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.written > b.written; });
    return found;
}

}  // namespace picoran
