// The ツール menu: the drawing tools as radio items, their single keys from the
// main window and the palette (never from a name field), how the tools and the
// edit modes go together; the rectangle, line and fill tools with the mouse, and
// the live symmetry.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "formats/theme_file.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "support/temp_dir.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/stage/tools/stage_tool_table.h"

namespace picoran::test {
namespace {

using DrawingToolsTest = EditorTest;
// A cell of the grid; the fixture's CellPoint gives a cell's point on the view.
using GridCell = picoran::CellPoint;

const struct {
    DrawingTool tool;
    const char* item;
    const char* caption;
    Qt::Key key;
} kToolItems[] = {
    {DrawingTool::Pen, "penToolAction", "ペン(&P)", Qt::Key_P},
    {DrawingTool::Rectangle, "rectangleToolAction", "矩形(&R)", Qt::Key_R},
    {DrawingTool::Line, "lineToolAction", "直線(&L)", Qt::Key_L},
    {DrawingTool::Fill, "fillToolAction", "塗りつぶし(&F)", Qt::Key_F},
    {DrawingTool::Select, "selectToolAction", "選択(&S)", Qt::Key_S},
    {DrawingTool::Ellipse, "ellipseToolAction", "楕円(&E)", Qt::Key_E},
    {DrawingTool::Gradient, "gradientToolAction", "グラデーション(&G)", Qt::Key_G},
    {DrawingTool::Text, "textToolAction", "文字(&T)", Qt::Key_T},
};

TEST_F(DrawingToolsTest, ToolMenuFollowsTheModesWithOneRadioItemPerTool) {
    const QList<QAction*> menus = window->menuBar()->actions();
    const auto toolMenu = std::find_if(menus.begin(), menus.end(), [](const QAction* item) {
        return item->text() == QStringLiteral("ツール(&T)");
    });
    ASSERT_NE(toolMenu, menus.end());
    ASSERT_NE(toolMenu, menus.begin());
    EXPECT_EQ((*(toolMenu - 1))->text(), QStringLiteral("モード(&M)"));
    const QList<QAction*> items = (*toolMenu)->menu()->actions();
    ASSERT_GE(items.size(), std::ssize(kToolItems));
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        const auto& expected = kToolItems[i];
        const QAction* item = items[static_cast<int>(i)];
        EXPECT_EQ(item->objectName(), QLatin1String(expected.item));
        EXPECT_EQ(item->text(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(item->shortcut(), QKeySequence(expected.key));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->isChecked(), expected.tool == DrawingTool::Pen) << expected.item;
    }
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
}

// Each key chooses its tool and checks its item, from the stage view, the
// palette and a stage spin; the one item checked follows.
TEST_F(DrawingToolsTest, SingleKeysChooseTheToolFromTheStageViewThePaletteAndTheSpins) {
    const auto fromStageView = [this] {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        StageView()->setFocus();
        return window->windowHandle();
    };
    const auto fromPalette = [this] {
        palette->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(palette));
        return palette->windowHandle();
    };
    const auto fromSpin = [this] {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        Find<ArrowSpinBox>(window, "stageSpin")->setFocus();
        return window->windowHandle();
    };
    const std::function<QWindow*()> sources[] = {fromStageView, fromPalette, fromSpin};
    for (const auto& from : sources) {
        for (const auto& expected : kToolItems) {
            QWindow* target = from();
            QTest::keyClick(target, expected.key);
            EXPECT_EQ(StageView()->CurrentTool(), expected.tool) << expected.item;
            for (const auto& other : kToolItems)
                EXPECT_EQ(Action(other.item)->isChecked(), other.tool == expected.tool);
        }
        QTest::keyClick(from(), Qt::Key_P);
    }
    EXPECT_EQ(Find<ArrowSpinBox>(window, "stageSpin")->value(), 1);
}

// With a menu open, a letter chooses the item that has it as its access
// letter, whatever tool has the same single key; the tool stays.
TEST_F(DrawingToolsTest, LettersInAnOpenMenuChooseItsItems) {
    TempDir dir;
    const std::filesystem::path recent = dir / "recent.wr2";
    Document().SaveAs(recent);
    window->OpenFileNamed(recent);  // a recent file
    ChooseTile(shMini, 2, 1);
    ClickCell(0, 0);
    ClickCell(1, 1);
    Action("undoAction")->trigger();
    const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // Keys as the window system gives them while a menu is open: to the menu.
    const auto keys = [&](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        for (const auto& [key, modifiers] : list) {
            QWindow* target = popup() ? popup()->windowHandle() : window->windowHandle();
            QTest::keyClick(target, key, modifiers);
        }
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct {
        const char* name;
        std::function<void()> press;
        std::function<bool()> done;
    } cases[] = {
        {"ファイル → テーマファイルとして保存 (S)",
         [&] {
             keys({{Qt::Key_F, alt}, {Qt::Key_S, none}});
         },
         [&] { return platform.Messages.size() == 1; }},
        {"ファイル → 作業ファイル → 上書き保存 (S)",
         [&] {
             keys({{Qt::Key_F, alt}, {Qt::Key_W, none}, {Qt::Key_S, none}});
         },
         [&] { return platform.Messages.size() == 2; }},
        {"ファイル → 最近使ったファイル (R)",
         [&] {
             keys({{Qt::Key_F, alt}, {Qt::Key_R, none}});
         },
         [&] {
             const bool open = popup() && popup()->objectName() == QStringLiteral("recentMenu");
             keys({{Qt::Key_Escape, none}, {Qt::Key_Escape, none}});
             return open;
         }},
        {"編集 → やり直し (R)",
         [&] {
             keys({{Qt::Key_E, alt}, {Qt::Key_R, none}});
         },
         [&] { return CellAt(1, 1).color == 2; }},
        {"編集 → ミラー → 左を右に (L)",
         [&] {
             keys({{Qt::Key_E, alt}});
             QMenu* edit = popup();
             ASSERT_NE(edit, nullptr);
             // Down to ミラー, which has no access letter, and into it.
             for (int step = 0;
                  step < 20 && !(edit->activeAction() &&
                                 edit->activeAction()->text() == QStringLiteral("ミラー"));
                  ++step)
                 keys({{Qt::Key_Down, none}});
             keys({{Qt::Key_Right, none}});
             ASSERT_TRUE(QTest::qWaitFor([&] { return popup() != edit; }));
             keys({{Qt::Key_L, none}});
         },
         [&] { return CellAt(23, 0).color == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        StageView()->setFocus();
        c.press();
        EXPECT_TRUE(QTest::qWaitFor(c.done, 1000));
        EXPECT_EQ(popup(), nullptr) << "the menu closed";
        EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
        EXPECT_TRUE(platform.Errors.empty());
    }
    ASSERT_FALSE(platform.Messages.empty());
    EXPECT_EQ(platform.Messages.front(), QString::fromStdString(EmptyStagesMessage(EmptyStagesInUse(
                                             Record(), Document().StageCount() - 1))));
}

TEST_F(DrawingToolsTest, KeysTypedInANameFieldAreText) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* name = Find<QLineEdit>(window, "themeNameEdit");
    name->setFocus();
    for (const auto& item : kToolItems) QTest::keyClick(window->windowHandle(), item.key);
    EXPECT_EQ(name->text(), QStringLiteral("prlfsegt"));
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
}

// The point modes are the pen's; the other drawing tools place the brush.
TEST_F(DrawingToolsTest, PointModesBelongToThePen) {
    Action("lineToolAction")->trigger();
    Action("zeroPointModeAction")->trigger();
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
    EXPECT_TRUE(Action("penToolAction")->isChecked());
    Action("fillToolAction")->trigger();
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Fill);
}

// A tool chosen in the middle of a drag ends the drag first: the pen's stroke
// becomes its step, and the new tool starts with the next press.
TEST_F(DrawingToolsTest, ToolChosenWhileDraggingEndsTheDrag) {
    ChooseTile(shMini, 3, 2);
    MoveToCell(2, 2);
    Press(Qt::LeftButton, CellPoint(2, 2));
    Action("rectangleToolAction")->trigger();
    MoveToCell(6, 6);
    Release(Qt::LeftButton, CellPoint(6, 6));
    EXPECT_EQ(CellAt(2, 2), (Cell{3, 2, ckMini}));
    EXPECT_EQ(CellAt(6, 6), kEmptyCell);
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): ブロック配置"));
}

// The tools that drag: pressed at one cell, moved through others, released.
class DragToolTest : public EditorTest {
  protected:
    void Drag(GridCell from, GridCell to, Qt::KeyboardModifiers atRelease = {}) {
        MoveToCell(from.column, from.row);
        Press(Qt::LeftButton, CellPoint(from.column, from.row));
        MoveToCell(to.column, to.row);
        QTest::mouseRelease(StageView(), Qt::LeftButton, atRelease, CellPoint(to.column, to.row));
    }
    // Whether a cell holds the given colour and shade, whatever its kind.
    bool Painted(int column, int row, int color, int shade) const {
        const Cell cell = CellAt(column, row);
        return cell.color == color && cell.shade == shade;
    }
    StagePlanes Stage() { return Document().StageCells(CurrentStage()); }
    static constexpr QRgb kPreview = qRgb(0, 255, 255);
};

// Released, the rectangle is filled: horizontal blocks paired from the start
// corner, a mini at the far edge, blocks it cuts made minis; one undo removes it.
TEST_F(DragToolTest, RectangleFillsOnReleaseAsOneStep) {
    PutTate(2, 3, 7, 7);  // its lower half lies inside the rectangle
    ChooseTile(shYoko, 5, 2);
    Action("rectangleToolAction")->trigger();
    const StagePlanes before = Stage();
    Drag({6, 4}, {2, 5});
    for (int row : {4, 5}) {
        EXPECT_EQ(CellAt(2, row), (Cell{5, 2, ckMini}));
        for (int column : {3, 5}) {
            EXPECT_EQ(CellAt(column, row), (Cell{5, 2, ckYokoLeft}));
            EXPECT_EQ(CellAt(column + 1, row), (Cell{5, 2, ckYokoRight}));
        }
    }
    EXPECT_EQ(CellAt(2, 3), (Cell{7, 7, ckMini}));
    EXPECT_EQ(CellAt(7, 4), kEmptyCell);
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): 矩形"));
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
    Action("undoAction")->trigger();
    EXPECT_TRUE(Stage() == before);
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

TEST_F(DragToolTest, RectangleReleasedWithShiftDrawsOnlyTheOutline) {
    ChooseTile(shMini, 2, 4);
    Action("rectangleToolAction")->trigger();
    Drag({3, 3}, {6, 7}, Qt::ShiftModifier);
    for (int column = 3; column <= 6; ++column)
        for (int row = 3; row <= 7; ++row) {
            const bool edge = column == 3 || column == 6 || row == 3 || row == 7;
            EXPECT_EQ(Painted(column, row, 2, 4), edge) << column << "," << row;
        }
}

// While dragging, the rectangle is outlined and the line's cells are hatched
// over the view; the document stays as it was until the release.
TEST_F(DragToolTest, DraggingShowsAPreviewAndChangesNothing) {
    ChooseTile(shMini, 2, 4);
    for (const char* tool : {"rectangleToolAction", "lineToolAction"}) {
        Action(tool)->trigger();
        const StagePlanes before = Stage();
        MoveToCell(2, 2);
        Press(Qt::LeftButton, CellPoint(2, 2));
        MoveToCell(7, 4);
        EXPECT_TRUE(Stage() == before) << tool;
        // The far corner's last pixel: the rectangle's outline, or the line's last cell.
        EXPECT_EQ(ViewPixel(8 * 8 - 1, 5 * 8 - 1), kPreview) << tool;
        const bool rectangle = tool == std::string("rectangleToolAction");
        // The rectangle's bottom left corner; the line does not pass there.
        EXPECT_EQ(ViewPixel(2 * 8, 5 * 8 - 1) == kPreview, rectangle) << tool;
        MoveToCell(3, 2);
        EXPECT_NE(ViewPixel(8 * 8 - 1, 5 * 8 - 1), kPreview) << "the old preview stays";
        Release(Qt::LeftButton, CellPoint(3, 2));
        EXPECT_TRUE(Painted(2, 2, 2, 4) && Painted(3, 2, 2, 4)) << tool;
        EXPECT_FALSE(Painted(7, 4, 2, 4)) << tool;
        Document().ClearCurrentStage();
    }
}

// The line places the brush at each of its cells as a drag through them would,
// also where the mouse went past the edge of the view.
TEST_F(DragToolTest, LinePlacesTheBrushAtEachOfItsCells) {
    ChooseTile(shMini, 8, 1);
    Action("lineToolAction")->trigger();
    Drag({0, 0}, {5, 2});
    const std::vector<GridCell> line{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    int painted = 0;
    for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kGridSize; ++row) painted += Painted(column, row, 8, 1);
    EXPECT_EQ(painted, 6);
    for (const GridCell cell : line) EXPECT_TRUE(Painted(cell.column, cell.row, 8, 1));
    Document().ClearCurrentStage();
    MoveToCell(20, 3);
    Press(Qt::LeftButton, CellPoint(20, 3));
    MoveTo(CellPoint(25, 3));  // right of the view
    Release(Qt::LeftButton, CellPoint(25, 3));
    for (int column = 20; column < kGridSize; ++column) EXPECT_TRUE(Painted(column, 3, 8, 1));
}

// A ring of red minis around empty cells: a click inside fills the inside, the
// eraser then clears it, each one step.
TEST_F(DragToolTest, FillFillsTheConnectedAreaAndTheEraserClearsIt) {
    for (int i = 0; i <= 4; ++i) {
        Put(i, 0, 1, 2, ckMini);
        Put(i, 4, 1, 2, ckMini);
        Put(0, i, 1, 2, ckMini);
        Put(4, i, 1, 2, ckMini);
    }
    ChooseTile(shTate, 6, 3);
    Action("fillToolAction")->trigger();
    ClickCell(2, 2);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 3; row++) EXPECT_TRUE(Painted(column, row, 6, 3));
    EXPECT_EQ(CellAt(1, 1), (Cell{6, 3, ckTateTop}));
    EXPECT_EQ(CellAt(1, 3), (Cell{6, 3, ckMini}));
    EXPECT_EQ(CellAt(5, 5), kEmptyCell);
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): 塗りつぶし"));
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(3);
    QTest::mouseClick(Find<QPushButton>(palette, "eraserButton"), Qt::LeftButton);
    ASSERT_TRUE(CurrentBrush().IsEraser());
    ClickCell(4, 4);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(CellAt(i, 0).color, NoColor);
    EXPECT_TRUE(Painted(2, 2, 6, 3));
    Action("undoAction")->trigger();
    Action("undoAction")->trigger();
    EXPECT_EQ(CellAt(2, 2), kEmptyCell);
    EXPECT_EQ(CellAt(0, 0), (Cell{1, 2, ckMini}));
}

