// The block palette: choosing tiles, the crossed tiles, the eraser, the swatch,
// the window size by tab, showing and hiding it, and the tile art itself.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "editor_fixture.h"
#include "model/colors.h"
#include "render/tile_sheets.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/window_place.h"

namespace picoran::test {
namespace {

class PaletteTest : public EditorTest {
  protected:
    QString LabelText(const char* name) const { return Find<QLabel>(palette, name)->text(); }
    const QImage& Sheet(const char* name) const {
        return Find<PictureView>(palette, name)->Picture();
    }
    PictureView* SwatchView() const { return Find<PictureView>(palette, "swatchView"); }
    QTabWidget* Tabs() const { return Find<QTabWidget>(palette, "tabs"); }
};

TEST_F(PaletteTest, ClickingATileSetsBrushSwatchLabelsAndNormalMode) {
    Action("zeroPointModeAction")->trigger();
    ChooseTile(shYoko, 3, 7);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 3, 7}));
    const QImage& swatch = SwatchView()->Picture();
    EXPECT_EQ(swatch.copy(0, 0, 16, 8), Sheet("yokoSheet").copy(48, 56, 16, 8));
    for (int x = 0; x < 16; ++x) EXPECT_EQ(swatch.pixel(x, 12), kGrey);
    EXPECT_EQ(LabelText("colorLabel"), QStringLiteral("紫"));
    EXPECT_EQ(LabelText("shadeLabel"), QStringLiteral("普通(0p)"));
    EXPECT_EQ(LabelText("shapeLabel"), QStringLiteral("横長"));
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));

    ChooseTile(shTate, 8, 0);
    EXPECT_EQ(palette->Swatch().copy(0, 0, 8, 16), Sheet("tateSheet").copy(64, 0, 8, 16));
    EXPECT_EQ(palette->Swatch().pixel(12, 4), kGrey);
    ChooseTile(shMini, 0, 9);
    EXPECT_EQ(palette->Swatch().copy(0, 0, 8, 8), Sheet("miniSheet").copy(0, 72, 8, 8));
    EXPECT_EQ(palette->Swatch().pixel(12, 12), kGrey);
    EXPECT_EQ(LabelText("shapeLabel"), QStringLiteral("ミニ"));
}

TEST_F(PaletteTest, CrossedBlackTilesAreIgnoredAndOtherBlackTilesChosen) {
    ChooseTile(shMini, 1, 1);
    Action("onePointModeAction")->trigger();
    for (BlockShape shape : {shYoko, shTate, shMini})
        for (int shade = 1; shade <= 4; ++shade) {
            ChooseTile(shape, 9, shade);
            EXPECT_EQ(CurrentBrush(), (Brush{shMini, 1, 1})) << shape << "," << shade;
            EXPECT_TRUE(Action("onePointModeAction")->isChecked());
            EXPECT_EQ(LabelText("colorLabel"), QStringLiteral("緑"));
        }
    ChooseTile(shYoko, 9, 0);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 9, 0}));
    ChooseTile(shTate, 9, 7);
    EXPECT_EQ(CurrentBrush(), (Brush{shTate, 9, 7}));
    EXPECT_EQ(LabelText("colorLabel"), QStringLiteral("黒"));
}

