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
#include "ui/main_window/main_window.h"
#include "ui/stage/stage_view.h"
#include "ui/text/hints.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

// The texts are source texts in their context, set in the language shown
// and again when it changes.
QAction* AddItemIn(TranslatedTexts& texts, const char* context, QMenu* menu, const char* name,
                   const char* caption, const char* hint, const QKeySequence& shortcut) {
    // The item starts blank, since its texts come from the function kept below. That function
    // holds the bare pointers and runs again at a language change, so context, caption and hint
    // must point to text that outlives the menu, as string literals do.
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    // An item without a caption gets one elsewhere.
    texts.Keep([item, context, caption, hint] {
        // Without this test a language change would wipe out a text set elsewhere, such as
        // "English" in the language menu, whose caption is passed as an empty string.
        if (*caption) item->setText(Translated(context, caption));
        SetHint(item, Translated(context, hint));
    });
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The menu also acts while the palette is the active window.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    return item;
}

QMenu* AddSubmenuIn(TranslatedTexts& texts, const char* context, QMenu* menu, const char* name,
                    const char* caption, const char* hint) {
    auto* submenu = menu->addMenu(QString());
    submenu->setObjectName(QLatin1String(name));
    texts.Keep([submenu, context, caption, hint] {
        submenu->setTitle(Translated(context, caption));
        // A menu's hint belongs to its menuAction, the entry that stands for it in the parent
        // menu.
        SetHint(submenu->menuAction(), Translated(context, hint));
    });
    return submenu;
}

// The main window's own items, their texts marked by QT_TR_NOOP in its methods.
QAction* AddItem(TranslatedTexts& texts, QMenu* menu, const char* name, const char* caption,
                 const char* hint = "", const QKeySequence& shortcut = {}) {
    return AddItemIn(texts, kMainWindowTexts, menu, name, caption, hint, shortcut);
}

QMenu* AddSubmenu(TranslatedTexts& texts, QMenu* menu, const char* name, const char* caption,
                  const char* hint = "") {
    return AddSubmenuIn(texts, kMainWindowTexts, menu, name, caption, hint);
}

QMenu* AddMenu(TranslatedTexts& texts, QMenuBar* bar, const char* name, const char* caption) {
    auto* menu = bar->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    texts.Keep([menu, caption] { menu->setTitle(Translated(kMainWindowTexts, caption)); });
    return menu;
}

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// "MirrorBottomToTop" gives "mirrorBottomToTopAction".
QString ActionName(const char* operationName) {
    QString name = QString::fromLatin1(operationName);
    // The test keeps name[0] off an empty string, for which the result is just "Action".
    if (!name.isEmpty()) name[0] = name[0].toLower();
    return name + QStringLiteral("Action");
}

}  // namespace

