// What the editor keeps between runs: the folders of the file dialogs, the
// palette's tab and place, and the bitmap conversion's options.
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

#include "ui/bitmap_import_dialog.h"
#include "ui/block_palette.h"
#include "ui/main_window.h"

namespace picoran {

namespace {

// Carries the dialog folders, the palette's tab and place and the bitmap options between settings_
// and the window. RecallSettings and RememberSettings go through the same NamedFileDialogs list,
// so a folder is read back under the name it was stored under. The palette's place is applied on
// its own, and only if that point lies in the available area of a present screen.
bool OnAScreen(QPoint place) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

}  // namespace

// The pointers lead to the window's own specs, so RecallSettings sets them through this list.
// Renaming a key loses the folder stored under the old name.
std::vector<std::pair<QString, FileDialogSpec*>> MainWindow::NamedFileDialogs() {
    return {{QStringLiteral("openWork"), &openWorkFileDialog_},
            {QStringLiteral("saveWork"), &saveWorkFileDialog_},
            {QStringLiteral("openStage"), &openStageFileDialog_},
            {QStringLiteral("saveStage"), &saveStageFileDialog_},
            {QStringLiteral("exportTheme"), &exportThemeDialog_},
            {QStringLiteral("openTheme"), &openThemeFileDialog_},
            {QStringLiteral("openBitmap"), &openBitmapDialog_}};
}

QTabWidget* MainWindow::PaletteTabs() const {
    return palette_->findChild<QTabWidget*>(QStringLiteral("tabs"));
}

void MainWindow::RecallSettings() {
    for (const auto& [name, dialog] : NamedFileDialogs()) {
        const QString folder = settings_.Folder(name);
        if (!folder.isEmpty()) dialog->initialDir = folder;
    }
    if (const std::optional<int> tab = settings_.PaletteTab()) PaletteTabs()->setCurrentIndex(*tab);
    bitmapDialog_->RecallOptions(settings_.BitmapOptions());
}

void MainWindow::PlacePaletteAsBefore() {
    const std::optional<QPoint> place = settings_.PalettePlace();
    if (place && OnAScreen(*place)) palette_->move(*place);
}

void MainWindow::RememberSettings() {
    for (const auto& [name, dialog] : NamedFileDialogs())
        settings_.SetFolder(name, dialog->initialDir);
    settings_.SetPaletteTab(PaletteTabs()->currentIndex());
    // With the palette hidden, the place stored earlier is left as it is.
    if (palette_->isVisible()) settings_.SetPalettePlace(palette_->pos());
    settings_.SetBitmapOptions(bitmapDialog_->Options());
}

}  // namespace picoran