// The tile under the mouse, up to the last pixel of each tile: moving there
// changes nothing, a click there chooses it.
TEST_F(PaletteTest, TheTileUnderTheMouseIsTheOneChosen) {
    const struct {
        BlockShape shape;
        const char* sheet;
        QPoint point;
        int color, shade;
    } cases[] = {
        {shYoko, "yokoSheet", {319, 159}, 9, 9},
        {shYoko, "yokoSheet", {32, 15}, 1, 0},
        {shTate, "tateSheet", {159, 319}, 9, 9},
    };
    for (const auto& c : cases) {
        Tabs()->setCurrentIndex(static_cast<int>(c.shape));
        QCoreApplication::processEvents();
        PictureView* sheet = Find<PictureView>(palette, c.sheet);
        qobject_cast<QScrollArea*>(sheet->parentWidget()->parentWidget())
            ->ensureVisible(c.point.x(), c.point.y(), 0, 0);
        const Brush before = CurrentBrush();
        QTest::mouseMove(sheet, c.point);
        // Moving over a sheet never changes the brush.
        EXPECT_EQ(CurrentBrush(), before) << c.sheet << " " << c.point.x() << "," << c.point.y();
        QTest::mouseClick(sheet, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(CurrentBrush(), (Brush{c.shape, c.color, c.shade}))
            << c.sheet << " " << c.point.x() << "," << c.point.y();
    }
}

TEST_F(PaletteTest, EraserKeepsTheShapeAndGreysTheSwatch) {
    ChooseTile(shTate, 4, 4);
    Action("zeroPointModeAction")->trigger();
    Tabs()->setCurrentIndex(3);
    QTest::mouseClick(Find<QPushButton>(palette, "eraserButton"), Qt::LeftButton);
    EXPECT_EQ(CurrentBrush(), (Brush{shTate, -1, -1}));
    EXPECT_EQ(LabelText("shapeLabel"), QStringLiteral("縦長"));
    EXPECT_EQ(LabelText("colorLabel"), QStringLiteral("----"));
    EXPECT_EQ(LabelText("shadeLabel"), QStringLiteral("----"));
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(SwatchView()->Picture().pixel(x, y), kGrey);
}

// While the palette is active its own Alt+E presses 消しゴム(&E), not the main
// window's 編集(&E). The key goes through the window, as the window system sends it.
TEST_F(PaletteTest, AltEInThePalettePressesTheEraser) {
    ChooseTile(shMini, 6, 3);
    Tabs()->setCurrentIndex(3);
    palette->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
    QTest::keyClick(palette->windowHandle(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(CurrentBrush(), (Brush{shMini, -1, -1}));
}

TEST_F(PaletteTest, ClickingTheSwatchIsTheEraser) {
    ChooseTile(shMini, 6, 3);
    QTest::mouseClick(SwatchView(), Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(CurrentBrush(), (Brush{shMini, -1, -1}));
    EXPECT_EQ(LabelText("colorLabel"), QStringLiteral("----"));
}

TEST_F(PaletteTest, WindowSizeFollowsTheTab) {
    // Outer sizes, frame included (the offscreen platform draws a thin frame).
    const std::vector<std::pair<int, QSize>> cases = {
        {1, {180, 419}}, {3, {340, 259}}, {2, {180, 259}}, {0, {340, 259}}};
    const QPoint place = palette->pos();
    for (const auto& [tab, outer] : cases) {
        Tabs()->setCurrentIndex(tab);
        EXPECT_EQ(BlockPalette::OuterSizeForTab(tab), outer);
        EXPECT_EQ(palette->frameGeometry().size(), outer) << tab;
        EXPECT_EQ(palette->pos(), place);
    }
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, -1, -1}));
}

// At every width all four tabs show whole, その他 with the eraser among them,
// in either language.
class PaletteInLanguageTest : public EditorTestInLanguage {
  protected:
    QTabWidget* Tabs() const { return Find<QTabWidget>(palette, "tabs"); }
};

TEST_P(PaletteInLanguageTest, EveryTabShowsWholeAtEveryWidth) {
    for (const int tab : {0, 1, 2, 3}) {
        Tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        const QTabBar* bar = Tabs()->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect place = bar->tabRect(i);
            EXPECT_LE(place.right(), bar->width() - 1) << "tab " << i << " at width of tab " << tab;
            EXPECT_GE(place.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                << "tab " << i << " cut at width of tab " << tab;
        }
        EXPECT_TRUE(bar->findChildren<QToolButton*>().isEmpty() ||
                    !bar->findChildren<QToolButton*>().front()->isVisible())
            << "no scroll arrows";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PaletteInLanguageTest, kBothLanguages, LanguageName);

// Hidden by its button or its close box, the palette comes back where it was.
TEST_F(PaletteTest, MainWindowButtonTogglesThePalette) {
    palette->move(300, 200);
    const QPoint place = palette->pos();
    QTest::mouseClick(Find<QPushButton>(window, "paletteButton"), Qt::LeftButton);
    EXPECT_FALSE(palette->isVisible());
    QTest::mouseClick(Find<QPushButton>(window, "paletteButton"), Qt::LeftButton);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->pos(), place);
    // Its close box only hides it.
    palette->close();
    EXPECT_FALSE(palette->isVisible());
    QTest::mouseClick(Find<QPushButton>(window, "paletteButton"), Qt::LeftButton);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->pos(), place);
}

// ---- Where the palette appears.

// An editor started as the program starts it, with its own platform.
struct StartedEditor {
    StartedEditor() : window(platform) {
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.Palette().isVisible(); }));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window.Palette()));
    }
    ScriptedPlatform platform;
    MainWindow window;
};

