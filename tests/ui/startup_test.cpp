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
#include <optional>
#include <vector>

#include "editor_fixture.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

// Checks the editor as it stands just after start-up: the new document and the widgets showing it,
// the windows' sizes and order, the menu tree in two languages, the file dialogs, and how the
// editor leaves. The fixture's set-up supplies the main window, the palette and a scripted
// platform. Tests queue answers and file choices on that platform before they trigger a command,
// then read back which questions and dialogs it recorded. Both menu tests flatten the live menus
// through DescribeMenu and compare the lines with a full list. The exit test is the one that runs
// a real event loop, so its commands are started from timers.
class StartupTest : public EditorTest {
  protected:
    // The type defaults to QWidget, so checks that need no more than geometry or visibility can
    // leave it out, as Main("statusBar") does.
    template <class Control = QWidget>
    Control* Main(const char* name) const {
        return Find<Control>(window, name);
    }
    // Takes the owner because the captions checked here live in two windows, the main window and
    // the palette.
    QLabel* Caption(const QObject* owner, const char* name) const {
        return Find<QLabel>(owner, name);
    }
    // The widget inside the palette window, so what it shows can be compared with the image the
    // palette itself hands out through its own Swatch().
    PictureView* Swatch() const { return Find<PictureView>(palette, "swatchView"); }
};

// Compares the same start state from several sides, the document's bytes, the stage picture and
// the widgets, so that a widget left out of step with the document shows up.
TEST_F(StartupTest, ShowsAnEmptyNewDocument) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ぴこらんステージエディタ [新規ファイル]"));
    // The spin boxes count stages from 1 while the document counts from 0, so the 1 here and the
    // CurrentStage() of 0 below mean the same stage.
    EXPECT_EQ(Main<ArrowSpinBox>("stageSpin")->value(), 1);
    EXPECT_EQ(Main<ArrowSpinBox>("stageCountSpin")->value(), 16);
    EXPECT_EQ(Main<ArrowSpinBox>("exchangeTargetSpin")->value(), 1);
    EXPECT_TRUE(Main<QLineEdit>("themeNameEdit")->text().isEmpty());
    EXPECT_TRUE(Main<QLineEdit>("authorNameEdit")->text().isEmpty());
    EXPECT_EQ(CurrentStage(), 0);
    // The last stage's index: 16 stages in use, as the count box shows, end at index 15.
    EXPECT_EQ(Document().StageCount() - 1, 15);
    EXPECT_FALSE(Document().IsModified());

    // A second record is reset on its own and compared byte for byte over kDocumentSize, which
    // also covers fields that no widget shows. The braces initialise it first, so no member holds
    // an indeterminate value when the bytes are compared.
    StageDocument fresh{};
    ResetDocument(fresh);
    EXPECT_EQ(std::memcmp(&fresh, &Record(), kDocumentSize), 0);

    const QImage& view = StageView()->Picture();
    // The picture has 8 pixels a cell whatever the zoom: 24 cells give 192, while the view on
    // screen starts at 16 pixels a cell and is 384 wide. The size is asserted first because the
    // loop below takes its bounds from it, and a null picture would pass with no pixel looked at.
    // The loop asserts too, so one wrong picture gives one failure and not up to 36864.
    ASSERT_EQ(view.size(), QSize(192, 192));
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) ASSERT_EQ(view.pixel(x, y), kGrey) << x << "," << y;
    EXPECT_EQ(Main<PictureView>("exchangePreview")->Picture().pixel(100, 100), kGrey);

    // The labels are found by built names, counter0 upwards. The Latin-1 bytes are a temporary,
    // but it lives to the end of the full expression, so the pointer is still valid while Main
    // looks the label up.
    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(
            Main<QLabel>(QStringLiteral("counter%1").arg(color).toLatin1().constData())->text(),
            QStringLiteral("0/0"))
            << color;
    // isVisibleTo asks whether the label would show if the window did, so the answer is about the
    // label's own hiding and not about the window's state.
    EXPECT_FALSE(Main<QLabel>("counter9")->isVisibleTo(window));  // black is never counted

    // Panels 1 to 3 are blank until something gives them text; panel 4 names the edit mode, which
    // must agree with the checked mode action below.
    for (int panel = 1; panel < 4; ++panel) EXPECT_TRUE(Panel(panel).isEmpty()) << panel;
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));
    EXPECT_TRUE(Action("placeModeAction")->isChecked());

    // -1 for colour and shade means that no tile is chosen, yet the shape is already set. That is
    // why the colour and shade captions below read "----" while the shape caption has a real name.
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, -1, -1}));
    // No tile is chosen in the palette either.
    EXPECT_EQ(palette->CurrentBrush(), (Brush{shYoko, -1, -1}));
    // The swatch is sampled at its last pixel, (15,15), so the grey is known to reach the far
    // corner of the 16 x 16 picture.
    EXPECT_EQ(Swatch()->Picture().size(), QSize(16, 16));
    EXPECT_EQ(Swatch()->Picture().pixel(15, 15), kGrey);
    EXPECT_EQ(Caption(palette, "colorLabel")->text(), QStringLiteral("----"));
    EXPECT_EQ(Caption(palette, "shadeLabel")->text(), QStringLiteral("----"));
    EXPECT_EQ(Caption(palette, "shapeLabel")->text(), QStringLiteral("横長"));
    EXPECT_EQ(Caption(window, "versionLabel")->text(), QStringLiteral("---"));
}