// Builds the bar from left to right, so the order of the calls is the order on screen. The stage
// view and the settings must exist first: start marks, enabled states and the recent files are
// read from them.
void MainWindow::CreateMenu() {
    QMenuBar* bar = menuBar();

    QMenu* fileMenu = AddMenu(texts_, bar, "fileMenu", QT_TR_NOOP("ファイル(&F)"));
    QMenu* workFileMenu =
        AddSubmenu(texts_, fileMenu, "workFileMenu", QT_TR_NOOP("作業ファイル(&W)"),
                   QT_TR_NOOP("作業ファイル（普段はこの形式で読み書きする）"));
    ConnectItem(AddItem(texts_, workFileMenu, "newAction", QT_TR_NOOP("新規作成(&N)")),
                &MainWindow::NewDocument);
    workFileMenu->addSeparator();
    ConnectItem(AddItem(texts_, workFileMenu, "openWorkFileAction", QT_TR_NOOP("開く(&O)...")),
                &MainWindow::OpenWorkFile);
    ConnectItem(AddItem(texts_, workFileMenu, "openThemeFileAction",
                        QT_TR_NOOP("テーマファイルから開く(&T)..."),
                        QT_TR_NOOP("テーマファイルのステージデータを新しい作業として開く")),
                &MainWindow::OpenThemeFile);
    workFileMenu->addSeparator();
    ConnectItem(AddItem(texts_, workFileMenu, "saveAction", QT_TR_NOOP("上書き保存(&S)"), {},
                        Ctrl(Qt::Key_S)),
                &MainWindow::SaveWorkFile);
    ConnectItem(
        AddItem(texts_, workFileMenu, "saveAsAction", QT_TR_NOOP("名前を付けて保存(&A)...")),
        &MainWindow::SaveWorkFileAs);
    fileMenu->addSeparator();
    QMenu* stageFileMenu =
        AddSubmenu(texts_, fileMenu, "stageFileMenu", QT_TR_NOOP("単体ステージファイル(&U)"),
                   QT_TR_NOOP("1ステージのみの読み書き"));
    ConnectItem(AddItem(texts_, stageFileMenu, "openStageFileAction", QT_TR_NOOP("開く(&O)...")),
                &MainWindow::OpenStageFile);
    ConnectItem(AddItem(texts_, stageFileMenu, "saveStageFileAction",
                        QT_TR_NOOP("名前を付けて保存(&S)...")),
                &MainWindow::SaveStageFile);
    stageFileMenu->addSeparator();
    ConnectItem(AddItem(texts_, stageFileMenu, "importBitmapFileAction",
                        QT_TR_NOOP("ファイルからビットマップ変換(&B)..."),
                        QT_TR_NOOP("ビットマップファイルをステージデータに変換する。")),
                &MainWindow::ImportBitmapFile);
    ConnectItem(AddItem(texts_, stageFileMenu, "importClipboardBitmapAction",
                        QT_TR_NOOP("クリップボードからビットマップ変換(&C)"),
                        QT_TR_NOOP("クリップボードにあるビットマップをステージデータに変換する。"),
                        Ctrl(Qt::Key_C)),
                &MainWindow::ImportClipboardBitmap);
    fileMenu->addSeparator();
    ConnectItem(AddItem(texts_, fileMenu, "exportThemeAction",
                        QT_TR_NOOP("テーマファイルとして保存(&S)..."),
                        QT_TR_NOOP("最終保存形式（テーマファイルはエディタで再編集できません。）")),
                &MainWindow::ExportThemeFile);
    fileMenu->addSeparator();
    recentMenu_ = AddSubmenu(texts_, fileMenu, "recentMenu", QT_TR_NOOP("最近使ったファイル(&R)"),
                             QT_TR_NOOP("最近開いたり保存したりした作業ファイル"));
    // Must follow the assignment above, because it clears and refills the menu through
    // recentMenu_. The file items are not kept in texts_, as file names are not translated.
    RebuildRecentMenu();
    fileMenu->addSeparator();
    ConnectItem(AddItem(texts_, fileMenu, "exitAction", QT_TR_NOOP("終了(&X)"),
                        QT_TR_NOOP("エディタを終了する。")),
                &MainWindow::ExitEditor);

    QMenu* modeMenu = AddMenu(texts_, bar, "modeMenu", QT_TR_NOOP("モード(&M)"));
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    placeModeAction_ = AddItem(texts_, modeMenu, "placeModeAction", QT_TR_NOOP("通常"),
                               QT_TR_NOOP("ブロックを置きます。"));
    zeroPointModeAction_ =
        AddItem(texts_, modeMenu, "zeroPointModeAction", QT_TR_NOOP("0ポイントブロック化"),
                QT_TR_NOOP("既に置いてあるブロックを0ポイントブロックに置き換えます。"));
    onePointModeAction_ =
        AddItem(texts_, modeMenu, "onePointModeAction", QT_TR_NOOP("1ポイントブロック化"),
                QT_TR_NOOP("既に置いてあるブロックを1ポイントブロックに置き換えます。"));
    const std::pair<QAction*, EditMode> modeItems[] = {{placeModeAction_, EditMode::Place},
                                                       {zeroPointModeAction_, EditMode::ZeroPoint},
                                                       {onePointModeAction_, EditMode::OnePoint}};
    // The capture mode = mode makes a copy: a structured binding cannot be captured by its bare
    // name before C++20, and the loop's variables are gone when the item is chosen.
    for (const auto& [item, mode] : modeItems)
        ConnectRadioItem(modes, item, [this, mode = mode] { stageView_->SetEditMode(mode); });
    // setChecked emits toggled but not triggered, so SetEditMode is not called here. The view is
    // not asked for its mode either, so mark and view agree only while the view starts in
    // EditMode::Place.
    placeModeAction_->setChecked(true);

    CreateToolMenu(AddMenu(texts_, bar, "toolMenu", QT_TR_NOOP("ツール(&T)")));

    QMenu* editMenu = AddMenu(texts_, bar, "editMenu", QT_TR_NOOP("編集(&E)"));
    // Their captions name the step (HistoryChanged).
    undoAction_ = AddItem(texts_, editMenu, "undoAction", "", QT_TR_NOOP("直前の編集を取り消す。"),
                          Ctrl(Qt::Key_Z));
    ConnectItem(undoAction_, &MainWindow::UndoStep);
    redoAction_ = AddItem(texts_, editMenu, "redoAction", "",
                          QT_TR_NOOP("取り消した編集をやり直す。"), Ctrl(Qt::Key_Y));
    // setShortcuts replaces the whole list, so Ctrl+Y is named again beside Ctrl+Shift+Z. The
    // application-wide context that AddItemIn set covers both keys.
    redoAction_->setShortcuts({Ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ConnectItem(redoAction_, &MainWindow::RedoStep);
    editMenu->addSeparator();
    // Ctrl+C and Ctrl+V belong to the bitmap conversion and the vertical tidy.
    cutAction_ =
        AddItem(texts_, editMenu, "cutAction", QT_TR_NOOP("切り取り(&T)"),
                QT_TR_NOOP("選択した範囲のブロックをクリップボードに移す。"), Ctrl(Qt::Key_X));
    ConnectItem(cutAction_, &MainWindow::CutSelection);
    copyAction_ =
        AddItem(texts_, editMenu, "copyAction", QT_TR_NOOP("コピー(&C)"),
                QT_TR_NOOP("選択した範囲のブロックをクリップボードに写す。"), Ctrl(Qt::Key_Insert));
    ConnectItem(copyAction_, &MainWindow::CopySelection);
    pasteAction_ = AddItem(texts_, editMenu, "pasteAction", QT_TR_NOOP("貼り付け(&P)"),
                           QT_TR_NOOP("クリップボードのブロックを、クリックした所に置く。"),
                           QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    ConnectItem(pasteAction_, &MainWindow::PasteCells);
    deleteAction_ =
        AddItem(texts_, editMenu, "deleteAction", QT_TR_NOOP("削除(&D)"),
                QT_TR_NOOP("選択した範囲のブロックを消す。"), QKeySequence(Qt::Key_Delete));
    ConnectItem(deleteAction_, &MainWindow::DeleteSelection);
    // With nothing selected these three start disabled. Paste is not among them, because it takes
    // its blocks from the clipboard and not from the selection.
    for (QAction* item : {cutAction_, copyAction_, deleteAction_})
        item->setEnabled(stageView_->HasSelection());
    editMenu->addSeparator();
    // All submenus are made first, and each operation then picks its own by the number of its
    // submenu value: value 1 goes to the second submenu. StageSubmenus must therefore keep the
    // order of those values. at() throws on a number past the end, where [] would read outside the
    // vector.
    std::vector<QMenu*> submenus;
    for (const StageSubmenu& submenu : StageSubmenus())
        submenus.push_back(AddSubmenuIn(texts_, kStageOperationTexts, editMenu, "", submenu.caption,
                                        submenu.hint));
    // PortableText reads a sequence such as Ctrl+Z in the same spelling whatever the language of
    // the system. An operation with an empty shortcut text yields an empty sequence, and AddItemIn
    // then sets no key.
    for (const StageOperationEntry& operation : StageOperations()) {
        QAction* item = AddItemIn(
            texts_, kStageOperationTexts, submenus.at(static_cast<std::size_t>(operation.submenu)),
            "", operation.caption, operation.hint,
            QKeySequence(QString::fromLatin1(operation.shortcut), QKeySequence::PortableText));
        item->setObjectName(ActionName(operation.name));
        // The lambda keeps the address of the table entry, not a copy, so the table behind
        // StageOperations must live as long as the menu.
        connect(item, &QAction::triggered, this,
                [this, entry = &operation] { Guard([&] { document_.Apply(*entry); }); });
    }

    QMenu* viewMenu = AddMenu(texts_, bar, "viewMenu", QT_TR_NOOP("表示(&V)"));
    stageOverviewAction_ = AddItem(
        texts_, viewMenu, "stageOverviewAction", QT_TR_NOOP("ステージ一覧(&O)"),
        QT_TR_NOOP("全ステージを一覧する。クリックで表示、ドラッグで移動。"), Ctrl(Qt::Key_L));
    // Checked while the overview is open; choosing it again closes it.
    stageOverviewAction_->setCheckable(true);
    // Qt flips the check mark before it emits triggered, so ToggleStageOverview goes by whether
    // the overview is visible and not by the mark. When the overview is hidden in some other way,
    // its hidden signal clears the mark.
    ConnectItem(stageOverviewAction_, &MainWindow::ToggleStageOverview);
    CreateZoomItems(viewMenu);

    CreateLanguageMenu(viewMenu);

    QMenu* helpMenu = AddMenu(texts_, bar, "helpMenu", QT_TR_NOOP("ヘルプ(&H)"));
    ConnectItem(AddItem(texts_, helpMenu, "helpAction", QT_TR_NOOP("ヘルプ(&H)")),
                &MainWindow::OpenHelp);
    ConnectItem(AddItem(texts_, helpMenu, "aboutAction", QT_TR_NOOP("バージョン情報(&A)...")),
                &MainWindow::ShowAbout);
    QAction* pictures =
        AddItem(texts_, helpMenu, "writeStagePicturesAction", QT_TR_NOOP("イメージ出力"),
                QT_TR_NOOP("ステージのイメージをBMPで一括出力"));
    // The item is connected although hidden, so it works as soon as something makes it visible.
    // The pointer is local, but the item can be found by its object name.
    pictures->setVisible(false);
    ConnectItem(pictures, &MainWindow::WriteStagePictures);
    ConnectItem(AddItem(texts_, helpMenu, "debugViewAction", QT_TR_NOOP("デバッグ")),
                &MainWindow::ToggleDebugView);
}

void MainWindow::CreateToolMenu(QMenu* toolMenu) {
    auto* tools = new QActionGroup(this);
    tools->setExclusive(true);
    // The table's order matters twice: it is the order in the menu, and it is the order of
    // toolActions_, which is indexed below by the value of the tool.
    for (const StageToolEntry& entry : StageTools()) {
        QAction* item = AddItemIn(texts_, kStageToolTexts, toolMenu, entry.name, entry.caption,
                                  entry.hint, entry.key);
        // A single key belongs to the controls that own it (GiveToolKeys), never
        // to the whole application: with a menu open, a letter chooses the item
        // that has it as its access letter.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        toolActions_.push_back(item);
        ConnectRadioItem(tools, item, [this, tool = entry.id] { stageView_->ChooseTool(tool); });
    }
    // A current tool of value 2 checks the third item, so each entry's id must equal its place in
    // the table. The index is not checked. This comes after ConnectRadioItem, which makes the
    // items checkable.
    toolActions_[static_cast<std::size_t>(stageView_->CurrentTool())]->setChecked(true);

    toolMenu->addSeparator();
    QMenu* symmetryMenu = AddSubmenu(texts_, toolMenu, "symmetryMenu", QT_TR_NOOP("対称(&Y)"),
                                     QT_TR_NOOP("描いたブロックを鏡写しの位置にも同時に置く。"));
    // The array ends with this method, yet the kept functions may go on using its texts, for they
    // hold pointers to the string literals and not to the array.
    const struct {
        Symmetry symmetry;
        const char* name;
        const char* caption;
        const char* hint;
    } symmetryItems[] = {
        {Symmetry::Off, "symmetryOffAction", QT_TR_NOOP("なし(&N)"),
         QT_TR_NOOP("鏡写しにせずに描く。")},
        {Symmetry::LeftRight, "symmetryLeftRightAction", QT_TR_NOOP("左右(&H)"),
         QT_TR_NOOP("左右の中心で鏡写しにして描く。")},
        {Symmetry::TopBottom, "symmetryTopBottomAction", QT_TR_NOOP("上下(&V)"),
         QT_TR_NOOP("上下の中心で鏡写しにして描く。")},
        {Symmetry::Both, "symmetryBothAction", QT_TR_NOOP("上下左右(&B)"),
         QT_TR_NOOP("上下と左右の中心で鏡写しにして描く。")},
    };
    auto* symmetries = new QActionGroup(this);
    symmetries->setExclusive(true);
    for (const auto& entry : symmetryItems) {
        QAction* item = AddItem(texts_, symmetryMenu, entry.name, entry.caption, entry.hint);
        ConnectRadioItem(symmetries, item,
                         [this, symmetry = entry.symmetry] { stageView_->SetSymmetry(symmetry); });
        item->setChecked(entry.symmetry == stageView_->CurrentSymmetry());
    }
}

void MainWindow::CreateLanguageMenu(QMenu* viewMenu) {
    viewMenu->addSeparator();
    QMenu* languageMenu = AddSubmenu(texts_, viewMenu, "languageMenu", QT_TR_NOOP("言語(&L)"),
                                     QT_TR_NOOP("エディタの表示に使う言語を選ぶ。"));
    // Each language is named in itself whichever is shown, so that a user
    // finds their own.
    const struct {
        LanguageChoice choice;
        const char* name;
        QString ownName;  // empty: the caption is translated
        const char* hint;
    } languageItems[] = {
        {LanguageChoice::Japanese, "japaneseAction", QStringLiteral("日本語"),
         QT_TR_NOOP("日本語で表示する。")},
        {LanguageChoice::English, "englishAction", QStringLiteral("English"),
         QT_TR_NOOP("英語で表示する。")},
        {LanguageChoice::System, "systemLanguageAction", QString(),
         QT_TR_NOOP(
             "ユーザーの設定 (LANGUAGE, LANG など) の言語で表示する。日本語でなければ英語。")},
    };
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    const LanguageChoice chosen = settings_.ChosenLanguage();
    for (const auto& entry : languageItems) {
        QAction* item =
            AddItem(texts_, languageMenu, entry.name,
                    entry.ownName.isEmpty() ? QT_TR_NOOP("システムに従う(&S)") : "", entry.hint);
        // The empty caption passed above makes the kept function leave this text alone, so "日本語"
        // and "English" stay through a language change while their hints are translated.
        if (!entry.ownName.isEmpty()) item->setText(entry.ownName);
        ConnectRadioItem(languages, item,
                         [this, choice = entry.choice] { ChooseLanguage(choice); });
        // The choice is compared, not the language it leads to: with System chosen, the System
        // item is checked even when the editor then shows Japanese.
        item->setChecked(entry.choice == chosen);
    }
}

// Adds the tool items themselves to each owner, so their keys act while the owner or a child of it
// has the focus. Call it after CreateToolMenu has filled toolActions_. The owners must not be
// null, and they do not take ownership of the items.
void MainWindow::GiveToolKeys(const std::vector<QWidget*>& owners) {
    for (QWidget* owner : owners) owner->addActions({toolActions_.begin(), toolActions_.end()});
}

// Result lets a method of any return type serve as a command; what it returns is dropped. With the
// window as the receiver, Qt ends the connection when the window is destroyed.
template <class Result>
void MainWindow::ConnectItem(QAction* item, Result (MainWindow::*command)()) {
    connect(item, &QAction::triggered, this,
            [this, command] { Guard([&] { (this->*command)(); }); });
}

// Command is a callable without parameters, copied into the connection. It runs when the item is
// chosen and not on setChecked, so start marks can be set without side effects in the view.
// Choosing the item already checked triggers it again, so a command must bear being repeated with
// the same value.
template <class Command>
void MainWindow::ConnectRadioItem(QActionGroup* group, QAction* item, Command command) {
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, command] { Guard(command); });
}

}  // namespace picoran
