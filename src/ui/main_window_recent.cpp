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

namespace picoran {

namespace {

bool OnAScreen(QPoint place) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

}  // namespace

void MainWindow::AddRecentFile(const std::filesystem::path& path) {
    settings_.SetRecentFiles(WithRecentFile(settings_.RecentFiles(), PathText(path)));
    ShowRecentFiles();
}

void MainWindow::ShowRecentFiles() {
    recentMenu_->clear();
    const QStringList files = settings_.RecentFiles();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(ShownText(QFileInfo(file).fileName())));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        SetHint(item, ShownText(QDir::toNativeSeparators(file)));
        connect(item, &QAction::triggered, this,
                [this, file] { Guard([&] { OpenRecentFile(file); }); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        QStringList files = settings_.RecentFiles();
        files.removeAll(fileName);
        settings_.SetRecentFiles(files);
        ShowRecentFiles();
        platform_.ShowMessage(QStringLiteral("ファイルが見つかりません。一覧から外しました。\n%1")
                                  .arg(ShownText(QDir::toNativeSeparators(fileName))));
        return;
    }
    if (!ChangesMayGo(true)) return;
    ReadDocument(LocalPath(fileName), FileKind::Work);
}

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
    if (palette_->isVisible()) settings_.SetPalettePlace(palette_->pos());
    settings_.SetBitmapOptions(bitmapDialog_->Options());
}

}  // namespace picoran