// Pins the layout in client-area pixels, so any change to the layout's numbers has to be made here
// as well.
TEST_F(StartupTest, WindowsHaveTheirCaptionsAndSizes) {
    // The first size is also the least; the window may grow and be maximised.
    EXPECT_EQ(window->centralWidget()->size(), QSize(632, 453));
    EXPECT_EQ(window->centralWidget()->minimumSize(), QSize(632, 453));
    EXPECT_GT(window->maximumWidth(), 632);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The view sits inside a scroll area, so its own geometry() would be relative to that. Mapping
    // its corner to the central widget gives a place comparable with the buttons' geometry below.
    // 384 is 24 cells of 16 pixels.
    EXPECT_EQ(QRect(StageView()->mapTo(window->centralWidget(), QPoint(0, 0)), StageView()->size()),
              QRect(240, 0, 384, 384));
    EXPECT_EQ(StageView()->CellPixels(), 16);
    EXPECT_EQ(Main<QPushButton>("clearButton")->geometry(), QRect(544, 388, 75, 25));
    EXPECT_EQ(Main<QPushButton>("paletteButton")->geometry(), QRect(240, 388, 113, 25));
    // The bar ends exactly at the client area's lower edge: 415 + 38 = 453. The buttons above it
    // run from 388 to 412, between the view's end at 383 and the bar.
    EXPECT_EQ(Main("statusBar")->geometry(), QRect(0, 415, 632, 38));
    EXPECT_EQ(Main("stageSpin")->geometry(), QRect(72, 8, 41, 21));
    EXPECT_EQ(Main("exchangePreview")->geometry(), QRect(20, 168, 192, 192));
    EXPECT_EQ(Main<QPushButton>("paletteButton")->text(), QStringLiteral("ブロック選択パネル"));

    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("ブロック選択"));
    EXPECT_EQ(palette->size(), QSize(332, 232));
    // The palette is a window of its own but a child of the main window, so Qt deletes it along
    // with its parent.
    EXPECT_EQ(palette->parentWidget(), window);
    EXPECT_EQ(Find<QTabWidget>(palette, "tabs")->currentIndex(), 0);

    // The main window makes the palette, the bitmap dialog and the About box,
    // in that order, as its children.
    BitmapImportDialog& bitmapDialog = window->BitmapDialog();
    AboutBox& about = window->About();
    EXPECT_EQ(bitmapDialog.parentWidget(), window);
    EXPECT_EQ(about.parentWidget(), window);
    // children() lists the child objects in the order they were added, so the indexes tell the
    // order of creation. indexOf gives -1 for an object that is no child, which would pass as
    // "earlier"; the parent checks above rule that out.
    const QObjectList& children = window->children();
    EXPECT_LT(children.indexOf(palette), children.indexOf(&bitmapDialog));
    EXPECT_LT(children.indexOf(&bitmapDialog), children.indexOf(&about));
    // Both dialogs already exist at start-up but must stay hidden until a command shows them.
    EXPECT_FALSE(bitmapDialog.isVisible());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(bitmapDialog.windowTitle(), QStringLiteral("ビットマップ変換"));
    EXPECT_EQ(bitmapDialog.size(), QSize(302, 218));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(about.size(), QSize(233, 182));
}

// Adds nothing to its base. It gives the parameterised test a suite name of its own, so the
// languages are applied to this test and the plain StartupTest cases still run once.
class StartupInLanguageTest : public EditorTestInLanguage {};

