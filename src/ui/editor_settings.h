// What the editor remembers between runs, kept where the platform keeps
// settings: the recent work files, the folder of each file dialog, the
// palette's place and tab, and the bitmap conversion's options. Values that are missing, damaged or
// out of range read as nothing, so a broken settings file never stops the editor.
#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/bitmap_match.h"

namespace picoran {

inline constexpr int kRecentFileLimit = 8;

// The list with the path first, once, cut to the limit.
QStringList WithRecentFile(QStringList recent, const QString& path);

class EditorSettings {
  public:
    EditorSettings();

    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& files);
    // The folder last used by the named dialog, when it still exists.
    QString Folder(const QString& dialog) const;
    void SetFolder(const QString& dialog, const QString& folder);
    std::optional<QPoint> PalettePlace() const;
    void SetPalettePlace(QPoint place);
    std::optional<int> PaletteTab() const;
    void SetPaletteTab(int tab);
    // The bitmap conversion's check boxes: overwrite, transparent, one-point.
    ImportOptions BitmapOptions() const;
    void SetBitmapOptions(const ImportOptions& options);

  private:
    mutable QSettings settings_;
};

}  // namespace picoran
