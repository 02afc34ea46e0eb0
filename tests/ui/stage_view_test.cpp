// Mouse editing of the stage view: placing, erasing, picking, dragging, reach,
// the point modes, the outlines and the position panels.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

using StageViewTest = EditorTest;

// The counter of one colour, as the main window shows it.
QString Counter(const MainWindow* window, int color) {
    return Find<QLabel>(window, QStringLiteral("counter%1").arg(color).toLatin1().constData())
        ->text();
}

bool AllGrey(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != kGrey) return false;
    return true;
}

struct PlaceCase {
    const char* name;
    BlockShape shape;
    int column, row;
    std::function<void(EditorTest&)> arrange;
    std::vector<std::pair<QPoint, Cell>> expected;
};

class PlaceOverLongBlocks : public StageViewTest, public ::testing::WithParamInterface<int> {};

// Placing each shape cuts the long blocks it covers half of; the cut-off half
// becomes a mini block of its old colour and shade.
const std::vector<PlaceCase>& PlaceCases() {
    static const std::vector<PlaceCase> cases = {
        {"YokoOverTateTop",
         shYoko,
         5,
         7,
         [](EditorTest& t) { t.PutTate(6, 6, 2, 3); },
         {{{6, 6}, {2, 3, ckMini}}, {{5, 7}, {0, 2, ckYokoLeft}}, {{6, 7}, {0, 2, ckYokoRight}}}},
        {"YokoOverYokoHalves",
         shYoko,
         4,
         0,
         [](EditorTest& t) {
             t.PutYoko(3, 0, 1, 1);
             t.PutYoko(5, 0, 4, 4);
         },
         {{{3, 0}, {1, 1, ckMini}},
          {{4, 0}, {0, 2, ckYokoLeft}},
          {{5, 0}, {0, 2, ckYokoRight}},
          {{6, 0}, {4, 4, ckMini}}}},
        {"TateOverYokoHalves",
         shTate,
         8,
         8,
         [](EditorTest& t) {
             t.PutYoko(7, 8, 1, 1);
             t.PutYoko(8, 9, 3, 3);
         },
         {{{7, 8}, {1, 1, ckMini}},
          {{8, 8}, {0, 2, ckTateTop}},
          {{8, 9}, {0, 2, ckTateBottom}},
          {{9, 9}, {3, 3, ckMini}}}},
        {"TateOverTateHalves",
         shTate,
         2,
         5,
         [](EditorTest& t) {
             t.PutTate(2, 4, 5, 0);
             t.PutTate(2, 6, 6, 6);
         },
         {{{2, 4}, {5, 0, ckMini}},
          {{2, 5}, {0, 2, ckTateTop}},
          {{2, 6}, {0, 2, ckTateBottom}},
          {{2, 7}, {6, 6, ckMini}}}},
        {"TateExactlyOverTate",
         shTate,
         2,
         5,
         [](EditorTest& t) { t.PutTate(2, 5, 5, 0); },
         {{{2, 4}, kEmptyCell},
          {{2, 5}, {0, 2, ckTateTop}},
          {{2, 6}, {0, 2, ckTateBottom}},
          {{2, 7}, kEmptyCell}}},
        {"MiniOnYokoRight",
         shMini,
         11,
         3,
         [](EditorTest& t) { t.PutYoko(10, 3, 7, 4); },
         {{{10, 3}, {7, 4, ckMini}}, {{11, 3}, {0, 2, ckMini}}}},
        {"MiniOnTateTop",
         shMini,
         0,
         22,
         [](EditorTest& t) { t.PutTate(0, 22, 8, 8); },
         {{{0, 22}, {0, 2, ckMini}}, {{0, 23}, {8, 8, ckMini}}}},
    };
    return cases;
}