// The layout places captions by a 12-pixel line; the fallback font's taller line
// must still sit on it, inside its panel (the last caption of the left panel
// used to run into the panel's lower edge), in either language.
TEST_P(StartupInLanguageTest, CaptionsSitOnTheirLayoutLines) {
    // name is used in failure messages alone. layoutY is the top of the caption's 12-pixel line,
    // measured in the coordinates of the label's parent, so equal numbers under different parents
    // are different places on the window.
    const struct {
        const char* name;
        const QLabel* label;
        int layoutY;
    } cases[] = {
        {"ステージ", Find<QLabel>(window, "stageCaption"), 12},
        {"テーマ名", Find<QLabel>(window, "themeNameCaption"), 34},
        {"作者名", Find<QLabel>(window, "authorNameCaption"), 78},
        {"---", Find<QLabel>(window, "versionLabel"), 400},
        {"入れ替え", Find<QLabel>(window, "exchangeCaption"), 400},
        {"消去", Find<QLabel>(window, "clearCaption"), 394},
        {"palette shape", Find<QLabel>(palette, "shapeLabel"), 5},
        {"palette colour", Find<QLabel>(palette, "colorLabel"), 5},
        {"palette shade", Find<QLabel>(palette, "shadeLabel"), 24},
    };
    for (const auto& c : cases) {
        // geometry() is relative to the parent, the same system as layoutY and as the parent's
        // rect() below, so nothing needs mapping.
        const QRect place = c.label->geometry();
        // The middle of a 12-pixel line is 6 below its top, and one pixel either way is allowed
        // because QRect::center() rounds. For layoutY 400 the target is 406: a 16-pixel label
        // placed at 398 covers 398 to 413, its centre comes out as 405, and it passes.
        EXPECT_LE(std::abs(place.center().y() - (c.layoutY + 6)), 1) << c.name;
        // A centred label can still be too tall for its panel, which the check above would not
        // notice; the whole rectangle has to lie inside the parent.
        EXPECT_TRUE(c.label->parentWidget()->rect().contains(place)) << c.name;
    }
}

// A TEST_P has no parameters until its suite is instantiated. This runs the captions test once for
// each value of kBothLanguages, with LanguageName making the readable part of the test's name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, StartupInLanguageTest, kBothLanguages, LanguageName);

// Each file command shows its dialog in the current folder; every dialog is cancelled.
TEST_F(StartupTest, FileDialogsStartInTheCurrentFolder) {
    // The theme export shows its dialog only when no stage in use is empty.
    for (int stage = 0; stage < kStageCount; ++stage) {
        // One mini block in the corner cell is enough to make a stage non-empty. The planes are
        // taken out, changed and then written back with SetStageCells, for every stage and not
        // just those in use.
        StagePlanes cells = Document().StageCells(stage);
        cells.Colors[0][0] = 0;
        cells.Shades[0][0] = 2;
        cells.Kinds[0][0] = ckMini;
        Document().SetStageCells(stage, cells);
    }
    // Cells set this way do not mark the document as modified. The steps below rely on that: an
    // unsaved change could bring up a question that uses the single answer queued for the theme
    // export.
    ASSERT_FALSE(Document().IsModified());
    platform.Answers.push_back(true);  // export as a theme file
    for (const char* command :
         {"openWorkFileAction", "saveAsAction", "openStageFileAction", "saveStageFileAction",
          "exportThemeAction", "importBitmapFileAction"}) {
        // An empty choice stands for a cancelled dialog. One is queued right before each command,
        // so a command that shows no dialog leaves its choice behind and the check for an empty
        // queue after the loop fails.
        platform.FileChoices.push_back(std::nullopt);
        Action(command)->trigger();
    }
    EXPECT_TRUE(platform.FileChoices.empty());
    EXPECT_TRUE(platform.Errors.empty());
    // Six commands make three open and three save dialogs, recorded in the order of the list
    // above: open work file, open stage file and import picture are OpenDialogs 0, 1 and 2. The
    // sizes are asserted because the code below indexes into the list.
    ASSERT_EQ(platform.OpenDialogs.size(), 3u);
    ASSERT_EQ(platform.SaveDialogs.size(), 3u);
    for (const std::vector<FileDialogSpec>* shown : {&platform.OpenDialogs, &platform.SaveDialogs})
        for (const FileDialogSpec& dialog : *shown)
            EXPECT_EQ(dialog.initialDir, QDir::currentPath());
    const FileDialogSpec& openWork = platform.OpenDialogs[0];
    const FileDialogSpec& openPicture = platform.OpenDialogs[2];
    EXPECT_EQ(openWork.defaultExt, QStringLiteral("wr2"));
    EXPECT_TRUE(openPicture.defaultExt.isEmpty());
    // Each filter's caption is kept whole and its patterns follow in brackets, parted by spaces as
    // Qt wants them. A caption that already names its patterns therefore shows them twice:
    // "(*.wr2;*.wrk) (*.wr2 *.wrk)".
    EXPECT_EQ(QtNameFilters(openWork.filter),
              QStringList({QStringLiteral("作業ファイル(*.wr2;*.wrk) (*.wr2 *.wrk)"),
                           QStringLiteral("作業ファイル(*.wr2) (*.wr2)"),
                           QStringLiteral("作業ファイル(*.wrk) (*.wrk)")}));
    // Every picture format Qt reads, then bitmaps alone.
    const QStringList pictureFilters = QtNameFilters(openPicture.filter);
    // Which picture formats Qt reads depends on the image plugins installed, so the first filter
    // is checked by its beginning alone, up to the *.bmp that leads the list. The second is fixed
    // and is compared whole.
    ASSERT_EQ(pictureFilters.size(), 2);
    EXPECT_TRUE(pictureFilters[0].startsWith(QStringLiteral("画像ファイル (*.bmp;")));
    EXPECT_EQ(pictureFilters[1], QStringLiteral("ビットマップ (*.bmp) (*.bmp)"));
}

