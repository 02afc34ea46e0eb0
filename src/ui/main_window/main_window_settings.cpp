// What the editor keeps between runs: the folders of the file dialogs, this
// window's place and size, the stage view's zoom and grid, the palette's tab
// and place, the overview's place, and the bitmap conversion's options.
#include <QScreen>
#include <QTabWidget>

#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/stage_overview.h"
#include "ui/settings/window_place.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"

namespace picoran {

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
    PlaceAsBefore();
    stageArea_->SetChosenCellPixels(settings_.StageZoom());
    gridAction_->setChecked(settings_.GridShown());
    stageView_->SetGridShown(settings_.GridShown());
    bitmapDialog_->RecallOptions(settings_.BitmapOptions());
}

void MainWindow::PlaceAsBefore() {
    // A place on no screen any more is brought onto one.
    if (const std::optional<QRect> place = settings_.MainWindowPlace())
        PlaceInside(this, BroughtOntoAScreen(this, *place));
    if (settings_.MainWindowMaximized()) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::PlacePaletteAsBefore() {
    // A remembered place is kept as it is, only held on the screen.
    if (const std::optional<QPoint> place = settings_.PalettePlace())
        if (const std::optional<QRect> held =
                HeldOnAScreen(palette_, WithinReach(*place, palette_->size()))) {
            PlaceInside(palette_, QRect(held->topLeft(), palette_->size()));
            return;
        }
    // The first place is beside this window, where no tab's size covers it.
    const QScreen* shown = screen();
    if (!shown) return;
    QSize largest;
    for (int tab = 0; tab < PaletteTabs()->count(); ++tab)
        largest = largest.expandedTo(BlockPalette::OuterSizeForTab(tab));
    const QRect outer =
        PlaceBeside(FrameOf(this), largest, largest.width(), shown->availableGeometry());
    PlaceInside(palette_, QRect(outer.topLeft() + FrameOffset(palette_), palette_->size()));
}

void MainWindow::RememberSettings() {
    for (const auto& [name, dialog] : NamedFileDialogs())
        settings_.SetFolder(name, dialog->initialDir);
    settings_.SetPaletteTab(PaletteTabs()->currentIndex());
    settings_.SetMainWindowPlace(isMaximized() ? normalGeometry() : geometry(), isMaximized());
    settings_.SetStageZoom(stageArea_->ChosenCellPixels());
    settings_.SetGridShown(stageView_->GridShown());
    // The insides, which are moved back as they are whether the frame is known or not.
    if (palette_->isVisible()) settings_.SetPalettePlace(palette_->geometry().topLeft());
    if (stageOverview_) settings_.SetStageOverviewPlace(stageOverview_->geometry());
    settings_.SetBitmapOptions(bitmapDialog_->Options());
    settings_.Write();
}

}  // namespace picoran