TEST_P(PlaceOverLongBlocks, CutsTheHalvesItCovers) {
    const PlaceCase& c = PlaceCases()[static_cast<std::size_t>(GetParam())];
    c.arrange(*this);
    Redraw();
    ChooseTile(c.shape, 0, 2);
    ClickCell(c.column, c.row);
    for (const auto& [at, cell] : c.expected) {
        EXPECT_EQ(CellAt(at.x(), at.y()), cell) << c.name << " at " << at.x() << "," << at.y();
    }
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    EXPECT_EQ(Panel(2), QStringLiteral("[色：赤/明暗：普通]"));
    // Every written cell is drawn: the clean picture matches the document.
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlaceOverLongBlocks,
                         ::testing::Range(0, static_cast<int>(PlaceCases().size())),
                         [](const auto& info) {
                             return std::string(PlaceCases()[info.param].name);
                         });

TEST_F(StageViewTest, EraserCoversItsShapeAndKeepsTheKinds) {
    PutYoko(0, 1, 3, 3);
    Put(0, 0, 2, 2, ckMini);
    Redraw();
    ChooseTile(shTate, 1, 1);
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(3);
    QTest::mouseClick(Find<QPushButton>(palette, "eraserButton"), Qt::LeftButton);
    ASSERT_EQ(CurrentBrush(), (Brush{shTate, -1, -1}));
    ClickCell(0, 0);
    EXPECT_EQ(CellAt(0, 0), (Cell{NoColor, -1, ckTateTop}));
    EXPECT_EQ(CellAt(0, 1), (Cell{NoColor, -1, ckTateBottom}));
    EXPECT_EQ(CellAt(1, 1), (Cell{3, 3, ckMini}));
    EXPECT_EQ(CleanPicture().pixel(3, 3), kGrey);
    EXPECT_EQ(CleanPicture().pixel(3, 11), kGrey);
    EXPECT_EQ(Panel(2), QStringLiteral("[色：----/明暗：----]"));
}

TEST_F(StageViewTest, RightClickPicksEitherHalfOfABlock) {
    PutTate(4, 4, 4, 8);
    PutYoko(10, 10, 6, 0);
    Redraw();
    Action("zeroPointModeAction")->trigger();

    ClickCell(4, 5, Qt::RightButton);
    EXPECT_EQ(CurrentBrush(), (Brush{shTate, 4, 8}));
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));
    EXPECT_EQ(Find<QLabel>(palette, "shapeLabel")->text(), QStringLiteral("縦長"));
    EXPECT_FALSE(Document().IsModified());
    // A right press starts no drag: moving on places nothing.
    MoveToCell(7, 7);
    EXPECT_EQ(CellAt(7, 7), kEmptyCell);

    ClickCell(11, 10, Qt::RightButton);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 6, 0}));
    ClickCell(10, 10, Qt::RightButton);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 6, 0}));

    // An empty cell gives the eraser and keeps the shape.
    ClickCell(20, 20, Qt::RightButton);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, -1, -1}));
    EXPECT_TRUE(AllGrey(palette->Swatch()));
    EXPECT_EQ(Find<QLabel>(palette, "colorLabel")->text(), QStringLiteral("----"));
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(StageViewTest, PickOfACellThePaletteCannotOfferChangesNothing) {
    Put(1, 1, 9, 2, ckMini);   // a crossed black tile
    Put(2, 2, 12, 2, ckMini);  // colour out of range
    Put(3, 3, 1, 2, 7);        // kind out of range
    Redraw();
    ChooseTile(shMini, 5, 5);
    Action("onePointModeAction")->trigger();
    for (int i = 1; i <= 3; ++i) {
        ClickCell(i, i, Qt::RightButton);
        EXPECT_EQ(CurrentBrush(), (Brush{shMini, 5, 5})) << i;
        EXPECT_TRUE(Action("onePointModeAction")->isChecked()) << i;
    }
    // Out-of-range codes draw as an empty grey cell and count nowhere.
    EXPECT_EQ(CleanPicture().pixel(2 * 8 + 3, 2 * 8 + 3), kGrey);
    EXPECT_EQ(CleanPicture().pixel(3 * 8 + 3, 3 * 8 + 3), kGrey);
    EXPECT_EQ(Counter(window, 1), QStringLiteral("0/0"));
}

