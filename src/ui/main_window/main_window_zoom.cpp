// The 表示 menu's zoom and grid: the stage view's screen pixels per cell, shown
// in the status bar, and its grid.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/main_window/main_window.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/hints.h"

namespace picoran {

namespace {

// The caption and the hint are the main window's source texts, set in the
// language shown and again when it changes.
QAction* AddViewItem(TranslatedTexts& texts, QMenu* menu, const char* name, const char* caption,
                     const char* hint, const QList<QKeySequence>& shortcuts) {
    // The item starts without text; the function given to Keep fills in caption and hint. It holds
    // the two bare pointers, not copies of the words, so callers must pass strings that last as
    // long as the item, such as literals.
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    texts.Keep([item, caption, hint] {
        item->setText(Translated(kMainWindowTexts, caption));
        SetHint(item, Translated(kMainWindowTexts, hint));
    });
    item->setShortcuts(shortcuts);
    // The menu also acts while the palette is the active window.
    item->setShortcutContext(Qt::ApplicationShortcut);
    return item;
}

}  // namespace

// stageView_ must exist before this runs, because the grid item takes its first check mark from
// it. stageArea_ is needed only once a zoom item is chosen.
void MainWindow::CreateZoomItems(QMenu* viewMenu) {
    viewMenu->addSeparator();
    QMenu* zoomMenu = viewMenu->addMenu(QString());
    zoomMenu->setObjectName(QStringLiteral("zoomMenu"));
    texts_.Keep([zoomMenu] {
        zoomMenu->setTitle(tr("ズーム"));
        SetHint(zoomMenu->menuAction(),
                tr("ステージ表示の大きさ（Ctrl+マウスホイールでも変わる）"));
    });
    // QT_TR_NOOP only marks the literals for the translation tools and leaves them as they are;
    // AddViewItem does the translating. Zooming in has two shortcuts, so that Ctrl with the = key
    // works without Shift on keyboards where + is the shifted =.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        QList<QKeySequence> shortcuts;
        void (MainWindow::*command)();
    } zoomItems[] = {
        {"zoomInAction",
         QT_TR_NOOP("拡大"),
         QT_TR_NOOP("ステージ表示を拡大する。"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &MainWindow::ZoomIn},
        {"zoomOutAction",
         QT_TR_NOOP("縮小"),
         QT_TR_NOOP("ステージ表示を縮小する。"),
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         &MainWindow::ZoomOut},
        {"zoomToFitAction",
         QT_TR_NOOP("ウィンドウに合わせる"),
         QT_TR_NOOP("ステージ表示を、ウィンドウに収まる最も大きな倍率にする。"),
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &MainWindow::ZoomToFit},
    };
    for (const auto& entry : zoomItems) {
        QAction* item =
            AddViewItem(texts_, zoomMenu, entry.name, entry.caption, entry.hint, entry.shortcuts);
        // The command is copied into the lambda, because zoomItems is gone once this method
        // returns.
        connect(item, &QAction::triggered, this,
                [this, command = entry.command] { Guard([&] { (this->*command)(); }); });
    }
    gridAction_ = AddViewItem(texts_, viewMenu, "gridAction", QT_TR_NOOP("グリッド"),
                              QT_TR_NOOP("ステージ表示のマスの境目に線を引く。"),
                              {QKeySequence(Qt::CTRL | Qt::Key_G)});
    gridAction_->setCheckable(true);
    gridAction_->setChecked(stageView_->GridShown());
    connect(gridAction_, &QAction::triggered, this, [this] { Guard([&] { ToggleGrid(); }); });
}

// Runs on each zoomChanged signal, and once from CreateControls for the first size: 16 pixels a
// cell gives "1マス16px".
void MainWindow::WriteZoomPanel(int cellPixels) {
    WritePanel(StatusPanel::Zoom, tr("1マス%1px").arg(cellPixels));
}

void MainWindow::ZoomIn() { stageArea_->ZoomIn(); }

void MainWindow::ZoomOut() { stageArea_->ZoomOut(); }

// No number is worked out here: nullopt withdraws the chosen cell size and leaves the fitting to
// the scroll area.
void MainWindow::ZoomToFit() { stageArea_->SetChosenCellPixels(std::nullopt); }

// Qt switches a checkable item before it sends triggered, so isChecked() is already the state the
// user wants.
void MainWindow::ToggleGrid() { stageView_->SetGridShown(gridAction_->isChecked()); }

}  // namespace picoran
