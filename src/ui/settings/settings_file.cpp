#include "ui/settings/settings_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "formats/file_io.h"
#include "ui/platform/editor_start.h"
#include "ui/platform/file_names.h"
#include "ui/platform/lock_file.h"
#include "ui/text/error_text.h"

namespace picoran {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostSettingsBytes = 1 << 20;  // far more than the editor ever writes
constexpr const char* kSettingsFileWhat = QT_TRANSLATE_NOOP("FileError", "設定ファイル");
constexpr int kLockWaitMs = 2000;  // then the file is changed without the lock
const QString kCopyName = QStringLiteral("settings.ini");
// The private folders that writes make beside the settings file.
const QString kScratchPattern = QStringLiteral(".~settings-");

// The kind of file at the path, through links: not_found also for a link to nothing.
fs::file_type KindAt(const QString& path) {
    std::error_code ec;
    return fs::status(LocalPath(path), ec).type();
}

// Nothing is there, a regular file, or a link to one or to nothing: written
// whole, through a file beside it that replaces the file or the link.
bool MayReplace(const QString& path) {
    const fs::file_type kind = KindAt(path);
    return kind == fs::file_type::not_found || kind == fs::file_type::regular;
}

// The settings file's values, read straight from it by QSettings once the
// file has been opened without waiting and found to be a regular file that a
// settings file can be (QSettings itself would wait on a FIFO).
SettingsValues Decode(const QString& path) {
    const QSettings settings(path, QSettings::IniFormat);
    SettingsValues values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

// The values as QSettings writes them. It writes only to a file of its own,
// which goes in a private folder beside the settings file: never in the
// temporary folder, which may be full or read-only while the settings' folder
// is not. Throws CannotWrite.
QByteArray Encode(const SettingsValues& values, const QString& path) {
    const QTemporaryDir folder(QFileInfo(path).absolutePath() + QLatin1Char('/') + kScratchPattern +
                               QStringLiteral("XXXXXX"));
    const int error = errno;
    const auto fail = [&](int systemError) {
        return FileError(FileErrorKind::CannotWrite,
                         DescribeFileProblem(LocalPath(path), SystemReason(systemError)),
                         systemError);
    };
    if (!folder.isValid()) throw fail(error ? error : EACCES);
    const QString copy = folder.filePath(kCopyName);
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) throw fail(EIO);
    }
    QFile file(copy);
    if (!file.exists()) return QByteArray();  // no values at all
    if (!file.open(QIODevice::ReadOnly)) throw fail(EIO);
    return file.readAll();
}

// The private folders that writes killed in the middle left beside the
// settings file: the user's own real folders, made before this editor started.
void RemoveLeftScratchFolders(const QString& path) {
    const QDir beside = QFileInfo(path).absoluteDir();
    for (const QFileInfo& info : beside.entryInfoList(
             {kScratchPattern + QLatin1Char('*')},
             QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        const fs::path folder = LocalPath(info.absoluteFilePath());
        std::error_code error;
        if (fs::symlink_status(folder, error).type() != fs::file_type::directory) continue;
#ifndef _WIN32
        if (info.ownerId() != ::geteuid()) continue;
#endif
        const fs::file_time_type made = fs::last_write_time(folder, error);
        if (!error && made < kEditorStarted) fs::remove_all(folder, error);
    }
}

}  // namespace

SettingsFileContent ReadSettingsFile(const QString& path) {
    if (KindAt(path) == fs::file_type::not_found) return {true, {}, {}};
    try {
        // Refuses all but a regular file, opening a FIFO without waiting for a
        // writer, and is held open while QSettings reads the file.
        const InputFile file(LocalPath(path));
        if (file.StatedSize() > kMostSettingsBytes)
            ThrowTooLarge(LocalPath(path), kMostSettingsBytes, kSettingsFileWhat);
        return {true, Decode(path), {}};
    } catch (const FileError& error) {
        return {false, {}, ErrorText(error)};
    }
}

SettingsFileContent UpdateSettingsFile(const QString& path,
                                       const std::function<void(SettingsValues&)>& change) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // What stands in the lock's place that no running editor holds is taken
    // over, never read or written through.
    const QString lockPath = path + QStringLiteral(".lock");
    ClearUnheldLock(lockPath);
    QLockFile lock(lockPath);
    lock.tryLock(kLockWaitMs);
    SettingsFileContent content = ReadSettingsFile(path);
    change(content.values);
    if (!content.writable) return content;
    try {
        // Checked again: the file may have become something else while it was read.
        if (!MayReplace(path))
            throw FileError(FileErrorKind::CannotWrite,
                            DescribeFileProblem(LocalPath(path), kNotRegularFileReason));
        RemoveLeftScratchFolders(path);
        const QByteArray text = Encode(content.values, path);
        WriteFileAtomic(LocalPath(path),
                        std::span(reinterpret_cast<const std::uint8_t*>(text.constData()),
                                  static_cast<std::size_t>(text.size())));
    } catch (const FileError& error) {
        // The settings are kept for this run; a later change tries again.
        content.problem = ErrorText(error);
    }
    return content;
}

}  // namespace picoran
