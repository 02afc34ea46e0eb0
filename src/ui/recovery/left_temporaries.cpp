/*
 * Collects what interrupted saves left in the given folders. Files that pass the name test and
 * IsLeftBehind are read by WorkIn; Offer writes readable work into the store before the temporary
 * is removed. RecoveryStore::FindLeftCopies finds these copies by their suffix, so this has to run
 * before that search for them to appear in its result.
 */
#include "ui/recovery/left_temporaries.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "editor/working_document.h"
#include "formats/file_io.h"
#include "ui/platform/editor_start.h"
#include "ui/platform/file_names.h"
#include "ui/platform/lock_file.h"

namespace picoran {

namespace {

namespace fs = std::filesystem;

bool IsLeftBehind(const QFileInfo& info) {
#ifndef _WIN32
    if (info.ownerId() != ::geteuid()) return false;
#endif
    std::error_code error;
    const fs::path path = LocalPath(info.absoluteFilePath());
    // The link itself is examined, not its target, so links are refused here.
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || status.type() != fs::file_type::regular) return false;
    const fs::file_time_type written = fs::last_write_time(path, error);
    // Files this editor writes after its start are too new to match. A time that cannot be read
    // also leaves the file alone.
    return !error && written < kEditorStarted && !IsHeldByARunningProgram(info.absoluteFilePath());
}

// The work the file holds, as a recovery copy of a new document; nothing when
// it is not a whole work file as a save writes it.
std::optional<RecoverySnapshot> WorkIn(const fs::path& path) {
    std::error_code error;
    // The cheap size test spares opening files that were cut short or are something else.
    if (fs::file_size(path, error) != kDocumentSize || error) return std::nullopt;
    try {
        WorkingDocument document;
        document.Open(path);
        RecoverySnapshot snapshot = document.Snapshot();
        // With no path, the store neither fills in a stamp nor reports a newer work file for this
        // copy.
        snapshot.filePath.clear();
        snapshot.fileStamp.reset();
        return snapshot;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// Written as a copy that no editor holds, dated as the save was.
bool Offer(const RecoverySnapshot& snapshot, const fs::path& left, const RecoveryStore& store) {
    if (!QDir().mkpath(store.Folder())) return false;
    const QString name =
        QStringLiteral("left-save-%1.recovery")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const fs::path copy = LocalPath(QDir(store.Folder()).filePath(name));
    try {
        WriteFileAtomic(copy, EncodeRecoveryCopy(snapshot));
    } catch (const FileError&) {
        return false;
    }
    std::error_code ignored;
    // FindLeftCopies sorts by this time, newest first; a failure to set it does not undo the copy.
    fs::last_write_time(copy, fs::last_write_time(left, ignored), ignored);
    return true;
}

}  // namespace

LeftTemporaries TakeInLeftTemporaries(const QStringList& folders, const RecoveryStore& store) {
    LeftTemporaries taken;
    QStringList seen;
    for (const QString& folder : folders) {
        const QString absolute = QDir(folder).absolutePath();
        // An empty name would mean the current directory. Comparing absolute paths keeps a folder
        // given twice from being scanned twice.
        if (folder.isEmpty() || seen.contains(absolute)) continue;
        seen << absolute;
        // The leading dot makes these names hidden on Unix, so Hidden is required. The pattern
        // only narrows the list; IsTemporaryName decides.
        const QFileInfoList entries = QDir(absolute).entryInfoList(
            {QStringLiteral(".~*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QFileInfo& info : entries) {
            if (!IsTemporaryName(info.fileName().toStdString()) || !IsLeftBehind(info)) continue;
            const fs::path path = LocalPath(info.absoluteFilePath());
            const std::optional<RecoverySnapshot> work = WorkIn(path);
            // Work that cannot be kept as a copy now stays where it is.
            if (work && !Offer(*work, path, store)) continue;
            std::error_code error;
            // Gives false also when the file is already gone, so only files removed here are
            // counted.
            if (!fs::remove(path, error)) continue;
            ++(work ? taken.offered : taken.removed);
        }
    }
    return taken;
}

}  // namespace picoran
