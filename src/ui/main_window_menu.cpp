// The main window's menu tree: captions, shortcuts, hints, the radio groups of
// the edit modes, the drawing tools from their table and the symmetries, the
// whole-stage operations from the model's table, and the hidden image output
// item.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "model/stage_operation_table.h"
#include "ui/hints.h"
#include "ui/main_window.h"
#include "ui/stage_view.h"

namespace picoran {

namespace {

// The menu owns the new item. An item added without a shortcut keeps Qt's default context, so
// giving it a key later means setting the application-wide context as well.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QString& hint = {},
                 const QKeySequence& shortcut = {}) {
    auto* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    SetHint(item, hint);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The menu also acts while the palette is the active window.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    return item;
}

QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption,
                  const QString& hint = {}) {
    auto* submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    // A submenu appears in its parent as its menuAction, so the hint belongs to that action and
    // not to the menu itself.
    SetHint(submenu->menuAction(), hint);
    return submenu;
}

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// "MirrorBottomToTop" gives "mirrorBottomToTopAction".
QString ActionName(const char* operationName) {
    QString name = QString::fromLatin1(operationName);
    // The check matters because an empty string has no first character to change.
    if (!name.isEmpty()) name[0] = name[0].toLower();
    return name + QStringLiteral("Action");
}

}  // namespace

