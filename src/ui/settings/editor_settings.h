// What the editor remembers between runs, kept in the user's settings file
// (on Linux ~/.config/picoran/editor.ini): the recent work files, the folder
// of each file dialog, the main window's place and size, the stage view's zoom
// and grid, the places of the palette and the stage overview, the palette's
// tab, the bitmap conversion's options and the language chosen. Values that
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

#include "model/bitmap_match.h"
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
    // Where the palette's window was: its inside, without the window manager's frame.
    std::optional<QPoint> PalettePlace() const;
    std::optional<int> PaletteTab() const;
    // The bitmap conversion's check boxes: overwrite, transparent, one-point.
    ImportOptions BitmapOptions() const;
    // Where the stage overview was and its size, without the frame.
    std::optional<QRect> StageOverviewPlace() const;
    // The language chosen in the menu; System when none was.
    LanguageChoice ChosenLanguage() const;
    // Written at once.
    void ChooseLanguage(LanguageChoice choice);
    // The main window's place and size when not maximised, without the frame.
    std::optional<QRect> MainWindowPlace() const;
    bool MainWindowMaximized() const;
    // The stage view's screen pixels per cell as the user chose them; nothing
    // while the zoom fits the window.
    std::optional<int> StageZoom() const;
    bool GridShown() const;

    // What the editor remembers as it ends; written together by Write.
    void SetFolder(const QString& dialog, const QString& folder);
    void SetPalettePlace(QPoint place);
    void SetPaletteTab(int tab);
    void SetBitmapOptions(const ImportOptions& options);
    void SetStageOverviewPlace(const QRect& place);
    void SetMainWindowPlace(const QRect& place, bool maximized);
    void SetStageZoom(std::optional<int> cellPixels);
    void SetGridShown(bool shown);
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