// The menu as text: one line per item, indented by depth, "-" for a separator,
// then the shortcut and the status hint.
void DescribeMenu(const QMenu* menu, int depth, QStringList& lines) {
    // Walks the menu depth first: an item's own line is written before those of its submenu, so
    // the list reads from top to bottom like the opened menus. An empty submenu adds no lines
    // beyond the item's own.
    for (const QAction* item : menu->actions()) {
        // Two spaces a level. The callers start at depth 1, so items directly under a menu bar
        // entry are indented by two and the entry itself by none.
        QString line = QString(depth * 2, QLatin1Char(' '));
        line += item->isSeparator() ? QStringLiteral("-") : item->text();
        // toString() gives the portable form by default, so the text does not change with the
        // platform or the language. The brackets are added here, which makes a shortcut on the "["
        // key read "[[]".
        if (!item->shortcut().isEmpty())
            line += QStringLiteral(" [") + item->shortcut().toString() + "]";
        if (!item->statusTip().isEmpty()) line += QStringLiteral(" : ") + item->statusTip();
        // Hidden items are listed and marked, not skipped, so an item that becomes visible or
        // vanishes by mistake changes the text.
        if (!item->isVisible()) line += QStringLiteral(" (hidden)");
        // Uncheckable items get no mark at all, which keeps "cannot be checked" apart from "not
        // checked now".
        if (item->isCheckable())
            line += item->isChecked() ? QStringLiteral(" (o)") : QStringLiteral(" ( )");
        lines << line;
        // The recursion ends at items without a submenu, whose menu() is null.
        if (item->menu()) DescribeMenu(item->menu(), depth + 1, lines);
    }
}

