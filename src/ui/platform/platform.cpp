/*
 * Turns a file dialog's filter text into Qt's form and completes a chosen name with the default
 * extension.
 */
#include "ui/platform/platform.h"

#include <QFileInfo>

namespace picoran {

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs; a last description without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

QString ApplyDefaultExtension(const QString& path, const QString& defaultExt) {
    if (path.isEmpty() || defaultExt.isEmpty()) return path;
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    QString result = path;
    // With "txt", both "name" and "name." become "name.txt".
    if (!result.endsWith(QLatin1Char('.'))) result += QLatin1Char('.');
    return result + defaultExt;
}

}  // namespace picoran
