#include "ui/platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace picoran {

std::filesystem::path LocalPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

QString FolderOf(const QString& fileName) { return QFileInfo(fileName).absolutePath(); }

QString WithExtension(const QString& fileName, const QString& extension) {
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString folder = fileName.left(fileName.size() - name.size());
    return folder + stem + extension;
}

QString JoinPath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

QString PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    // The system's bytes as they are: a name that is not valid text shows
    // with replacement characters instead of failing.
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace picoran
