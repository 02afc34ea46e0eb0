/*
 * Reads are answered from values_, in memory, while changes reach the file through Update. Set
 * only records a value in values_ and changes_, where it waits for the next Update, whichever
 * method calls it. Update lays the waiting values over those of the file, applies its caller's
 * change and takes the outcome back into values_. So a method that writes at once also carries out
 * whatever was set before it.
 */
#include "ui/settings/editor_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace picoran {

namespace {
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kFolderGroup = QStringLiteral("folders/");
const QString kLanguageKey = QStringLiteral("language");
const QString kJapaneseValue = QStringLiteral("ja");
const QString kEnglishValue = QStringLiteral("en");

QString UserSettingsPath() {
#ifdef Q_OS_WIN
    // Where QSettings keeps the user's INI files; nothing there blocks a read.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("picoran"),
                     QStringLiteral("editor"))
        .fileName();
#else
    // The same place, found without QSettings, which would open (and read) what is there.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/picoran/editor.ini");
#endif
}

// Drops empty, relative and repeated entries before cutting to the limit, so bad entries take no
// places: "/a", "", "b", "/a" gives just "/a" on Linux. A missing value gives an empty list.
QStringList RecentFilesIn(const SettingsValues& values) {
    QStringList files;
    for (const QString& file : values.value(kRecentKey).toStringList())
        if (!file.isEmpty() && QFileInfo(file).isAbsolute() && !files.contains(file)) files << file;
    return files.mid(0, kRecentFileLimit);
}

}  // namespace

QStringList WithRecentFile(QStringList recent, const QString& path) {
    // Taken out before it is put first, so a known file moves up instead of appearing twice. With
    // eight files listed, a new one makes nine and the last drops off.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFileLimit) recent.removeLast();
    return recent;
}

EditorSettings::EditorSettings() : EditorSettings(UserSettingsPath()) {}

// The file is read through path_, which must stay declared before values_ to be initialised first.
EditorSettings::EditorSettings(QString path)
    : path_(std::move(path)), values_(ReadSettingsFile(path_).values) {}

void EditorSettings::Update(const std::function<void(SettingsValues&)>& change) {
    const SettingsFileContent content = UpdateSettingsFile(path_, [&](SettingsValues& values) {
        // Waiting values go in first, so that the caller's change wins where both touch the same
        // key.
        for (auto value = changes_.begin(); value != changes_.end(); ++value)
            values.insert(value.key(), value.value());
        change(values);
    });
    values_ = content.values;
    // Waiting values are forgotten only once written. The callback is emptied before it is called,
    // so even a write made from inside it cannot tell a second time.
    if (content.problem.isEmpty()) {
        changes_.clear();
    } else if (tellWriteProblem_) {
        // Kept for the next write, which tries again; told once.
        std::exchange(tellWriteProblem_, nullptr)(content.problem);
    }
}

void EditorSettings::TellFirstWriteProblem(std::function<void(const QString& why)> tell) {
    tellWriteProblem_ = std::move(tell);
}

// Kept in both maps: values_ makes the new value readable at once, changes_ marks it for writing.
void EditorSettings::Set(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    changes_.insert(key, value);
}

void EditorSettings::Write() {
    Update([](SettingsValues&) {});
}

void EditorSettings::RemoveValueAt(const QString& key) {
    // Forgotten here as well, or after a failed write the next Update would put the removed value
    // back.
    changes_.remove(key);
    Update([&](SettingsValues& values) { values.remove(key); });
}

QStringList EditorSettings::RecentFiles() const { return RecentFilesIn(values_); }

void EditorSettings::AddRecentFile(const QString& file) {
    Update([&](SettingsValues& values) {
        // Built from the list in the file, not from values_, so files added by another editor
        // meanwhile stay.
        values.insert(kRecentKey, WithRecentFile(RecentFilesIn(values), file));
    });
}

void EditorSettings::RemoveRecentFile(const QString& file) {
    Update([&](SettingsValues& values) {
        QStringList files = RecentFilesIn(values);
        files.removeAll(file);
        values.insert(kRecentKey, files);
    });
}

// An empty text is a setting of its own and is returned as such; nothing is returned only for a
// missing value or one that is not convertible to text.
std::optional<QString> EditorSettings::Keys(const QString& key) const {
    const QVariant keys = Value(key);
    if (!keys.isValid() || !keys.canConvert<QString>()) return std::nullopt;
    return keys.toString();
}

void EditorSettings::SetKeys(const QMap<QString, std::optional<QString>>& keysByKey) {
    Update([&](SettingsValues& values) {
        for (auto keys = keysByKey.begin(); keys != keysByKey.end(); ++keys) {
            if (keys.value())
                values.insert(keys.key(), *keys.value());
            else
                values.remove(keys.key());
        }
    });
}

// Checked against the disk at each call: a folder that has gone reads as empty, though its value
// stays stored.
QString EditorSettings::Folder(const QString& dialog) const {
    const QString folder = Value(kFolderGroup + dialog).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void EditorSettings::SetFolder(const QString& dialog, const QString& folder) {
    // The dialog "open" has the key "folders/open". The value waits for the next Update.
    Set(kFolderGroup + dialog, folder);
}

LanguageChoice EditorSettings::ChosenLanguage() const {
    const QString language = Value(kLanguageKey).toString();
    if (language == kJapaneseValue) return LanguageChoice::Japanese;
    if (language == kEnglishValue) return LanguageChoice::English;
    // Reached for a missing value and for unknown ones, "fr" for instance.
    return LanguageChoice::System;
}

void EditorSettings::ChooseLanguage(LanguageChoice choice) {
    Update([&](SettingsValues& values) {
        // System is stored as the absence of the key, which ChosenLanguage reads back as System.
        if (choice == LanguageChoice::System)
            values.remove(kLanguageKey);
        else
            values.insert(kLanguageKey,
                          choice == LanguageChoice::Japanese ? kJapaneseValue : kEnglishValue);
    });
}

}  // namespace picoran
