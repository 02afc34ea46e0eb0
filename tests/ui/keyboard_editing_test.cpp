// Editing the stage from the keyboard: the arrows move a cell cursor from the
// cell last under the mouse, Space clicks there with the chosen tool (a shape
// from one Space to the next), Shift+Space picks, Shift with the arrows grows
// a selection.
#include <QAction>

#include "editor_fixture.h"
#include "ui/stage/stage_scroll_area.h"

namespace picoran::test {
namespace {

class KeyboardEditingTest : public EditorTest {
  protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(StageView(), key, modifiers);
    }
    void Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
        for (int n = 0; n < times; ++n) Key(key, modifiers);
    }
    QImage Shown() const {
        return StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// From the cell under the mouse, the arrows (with Ctrl, 4 cells) take the
// cursor, outlined as the brush, to the cell where Space places the brush.
TEST_F(KeyboardEditingTest, ArrowsThenSpacePlaceTheBrushAtTheCursor) {
    ChooseTile(shYoko, 4, 1);
    MoveToCell(5, 5);
    Keys(Qt::Key_Right, 2);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Panel(StatusPanel::Position), QStringLiteral("(11,2)"));
    // The brush's hatched outline over the cursor's two cells.
    EXPECT_EQ(ViewPixel(11 * 8, 2 * 8), qRgb(255, 255, 255));
    EXPECT_EQ(ViewPixel(13 * 8 - 1, 3 * 8 - 1), qRgb(255, 255, 255));
    EXPECT_EQ(CellAt(11, 2), kEmptyCell) << "moving places nothing";

    Key(Qt::Key_Space);
    EXPECT_EQ(CellAt(11, 2), (Cell{4, 1, ckYokoLeft}));
    EXPECT_EQ(CellAt(12, 2), (Cell{4, 1, ckYokoRight}));
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): ブロック配置"));

    // The cursor stops at the edge of the grid.
    Keys(Qt::Key_Left, 5, Qt::ControlModifier);
    Key(Qt::Key_Space);
    EXPECT_EQ(CellAt(0, 2), (Cell{4, 1, ckYokoLeft}));
}

// With the rectangle tool the first Space sets a corner, the arrows drag the
// other one with its preview, and the second Space draws it; Esc gives it up.
TEST_F(KeyboardEditingTest, SpaceTwiceDrawsARectangleAndEscGivesItUp) {
    ChooseTile(shMini, 2, 3);
    Key(Qt::Key_R);
    MoveToCell(2, 2);
    Key(Qt::Key_Space);
    EXPECT_EQ(
        StageView()->statusTip(),
        QStringLiteral("1×1マス　矢印キー：もう一方の端を動かす　Space：描く　Esc：取りやめ"));
    Keys(Qt::Key_Right, 3);
    Keys(Qt::Key_Down, 2);
    EXPECT_EQ(ViewPixel(6 * 8 - 1, 5 * 8 - 1), qRgb(0, 255, 255)) << "the preview's far corner";
    EXPECT_EQ(CellAt(2, 2), kEmptyCell);
    Key(Qt::Key_Space);
    EXPECT_EQ(StageView()->statusTip(),
              QStringLiteral("左クリック：ブロック置く　右クリック：ブロック拾う"));
    for (int column = 2; column <= 5; ++column)
        for (int row = 2; row <= 4; ++row)
            EXPECT_EQ(CellAt(column, row), (Cell{2, 3, ckMini})) << column << "," << row;
    EXPECT_EQ(CellAt(6, 4), kEmptyCell);
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): 矩形"));

    Document().ClearCurrentStage();
    Key(Qt::Key_Space);
    Keys(Qt::Key_Down, 3);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_NE(ViewPixel(6 * 8 - 1, 8 * 8 - 1), qRgb(0, 255, 255)) << "the preview is gone";
    Keys(Qt::Key_Space, 2);
    EXPECT_EQ(CellAt(5, 7), (Cell{2, 3, ckMini})) << "a rectangle of the cursor's cell";
    EXPECT_EQ(CellAt(5, 4), kEmptyCell) << "the given-up corner is not drawn";
}

// Shift+Space takes the brush from the cursor's cell, as a right click does.
TEST_F(KeyboardEditingTest, ShiftSpacePicksTheBlockAtTheCursor) {
    PutTate(7, 7, 6, 2);
    Redraw();
    MoveToCell(5, 8);
    Keys(Qt::Key_Right, 2);
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(CurrentBrush(), (Brush{shTate, 6, 2}));
    EXPECT_EQ(palette->CurrentBrush(), (Brush{shTate, 6, 2}));
    EXPECT_EQ(CellAt(7, 8), (Cell{6, 2, ckTateBottom})) << "picking changes nothing";
}

// With the select tool, Shift and the arrows select from where the cursor was.
TEST_F(KeyboardEditingTest, ShiftArrowsGrowTheSelectionFromTheCursor) {
    for (int column = 3; column <= 8; ++column) Put(column, 4, 1, 1, ckMini);
    Redraw();
    Key(Qt::Key_S);
    MoveToCell(4, 3);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Keys(Qt::Key_Down, 2, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(Action("deleteAction")->isEnabled());
    QTest::keyClick(window, Qt::Key_Delete);
    for (int column = 3; column <= 8; ++column)
        EXPECT_EQ(CellAt(column, 4).color == 1, column < 4 || column > 6) << column;
}

// Tab and clicks give the view the keys, shown by a frame; at a large zoom the
// view scrolls to keep the cursor in sight.
TEST_F(KeyboardEditingTest, FocusFrameShowsAndTheCursorStaysInSight) {
    const QImage before = Shown();
    Find<QWidget>(window, "authorNameEdit")->setFocus();
    for (int tab = 0; tab < 20 && window->focusWidget() != StageView(); ++tab)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), StageView());
    // The main window itself active, not its palette.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    ASSERT_TRUE(StageView()->hasFocus());
    const QImage framed = Shown();
    EXPECT_EQ(framed.pixel(0, 100), StageView()->palette().highlight().color().rgb());
    EXPECT_EQ(framed.pixel(383, 100), StageView()->palette().highlight().color().rgb());
    EXPECT_EQ(framed.pixel(100, 100), before.pixel(100, 100));

    Find<StageScrollArea>(window, "stageScrollArea")->SetChosenCellPixels(64);
    MoveToCell(0, 0);
    Keys(Qt::Key_Right, 5, Qt::ControlModifier);
    Keys(Qt::Key_Down, 4, Qt::ControlModifier);
    EXPECT_EQ(Panel(StatusPanel::Position), QStringLiteral("(20,16)"));
    const QRect cell(20 * 64, 16 * 64, 64, 64);
    EXPECT_TRUE(StageView()->visibleRegion().boundingRect().contains(cell));
}

}  // namespace
}  // namespace picoran::test