TEST_F(StageViewTest, DragWithYokoBrushLaysMiniBlocksAndOneYokoAtTheEnd) {
    ChooseTile(shYoko, 2, 1);
    MoveToCell(0, 0);
    Press(Qt::LeftButton, CellPoint(0, 0));
    for (int column = 1; column <= 5; ++column) {
        MoveTo(CellPoint(column, 0) - QPoint(4, 0));
        MoveTo(CellPoint(column, 0) + QPoint(4, 0));  // within the same cell: nothing more
    }
    Release(Qt::LeftButton, CellPoint(5, 0));
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(CellAt(column, 0), (Cell{2, 1, ckMini})) << column;
    EXPECT_EQ(CellAt(5, 0), (Cell{2, 1, ckYokoLeft}));
    EXPECT_EQ(CellAt(6, 0), (Cell{2, 1, ckYokoRight}));
    EXPECT_EQ(CellAt(7, 0), kEmptyCell);
    // The release ends the drag: moving on places nothing.
    MoveToCell(9, 0);
    EXPECT_EQ(CellAt(9, 0), kEmptyCell);
    EXPECT_EQ(Counter(window, 2), QStringLiteral("6/12"));
}

TEST_F(StageViewTest, DragPlacesOncePerCellAndRecountsEachTime) {
    ChooseTile(shMini, 0, 0);
    MoveToCell(0, 0);
    Press(Qt::LeftButton, CellPoint(0, 0));
    QStringList counts{Counter(window, 0)};
    for (int column = 1; column <= 5; ++column) {
        MoveToCell(column, 0);
        counts << Counter(window, 0);
    }
    // Outside the view the button is still held: X = -5 is column 0 again.
    MoveTo(QPoint(-5, 8 + 16));
    Release(Qt::LeftButton, QPoint(-5, 8 + 16));
    EXPECT_EQ(counts, QStringList({"1/2", "2/4", "3/6", "4/8", "5/10", "6/12"}));
    EXPECT_EQ(CellAt(0, 1), (Cell{0, 0, ckMini}));
    EXPECT_EQ(Panel(1), QStringLiteral("(0,1)"));
    EXPECT_EQ(Counter(window, 0), QStringLiteral("7/14"));
}

TEST_F(StageViewTest, DragLeavingTheViewKeepsPaintingOnlyInsideTheGrid) {
    ChooseTile(shMini, 1, 0);
    MoveToCell(22, 3);
    Press(Qt::LeftButton, CellPoint(22, 3));
    MoveToCell(23, 3);
    MoveTo(CellPoint(24, 3));  // right of the view: column 24
    MoveTo(CellPoint(25, 3));
    Release(Qt::LeftButton, CellPoint(25, 3));
    EXPECT_EQ(CellAt(22, 3).color, 1);
    EXPECT_EQ(CellAt(23, 3).color, 1);
    // The mouse is off the view: the last cell in reach stays on show, and the
    // outline of the release falls outside the picture.
    EXPECT_EQ(Panel(1), QStringLiteral("(23,3)"));
    EXPECT_EQ(StageView()->Picture(), CleanPicture());
    MoveToCell(20, 3);
    EXPECT_EQ(CellAt(20, 3), kEmptyCell);
}

// An outline goes whole when the pointer moves on, also when the brush changed
// size meanwhile (chosen in the palette, the pointer outside the stage view).
TEST_F(StageViewTest, OutlineOfAnEarlierBrushIsRemovedWhole) {
    ChooseTile(shTate, 2, 1);
    MoveToCell(5, 5);
    ASSERT_NE(ShownPicture(), CleanPicture()) << "the hover outline shows";
    ChooseTile(shMini, 3, 1);
    MoveToCell(12, 12);
    MoveToCell(12, 13);  // off every outline drawn so far, the last one included
    QImage view = ShownPicture();
    const QImage clean = CleanPicture();
    for (int y = 5 * 8; y < 7 * 8; ++y)
        for (int x = 5 * 8; x < 6 * 8; ++x)
            ASSERT_EQ(view.pixel(x, y), clean.pixel(x, y)) << x << "," << y;
}

