// The main window's menu tree: captions, shortcuts, hints, the radio group of
// the edit modes, the separators and the hidden image output item.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/form1.h"
#include "ui/hints.h"

namespace picoran {

namespace {

// CreateMenu builds the menu bar from top to bottom through AddItem and AddSubmenu, keeps the
// entries in members and then ties commands to the form's methods through ConnectItem. The work
// file, single stage file and theme file commands are left to ConnectDocumentCommands, which uses
// the same ConnectItem and so must run after CreateMenu. Entries appear in the order in which they
// are added, so moving a line moves the entry on screen.
QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint = {},
                 const QKeySequence& shortcut = {}) {
    auto* item = menu->addAction(caption);
    SetHint(item, hint);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The menu also acts while the palette is the active window.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    return item;
}

QMenu* AddSubmenu(QMenu* menu, const QString& caption, const QString& hint = {}) {
    auto* submenu = menu->addMenu(caption);
    // The hint goes on the menu's action, because that action is the entry seen in the parent
    // menu.
    SetHint(submenu->menuAction(), hint);
    return submenu;
}

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

}  // namespace

void TForm1::CreateMenu() {
    // The constructor asks this bar for its height once CreateMenu has returned, to work out the
    // fixed window size, so the menus have to be in place by then.
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);

    // The letter after & is the access key, and it should be used once within a menu. The same
    // letter may return in another menu, as S does here in File1 and in N4.
    File1 = MainMenu1->addMenu(QStringLiteral("ファイル(&F)"));
    N2 = AddSubmenu(File1, QStringLiteral("作業ファイル(&W)"),
                    QStringLiteral("作業ファイル（普段はこの形式で読み書きする）"));
    New1 = AddItem(N2, QStringLiteral("新規作成(&N)"));
    N1 = N2->addSeparator();
    Open2 = AddItem(N2, QStringLiteral("開く(&O)..."));
    N9 = N2->addSeparator();
    // With no file name yet, as in a new document, Save1Click passes on to SaveAs2Click, so Ctrl+S
    // then opens the save dialog.
    Save1 = AddItem(N2, QStringLiteral("上書き保存(&S)"), {}, Ctrl(Qt::Key_S));
    SaveAs2 = AddItem(N2, QStringLiteral("名前を付けて保存(&A)..."));
    N3 = File1->addSeparator();
    N4 = AddSubmenu(File1, QStringLiteral("単体ステージファイル(&U)"),
                    QStringLiteral("1ステージのみの読み書き"));
    Open1 = AddItem(N4, QStringLiteral("開く(&O)..."));
    SaveAs1 = AddItem(N4, QStringLiteral("名前を付けて保存(&S)..."));
    N7 = N4->addSeparator();
    B1 = AddItem(N4, QStringLiteral("ファイルからビットマップ変換(&B)..."),
                 QStringLiteral("ビットマップファイルをステージデータに変換する。"));
    // Ctrl+C starts an import from the clipboard, and Ctrl+V further down belongs to the vertical
    // block command. Neither has its usual copy or paste meaning in this menu.
    C1 = AddItem(N4, QStringLiteral("クリップボードからビットマップ変換(&C)"),
                 QStringLiteral("クリップボードにあるビットマップをステージデータに変換する。"),
                 Ctrl(Qt::Key_C));
    N5 = File1->addSeparator();
    S1 = AddItem(File1, QStringLiteral("テーマファイルとして保存(&S)..."),
                 QStringLiteral("最終保存形式（テーマファイルはエディタで再編集できません。）"));
    N6 = File1->addSeparator();
    Exit1 = AddItem(File1, QStringLiteral("終了(&X)"), QStringLiteral("エディタを終了する。"));

    M2 = MainMenu1->addMenu(QStringLiteral("モード(&M)"));
    ModeGroup = new QActionGroup(this);
    // Checking one mode unchecks the other, so the three items always show a single mode.
    ModeGroup->setExclusive(true);
    N10 = AddItem(M2, QStringLiteral("通常"), QStringLiteral("ブロックを置きます。"));
    N22 = AddItem(M2, QStringLiteral("0ポイントブロック化"),
                  QStringLiteral("既に置いてあるブロックを0ポイントブロックに置き換えます。"));
    N13 = AddItem(M2, QStringLiteral("1ポイントブロック化"),
                  QStringLiteral("既に置いてあるブロックを1ポイントブロックに置き換えます。"));
    for (QAction* item : {N10, N22, N13}) {
        // This must come before setChecked below, which has no effect on an item that is not
        // checkable.
        item->setCheckable(true);
        ModeGroup->addAction(item);
    }
    // Only marks the item: setChecked does not send the triggered signal that ConnectItem listens
    // to, so N10Click would not run from here. The start state has to be set elsewhere, as
    // CreateControls does for the status bar text.
    N10->setChecked(true);

    Edit3 = MainMenu1->addMenu(QStringLiteral("編集(&E)"));
    N15 = AddSubmenu(Edit3, QStringLiteral("整頓"), QStringLiteral("ブロックの整頓。"));
    N16 = AddItem(
        N15, QStringLiteral("横ブロック(&H)"),
        QStringLiteral("横に同色、同じ明るさのミニブロックがあったら、横長ブロックにまとめる。"),
        Ctrl(Qt::Key_H));
    N17 = AddItem(
        N15, QStringLiteral("縦ブロック(&V)"),
        QStringLiteral("縦に同色、同じ明るさのミニブロックがあったら、縦長ブロックにまとめる。"),
        Ctrl(Qt::Key_V));
    N18 = AddItem(N15, QStringLiteral("ミニブロック(&M)"),
                  QStringLiteral("全てのブロックをミニブロックにする。"), Ctrl(Qt::Key_M));
    N19 = AddSubmenu(Edit3, QStringLiteral("ポイント"),
                     QStringLiteral("ブロックのポイントをまとめて変更。"));
    // This item and the next are plain commands that run once when chosen, unlike the modes N22
    // and N13 with similar captions, which stay checked.
    N01 = AddItem(N19, QStringLiteral("すべて0にする"),
                  QStringLiteral("すべて0ポイントブロックにする。"));
    N110 = AddItem(N19, QStringLiteral("すべて1にする"),
                   QStringLiteral("すべて1ポイントブロックにする。"));
    N20 = AddSubmenu(Edit3, QStringLiteral("ミラー"), QStringLiteral("鏡写しにブロックを配置。"));
    N24 = AddItem(N20, QStringLiteral("上を下に(&T)"),
                  QStringLiteral("中心から上部分を下側に鏡写しにする。"));
    B2 = AddItem(N20, QStringLiteral("下を上に(&B)"),
                 QStringLiteral("中心から下部分を上側に鏡写しにする。"));
    N23 = AddItem(N20, QStringLiteral("左を右に(&L)"),
                  QStringLiteral("中心から左部分を右側に鏡写しにする。"));
    R1 = AddItem(N20, QStringLiteral("右を左に(&R)"),
                 QStringLiteral("中心から右部分を左側に鏡写しにする。"));
    N25 = AddSubmenu(Edit3, QStringLiteral("反転"), QStringLiteral("反転させてブロックを配置。"));
    N26 = AddItem(N25, QStringLiteral("上下反転(&V)"), QStringLiteral("上下を反転させます。"));
    N27 = AddItem(N25, QStringLiteral("左右反転(&H)"), QStringLiteral("左右を反転させます。"));
    N11 = AddSubmenu(Edit3, QStringLiteral("位置"),
                     QStringLiteral("ブロックの位置をまとめて変更する。"));
    N12 = AddItem(N11, QStringLiteral("1段上げる"));
    N14 = AddItem(N11, QStringLiteral("1段下げる"));

    Help1 = MainMenu1->addMenu(QStringLiteral("ヘルプ(&H)"));
    Help2 = AddItem(Help1, QStringLiteral("ヘルプ(&H)"));
    About1 = AddItem(Help1, QStringLiteral("バージョン情報(&A)..."));
    N8 = AddItem(Help1, QStringLiteral("イメージ出力"),
                 QStringLiteral("ステージのイメージをBMPで一括出力"));
    // A hidden item cannot be picked from the menu. It is still connected below, so making it
    // visible is enough to bring N8Click into use.
    N8->setVisible(false);
    N21 = AddItem(Help1, QStringLiteral("デバッグ"));

    // An item without a connection would still show and could be chosen, but nothing would happen.
    // A new command therefore needs a line here or in ConnectDocumentCommands, besides its AddItem
    // call.
    ConnectItem(Exit1, &TForm1::Exit1Click);
    ConnectItem(N10, &TForm1::N10Click);
    ConnectItem(N22, &TForm1::N22Click);
    ConnectItem(N13, &TForm1::N13Click);
    ConnectItem(N16, &TForm1::N16Click);
    ConnectItem(N17, &TForm1::N17Click);
    ConnectItem(N18, &TForm1::N18Click);
    ConnectItem(N01, &TForm1::N01Click);
    ConnectItem(N110, &TForm1::N110Click);
    ConnectItem(N24, &TForm1::N24Click);
    ConnectItem(B2, &TForm1::B2Click);
    ConnectItem(N23, &TForm1::N23Click);
    ConnectItem(R1, &TForm1::R1Click);
    ConnectItem(N26, &TForm1::N26Click);
    ConnectItem(N27, &TForm1::N27Click);
    ConnectItem(N12, &TForm1::N12Click);
    ConnectItem(N14, &TForm1::N14Click);
    ConnectItem(N21, &TForm1::N21Click);
    ConnectItem(B1, &TForm1::B1Click);
    ConnectItem(C1, &TForm1::C1Click);
    ConnectItem(Help2, &TForm1::Help2Click);
    ConnectItem(About1, &TForm1::About1Click);
    ConnectItem(N8, &TForm1::N8Click);
}

// Takes a pointer to a method without arguments, so one function serves the whole menu. The item
// must already exist when this is called.
void TForm1::ConnectItem(QAction* item, void (TForm1::*handler)()) {
    // The lambda drops the checked flag that triggered carries, so a mode handler is not told the
    // state. Passing this as the context ends the connection when the form is destroyed. Guard
    // keeps a handler's exception out of Qt's signal code.
    connect(item, &QAction::triggered, this,
            [this, handler] { Guard([&] { (this->*handler)(); }); });
}

}  // namespace picoran