// The inside of the palette comes back where it was, start after start,
// also where a frame lies around it (the offscreen platform draws one); a
// place whose title bar would be off the screen is held on it.
TEST_F(PaletteTest, PlaceComesBackAsItWasStartAfterStart) {
    ASSERT_NE(palette->frameGeometry().topLeft(), palette->geometry().topLeft())
        << "the test needs a frame";
    const QPoint inside(40, 50);
    PlaceInside(palette, QRect(inside, palette->size()));
    Action("exitAction")->trigger();  // remembers the settings
    EXPECT_EQ(EditorSettings().Recalled(kRememberedPalettePlace), inside);
    for (int start = 0; start < 3; ++start) {
        StartedEditor next;
        EXPECT_EQ(next.window.Palette().geometry().topLeft(), inside) << "start " << start;
        Find<QAction>(&next.window, "exitAction")->trigger();
    }

    // Its inside on the screen, its title bar above it.
    EditorSettings settings;
    settings.Remember(kRememberedPalettePlace, QPoint(40, 1));
    settings.Write();
    StartedEditor held;
    const QRect frame = held.window.Palette().frameGeometry();
    EXPECT_EQ(frame.left(), 40 - FrameOffset(&held.window.Palette()).x());
    EXPECT_EQ(frame.top(), held.window.screen()->availableGeometry().top());
}

// With no place remembered, the palette appears beside the main window, where
// no tab's size covers it.
TEST_F(PaletteTest, FirstPlaceIsBesideTheMainWindow) {
    QFile::remove(EditorSettings().Path());
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    // Room on the right of the main window (the offscreen screen is 800 wide).
    other.move(-400, 20);
    other.show();
    BlockPalette& otherPalette = other.Palette();
    ASSERT_TRUE(QTest::qWaitFor([&] { return otherPalette.isVisible(); }));
    auto* tabs = Find<QTabWidget>(&otherPalette, "tabs");
    for (const int tab : {0, 1, 2, 3}) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(otherPalette.frameGeometry().intersects(other.frameGeometry())) << tab;
        EXPECT_GT(otherPalette.frameGeometry().left(), other.frameGeometry().right()) << tab;
    }
}

// A window beside another: on its right where there is room, else on its left,
// else on the side with more room, narrowed as far as allowed; held on the screen.
TEST(WindowPlace, BesideTheAnchorWhereThereIsRoom) {
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        const char* name;
        QRect anchor;
        QSize outer;
        int narrowest;
        QRect expected;
    } cases[] = {
        {"right", {400, 200, 600, 500}, {340, 420}, 340, {1008, 200, 340, 420}},
        {"left", {900, 200, 600, 500}, {340, 420}, 340, {552, 200, 340, 420}},
        {"narrowed on the wider side",
         {300, 100, 900, 500},
         {832, 886},
         300,
         {1208, 100, 392, 886}},
        {"no narrower than allowed", {300, 100, 900, 500}, {832, 886}, 500, {1100, 100, 500, 886}},
        {"held on the screen", {400, 700, 600, 300}, {340, 420}, 340, {1008, 580, 340, 420}},
        {"cut to the screen", {400, 0, 600, 300}, {340, 1200}, 340, {1008, 0, 340, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(c.anchor, c.outer, c.narrowest, screen), c.expected) << c.name;
}

// The first places on screens of many sizes, without a window manager (frames
// estimated): the main window leaves room for the palette, the palette and then
// the overview (as their first sizes give them) cover no part of the main
// window, nor the overview the palette, where the screen has room for them.
TEST(WindowPlace, FirstPlacesCoverNoOtherWindowOfTheEditor) {
    const QSize main(632, 476);
    const QSize palette(340, 240);
    const QSize overview(440, 520);
    const std::vector<QSize> overviewAcross = {{1640, 150}, {830, 270}, {440, 520}, {230, 1000}};
    const QPoint frame(4, 30);  // the offset of the inside, bottom and sides 4
    auto framed = [&](QPoint topLeft, QSize inside) {
        return QRect(topLeft, inside + QSize(2 * frame.x(), frame.y() + frame.x()));
    };
    for (const QSize screenSize : {QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
                                   QSize(1600, 1000), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screenSize.width()) + "x" +
                     std::to_string(screenSize.height()));
        const QRect screen(QPoint(0, 0), screenSize);
        const QRect mainFrame =
            framed(CenteredWithRoomBeside(main, palette.width(), screen) - QPoint(0, 0), main);
        EXPECT_TRUE(screen.contains(mainFrame));
        const QRect paletteFrame =
            PlaceApart(mainFrame, palette, palette.width(), {palette}, screen);
        EXPECT_FALSE(paletteFrame.intersects(mainFrame));
        EXPECT_TRUE(screen.contains(paletteFrame));
        // The overview as it places itself: apart from both, else from the main window.
        QRect overviewFrame =
            PlaceApart(mainFrame | paletteFrame, overview, 230, overviewAcross, screen);
        if (overviewFrame.intersects(mainFrame))
            overviewFrame = PlaceApart(mainFrame, overview, 230, overviewAcross, screen);
        EXPECT_FALSE(overviewFrame.intersects(mainFrame));
        EXPECT_TRUE(screen.contains(overviewFrame));
    }
}