TEST_F(StageViewTest, YokoBrushDoesNotReachColumn23) {
    ChooseTile(shYoko, 3, 2);
    MoveToCell(22, 5);
    const QString position = Panel(1);
    EXPECT_EQ(position, QStringLiteral("(22,5)"));
    MoveToCell(23, 5);
    EXPECT_EQ(Panel(1), position);  // no status update out of reach
    // No outline: the view shows exactly the clean picture.
    EXPECT_EQ(ShownPicture(), CleanPicture());
    Press(Qt::LeftButton, CellPoint(23, 5));
    EXPECT_EQ(CellAt(23, 5), kEmptyCell);
    EXPECT_EQ(CellAt(22, 5), kEmptyCell);
    EXPECT_EQ(Panel(3), QString()) << "a stroke that changes nothing is no change";
    // The release draws the hover outline without a reach test, cut at the edge.
    Release(Qt::LeftButton, CellPoint(23, 5));
    EXPECT_EQ(ViewPixel(23 * 8, 5 * 8), qRgb(255, 255, 255));
}

TEST_F(StageViewTest, TateBrushDoesNotReachRow23) {
    ChooseTile(shTate, 3, 2);
    ClickCell(4, 23);
    EXPECT_EQ(CellAt(4, 23), kEmptyCell);
    ClickCell(4, 22);
    EXPECT_EQ(CellAt(4, 22), (Cell{3, 2, ckTateTop}));
    EXPECT_EQ(CellAt(4, 23), (Cell{3, 2, ckTateBottom}));
    // A mini brush reaches the corner.
    ChooseTile(shMini, 3, 2);
    ClickCell(23, 23);
    EXPECT_EQ(CellAt(23, 23), (Cell{3, 2, ckMini}));
}

TEST_F(StageViewTest, HoverAndPlacementOutlinesAreHatchedAndRemovable) {
    ChooseTile(shYoko, 0, 0);
    MoveToCell(3, 3);
    // White pen around the 16 x 8 footprint, cells visible through the hatch,
    // which only lightens them.
    const QImage shown = ShownPicture();
    EXPECT_EQ(shown.pixel(24, 24), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(39, 31), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(40, 31), kGrey);
    int hatch = 0, seen = 0;
    for (int y = 25; y < 31; ++y)
        for (int x = 25; x < 39; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            EXPECT_NE(pixel, qRgb(255, 255, 255)) << x << "," << y;
            (pixel == kGrey ? seen : hatch)++;
            EXPECT_GE(qRed(pixel), qRed(kGrey));
        }
    EXPECT_GT(hatch, 0);
    EXPECT_GT(seen, hatch);
    EXPECT_EQ(CleanPicture().pixel(24, 24), kGrey);

    MoveToCell(10, 10);
    EXPECT_EQ(ViewPixel(24, 24), kGrey);  // removed from the previous cell

    Press(Qt::LeftButton, CellPoint(10, 10));
    EXPECT_EQ(ViewPixel(80, 80), qRgb(0, 255, 255));  // placement outline in aqua
    Release(Qt::LeftButton, CellPoint(10, 10));
    EXPECT_EQ(ViewPixel(80, 80), qRgb(255, 255, 255));
    MoveToCell(0, 20);
    QImage clean = CleanPicture();
    QImage view = ShownPicture();
    EXPECT_EQ(view.copy(64, 64, 64, 64), clean.copy(64, 64, 64, 64));
}

TEST_F(StageViewTest, PositionAndCellPanelsFollowTheMouse) {
    Put(5, 12, 3, 7, ckMini);
    Put(6, 12, NoColor, 0, ckMini);
    Redraw();
    MoveToCell(5, 12);
    EXPECT_EQ(Panel(1), QStringLiteral("(5,12)"));
    EXPECT_EQ(Panel(2), QStringLiteral("[色：紫/明暗：普通(0p)]"));
    MoveToCell(6, 12);
    EXPECT_EQ(Panel(2), QStringLiteral("[色：----/明暗：----]")) << "whatever its shade byte";
    MoveToCell(7, 12);
    EXPECT_EQ(Panel(2), QStringLiteral("[色：----/明暗：----]"));
}

