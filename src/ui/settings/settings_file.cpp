#include "ui/settings/settings_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "formats/file_io.h"
#include "ui/platform/file_names.h"
#include "ui/platform/lock_file.h"

namespace picoran {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostSettingsBytes = 1 << 20;  // far more than the editor ever writes
constexpr int kLockWaitMs = 2000;                    // then the file is changed without the lock
const QString kCopyName = QStringLiteral("settings.ini");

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

// QSettings reads and writes its INI text only through a file of its own
// choosing, which it opens as it likes (a FIFO would block it): it is given a
// private copy of the bytes, in a fresh folder that no one else writes.
std::optional<SettingsValues> Decode(const QByteArray& text) {
    const QTemporaryDir folder;
    if (!folder.isValid()) return std::nullopt;
    const QString copy = folder.filePath(kCopyName);
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return std::nullopt;
    file.close();
    const QSettings settings(copy, QSettings::IniFormat);
    SettingsValues values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

std::optional<QByteArray> Encode(const SettingsValues& values) {
    const QTemporaryDir folder;
    if (!folder.isValid()) return std::nullopt;
    const QString copy = folder.filePath(kCopyName);
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) return std::nullopt;
    }
    QFile file(copy);
    if (!file.exists()) return QByteArray();  // no values at all
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

SettingsFileContent ReadSettingsFile(const QString& path) {
    if (KindAt(path) == fs::file_type::not_found) return {true, {}};
    try {
        // Refuses all but a regular file, and opens a FIFO without waiting for a writer.
        const std::vector<std::uint8_t> bytes =
            ReadFilePrefix(LocalPath(path), kMostSettingsBytes + 1);
        if (bytes.size() > kMostSettingsBytes) return {};
        const std::optional<SettingsValues> values = Decode(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        if (!values) return {};
        return {true, *values};
    } catch (const FileError&) {
        return {};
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
    // Checked again: the file may have become something else while it was read.
    if (!content.writable || !MayReplace(path)) return content;
    const std::optional<QByteArray> text = Encode(content.values);
    if (!text) return content;
    try {
        WriteFileAtomic(LocalPath(path),
                        std::span(reinterpret_cast<const std::uint8_t*>(text->constData()),
                                  static_cast<std::size_t>(text->size())));
    } catch (const FileError&) {
        // The settings are kept for this run; a later change tries again.
    }
    return content;
}

}  // namespace picoran