class SymmetryTest : public DragToolTest {
  protected:
    void Choose(const char* symmetry) { Action(symmetry)->trigger(); }
};

TEST_F(SymmetryTest, MenuOffersOffAndTheThreeSymmetriesOffFirst) {
    const char* items[] = {"symmetryOffAction", "symmetryLeftRightAction",
                           "symmetryTopBottomAction", "symmetryBothAction"};
    const QStringList captions{QStringLiteral("なし(&N)"), QStringLiteral("左右(&H)"),
                               QStringLiteral("上下(&V)"), QStringLiteral("上下左右(&B)")};
    QMenu* menu = Find<QMenu>(window, "symmetryMenu");
    EXPECT_EQ(menu->menuAction()->text(), QStringLiteral("対称(&Y)"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu->actions().at(i), Action(items[i]));
        EXPECT_EQ(Action(items[i])->text(), captions[i]);
        EXPECT_EQ(Action(items[i])->isChecked(), i == 0);
    }
}

// A pen stroke under left-right symmetry: each block also at its mirror place,
// a horizontal block with its halves swapped, all undone in one step.
TEST_F(SymmetryTest, PenStrokeIsMirroredInTheSameStep) {
    Choose("symmetryLeftRightAction");
    ChooseTile(shYoko, 4, 0);
    MoveToCell(2, 6);
    Press(Qt::LeftButton, CellPoint(2, 6));
    MoveToCell(2, 8);
    Release(Qt::LeftButton, CellPoint(2, 8));
    for (int row : {6, 8}) {
        EXPECT_EQ(CellAt(2, row), (Cell{4, 0, ckYokoLeft}));
        EXPECT_EQ(CellAt(20, row), (Cell{4, 0, ckYokoLeft}));
        EXPECT_EQ(CellAt(21, row), (Cell{4, 0, ckYokoRight}));
    }
    StageDocument mirrored = Record();
    MirrorLeftToRight(mirrored, CurrentStage());
    EXPECT_TRUE(CopyStage(mirrored, CurrentStage()) == Stage());
    Action("undoAction")->trigger();
    EXPECT_EQ(CellAt(21, 6), kEmptyCell);
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

TEST_F(SymmetryTest, RectangleLineAndFillAreMirroredToo) {
    Choose("symmetryBothAction");
    ChooseTile(shMini, 3, 3);
    Action("rectangleToolAction")->trigger();
    Drag({1, 1}, {2, 2});
    Action("lineToolAction")->trigger();
    Drag({5, 0}, {8, 3});
    const auto mirrorsPainted = [this](int column, int row, int color, int shade) {
        for (const auto& [c, r] : std::vector<std::pair<int, int>>{
                 {column, row}, {23 - column, row}, {column, 23 - row}, {23 - column, 23 - row}})
            if (!Painted(c, r, color, shade)) return false;
        return true;
    };
    EXPECT_TRUE(mirrorsPainted(1, 1, 3, 3));
    EXPECT_TRUE(mirrorsPainted(6, 1, 3, 3));
    // The rectangle's area filled anew, and so its mirror images.
    ChooseTile(shMini, 5, 5);
    Action("fillToolAction")->trigger();
    ClickCell(2, 2);
    EXPECT_TRUE(mirrorsPainted(1, 1, 5, 5));
    EXPECT_TRUE(mirrorsPainted(6, 1, 3, 3));
    Action("undoAction")->trigger();
    EXPECT_TRUE(mirrorsPainted(1, 1, 3, 3));
}

// The axes are drawn over the view, never into its picture.
TEST_F(SymmetryTest, AxesShowFaintlyOnTheView) {
    const auto onAxes = [this] {
        const QImage shown = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const bool vertical = shown.pixel(191, 40) != kGrey && shown.pixel(192, 40) != kGrey;
        const bool horizontal = shown.pixel(40, 191) != kGrey && shown.pixel(40, 192) != kGrey;
        EXPECT_EQ(shown.pixel(189, 40), kGrey);
        EXPECT_EQ(shown.pixel(40, 194), kGrey);
        return std::pair(vertical, horizontal);
    };
    EXPECT_EQ(onAxes(), std::pair(false, false));
    Choose("symmetryLeftRightAction");
    EXPECT_EQ(onAxes(), std::pair(true, false));
    Choose("symmetryTopBottomAction");
    EXPECT_EQ(onAxes(), std::pair(false, true));
    Choose("symmetryBothAction");
    EXPECT_EQ(onAxes(), std::pair(true, true));
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
}

}  // namespace
}  // namespace picoran::test
