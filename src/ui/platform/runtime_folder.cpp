#include "ui/platform/runtime_folder.h"

#include <QDir>
#include <QStandardPaths>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/platform/file_names.h"

namespace picoran {

namespace {

const QString kEditorFolder = QStringLiteral("picoran-editor");

// A folder of the user's own, through no link, that no one else may use.
bool IsPrivateFolder(const QString& folder) {
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return false;
#ifdef _WIN32
    return QDir(folder).exists();
#else
    struct stat status {};
    return ::lstat(LocalPath(folder).c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
#endif
}

// `folder`, made private where missing; empty when it is not private or
// cannot be made.
QString MadePrivate(const QString& folder) {
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return {};
#ifndef _WIN32
    // Made with no rights for others, whatever the umask; a folder that was
    // there already is judged as it is.
    ::mkdir(LocalPath(folder).c_str(), 0700);
#else
    QDir().mkdir(folder);
#endif
    return IsPrivateFolder(folder) ? folder : QString();
}

QString UserNumber() {
#ifdef _WIN32
    return qEnvironmentVariable("USERNAME");
#else
    return QString::number(::geteuid());
#endif
}

}  // namespace

QString EditorRuntimeFolder() {
    // Qt checks the runtime folder's owner and rights, and answers nothing
    // for one it cannot use.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (IsPrivateFolder(runtime))
        if (const QString folder = MadePrivate(QDir(runtime).filePath(kEditorFolder));
            !folder.isEmpty())
            return folder;
    if (const QString folder =
            MadePrivate(QDir(QDir::tempPath()).filePath(kEditorFolder + '-' + UserNumber()));
        !folder.isEmpty())
        return folder;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || QDir::isRelativePath(cache) || !QDir().mkpath(cache)) return {};
    return MadePrivate(QDir(cache).filePath(kEditorFolder + QStringLiteral("-locks")));
}

}  // namespace picoran
