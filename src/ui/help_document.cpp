#include "ui/help_document.h"

#include <QDir>
#include <QFileInfo>

namespace picoran {

QStringList HelpFolders(const QString& currentFolder, const QString& programFolder) {
    // PICORAN_DOCS_FROM_PROGRAM leads from the installed program's folder to
    // the installed documentation (bin to share/doc/picoran), so the lookup
    // holds for any installation prefix.
    return {
        currentFolder, programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PICORAN_DOCS_FROM_PROGRAM)))};
}

QStringList HelpFileNames(const QLocale& locale) {
    QStringList names{QStringLiteral("edithelp.html"), QStringLiteral("edithelp.chm")};
    if (locale.language() == QLocale::English) names.prepend(QStringLiteral("edithelp.en.html"));
    return names;
}

QString FindHelpDocument(const QStringList& folders, const QStringList& names) {
    for (const QString& folder : folders)
        for (const QString& name : names) {
            const QFileInfo file(QDir(folder), name);
            if (file.isFile()) return file.absoluteFilePath();
        }
    return {};
}

}  // namespace picoran
