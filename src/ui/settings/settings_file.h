// The settings file on disk, in QSettings' INI form. Only a regular file (or a
// link to one) is read, opened without blocking, so that a FIFO, a device or a
// folder in its place never stops the editor, and read straight from its
// place; it is written whole through a file beside it that replaces it, never
// through a link and never onto anything but a regular file. Neither needs
// the temporary folder.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

namespace picoran {

using SettingsValues = QMap<QString, QVariant>;

struct SettingsFileContent {
    // Whether the file may be written: it is missing, or a regular file that
    // was read. A file of another kind, too large or unreadable is left alone.
    bool writable = false;
    SettingsValues values;  // by key, "group/name"
    // Why the file was not read, or not written by an update, in the words of
    // the language shown; empty when all went well.
    QString problem;
};

SettingsFileContent ReadSettingsFile(const QString& path);

// Reads the file as it is now, changes its values and writes them back whole
// (making its folder when missing), while a lock beside it keeps other
// editors from doing the same at once, so that each keeps the others' values.
// Returns the values changed, also where the file may not be written.
SettingsFileContent UpdateSettingsFile(const QString& path,
                                       const std::function<void(SettingsValues&)>& change);

}  // namespace picoran
