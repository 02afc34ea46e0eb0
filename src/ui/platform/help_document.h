// Where the help command finds the manual: the folders it looks in, in order,
// and the names it looks for in each, by the user's language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace picoran {

// The current folder first (so a manual of the user's own wins), then the
// program's folder, then the documentation folder of the installation the
// program belongs to.
QStringList HelpFolders(const QString& currentFolder, const QString& programFolder);

// The names looked for in each folder, best first: the English manual leads
// where the user's language is English; otherwise the Japanese one, which is
// also the one for an unknown language.
QStringList HelpFileNames(const QLocale& locale);

// Every file looked for, in the order looked for: each name in each folder.
QStringList HelpDocumentCandidates(const QStringList& folders, const QStringList& names);

// The first of the candidates that is a regular file (or a link to one), asked
// as every file the editor reads is; empty when none.
QString FindHelpDocument(const QStringList& candidates);

}  // namespace picoran