// Compares the entire tree at once, so a missing, extra or moved item fails just as a wrong
// caption, shortcut or hint does.
TEST_F(StartupTest, MenuTreeHasEveryItemWithShortcutsAndHints) {
    QStringList lines;
    // The bar's entries are written here without shortcut or hint. DescribeMenu uses the menu it
    // gets without a null check, so every entry on the bar must have one.
    for (const QAction* top : window->menuBar()->actions()) {
        lines << top->text();
        DescribeMenu(top->menu(), 1, lines);
    }
    // The order is part of the check, and the marks show the state at start: pen, no symmetry,
    // normal mode, system language. Literals with no comma between them join into one line, so a
    // comma lost between two items would merge them. A new or changed item needs its line in the
    // English list further down too.
    const QStringList expected = {
        "ファイル(&F)",
        "  作業ファイル(&W) : 作業ファイル（普段はこの形式で読み書きする）",
        "    新規作成(&N) [Ctrl+N]",
        "    -",
        "    開く(&O)... [Ctrl+O]",
        "    テーマファイルから開く(&T)... : テーマファイルのステージデータを新しい作業として開く",
        "    -",
        "    上書き保存(&S) [Ctrl+S]",
        "    名前を付けて保存(&A)... [Ctrl+Shift+S]",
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
        "  ステージ一覧を画像で保存(&I)... : "
        "使用中のステージを番号、テーマ名、作者名とともに1枚のPNG画像にする。",
        "  -",
        "  最近使ったファイル(&R) : 最近開いたり保存したりした作業ファイル",
        "  前回の作業ファイルを開いて起動(&L) : 起動したとき、最後に使った作業ファイルを開く。 ( )",
        "  -",
        "  終了(&X) [Ctrl+Q] : エディタを終了する。",
        "モード(&M)",
        "  通常 : ブロックを置きます。 (o)",
        "  0ポイントブロック化 : 既に置いてあるブロックを0ポイントブロックに置き換えます。 ( )",
        "  1ポイントブロック化 : 既に置いてあるブロックを1ポイントブロックに置き換えます。 ( )",
        "ツール(&T)",
        "  ペン(&P) [P] : クリックやドラッグで1つずつ置きます。 (o)",
        "  矩形(&R) [R] : "
        "ドラッグした四角形をブロックで埋めます。Shiftを押して離すと外周だけ。 ( )",
        "  直線(&L) [L] : ドラッグした直線の上にブロックを置きます。 ( )",
        "  塗りつぶし(&F) [F] : "
        "クリックした所とつながる同じブロックの範囲を塗りつぶします。 ( )",
        "  選択(&S) [S] : "
        "ドラッグした範囲を選択します。選択の中をドラッグすると移動します。 ( )",
        "  楕円(&E) [E] : "
        "ドラッグした四角形に収まる楕円を描きます。Shiftで外周だけ、Ctrlで中心から。 ( )",
        "  グラデーション(&G) [G] : "
        "ドラッグした四角形を始点の明るさから5段階で暗く塗ります。Shiftでつながる範囲。 ( )",
        "  文字(&T) [T] : クリックした所から8×8ドットの文字をミニブロックで打ち込みます。 ( )",
        "  -",
        "  対称(&Y) : 描いたブロックを鏡写しの位置にも同時に置く。",
        "    なし(&N) : 鏡写しにせずに描く。 (o)",
        "    左右(&H) : 左右の中心で鏡写しにして描く。 ( )",
        "    上下(&V) : 上下の中心で鏡写しにして描く。 ( )",
        "    上下左右(&B) : 上下と左右の中心で鏡写しにして描く。 ( )",
        "  -",
        "  ブロックをキーで選ぶ(&B) [B] : "
        "ブロック選択パネルで、矢印キーで動かしSpaceかEnterで選ぶ。Escで戻る。",
        "  前の色 [[] : ブロックをパネルの一つ前の色にする。",
        "  次の色 []] : ブロックをパネルの一つ後の色にする。",
        "  一段暗く [Shift+[] : ブロックを一段暗い明るさにする。",
        "  一段明るく [Shift+]] : ブロックを一段明るい明るさにする。",
        "編集(&E)",
        "  元に戻す(&U) [Ctrl+Z] : 直前の編集を取り消す。",
        "  やり直し(&R) [Ctrl+Y] : 取り消した編集をやり直す。",
        "  -",
        "  切り取り(&T) [Ctrl+X] : 選択した範囲のブロックをクリップボードに移す。",
        "  コピー(&C) [Ctrl+Ins] : 選択した範囲のブロックをクリップボードに写す。",
        "  貼り付け(&P) [Shift+Ins] : クリップボードのブロックを、クリックした所に置く。",
        "  削除(&D) [Del] : 選択した範囲のブロックを消す。",
        "  -",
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
        "表示(&V)",
        "  ステージ一覧(&O) [Ctrl+L] : 全ステージを一覧する。クリックで表示、ドラッグで移動。 ( )",
        "  -",
        "  ズーム : ステージ表示の大きさ（Ctrl+マウスホイールでも変わる）",
        "    拡大 [Ctrl++] : ステージ表示を拡大する。",
        "    縮小 [Ctrl+-] : ステージ表示を縮小する。",
        "    ウィンドウに合わせる [Ctrl+0] : "
        "ステージ表示を、ウィンドウに収まる最も大きな倍率にする。",
        "  グリッド [Ctrl+G] : ステージ表示のマスの境目に線を引く。 ( )",
        "  色の記号(&C) : "
        "ブロックに色ごとの記号を描き、色を形でも見分けられるようにする（1マス16px以上）。 ( )",
        "  -",
        "  下絵(&R) : ステージのブロックの下に画像を敷いて、なぞって描く。",
        "    下絵を選ぶ(&C)... : 下絵にする画像ファイルを選ぶ。",
        "    下絵を表示(&S) [U] : 下絵を表示する、または隠す。 ( )",
        "    下絵の濃さ(&D) : 空のマスに下絵を表示する濃さ（ブロックの下は薄く）",
        "      &25% ( )",
        "      &50% ( )",
        "      &75% ( )",
        "    -",
        "    下絵を動かす(&M) : ドラッグか矢印キーで下絵を動かし、"
        "ホイールか＋－キーで大きさを変える。EscかEnterで終わる。 ( )",
        "    ステージに収める(&F) : 下絵の縦横の比を保って、全体がステージに収まる大きさにする。",
        "    ステージを覆う(&L) : 下絵の縦横の比を保って、ステージ全体を覆う大きさにする。",
        "    -",
        "    選択範囲の下絵を変換(&V)... : 選択範囲（なければステージ全体）の下にある下絵を、"
        "1マス1ピクセルにしてビットマップ変換する。",
        "    -",
        "    下絵を外す(&X) : 下絵を使うのをやめる。",
        "  -",
        "  言語(&L) : エディタの表示に使う言語を選ぶ。",
        "    日本語 : 日本語で表示する。 ( )",
        "    English : 英語で表示する。 ( )",
        "    システムに従う(&S) : "
        "ユーザーの設定 (LANGUAGE, LANG など) の言語で表示する。日本語でなければ英語。 (o)",
        "  -",
        "  キーの割り当て(&K)... : コマンドのショートカットキーを変える。",
        "ヘルプ(&H)",
        "  ヘルプ(&H) [F1]",
        "  バージョン情報(&A)...",
        "  イメージ出力 : ステージのイメージをBMPで一括出力 (hidden)",
        "  デバッグ",
    };
    EXPECT_EQ(lines, expected);
    // Only the edit modes carry a check mark; "デバッグ" shows none.
    EXPECT_FALSE(Action("debugViewAction")->isCheckable());
}