TEST_F(StageViewTest, ZeroPointModeTurnsTheWholeBlockEitherHalfClicked) {
    PutYoko(2, 2, 1, 1);
    PutYoko(2, 4, 1, 1);
    Put(9, 9, 9, 0, ckMini);
    Redraw();
    ASSERT_FALSE(Document().IsModified());
    Action("zeroPointModeAction")->trigger();
    EXPECT_EQ(Panel(4), QStringLiteral("0Point"));
    // A click that changes nothing does not mark the document.
    ClickCell(9, 9);    // black
    ClickCell(15, 15);  // empty
    EXPECT_EQ(CellAt(9, 9).shade, 0);
    EXPECT_EQ(Panel(3), QString());
    EXPECT_FALSE(Action("undoAction")->isEnabled());

    ClickCell(3, 2);
    ClickCell(2, 4);
    EXPECT_EQ(CellAt(2, 2).shade, 6);
    EXPECT_EQ(CellAt(3, 2).shade, 6);
    EXPECT_EQ(CellAt(2, 4).shade, 6);
    EXPECT_EQ(CellAt(3, 4).shade, 6);
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
    // The panel shows the cell under the mouse as it is now: zero-point.
    EXPECT_EQ(Panel(2), QStringLiteral("[色：緑/明暗：やや暗い(0p)]"));
    EXPECT_EQ(Counter(window, 1), QStringLiteral("0/2"));
}

TEST_F(StageViewTest, OnePointModeSubtractsFiveWhereItCan) {
    Put(1, 1, 2, 9, ckMini);
    Put(2, 1, 2, 3, ckMini);
    PutTate(5, 5, 4, 7);
    Redraw();
    Action("onePointModeAction")->trigger();
    EXPECT_EQ(Panel(4), QStringLiteral("1Point"));
    ClickCell(1, 1);
    ClickCell(2, 1);
    ClickCell(5, 6);
    EXPECT_EQ(CellAt(1, 1).shade, 4);
    EXPECT_EQ(CellAt(2, 1).shade, 3);
    EXPECT_EQ(CellAt(5, 5).shade, 2);
    EXPECT_EQ(CellAt(5, 6).shade, 2);
    EXPECT_EQ(Counter(window, 2), QStringLiteral("2/4"));
}

TEST_F(StageViewTest, PointModeClickReachesColumn23ButADragDoesNot) {
    Put(23, 0, 0, 1, ckMini);
    Put(23, 1, 0, 1, ckMini);
    Redraw();
    ASSERT_EQ(CurrentBrush().shape, shYoko);
    Action("zeroPointModeAction")->trigger();
    ClickCell(23, 0);  // the press acts on the cell under the mouse
    EXPECT_EQ(CellAt(23, 0).shade, 6);
    MoveToCell(22, 1);
    Press(Qt::LeftButton, CellPoint(22, 1));
    MoveToCell(23, 1);
    Release(Qt::LeftButton, CellPoint(23, 1));
    EXPECT_EQ(CellAt(23, 1).shade, 1);
}

TEST_F(StageViewTest, PointModeOnALoneHalfAtTheEdgeStaysInsideTheGrid) {
    Put(23, 4, 5, 2, ckYokoLeft);  // a half whose partner would lie outside
    Redraw();
    ChooseTile(shMini, 0, 0);
    Action("zeroPointModeAction")->trigger();
    ClickCell(23, 4);
    EXPECT_EQ(CellAt(23, 4).shade, 7);
    EXPECT_TRUE(platform.Errors.empty());
}

