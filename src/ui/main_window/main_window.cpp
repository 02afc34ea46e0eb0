// The main window's start and end: its controls and menu, the other windows,
// the first document, and leaving.
#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "ui/actions/menu_key_filter.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/block_counters.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/stage_overview.h"
#include "ui/panels/status_bar.h"
#include "ui/platform/file_names.h"
#include "ui/platform/shell_launcher.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/stage/stage_view.h"
#include "ui/text/editor_font.h"
#include "ui/text/editor_language.h"
#include "ui/text/hint_filter.h"
#include "ui/text/shown_text.h"

namespace picoran {

MainWindow::MainWindow(Platform& platform, QString programFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      programFolder_(std::move(programFolder)) {
    setFont(EditorFont());
    keyFilter_ = new MenuKeyFilter(this);
    CreateControls();
    CreateFileDialogs();
    CreateMenu();
    ConnectControls();
    // The client area lies below the menu bar; it starts at its least size.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    setAcceptDrops(true);
    document_.AddObserver(this);
    DocumentReplaced();
    recovery_ = std::make_unique<RecoveryWriter>(
        document_, RecoveryStore::DefaultFolder(), [this](bool failing, const QString& why) {
            // The hint says why once; the panel stays until the work is kept again.
            if (failing) WriteHint(RecoveryFailingText() + tr("：") + ShownText(why));
            WritePanel(StatusPanel::Recovery, failing ? RecoveryFailingText() : QString());
        });

    auto* hints = new HintFilter(this, [this](const QString& hint) { WriteHint(hint); });
    QCoreApplication::instance()->installEventFilter(hints);

    // The palette is visible from the start: it appears right after this window.
    palette_ = new BlockPalette(platform_, this);
    connect(palette_, &BlockPalette::brushChosen, this,
            [this](const Brush& brush) { ChooseBrush(brush); });
    ConnectStageView();
    GiveToolKeys({stageView_, stageSpin_, stageCountSpin_, exchangeTargetSpin_, palette_});
    menuBar()->installEventFilter(keyFilter_);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(keyFilter_);
    bitmapDialog_ = new BitmapImportDialog(platform_, this);
    aboutBox_ = new AboutBox(this);
    RecallSettings();
    settings_.TellFirstWriteProblem([this](const QString& why) {
        platform_.ShowMessage(tr("設定を保存できません。\n%1").arg(why));
    });
}

MainWindow::~MainWindow() {
    // The view and the overview watch the document, which goes before this
    // window's children; the overview, hidden as it goes, tells nobody.
    delete stageView_;
    if (stageOverview_) disconnect(stageOverview_, nullptr, this, nullptr);
    delete stageOverview_;
    document_.RemoveObserver(this);
}

void MainWindow::WritePanel(StatusPanel panel, const QString& text) {
    statusBar_->SetPanelText(static_cast<int>(panel), text);
}

void MainWindow::TogglePalette() { palette_->setVisible(!palette_->isVisible()); }

ShellLauncher& MainWindow::Launcher() {
    if (!launcher_) launcher_ = new ShellLauncher(this);
    return *launcher_;
}

QString RecoveryFailingText() {
    return QCoreApplication::translate("picoran::MainWindow", "復元用のコピーを保存できません");
}

void MainWindow::SetTitle(const QString& name) {
    setWindowTitle(EditorTitle() + QStringLiteral(" [") + name + QStringLiteral("]"));
}

void MainWindow::UpdateTitle() {
    const std::filesystem::path& path = document_.FilePath();
    SetTitle(path.empty() ? tr("新規ファイル") : ShownText(PathText(path)));
}

void MainWindow::ExitEditor() {
    // Ends the message loop itself once the changes may go: Qt's quit would
    // ask every window to close and so ask the question twice.
    if (!ChangesMayGo(false)) return;
    RememberSettings();
    QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown again after a minimise: the start-up work is done once.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    // Where no window manager runs, nothing else gives the window the keys.
    raise();
    activateWindow();
    // The palette appears right after the main window has been mapped, so that
    // window managers take it as the main window's tool window and keep it above.
    QTimer::singleShot(0, palette_, [this] {
        palette_->show();
        PlacePaletteAsBefore();
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A failed save is reported and keeps the window open, as a cancel does.
    bool mayClose = false;
    Guard([&] { mayClose = ChangesMayGo(false); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    RememberSettings();
    QCoreApplication::exit(0);
}

}  // namespace picoran