// Brings up the same editor in English. It derives from the plain fixture, not from the
// parameterised one, because its expected list holds for this language alone.
class EnglishStartupTest : public EditorTest {
  public:
    // The language is chosen before the base set-up runs, so the editor has its English texts from
    // the start and is not switched over afterwards.
    void SetUp() override {
        ShowInLanguage(Language::English);
        EditorTest::SetUp();
    }
    // Goes back to the source texts, since other tests compare Japanese captions and would fail if
    // English stayed in force after this one.
    void TearDown() override { ShowSourceTexts(); }
};

// The same tree in English: every caption and hint, with access letters that
// stay unique in each menu.
TEST_F(EnglishStartupTest, MenuTreeIsEnglish) {
    // Gathers the lines exactly as the Japanese test does, so a difference between the trees can
    // come from the texts alone and not from the walk.
    QStringList lines;
    for (const QAction* top : window->menuBar()->actions()) {
        lines << top->text();
        DescribeMenu(top->menu(), 1, lines);
    }
    // The check mark stays on "System Setting" although English is showing: the fixture sets the
    // language shown, not the user's choice in the menu. The language names "日本語" and "English"
    // are the same in both lists.
    const QStringList expected = {
        "&File",
        "  &Work File : Work files (the files you normally read and write)",
        "    &New [Ctrl+N]",
        "    -",
        "    &Open... [Ctrl+O]",
        "    Open from &Theme File... : Open the stages of a theme file as new work",
        "    -",
        "    &Save [Ctrl+S]",
        "    Save &As... [Ctrl+Shift+S]",
        "  -",
        "  Single &Stage File : Read and write one stage alone",
        "    &Open...",
        "    &Save As...",
        "    -",
        "    &Bitmap from File... : Turn a picture file into blocks.",
        "    Bitmap from &Clipboard [Ctrl+C] : Turn the picture on the clipboard into blocks.",
        "  -",
        "  Save as &Theme File... : The file the game reads (the editor cannot edit a theme file "
        "again.)",
        "  Save Stages as &Image... : Writes the stages in use, numbered, with the theme and "
        "author names, as one PNG picture.",
        "  -",
        "  &Recent Files : The work files opened or saved lately",
        "  Open the &Last Work File at Start : At start, open the work file used last. ( )",
        "  -",
        "  E&xit [Ctrl+Q] : End the editor.",
        "&Mode",
        "  Normal : Places blocks. (o)",
        "  Make 0-Point Blocks : Turns blocks already placed into 0-point blocks. ( )",
        "  Make 1-Point Blocks : Turns blocks already placed into 1-point blocks. ( )",
        "&Tools",
        "  &Pen [P] : Places blocks one at a time by clicking or dragging. (o)",
        "  &Rectangle [R] : Fills the rectangle dragged with blocks; released with Shift, only its "
        "outline. ( )",
        "  &Line [L] : Places blocks along the line dragged. ( )",
        "  &Fill [F] : Fills the connected area of the same block as the cell clicked. ( )",
        "  &Select [S] : Selects the area dragged; dragging inside the selection moves it. ( )",
        "  &Ellipse [E] : Draws the ellipse in the box dragged; with Shift only its outline, with "
        "Ctrl from its centre. ( )",
        "  &Gradient [G] : Fills the rectangle dragged, bright to dark in five steps; with Shift, "
        "the connected area. ( )",
        "  &Text [T] : Types 8 x 8 dot characters in mini blocks from the clicked cell. ( )",
        "  -",
        "  S&ymmetry : Also place what you draw at the mirrored places.",
        "    &None : Draw without mirroring. (o)",
        "    &Left and Right : Draw mirrored about the vertical middle line. ( )",
        "    &Top and Bottom : Draw mirrored about the horizontal middle line. ( )",
        "    &Both : Draw mirrored about both middle lines. ( )",
        "  -",
        "  Choose a &Block by Keys [B] : In the block palette, move with the arrow keys and "
        "choose with Space or Enter; Esc goes back.",
        "  Previous Colour [[] : Give the block the palette's previous colour.",
        "  Next Colour []] : Give the block the palette's next colour.",
        "  One Step Darker [Shift+[] : Make the block one brightness step darker.",
        "  One Step Brighter [Shift+]] : Make the block one brightness step brighter.",
        "&Edit",
        "  &Undo [Ctrl+Z] : Undo the last edit.",
        "  &Redo [Ctrl+Y] : Redo the edit undone.",
        "  -",
        "  Cu&t [Ctrl+X] : Move the selected blocks to the clipboard.",
        "  &Copy [Ctrl+Ins] : Copy the selected blocks to the clipboard.",
        "  &Paste [Shift+Ins] : Place the blocks of the clipboard where you click.",
        "  &Delete [Del] : Remove the selected blocks.",
        "  -",
        "  Tidy : Tidy the blocks.",
        "    &Horizontal Blocks [Ctrl+H] : Join mini blocks of the same colour and brightness side "
        "by side into horizontal blocks.",
        "    &Vertical Blocks [Ctrl+V] : Join mini blocks of the same colour and brightness one "
        "above the other into vertical blocks.",
        "    &Mini Blocks [Ctrl+M] : Cut every block into mini blocks.",
        "  Points : Change the points of all blocks at once.",
        "    All to 0 Points : Make every block a 0-point block.",
        "    All to 1 Point : Make every block a 1-point block.",
        "  Mirror : Place the blocks as a mirror image.",
        "    &Top onto Bottom : Mirror the upper half onto the lower half.",
        "    &Bottom onto Top : Mirror the lower half onto the upper half.",
        "    &Left onto Right : Mirror the left half onto the right half.",
        "    &Right onto Left : Mirror the right half onto the left half.",
        "  Flip : Place the blocks flipped.",
        "    Flip &Vertically : Turn the stage upside down.",
        "    Flip &Horizontally : Turn the stage left to right.",
        "  Position : Move all blocks at once.",
        "    Up One Row",
        "    Down One Row",
        "&View",
        "  Stage &Overview [Ctrl+L] : All stages at a glance. Click to show one, drag to move it. "
        "( )",
        "  -",
        "  Zoom : The size of the stage view (Ctrl and the mouse wheel change it too)",
        "    Zoom In [Ctrl++] : Make the stage view larger.",
        "    Zoom Out [Ctrl+-] : Make the stage view smaller.",
        "    Fit to Window [Ctrl+0] : Show the stage at the largest zoom that fits the window.",
        "  Grid [Ctrl+G] : Draw lines between the cells of the stage view. ( )",
        "  &Colour Signs : Draw a sign of its colour on each block, so that the colours are told "
        "apart by shape too (at 16 px a cell and more). ( )",
        "  -",
        "  &Reference Picture : Lay a picture under the stage's blocks and trace it.",
        "    &Choose Reference Picture... : Choose the picture file to trace.",
        "    &Show Reference Picture [U] : Show or hide the reference picture. ( )",
        "    &Opacity : "
        "How strongly the reference picture shows on empty cells (fainter under blocks)",
        "      &25% ( )",
        "      &50% ( )",
        "      &75% ( )",
        "    -",
        "    &Move and Scale : Drag or the arrow keys move the picture, the wheel or + and - scale "
        "it; Esc or Enter ends. ( )",
        "    &Fit to Stage : Size the reference picture, keeping its proportions, so that all of "
        "it fits on the stage.",
        "    Fi&ll Stage : Size the reference picture, keeping its proportions, so that it covers "
        "the whole stage.",
        "    -",
        "    Con&vert under Selection... : Convert the part of the reference picture under the "
        "selection (or the whole stage) into blocks, one pixel a cell.",
        "    -",
        "    &Remove Reference Picture : Stop using the reference picture.",
        "  -",
        "  &Language : Choose the language the editor shows.",
        "    日本語 : Show the editor in Japanese. ( )",
        "    English : Show the editor in English. ( )",
        "    &System Setting : Show the editor in your language setting (LANGUAGE, LANG, ...): "
        "Japanese, or else English. (o)",
        "  -",
        "  &Key Bindings... : Change the commands' shortcut keys.",
        "&Help",
        "  &Help [F1]",
        "  &About...",
        "  Image Output : Write a BMP picture of every stage (hidden)",
        "  Debug",
    };
    EXPECT_EQ(lines, expected);
}

