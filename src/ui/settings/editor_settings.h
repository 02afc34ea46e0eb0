// What the editor remembers between runs, kept in the user's settings file
// (on Linux ~/.config/picoran/editor.ini): the recent work files, the folder
// of each file dialog and the language chosen, and the values that the
// windows and dialogs declare as `Remembered` beside themselves. Values that
// are missing, damaged or out of range read as nothing, so a broken settings file never
// stops the editor. Each write reads the file as it is then and changes only
// this editor's values, so editors running at once keep each other's. A file
// that cannot be written is told once.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/settings/remembered.h"
#include "ui/settings/settings_file.h"
#include "ui/text/editor_language.h"

namespace picoran {

inline constexpr int kRecentFileLimit = 8;

// The list with the path first, once, cut to the limit.
QStringList WithRecentFile(QStringList recent, const QString& path);

class EditorSettings {
  public:
    // The user's settings file, read now.
    EditorSettings();
    explicit EditorSettings(QString path);

    const QString& Path() const { return path_; }

    QStringList RecentFiles() const;
    // Put first in, or taken out of, the list as the file holds it now; written at once.
    void AddRecentFile(const QString& file);
    void RemoveRecentFile(const QString& file);

    // The folder last used by the named dialog, when it still exists.
    QString Folder(const QString& dialog) const;
    void SetFolder(const QString& dialog, const QString& folder);
    // The language chosen in the menu; System when none was.
    LanguageChoice ChosenLanguage() const;
    // Written at once.
    void ChooseLanguage(LanguageChoice choice);

    // The keys of a command as the user set them, as text; nothing while it
    // has its default keys. Written at once.
    std::optional<QString> Keys(const QString& key) const;
    // Every command's keys at once, in one write; nothing for the defaults.
    void SetKeys(const QMap<QString, std::optional<QString>>& keysByKey);

    // A value its owner remembers: as read, when it passes the owner's check.
    template <class T>
    std::optional<T> Recalled(const Remembered<T>& value) const {
        return value.check(Value(QString::fromLatin1(value.key)));
    }
    // The same, or the owner's default.
    template <class T>
    T Recall(const Remembered<T>& value) const {
        return Recalled(value).value_or(value.fallback);
    }
    // Set to be written by the next Write.
    template <class T>
    void Remember(const Remembered<T>& value, const T& now) {
        Set(QString::fromLatin1(value.key), QVariant::fromValue(now));
    }

    // A value under a key made while the editor runs (one per work file, say):
    // as read, or invalid; set for the next Write, or taken out at once.
    QVariant ValueAt(const QString& key) const { return Value(key); }
    void SetValueAt(const QString& key, const QVariant& value) { Set(key, value); }
    void RemoveValueAt(const QString& key);

    // Writes the values set since the last write into the file as it is now.
    void Write();
    // `tell` hears why, the first time the file could not be written.
    void TellFirstWriteProblem(std::function<void(const QString& why)> tell);

  private:
    QVariant Value(const QString& key) const { return values_.value(key); }
    void Set(const QString& key, const QVariant& value);
    // Changes the file as it is now, and takes its values.
    void Update(const std::function<void(SettingsValues&)>& change);

    QString path_;
    SettingsValues values_;   // as the file held them when last read, with the changes set
    SettingsValues changes_;  // set and not yet written
    std::function<void(const QString&)> tellWriteProblem_;
};

}  // namespace picoran
