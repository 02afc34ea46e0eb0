// The editor right after start-up, its windows, its menu tree, and leaving.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "editor_fixture.h"
#include "ui/form3.h"
#include "ui/form4.h"
#include "ui/spin_edit.h"

namespace picoran::test {
namespace {

using StartupTest = EditorTest;

TEST_F(StartupTest, ShowsAnEmptyNewDocument) {
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("ぴこらんステージエディタ [新規ファイル]"));
    EXPECT_EQ(form1->SpinEdit1->value(), 1);
    EXPECT_EQ(form1->SpinEdit2->value(), 16);
    EXPECT_EQ(form1->SpinEdit3->value(), 1);
    EXPECT_TRUE(form1->Edit1->text().isEmpty());
    EXPECT_TRUE(form1->Edit2->text().isEmpty());
    EXPECT_EQ(form1->FCurrentStage, 0);
    EXPECT_EQ(form1->FLastStage, 15);
    EXPECT_FALSE(form1->FModified);

    TStageDocument fresh{};
    ResetDocument(fresh);
    EXPECT_EQ(std::memcmp(&fresh, &form1->FDocument, kDocumentSize), 0);

    const QImage& view = form1->ImageStage->Picture;
    ASSERT_EQ(view.size(), QSize(192, 192));
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) ASSERT_EQ(view.pixel(x, y), kGrey) << x << "," << y;
    EXPECT_EQ(form1->ImageCng->Picture.pixel(100, 100), kGrey);

    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(form1->CounterLabel(color)->text(), QStringLiteral("0/0")) << color;
    EXPECT_FALSE(form1->Label17->isVisibleTo(form1));

    for (int panel = 1; panel < 4; ++panel) EXPECT_TRUE(Panel(panel).isEmpty()) << panel;
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));
    EXPECT_TRUE(form1->N10->isChecked());

    EXPECT_EQ(Brush(), (TBrush{shYoko, -1, -1}));
    EXPECT_EQ(form1->FHoverCol, -1);
    EXPECT_EQ(form1->FHoverRow, 0);
    EXPECT_EQ(form2->Image1->Picture.size(), QSize(16, 16));
    EXPECT_EQ(form2->Image1->Picture.pixel(15, 15), kGrey);
    EXPECT_EQ(form2->Label6->text(), QStringLiteral("----"));
    EXPECT_EQ(form2->Label8->text(), QStringLiteral("----"));
    EXPECT_EQ(form2->Label9->text(), QStringLiteral("横長"));
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("---"));
}

TEST_F(StartupTest, WindowsHaveTheirCaptionsAndSizes) {
    EXPECT_EQ(form1->centralWidget()->size(), QSize(632, 434));
    EXPECT_EQ(form1->minimumSize(), form1->maximumSize());
    EXPECT_FALSE(form1->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form1->ImageStage->geometry(), QRect(240, 0, 384, 384));
    EXPECT_EQ(form1->StatusBar1->geometry(), QRect(0, 415, 632, 19));
    EXPECT_EQ(form1->SpinEdit1->geometry(), QRect(72, 8, 41, 21));
    EXPECT_EQ(form1->ImageCng->geometry(), QRect(20, 168, 192, 192));
    EXPECT_EQ(form1->Button3->text(), QStringLiteral("ブロック選択パネル"));

    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("ブロック選択"));
    EXPECT_EQ(form2->size(), QSize(332, 232));
    EXPECT_EQ(form2->parentWidget(), form1);
    EXPECT_EQ(form2->PageControl1->currentIndex(), 0);

    ASSERT_NE(form1->Form3, nullptr);
    ASSERT_NE(form1->Form4, nullptr);
    EXPECT_FALSE(form1->Form3->isVisible());
    EXPECT_FALSE(form1->Form4->isVisible());
    EXPECT_EQ(form1->Form3->windowTitle(), QStringLiteral("ビットマップ変換"));
    EXPECT_EQ(form1->Form3->size(), QSize(302, 218));
    EXPECT_EQ(form1->Form4->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(form1->Form4->size(), QSize(233, 182));
}

// The layout places captions by a 12-pixel line; the fallback font's taller line
// must still sit on it, inside its panel (the last caption of the left panel
// used to run into the panel's lower edge).
TEST_F(StartupTest, CaptionsSitOnTheirLayoutLines) {
    const struct {
        const char* name;
        const QLabel* label;
        int layoutY;
    } cases[] = {
        {"ステージ", form1->Label1, 12},   {"テーマ名", form1->Label3, 34},
        {"作者名", form1->Label4, 78},     {"---", form1->Label8, 400},
        {"入れ替え", form1->Label5, 400},  {"消去", form1->Label7, 394},
        {"palette shape", form2->Label9, 5}, {"palette colour", form2->Label6, 5},
        {"palette shade", form2->Label8, 24},
    };
    for (const auto& c : cases) {
        const QRect place = c.label->geometry();
        EXPECT_LE(std::abs(place.center().y() - (c.layoutY + 6)), 1) << c.name;
        EXPECT_TRUE(c.label->parentWidget()->rect().contains(place)) << c.name;
    }
}

TEST_F(StartupTest, FileDialogsStartInTheCurrentFolder) {
    for (const TFileDialogSpec* dialog :
         {&form1->OpenDialog1, &form1->SaveDialog1, &form1->OpenDialog2, &form1->SaveDialog2,
          &form1->SaveDialog3, &form1->OpenPictureDialog1})
        EXPECT_EQ(dialog->InitialDir, QDir::currentPath());
    EXPECT_EQ(form1->OpenDialog1.DefaultExt, QStringLiteral("wr2"));
    EXPECT_TRUE(form1->OpenPictureDialog1.DefaultExt.isEmpty());
    EXPECT_EQ(QtNameFilters(form1->OpenDialog1.Filter),
              QStringList({QStringLiteral("作業ファイル(*.wr2;*.wrk) (*.wr2 *.wrk)"),
                           QStringLiteral("作業ファイル(*.wr2) (*.wr2)"),
                           QStringLiteral("作業ファイル(*.wrk) (*.wrk)")}));
}