// Puts the editor into a state unlike the one at start-up, sends the window through two ways of
// being shown again, and checks that none of that state was reset.
TEST_F(StartupTest, ShowingAgainDoesNotRedoTheStartUp) {
    // The block, the chosen tile and the hidden palette each differ from the start state, so a
    // repeated start-up would show in at least one of the checks at the end.
    PutYoko(0, 0, 1, 2);
    Redraw();
    ChooseTile(shMini, 3, 4);
    const QImage swatch = palette->Swatch();
    // The user hides the palette; the start-up would show it again.
    QTest::mouseClick(Main<QPushButton>("paletteButton"), Qt::LeftButton);
    // The palette must really be hidden at this point, or the final check could not tell a palette
    // left alone from one shown anew.
    ASSERT_FALSE(palette->isVisible());
    // Restoring from minimised and showing after a hide are separate routes to a shown window, and
    // both are taken.
    window->showMinimized();
    window->showNormal();
    window->hide();
    window->show();
    // Lets work posted by the showing run before the checks, so a start-up step put off to the
    // event loop would be caught as well.
    QCoreApplication::processEvents();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(CurrentBrush(), (Brush{shMini, 3, 4}));
    EXPECT_EQ(Swatch()->Picture(), swatch);
    // PutYoko wrote the left half of a wide block at (0,0). Finding it there shows that the
    // document was not replaced by an empty one.
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
    EXPECT_EQ(Caption(palette, "shapeLabel")->text(), QStringLiteral("ミニ"));
}