// ---- The tile art, pixel by pixel.

QRgb Face(const QImage& sheet, int tileW, int tileH, int color, int shade, int x, int y) {
    return sheet.pixel(color * tileW + x, shade * tileH + y);
}

int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

TEST(TileArt, FacesComeFromTheColourTableWithBevelAndOnePointOutline) {
    const QImage sheet = ToQImage(render::DrawYokoSheet());
    ASSERT_EQ(sheet.size(), QSize(160, 80));
    ASSERT_EQ(sheet.format(), QImage::Format_RGB32);
    for (int color = 0; color < kFaceColorCount; ++color)
        for (int shade = 0; shade < kShadeCount; ++shade) {
            const Rgb f = FaceColor(color, shade);
            const QRgb face = qRgb(f.red, f.green, f.blue);
            // Inside the bevel: the face, except where the one-point outline runs.
            EXPECT_EQ(Face(sheet, 16, 8, color, shade, 1, 1), face) << color << "," << shade;
            EXPECT_EQ(Face(sheet, 16, 8, color, shade, 7, 4), face) << color << "," << shade;
            const QRgb top = Face(sheet, 16, 8, color, shade, 5, 0);
            const QRgb bottom = Face(sheet, 16, 8, color, shade, 5, 7);
            EXPECT_GE(Brightness(top), Brightness(face));
            EXPECT_LT(Brightness(bottom), Brightness(face));
            const QRgb markTop = Face(sheet, 16, 8, color, shade, 7, 2);
            const QRgb markBottom = Face(sheet, 16, 8, color, shade, 7, 5);
            if (shade < kZeroPointShift) {
                EXPECT_LT(Brightness(markTop), Brightness(face)) << color << "," << shade;
                EXPECT_GE(Brightness(markBottom), Brightness(face)) << color << "," << shade;
            } else {
                EXPECT_EQ(markTop, face);
                EXPECT_EQ(markBottom, face);
            }
        }
}

TEST(TileArt, BlackColumnHasGreyOnePointCrossesAndFadingSpeckles) {
    const QImage sheet = ToQImage(render::DrawMiniSheet());
    EXPECT_EQ(Face(sheet, 8, 8, 9, 0, 1, 1), qRgb(128, 128, 128));
    for (int shade = 1; shade <= 4; ++shade) {
        EXPECT_EQ(Face(sheet, 8, 8, 9, shade, 0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(Face(sheet, 8, 8, 9, shade, 1, 1), qRgb(255, 0, 0));
        EXPECT_EQ(Face(sheet, 8, 8, 9, shade, 6, 1), qRgb(255, 0, 0));
        EXPECT_EQ(Face(sheet, 8, 8, 9, shade, 3, 3), qRgb(255, 0, 0));
        EXPECT_EQ(Face(sheet, 8, 8, 9, shade, 3, 1), qRgb(255, 255, 255));
    }
    int previous = 1 << 20;
    for (int shade = 5; shade <= 9; ++shade) {
        int speckles = 0;
        for (int y = 1; y < 7; ++y)
            for (int x = 1; x < 7; ++x) {
                const QRgb p = Face(sheet, 8, 8, 9, shade, x, y);
                if (p != qRgb(31, 24, 31)) ++speckles;
            }
        EXPECT_LT(speckles, previous) << shade;
        previous = speckles;
    }
    EXPECT_EQ(previous, 0);
}

TEST(TileArt, SheetsHaveTheirSizes) {
    EXPECT_EQ(ToQImage(render::DrawTateSheet()).size(), QSize(80, 160));
    EXPECT_EQ(ToQImage(render::DrawMiniSheet()).size(), QSize(80, 80));
    // The crossed tiles sit in the middle of the longer tiles too.
    const QImage tate = ToQImage(render::DrawTateSheet());
    EXPECT_EQ(tate.pixel(9 * 8 + 1, 2 * 16 + 5), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace picoran::test