// The menu as text: one line per item, indented by depth, "-" for a separator,
// then the shortcut and the status hint.
void DescribeMenu(const QMenu* menu, int depth, QStringList& lines) {
    for (const QAction* item : menu->actions()) {
        QString line = QString(depth * 2, QLatin1Char(' '));
        line += item->isSeparator() ? QStringLiteral("-") : item->text();
        if (!item->shortcut().isEmpty())
            line += QStringLiteral(" [") + item->shortcut().toString() + "]";
        if (!item->statusTip().isEmpty()) line += QStringLiteral(" : ") + item->statusTip();
        if (!item->isVisible()) line += QStringLiteral(" (hidden)");
        if (item->isCheckable())
            line += item->isChecked() ? QStringLiteral(" (o)") : QStringLiteral(" ( )");
        lines << line;
        if (item->menu()) DescribeMenu(item->menu(), depth + 1, lines);
    }
}

TEST_F(StartupTest, MenuTreeHasEveryItemWithShortcutsAndHints) {
    QStringList lines;
    for (const QAction* top : form1->MainMenu1->actions()) {
        lines << top->text();
        DescribeMenu(top->menu(), 1, lines);
    }
    const QStringList expected = {
        "ファイル(&F)",
        "  作業ファイル(&W) : 作業ファイル（普段はこの形式で読み書きする）",
        "    新規作成(&N)",
        "    -",
        "    開く(&O)...",
        "    -",
        "    上書き保存(&S) [Ctrl+S]",
        "    名前を付けて保存(&A)...",
        "  -",
        "  単体ステージファイル(&U) : 1ステージのみの読み書き",
        "    開く(&O)...",
        "    名前を付けて保存(&S)...",
        "    -",
        "    ファイルからビットマップ変換(&B)... : "
        "ビットマップファイルをステージデータに変換する。",
        "    クリップボードからビットマップ変換(&C) [Ctrl+C] : "
        "クリップボードにあるビットマップをステージデータに変換する。",
        "  -",
        "  テーマファイルとして保存(&S)... : "
        "最終保存形式（テーマファイルはエディタで再編集できません。）",
        "  -",
        "  終了(&X) : エディタを終了する。",
        "モード(&M)",
        "  通常 : ブロックを置きます。 (o)",
        "  0ポイントブロック化 : 既に置いてあるブロックを0ポイントブロックに置き換えます。 ( )",
        "  1ポイントブロック化 : 既に置いてあるブロックを1ポイントブロックに置き換えます。 ( )",
        "編集(&E)",
        "  整頓 : ブロックの整頓。",
        "    横ブロック(&H) [Ctrl+H] : "
        "横に同色、同じ明るさのミニブロックがあったら、横長ブロックにまとめる。",
        "    縦ブロック(&V) [Ctrl+V] : "
        "縦に同色、同じ明るさのミニブロックがあったら、縦長ブロックにまとめる。",
        "    ミニブロック(&M) [Ctrl+M] : 全てのブロックをミニブロックにする。",
        "  ポイント : ブロックのポイントをまとめて変更。",
        "    すべて0にする : すべて0ポイントブロックにする。",
        "    すべて1にする : すべて1ポイントブロックにする。",
        "  ミラー : 鏡写しにブロックを配置。",
        "    上を下に(&T) : 中心から上部分を下側に鏡写しにする。",
        "    下を上に(&B) : 中心から下部分を上側に鏡写しにする。",
        "    左を右に(&L) : 中心から左部分を右側に鏡写しにする。",
        "    右を左に(&R) : 中心から右部分を左側に鏡写しにする。",
        "  反転 : 反転させてブロックを配置。",
        "    上下反転(&V) : 上下を反転させます。",
        "    左右反転(&H) : 左右を反転させます。",
        "  位置 : ブロックの位置をまとめて変更する。",
        "    1段上げる",
        "    1段下げる",
        "ヘルプ(&H)",
        "  ヘルプ(&H)",
        "  バージョン情報(&A)...",
        "  イメージ出力 : ステージのイメージをBMPで一括出力 (hidden)",
        "  デバッグ",
    };
    EXPECT_EQ(lines, expected);
    // Only the edit modes carry a check mark; "デバッグ" shows none.
    EXPECT_FALSE(form1->N21->isCheckable());
}

TEST_F(StartupTest, ShowingAgainDoesNotRedoTheStartUp) {
    PutYoko(0, 0, 1, 2);
    Redraw();
    form1->FBrushBitmap.fill(qRgb(1, 2, 3));
    form1->showMinimized();
    form1->showNormal();
    QCoreApplication::processEvents();
    // FormShow would have handed the swatch over again.
    EXPECT_EQ(form2->Image1->Picture.pixel(0, 0), kGrey);
    EXPECT_EQ(Cell(0, 0).kind, ckYokoLeft);
}

TEST_F(StartupTest, ExitEndsTheLoopWithoutAskingAboutChanges) {
    form1->SetModified(true);
    QTimer::singleShot(0, form1, [this] { form1->Exit1->trigger(); });
    QTimer::singleShot(5000, form1, [] { QCoreApplication::exit(1); });  // not ended: fail
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(platform.Questions.empty());
}

}  // namespace
}  // namespace picoran::test
