// The main window's start and end: its controls, commands and menus, the
// other windows, the first document, what it keeps between runs, and leaving.
#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "ui/accessibility/accessible_interfaces.h"
#include "ui/actions/editor_actions.h"
#include "ui/actions/key_bindings.h"
#include "ui/actions/menu_key_filter.h"
#include "ui/commands/commands.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/left_panel.h"
#include "ui/panels/stage_overview.h"
#include "ui/platform/guard.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/settings/window_place.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/editor_font.h"
#include "ui/text/hint_filter.h"
#include "ui/text/shown_text.h"

namespace picoran {

MainWindow::MainWindow(Platform& platform, QString programFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform) {
    setFont(EditorFont());
    InstallAccessibleInterfaces();
    keyFilter_ = new MenuKeyFilter(this);
    // The palette is visible from the start: it appears right after this window.
    palette_ = new BlockPalette(platform_, this);
    CreateControls();
    // The client area lies below the menu bar; it starts at its least size.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // With room on its right for the palette, which appears beside it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CenteredWithRoomBeside(size(), palette_->LargestOuterSize().width(),
                                    screen->availableGeometry()));

    setAcceptDrops(true);
    recovery_ = std::make_unique<RecoveryWriter>(
        document_, RecoveryStore::DefaultFolder(), [this](bool failing, const QString& why) {
            // The hint says why once; the panel stays until the work is kept again.
            if (failing) WriteHint(RecoveryFailingText() + tr("：") + ShownText(why));
            WritePanel(StatusPanel::Recovery, failing ? RecoveryFailingText() : QString());
        });
    CreateCommands(std::move(programFolder));
    document_.AddObserver(this);
    DocumentReplaced();

    auto* hints = new HintFilter(this, [this](const QString& hint) { WriteHint(hint); });
    QCoreApplication::instance()->installEventFilter(hints);
    connect(palette_, &BlockPalette::brushChosen, this, [this](const Brush& brush) {
        stageView_->SetBrush(brush);
        // A block chosen is a block to place.
        stageView_->SetEditMode(EditMode::Place);
    });
    // Done with the keys, the palette gives them back to the stage.
    connect(palette_, &BlockPalette::keysReturned, this, [this] {
        activateWindow();
        stageView_->setFocus(Qt::OtherFocusReason);
    });
    // The keys come to the stage at start and after every dialog and message.
    setFocusProxy(stageView_);
    ConnectStageView();
    menuBar()->installEventFilter(keyFilter_);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(keyFilter_);
    RecallSettings();
    settings_.TellFirstWriteProblem([this](const QString& why) {
        platform_.ShowMessage(tr("設定を保存できません。\n%1").arg(why));
    });
}

MainWindow::~MainWindow() {
    // The view, the left panel and the overview watch the document, which goes
    // before this window's children; the overview, hidden as it goes, tells nobody.
    delete stageView_;
    delete panel_;
    if (StageOverview* overview = commands_->stages.OverviewIfMade()) {
        disconnect(overview, nullptr, this, nullptr);
        delete overview;
    }
    document_.RemoveObserver(this);
}

void MainWindow::CreateCommands(QString programFolder) {
    dialogs_ = std::make_unique<EditorDialogs>(*this, platform_, settings_, texts_);
    keys_ = std::make_unique<KeyBindings>(settings_);
    context_.reset(new CommandContext{document_, platform_, *stageView_, *stageArea_, *panel_,
                                      *palette_, settings_, *dialogs_, *keys_, *this,
                                      std::move(programFolder), [this] { RefreshActions(); },
                                      [this] { Leave(); }});
    commands_ = std::make_unique<Commands>(*context_, *recovery_);
    actions_ = new EditorActions(menuBar(), texts_, *keys_, *commands_,
                                 [this] { return CurrentActionState(); });
    // The single keys act while the focus is in one of these controls or windows.
    std::vector<QWidget*> owners = panel_->Spins();
    owners.push_back(stageView_);
    owners.push_back(palette_);
    for (QWidget* owner : owners)
        owner->addActions(
            {actions_->ControlKeyActions().begin(), actions_->ControlKeyActions().end()});
    connect(clearButton_, &QPushButton::clicked, this,
            [this] { RunGuarded(platform_, [this] { commands_->stages.ClearStage(); }); });
}

BitmapImportDialog& MainWindow::BitmapDialog() { return dialogs_->bitmap.Get(); }
AboutBox& MainWindow::About() { return dialogs_->about.Get(); }
ShellLauncher& MainWindow::Launcher() { return commands_->help.Launcher(); }
StageOverview& MainWindow::Overview() { return commands_->stages.Overview(); }
void MainWindow::OfferRecovery() {
    RunGuarded(platform_, [this] { commands_->recovery.OfferRecovery(); });
}
void MainWindow::ReopenLastWorkFile() {
    RunGuarded(platform_, [this] { commands_->reopen.ReopenLastAtStart(); });
    commands_->context.refreshActions();
}
void MainWindow::OpenFileNamed(const std::filesystem::path& path) {
    commands_->files.OpenFileNamed(path);
}

QString RecoveryFailingText() {
    return QCoreApplication::translate("picoran::MainWindow", "復元用のコピーを保存できません");
}

void MainWindow::RecallSettings() {
    palette_->RecallTab(settings_);
    // A place on no screen any more is brought onto one.
    if (const std::optional<QRect> place = settings_.Recalled(kRememberedWindowPlace))
        PlaceInside(this, BroughtOntoAScreen(this, *place));
    if (settings_.Recall(kRememberedMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
    stageArea_->Recall(settings_);
    RefreshActions();
}

void MainWindow::RememberSettings() {
    dialogs_->Remember(settings_);
    palette_->Remember(settings_);
    settings_.Remember(kRememberedWindowPlace, isMaximized() ? normalGeometry() : geometry());
    settings_.Remember(kRememberedMaximized, isMaximized());
    stageArea_->Remember(settings_);
    if (const StageOverview* overview = commands_->stages.OverviewIfMade())
        overview->Remember(settings_);
    settings_.Write();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown again after a minimise: the start-up work is done once.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    // Where no window manager runs, nothing else gives the window the keys.
    raise();
    activateWindow();
    stageView_->setFocus(Qt::ActiveWindowFocusReason);
    // The palette appears right after the main window has been mapped, so that
    // window managers take it as the main window's tool window and keep it above.
    QTimer::singleShot(0, palette_, [this] {
        palette_->show();
        palette_->PlaceAsBefore(settings_, *this);
        // The palette shown takes nothing: the keys stay on the stage.
        activateWindow();
        stageView_->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A failed save is reported and keeps the window open, as a cancel does.
    bool mayClose = false;
    RunGuarded(platform_, [&] { mayClose = commands_->files.ChangesMayGo(false); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    Leave();
}

void MainWindow::Leave() {
    RememberSettings();
    // Ends the message loop itself: Qt's quit would ask every window to close
    // and so ask the question twice.
    QCoreApplication::exit(0);
}

bool MainWindow::event(QEvent* event) {
    // Looked at once the activation is done, not in the middle of it.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(
            this, [this] { commands_->files.Watch().LookAtWorkFile(); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    texts_.SetAgain();
    RetranslateStateTexts();
}

}  // namespace picoran