// Builds the menus from left to right. stageView_ must exist already: the selection, the current
// tool, the symmetry and the grid are read from it to set the first state of the items. Ordinary
// items go through ConnectItem and the items of a radio group through ConnectRadioItem, so that
// each command runs inside Guard.
void MainWindow::CreateMenu() {
    QMenuBar* bar = menuBar();

    QMenu* fileMenu = bar->addMenu(QStringLiteral("ファイル(&F)"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    QMenu* workFileMenu =
        AddSubmenu(fileMenu, QStringLiteral("workFileMenu"), QStringLiteral("作業ファイル(&W)"),
                   QStringLiteral("作業ファイル（普段はこの形式で読み書きする）"));
    ConnectItem(AddItem(workFileMenu, "newAction", QStringLiteral("新規作成(&N)")),
                &MainWindow::NewDocument);
    workFileMenu->addSeparator();
    ConnectItem(AddItem(workFileMenu, "openWorkFileAction", QStringLiteral("開く(&O)...")),
                &MainWindow::OpenWorkFile);
    ConnectItem(AddItem(workFileMenu, "openThemeFileAction",
                        QStringLiteral("テーマファイルから開く(&T)..."),
                        QStringLiteral("テーマファイルのステージデータを新しい作業として開く")),
                &MainWindow::OpenThemeFile);
    workFileMenu->addSeparator();
    // The empty braces stand for the hint, which has to be passed to reach the shortcut after it.
    ConnectItem(
        AddItem(workFileMenu, "saveAction", QStringLiteral("上書き保存(&S)"), {}, Ctrl(Qt::Key_S)),
        &MainWindow::SaveWorkFile);
    ConnectItem(AddItem(workFileMenu, "saveAsAction", QStringLiteral("名前を付けて保存(&A)...")),
                &MainWindow::SaveWorkFileAs);
    fileMenu->addSeparator();
    QMenu* stageFileMenu = AddSubmenu(fileMenu, QStringLiteral("stageFileMenu"),
                                      QStringLiteral("単体ステージファイル(&U)"),
                                      QStringLiteral("1ステージのみの読み書き"));
    ConnectItem(AddItem(stageFileMenu, "openStageFileAction", QStringLiteral("開く(&O)...")),
                &MainWindow::OpenStageFile);
    ConnectItem(
        AddItem(stageFileMenu, "saveStageFileAction", QStringLiteral("名前を付けて保存(&S)...")),
        &MainWindow::SaveStageFile);
    stageFileMenu->addSeparator();
    ConnectItem(AddItem(stageFileMenu, "importBitmapFileAction",
                        QStringLiteral("ファイルからビットマップ変換(&B)..."),
                        QStringLiteral("ビットマップファイルをステージデータに変換する。")),
                &MainWindow::ImportBitmapFile);
    ConnectItem(
        AddItem(stageFileMenu, "importClipboardBitmapAction",
                QStringLiteral("クリップボードからビットマップ変換(&C)"),
                QStringLiteral("クリップボードにあるビットマップをステージデータに変換する。"),
                Ctrl(Qt::Key_C)),
        &MainWindow::ImportClipboardBitmap);
    fileMenu->addSeparator();
    ConnectItem(
        AddItem(fileMenu, "exportThemeAction", QStringLiteral("テーマファイルとして保存(&S)..."),
                QStringLiteral("最終保存形式（テーマファイルはエディタで再編集できません。）")),
        &MainWindow::ExportThemeFile);
    fileMenu->addSeparator();
    recentMenu_ =
        AddSubmenu(fileMenu, QStringLiteral("recentMenu"), QStringLiteral("最近使ったファイル(&R)"),
                   QStringLiteral("最近開いたり保存したりした作業ファイル"));
    RebuildRecentMenu();
    fileMenu->addSeparator();
    ConnectItem(AddItem(fileMenu, "exitAction", QStringLiteral("終了(&X)"),
                        QStringLiteral("エディタを終了する。")),
                &MainWindow::ExitEditor);

    QMenu* modeMenu = bar->addMenu(QStringLiteral("モード(&M)"));
    modeMenu->setObjectName(QStringLiteral("modeMenu"));
    // The window owns the group. Being exclusive, it clears the former check mark when another
    // mode is chosen.
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    placeModeAction_ = AddItem(modeMenu, "placeModeAction", QStringLiteral("通常"),
                               QStringLiteral("ブロックを置きます。"));
    zeroPointModeAction_ =
        AddItem(modeMenu, "zeroPointModeAction", QStringLiteral("0ポイントブロック化"),
                QStringLiteral("既に置いてあるブロックを0ポイントブロックに置き換えます。"));
    onePointModeAction_ =
        AddItem(modeMenu, "onePointModeAction", QStringLiteral("1ポイントブロック化"),
                QStringLiteral("既に置いてあるブロックを1ポイントブロックに置き換えます。"));
    const std::pair<QAction*, EditMode> modeItems[] = {{placeModeAction_, EditMode::Place},
                                                       {zeroPointModeAction_, EditMode::ZeroPoint},
                                                       {onePointModeAction_, EditMode::OnePoint}};
    // Each slot takes its own copy of the mode. The array is local to this method, so a reference
    // into it would not last until the item is chosen.
    for (const auto& [item, mode] : modeItems)
        ConnectRadioItem(modes, item, [this, mode = mode] { stageView_->SetEditMode(mode); });
    // Only sets the mark: setChecked does not send triggered, so SetEditMode is not called. The
    // mode marked here therefore has to be the one the view starts in, and the one CreateControls
    // writes to the status bar as 通常.
    placeModeAction_->setChecked(true);

    CreateToolMenu(bar->addMenu(QStringLiteral("ツール(&T)")));

    QMenu* editMenu = bar->addMenu(QStringLiteral("編集(&E)"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    undoAction_ = AddItem(editMenu, "undoAction", QString(),
                          QStringLiteral("直前の編集を取り消す。"), Ctrl(Qt::Key_Z));
    ConnectItem(undoAction_, &MainWindow::UndoStep);
    redoAction_ = AddItem(editMenu, "redoAction", QString(),
                          QStringLiteral("取り消した編集をやり直す。"), Ctrl(Qt::Key_Y));
    // setShortcuts replaces the key given to AddItem, so Ctrl+Y is listed again beside
    // Ctrl+Shift+Z. The key given above is still needed: it makes AddItem set the application-wide
    // context, which stays.
    redoAction_->setShortcuts({Ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ConnectItem(redoAction_, &MainWindow::RedoStep);
    editMenu->addSeparator();
    // Ctrl+C and Ctrl+V belong to the bitmap conversion and the vertical tidy.
    cutAction_ =
        AddItem(editMenu, "cutAction", QStringLiteral("切り取り(&T)"),
                QStringLiteral("選択した範囲のブロックをクリップボードに移す。"), Ctrl(Qt::Key_X));
    ConnectItem(cutAction_, &MainWindow::CutSelection);
    // Two enabled items with the same key in the same context make it ambiguous in Qt, and neither
    // is triggered. Copying therefore has Ctrl+Insert and pasting Shift+Insert.
    copyAction_ = AddItem(editMenu, "copyAction", QStringLiteral("コピー(&C)"),
                          QStringLiteral("選択した範囲のブロックをクリップボードに写す。"),
                          Ctrl(Qt::Key_Insert));
    ConnectItem(copyAction_, &MainWindow::CopySelection);
    pasteAction_ = AddItem(editMenu, "pasteAction", QStringLiteral("貼り付け(&P)"),
                           QStringLiteral("クリップボードのブロックを、クリックした所に置く。"),
                           QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    ConnectItem(pasteAction_, &MainWindow::PasteCells);
    deleteAction_ =
        AddItem(editMenu, "deleteAction", QStringLiteral("削除(&D)"),
                QStringLiteral("選択した範囲のブロックを消す。"), QKeySequence(Qt::Key_Delete));
    ConnectItem(deleteAction_, &MainWindow::DeleteSelection);
    // These three act on a selection, so they start enabled only if there is one; pasting needs
    // none and stays enabled. This sets the first state only and does not follow later changes of
    // the selection.
    for (QAction* item : {cutAction_, copyAction_, deleteAction_})
        item->setEnabled(stageView_->HasSelection());
    editMenu->addSeparator();
    // The submenus are stored in the order of StageSubmenus(), and each operation finds its own by
    // using its submenu value as an index. The table must keep the order of those values; at()
    // throws if an operation names a submenu that has no entry.
    std::vector<QMenu*> submenus;
    for (const StageSubmenu& submenu : StageSubmenus())
        submenus.push_back(AddSubmenu(editMenu, QString(), QString::fromUtf8(submenu.caption),
                                      QString::fromUtf8(submenu.hint)));
    for (const StageOperationEntry& operation : StageOperations()) {
        // The portable form of a shortcut reads the same in every language of the system. An
        // operation with an empty shortcut text gets an empty key sequence, for which AddItem sets
        // no key.
        QAction* item = AddItem(
            submenus.at(static_cast<std::size_t>(operation.submenu)), "",
            QString::fromUtf8(operation.caption), QString::fromUtf8(operation.hint),
            QKeySequence(QString::fromLatin1(operation.shortcut), QKeySequence::PortableText));
        // Set here and not through AddItem, which takes a plain character string, while ActionName
        // makes a new QString.
        item->setObjectName(ActionName(operation.name));
        // The slot keeps a pointer to the table's entry, not a copy, so the table has to outlive
        // the menu.
        connect(item, &QAction::triggered, this,
                [this, entry = &operation] { Guard([&] { document_.Apply(*entry); }); });
    }

    QMenu* viewMenu = bar->addMenu(QStringLiteral("表示(&V)"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    stageOverviewAction_ = AddItem(
        viewMenu, "stageOverviewAction", QStringLiteral("ステージ一覧(&O)"),
        QStringLiteral("全ステージを一覧する。クリックで表示、ドラッグで移動。"), Ctrl(Qt::Key_L));
    // Checked while the overview is open; choosing it again closes it.
    stageOverviewAction_->setCheckable(true);
    // Qt has already switched the check mark when the command runs, so the mark shows the state
    // asked for, not the one before.
    ConnectItem(stageOverviewAction_, &MainWindow::ToggleStageOverview);
    CreateZoomItems(viewMenu);

    QMenu* helpMenu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    ConnectItem(AddItem(helpMenu, "helpAction", QStringLiteral("ヘルプ(&H)")),
                &MainWindow::OpenHelp);
    ConnectItem(AddItem(helpMenu, "aboutAction", QStringLiteral("バージョン情報(&A)...")),
                &MainWindow::ShowAbout);
    QAction* pictures =
        AddItem(helpMenu, "writeStagePicturesAction", QStringLiteral("イメージ出力"),
                QStringLiteral("ステージのイメージをBMPで一括出力"));
    // Hidden, the item takes no room in the menu, yet it is named and connected like the others:
    // making it visible is enough to offer it.
    pictures->setVisible(false);
    ConnectItem(pictures, &MainWindow::WriteStagePictures);
    ConnectItem(AddItem(helpMenu, "debugViewAction", QStringLiteral("デバッグ")),
                &MainWindow::ToggleDebugView);
}

// Fills toolActions_ in the order of StageTools(), one item for each tool. That order has to match
// the tools' numeric values, because the current tool's value serves as an index below.
void MainWindow::CreateToolMenu(QMenu* toolMenu) {
    toolMenu->setObjectName(QStringLiteral("toolMenu"));
    auto* tools = new QActionGroup(this);
    tools->setExclusive(true);
    for (const StageToolEntry& entry : StageTools()) {
        QAction* item = AddItem(toolMenu, entry.name, QString::fromUtf8(entry.caption),
                                QString::fromUtf8(entry.hint), entry.key);
        // A single key belongs to the controls that own it (GiveToolKeys), never
        // to the whole application: with a menu open, a letter chooses the item
        // that has it as its access letter.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        toolActions_.push_back(item);
        // The tool's id is copied into the slot, so the slot does not depend on the loop's entry.
        ConnectRadioItem(tools, item, [this, tool = entry.id] { stageView_->ChooseTool(tool); });
    }
    // This index is not checked, unlike at(): the view's tool must have an entry in the table. As
    // setChecked sends no triggered signal, the view is not told to choose the tool it already
    // has.
    toolActions_[static_cast<std::size_t>(stageView_->CurrentTool())]->setChecked(true);

    toolMenu->addSeparator();
    QMenu* symmetryMenu =
        AddSubmenu(toolMenu, QStringLiteral("symmetryMenu"), QStringLiteral("対称(&Y)"),
                   QStringLiteral("描いたブロックを鏡写しの位置にも同時に置く。"));
    // Local to this method, so the slots below copy the symmetry out of each entry.
    const struct {
        Symmetry symmetry;
        const char* name;
        QString caption;
        QString hint;
    } symmetryItems[] = {
        {Symmetry::Off, "symmetryOffAction", QStringLiteral("なし(&N)"),
         QStringLiteral("鏡写しにせずに描く。")},
        {Symmetry::LeftRight, "symmetryLeftRightAction", QStringLiteral("左右(&H)"),
         QStringLiteral("左右の中心で鏡写しにして描く。")},
        {Symmetry::TopBottom, "symmetryTopBottomAction", QStringLiteral("上下(&V)"),
         QStringLiteral("上下の中心で鏡写しにして描く。")},
        {Symmetry::Both, "symmetryBothAction", QStringLiteral("上下左右(&B)"),
         QStringLiteral("上下と左右の中心で鏡写しにして描く。")},
    };
    auto* symmetries = new QActionGroup(this);
    symmetries->setExclusive(true);
    for (const auto& entry : symmetryItems) {
        QAction* item = AddItem(symmetryMenu, entry.name, entry.caption, entry.hint);
        // Has to come before setChecked, because it makes the item checkable and puts it into the
        // exclusive group. With symmetry off, only the first item is then marked.
        ConnectRadioItem(symmetries, item,
                         [this, symmetry = entry.symmetry] { stageView_->SetSymmetry(symmetry); });
        item->setChecked(entry.symmetry == stageView_->CurrentSymmetry());
    }
}

// Adds the same items to each owner, so that a tool's key works while the focus is in that widget
// or one of its children. The items still belong to the tool menu. Call this after CreateToolMenu:
// before that the list is empty and the owners would get no keys.
void MainWindow::GiveToolKeys(const std::vector<QWidget*>& owners) {
    for (QWidget* owner : owners) owner->addActions({toolActions_.begin(), toolActions_.end()});
}

// Result lets a command that returns a value be connected as well; the value is dropped. As the
// template is defined in this source file, a use of it elsewhere would not find its definition
// when linking.
template <class Result>
void MainWindow::ConnectItem(QAction* item, Result (MainWindow::*command)()) {
    connect(item, &QAction::triggered, this,
            [this, command] { Guard([&] { (this->*command)(); }); });
}

// Listens to triggered and not to toggled: triggered comes when the user chooses the item, while
// toggled would also come from setChecked and for the item that loses its mark. The command
// therefore runs once for each choice.
template <class Command>
void MainWindow::ConnectRadioItem(QActionGroup* group, QAction* item, Command command) {
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, command] { Guard(command); });
}

}  // namespace picoran