TEST_F(StageViewTest, DebugViewShowsOnlyAfterARedraw) {
    ChooseTile(shYoko, 0, 0);
    ClickCell(4, 4);
    ClickCell(4, 6);
    ClickCell(8, 8);
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(3);
    Find<QPushButton>(palette, "eraserButton")->click();
    ClickCell(4, 4);  // the eraser leaves kinds ckYokoLeft and ckYokoRight behind
    ClickCell(4, 6);
    ClickCell(8, 8);
    Action("debugViewAction")->trigger();
    MoveToCell(20, 20);
    EXPECT_EQ(CleanPicture().pixel(4 * 8 + 2, 4 * 8 + 2), kGrey);

    Find<ArrowSpinBox>(window, "stageSpin")->setValue(2);
    Find<ArrowSpinBox>(window, "stageSpin")->setValue(1);
    EXPECT_EQ(CleanPicture().pixel(4 * 8 + 2, 4 * 8 + 2), qRgb(0, 255, 255));
    EXPECT_EQ(CleanPicture().pixel(5 * 8 + 2, 4 * 8 + 2), qRgb(0, 127, 127));
    EXPECT_EQ(CleanPicture().pixel(0, 0), kGrey);
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture(true));

    Action("debugViewAction")->trigger();
    Action("debugViewAction")->trigger();
    Redraw();
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture(true));
}

TEST_F(StageViewTest, TheViewShowsEachCellAsACrisp16PixelSquare) {
    Put(0, 0, 0, 4, ckMini);
    Put(1, 0, 2, 0, ckMini);
    Redraw();
    // Without the frame that shows the view has the keys.
    StageView()->clearFocus();
    const QImage shown = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(384, 384));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(shown.pixel(x, y), StageView()->Picture().pixel(x / 2, y / 2))
                << x << "," << y;
}

TEST_F(StageViewTest, CellsComeFromTheirTilePieces) {
    Put(0, 0, 3, 7, ckMini);
    PutYoko(2, 0, 3, 7);
    PutTate(5, 0, 3, 7);
    Redraw();
    const auto piece = [](const QImage& picture, int x, int y) { return picture.copy(x, y, 8, 8); };
    const QImage stage = CleanPicture();
    const render::TileSheets& sheets = render::StandardTileSheets();
    const QImage yoko = ToQImage(sheets.yoko);
    const QImage tate = ToQImage(sheets.tate);
    const QImage mini = ToQImage(sheets.mini);
    EXPECT_EQ(piece(stage, 0, 0), piece(mini, 24, 56));
    EXPECT_EQ(piece(stage, 16, 0), piece(yoko, 48, 56));
    EXPECT_EQ(piece(stage, 24, 0), piece(yoko, 56, 56));
    EXPECT_EQ(piece(stage, 40, 0), piece(tate, 24, 112));
    EXPECT_EQ(piece(stage, 40, 8), piece(tate, 24, 120));
    // The stage is drawn from the sheets that the palette shows.
    EXPECT_EQ(yoko, Find<PictureView>(palette, "yokoSheet")->Picture());
    EXPECT_EQ(tate, Find<PictureView>(palette, "tateSheet")->Picture());
    EXPECT_EQ(mini, Find<PictureView>(palette, "miniSheet")->Picture());
}

TEST_F(StageViewTest, ChangingTheStageRedrawsAndRecountsIt) {
    StagePlanes cells = Document().StageCells(4);
    cells.Colors[0][0] = 0;
    cells.Shades[0][0] = 2;
    cells.Kinds[0][0] = ckMini;
    Document().SetStageCells(4, cells);
    ArrowSpinBox* stageSpin = Find<ArrowSpinBox>(window, "stageSpin");
    stageSpin->setValue(5);
    EXPECT_EQ(CurrentStage(), 4);
    EXPECT_EQ(Counter(window, 0), QStringLiteral("1/2"));
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
    EXPECT_EQ(StageView()->Picture(), CleanPicture());
    EXPECT_FALSE(Document().IsModified());
    // The spin takes no typing, and setting the same value fires nothing: the
    // hover outline stays on the view, which a redraw would clear.
    EXPECT_TRUE(stageSpin->findChild<QLineEdit*>()->isReadOnly());
    // Two moves: the window system drops a move to where the mouse already is.
    MoveToCell(17, 18);
    MoveToCell(17, 19);
    ASSERT_EQ(ViewPixel(17 * 8, 19 * 8), qRgb(255, 255, 255));
    stageSpin->setValue(5);
    EXPECT_EQ(ViewPixel(17 * 8, 19 * 8), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace picoran::test
