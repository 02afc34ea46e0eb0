/*
 * Reads and writes the remembered values in an INI file of the user's through QSettings, one key
 * or key group for each. The setters store what they are given; the checks are in the getters,
 * because the file can be edited and the disk can change between runs. A getter that finds nothing
 * usable gives an empty list or string, nullopt or false.
 */
#include "ui/editor_settings.h"

#include <QDir>
#include <QFileInfo>

namespace picoran {

namespace {
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kFolderGroup = QStringLiteral("folders/");
const QString kPalettePlaceKey = QStringLiteral("palette/place");
const QString kPaletteTabKey = QStringLiteral("palette/tab");
constexpr int kPaletteTabs = 4;
const QString kOverwriteKey = QStringLiteral("bitmap/overwrite");
const QString kTransparentKey = QStringLiteral("bitmap/transparent");
const QString kOnePointKey = QStringLiteral("bitmap/onePoint");
}  // namespace

QStringList WithRecentFile(QStringList recent, const QString& path) {
    recent.removeAll(path);
    // Removing the path first keeps it single: reopening the third of 8 files leaves 8, while a
    // new file makes 9 and drops the oldest.
    recent.prepend(path);
    while (recent.size() > kRecentFileLimit) recent.removeLast();
    return recent;
}

EditorSettings::EditorSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("picoran"),
                QStringLiteral("editor")) {}

QStringList EditorSettings::RecentFiles() const {
    QStringList files;
    // Empty, relative and repeated entries are skipped before the cut to the limit, so they take
    // no place from usable ones.
    for (const QString& file : settings_.value(kRecentKey).toStringList())
        if (!file.isEmpty() && QFileInfo(file).isAbsolute() && !files.contains(file)) files << file;
    return files.mid(0, kRecentFileLimit);
}

void EditorSettings::SetRecentFiles(const QStringList& files) {
    settings_.setValue(kRecentKey, files);
}

QString EditorSettings::Folder(const QString& dialog) const {
    const QString folder = settings_.value(kFolderGroup + dialog).toString();
    // A folder deleted since it was stored, or a path that is now a file, reads as none.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void EditorSettings::SetFolder(const QString& dialog, const QString& folder) {
    settings_.setValue(kFolderGroup + dialog, folder);
}

std::optional<QPoint> EditorSettings::PalettePlace() const {
    const QVariant place = settings_.value(kPalettePlaceKey);
    if (!place.canConvert<QPoint>()) return std::nullopt;
    return place.toPoint();
}

void EditorSettings::SetPalettePlace(QPoint place) { settings_.setValue(kPalettePlaceKey, place); }

std::optional<int> EditorSettings::PaletteTab() const {
    bool ok = false;
    const int tab = settings_.value(kPaletteTabKey).toInt(&ok);
    // A missing or non-numeric value fails through ok; of the numbers, 0 to 3 pass and 4 does not.
    if (!ok || tab < 0 || tab >= kPaletteTabs) return std::nullopt;
    return tab;
}

void EditorSettings::SetPaletteTab(int tab) { settings_.setValue(kPaletteTabKey, tab); }

ImportOptions EditorSettings::BitmapOptions() const {
    ImportOptions options;
    // A missing key gives an invalid QVariant, which toBool() turns into false, so each option
    // starts switched off.
    options.overwrite = settings_.value(kOverwriteKey).toBool();
    options.transparent = settings_.value(kTransparentKey).toBool();
    options.onePoint = settings_.value(kOnePointKey).toBool();
    return options;
}

void EditorSettings::SetBitmapOptions(const ImportOptions& options) {
    settings_.setValue(kOverwriteKey, options.overwrite);
    settings_.setValue(kTransparentKey, options.transparent);
    settings_.setValue(kOnePointKey, options.onePoint);
}

}  // namespace picoran
