#include "ui/platform/help_document.h"

#include <QDir>

#include "formats/file_io.h"
#include "ui/platform/file_names.h"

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

QStringList HelpDocumentCandidates(const QStringList& folders, const QStringList& names) {
    QStringList candidates;
    for (const QString& folder : folders)
        for (const QString& name : names) candidates.append(QDir(folder).absoluteFilePath(name));
    return candidates;
}

QString FindHelpDocument(const QStringList& candidates) {
    for (const QString& candidate : candidates)
        if (IsRegularFile(LocalPath(candidate))) return candidate;
    return {};
}

}  // namespace picoran