// Exit ends the loop at once when nothing is unsaved; otherwise it asks as
// closing does, and キャンセル keeps the editor running.
TEST_F(StartupTest, ExitAsksAboutUnsavedChangesAsClosingDoes) {
    // exec() blocks until the loop ends, so the command is queued beforehand; the zero timer fires
    // once the loop is running.
    QTimer::singleShot(0, window, [this] { Action("exitAction")->trigger(); });
    // Turns a loop that never ends into a failed comparison with exit code 1 instead of a hung
    // test. The timer is tied to the window, so one still pending when the window is destroyed
    // does not fire in a later test.
    QTimer::singleShot(5000, window, [] { QCoreApplication::exit(1); });  // not ended: fail
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(platform.Questions.empty());

    // Typing a theme name is enough to count as an unsaved change, which is what makes the next
    // exit ask.
    Main<QLineEdit>("themeNameEdit")->setText(QStringLiteral("edited"));
    ASSERT_TRUE(Document().IsModified());
    // Answers are used in order: the first exit gets Cancel and the loop goes on, the second gets
    // false, the No that leaves without saving.
    platform.Answers = {Answer::Cancel, false};
    QTimer::singleShot(0, window, [this] { Action("exitAction")->trigger(); });   // cancelled
    // Comes 50 ms later, so the cancelled exit has been dealt with first and the loop has to have
    // survived it.
    QTimer::singleShot(50, window, [this] { Action("exitAction")->trigger(); });  // No: ends
    QTimer::singleShot(5000, window, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The exit code alone would not show that Cancel worked: had the first exit ended the loop,
    // exec() would also return 0, but with a single question asked.
    EXPECT_EQ(platform.Questions.size(), 2u);
    // Answering No throws nothing away in memory and saves nothing, so the document still counts
    // as modified.
    EXPECT_TRUE(Document().IsModified());
}

}  // namespace
}  // namespace picoran::test
