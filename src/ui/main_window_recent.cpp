// The recent work files and the settings the editor keeps between runs.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

#include "ui/bitmap_import_dialog.h"
#include "ui/block_palette.h"
#include "ui/file_names.h"
#include "ui/hints.h"
#include "ui/main_window.h"
#include "ui/shown_text.h"
#include "ui/stage_overview.h"
#include "ui/window_place.h"

namespace picoran {

void MainWindow::AddRecentFile(const std::filesystem::path& path) {
    settings_.AddRecentFile(PathText(path));
    ShowRecentFiles();
}

// Builds the menu anew from the settings, so it must be called after each change to the list, as
// AddRecentFile and OpenRecentFile do.
void MainWindow::ShowRecentFiles() {
    recentMenu_->clear();
    const QStringList files = settings_.RecentFiles();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        // The number is put in before the name, so that a "%1" within a file name stays as it is.
        // Number 3 turns "&%1 %2" into "&3 %2", then the name follows, and 3 becomes the access
        // key.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(ShownText(QFileInfo(file).fileName())));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        SetHint(item, ShownText(QDir::toNativeSeparators(file)));
        // Takes a copy of the path, since the list it comes from ends with this method.
        connect(item, &QAction::triggered, this,
                [this, file] { Guard([&] { OpenRecentFile(file); }); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString& fileName) {
    // Tested before ChangesMayGo, so that a missing file leaves the list without it but the
    // current work untouched.
    if (!QFileInfo::exists(fileName)) {
        settings_.RemoveRecentFile(fileName);
        ShowRecentFiles();
        platform_.ShowMessage(QStringLiteral("ファイルが見つかりません。一覧から外しました。\n%1")
                                  .arg(ShownText(QDir::toNativeSeparators(fileName))));
        return;
    }
    if (!ChangesMayGo(true)) return;
    ReadDocument(LocalPath(fileName), FileKind::Work);
}

// Both RecallSettings and RememberSettings go through this list, so that they use the same keys.
// Renaming a key loses the folder stored under the old one.
std::vector<std::pair<QString, FileDialogSpec*>> MainWindow::NamedFileDialogs() {
    return {{QStringLiteral("openWork"), &openWorkFileDialog_},
            {QStringLiteral("saveWork"), &saveWorkFileDialog_},
            {QStringLiteral("openStage"), &openStageFileDialog_},
            {QStringLiteral("saveStage"), &saveStageFileDialog_},
            {QStringLiteral("exportTheme"), &exportThemeDialog_},
            {QStringLiteral("openTheme"), &openThemeFileDialog_},
            {QStringLiteral("openBitmap"), &openBitmapDialog_}};
}

// Found by its object name; the callers use the result unchecked, so the palette must keep a tab
// widget of this name.
QTabWidget* MainWindow::PaletteTabs() const {
    return palette_->findChild<QTabWidget*>(QStringLiteral("tabs"));
}

void MainWindow::RecallSettings() {
    for (const auto& [name, dialog] : NamedFileDialogs()) {
        const QString folder = settings_.Folder(name);
        // Without a stored folder, the dialog keeps the one set by CreateFileDialogs.
        if (!folder.isEmpty()) dialog->initialDir = folder;
    }
    if (const std::optional<int> tab = settings_.PaletteTab()) PaletteTabs()->setCurrentIndex(*tab);
    bitmapDialog_->RecallOptions(settings_.BitmapOptions());
}

void MainWindow::PlacePaletteAsBefore() {
    // A remembered place is kept as it is, only held on the screen.
    if (const std::optional<QPoint> place = settings_.PalettePlace())
        if (const std::optional<QRect> held =
                HeldOnAScreen(palette_, QRect(*place, palette_->size()))) {
            PlaceInside(palette_, QRect(held->topLeft(), palette_->size()));
            return;
        }
    // The first place is beside this window, where no tab's size covers it.
    const QScreen* shown = screen();
    if (!shown) return;
    // Width and height grow separately: tabs of 200 x 300 and 250 x 280 give 250 x 300.
    QSize largest;
    for (int tab = 0; tab < PaletteTabs()->count(); ++tab)
        largest = largest.expandedTo(BlockPalette::OuterSizeForTab(tab));
    const QRect outer =
        PlaceBeside(FrameOf(this), largest, largest.width(), shown->availableGeometry());
    // The place found is that of the outer frame, while PlaceInside takes that of the insides, so
    // the frame's offset is added.
    PlaceInside(palette_, QRect(outer.topLeft() + FrameOffset(palette_), palette_->size()));
}

// Writes once, after all values are set. A hidden palette, or an overview that was not made,
// leaves its stored place unchanged.
void MainWindow::RememberSettings() {
    for (const auto& [name, dialog] : NamedFileDialogs())
        settings_.SetFolder(name, dialog->initialDir);
    settings_.SetPaletteTab(PaletteTabs()->currentIndex());
    // The insides, which are moved back as they are whether the frame is known or not.
    if (palette_->isVisible()) settings_.SetPalettePlace(palette_->geometry().topLeft());
    if (stageOverview_) settings_.SetStageOverviewPlace(stageOverview_->geometry());
    settings_.SetBitmapOptions(bitmapDialog_->Options());
    settings_.Write();
}

}  // namespace picoran
