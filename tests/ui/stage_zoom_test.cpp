// The window that grows and the stage view's zoom, scrolling and grid, with
// the real mouse and keys: clicks and drags land on the cell under the mouse
// at every zoom, Ctrl with the wheel zooms about the mouse, and the grid is
// drawn over the view only.
#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include "editor_fixture.h"
#include "ui/stage/stage_scroll_area.h"

namespace picoran::test {
namespace {

class StageZoomTest : public EditorTest {
  protected:
    StageScrollArea* Area() const { return Find<StageScrollArea>(window, "stageScrollArea"); }
    int Zoom() const { return StageView()->CellPixels(); }
    void SetZoom(int cellPixels) {
        Area()->SetChosenCellPixels(cellPixels);
        ASSERT_EQ(Zoom(), cellPixels);
    }
    // Scrolls the cell into sight, as the scroll bars would.
    void ShowCell(int column, int row) {
        const QPoint middle = CellPoint(column, row);
        Area()->ensureVisible(middle.x(), middle.y(), Zoom(), Zoom());
        ASSERT_TRUE(StageView()->visibleRegion().contains(middle)) << column << "," << row;
    }
    // The stage view's rectangle in the client area, as far as it is shown.
    QRect Shown() const {
        return QRect(Area()->mapTo(window->centralWidget(), QPoint(0, 0)), Area()->size());
    }
    // The wheel turned by notches over a point of the view.
    void Wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(at, StageView()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // As the system sends it (as QTest sends keys): what the view does not
        // take goes on to the scroll area.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(StageView(), &wheel);
    }
    // The window's client area made the size given.
    void ResizeClient(QSize client) {
        window->resize(client + QSize(0, window->height() - window->centralWidget()->height()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() == client; }));
    }
};

// Larger, the window gives the view the largest whole number of pixels per
// cell that fits, centred; the controls on the left stay, the buttons follow
// the view and the status bar the window's bottom.
TEST_F(StageZoomTest, TheViewGrowsWithTheWindowByWholePixelsPerCell) {
    const QRect panelBefore = Find<QWidget>(window, "exchangePreview")->geometry();
    ResizeClient({1200, 900});
    // Room: 1200 - 248 wide, 900 - 69 high; 831 / 24 is 34 pixels a cell.
    EXPECT_EQ(Zoom(), 34);
    EXPECT_EQ(StageView()->size(), QSize(816, 816));
    EXPECT_EQ(Shown().size(), QSize(816, 816));
    EXPECT_LE((Shown().center() - QRect(240, 0, 952, 831).center()).manhattanLength(), 1);
    EXPECT_EQ(Find<QPushButton>(window, "paletteButton")->geometry().topLeft(),
              QPoint(Shown().left(), Shown().bottom() + 5));
    EXPECT_EQ(Find<QPushButton>(window, "clearButton")->geometry().right(), Shown().right() - 5);
    EXPECT_EQ(Find<QWidget>(window, "statusBar")->geometry(), QRect(0, 900 - 38, 1200, 38));
    EXPECT_EQ(Find<QWidget>(window, "exchangePreview")->geometry(), panelBefore);
    EXPECT_EQ(Panel(StatusPanel::Zoom), QStringLiteral("1マス34px"));

    // Each cell is a crisp square of the zoom's size: every pixel of it is a
    // pixel of that cell's tile, none blended and none of the next cell's.
    Put(0, 0, 0, 4, ckMini);
    Put(1, 0, 2, 0, ckMini);
    Redraw();
    // Without the frame that shows the view has the keys.
    StageView()->clearFocus();
    const QImage shown = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = StageView()->Picture();
    for (int column = 0; column < 2; ++column) {
        QSet<QRgb> tile;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) tile.insert(picture.pixel(column * 8 + x, y));
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 34; ++x)
                ASSERT_TRUE(tile.contains(shown.pixel(column * 34 + x, y))) << x << "," << y;
    }

    ResizeClient({632, 453});
    EXPECT_EQ(Zoom(), 16);
    EXPECT_EQ(Shown(), QRect(240, 0, 384, 384));
}

// The menu's steps, their limits, and the status bar.
TEST_F(StageZoomTest, MenuZoomsByStepsBetween8And64AndBackToTheWindow) {
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 20);
    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 24);
    EXPECT_EQ(Panel(StatusPanel::Zoom), QStringLiteral("1マス24px"));
    // Larger than the room, the view scrolls inside the whole room.
    EXPECT_EQ(Shown(), QRect(240, 0, 384, 384));
    EXPECT_EQ(Area()->horizontalScrollBar()->maximum(), 24 * 24 - 384);
    for (int step = 0; step < 20; ++step) Action("zoomInAction")->trigger();
    EXPECT_EQ(Zoom(), 64);
    for (int step = 0; step < 20; ++step)
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 8);
    EXPECT_EQ(Shown().size(), QSize(192, 192));
    EXPECT_EQ(Shown().center(), QRect(240, 0, 384, 384).center());
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 16);
    EXPECT_FALSE(Area()->ChosenCellPixels());
}

// At three zooms, scrolled where the view is larger: a click places at the
// cell under the mouse, a drag at each cell it passes, a right click picks.
TEST_F(StageZoomTest, ClicksAndDragsLandOnTheCellUnderTheMouseAtEveryZoom) {
    for (const int zoom : {8, 16, 40}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        Document().ClearCurrentStage();
        ChooseTile(shMini, 3, 2);
        ShowCell(19, 17);
        ClickCell(19, 17);
        EXPECT_EQ(CellAt(19, 17), (Cell{3, 2, ckMini}));
        EXPECT_EQ(CellAt(18, 17), kEmptyCell);
        EXPECT_EQ(CellAt(19, 16), kEmptyCell);
        EXPECT_EQ(Panel(StatusPanel::Position), QStringLiteral("(19,17)"));

        ShowCell(2, 3);
        MoveToCell(2, 3);
        Press(Qt::LeftButton, CellPoint(2, 3));
        for (int column = 3; column <= 5; ++column) MoveToCell(column, 3);
        Release(Qt::LeftButton, CellPoint(5, 3));
        for (int column = 2; column <= 5; ++column) EXPECT_EQ(CellAt(column, 3).color, 3) << column;
        EXPECT_EQ(CellAt(6, 3), kEmptyCell);

        ChooseTile(shMini, 1, 1);
        ShowCell(19, 17);
        ClickCell(19, 17, Qt::RightButton);
        EXPECT_EQ(CurrentBrush(), (Brush{shMini, 3, 2}));
    }
}

// The select tool's drag and move, and the symmetry's axes, at a small and a
// scrolled large zoom.
TEST_F(StageZoomTest, SelectionMovesAndAxesShowAtEveryZoom) {
    for (const int zoom : {8, 40}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        Document().ClearCurrentStage();
        Put(3, 3, 5, 1, ckMini);
        Redraw();
        QTest::keyClick(StageView(), Qt::Key_S);
        ShowCell(2, 2);
        MoveToCell(2, 2);
        Press(Qt::LeftButton, CellPoint(2, 2));
        MoveToCell(4, 4);
        Release(Qt::LeftButton, CellPoint(4, 4));
        MoveToCell(3, 3);
        Press(Qt::LeftButton, CellPoint(3, 3));
        MoveToCell(5, 3);
        Release(Qt::LeftButton, CellPoint(5, 3));
        EXPECT_EQ(CellAt(5, 3), (Cell{5, 1, ckMini}));
        EXPECT_EQ(CellAt(3, 3), kEmptyCell);
        QTest::keyClick(window, Qt::Key_Escape);

        Action("symmetryLeftRightAction")->trigger();
        ShowCell(12, 5);
        const QImage shown = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int middle = 12 * zoom;
        EXPECT_NE(shown.pixel(middle, 5 * zoom + 1), shown.pixel(middle - 3, 5 * zoom + 1));
        Action("symmetryOffAction")->trigger();
    }
}

// Ctrl with the wheel zooms a step a notch and keeps the cell under the
// mouse there; the wheel alone scrolls, and so does a drag with the middle button.
TEST_F(StageZoomTest, CtrlWheelZoomsAboutTheMouseAndTheWheelScrolls) {
    const QPoint at = CellPoint(20, 18) + QPoint(3, -2);
    const QPoint onScreen = StageView()->mapToGlobal(at);
    Wheel(at, 1, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 20);
    Wheel(StageView()->mapFromGlobal(onScreen), 2, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 28);
    // The same place on the screen is the same cell, near the same spot of it.
    const QPoint after = StageView()->mapFromGlobal(onScreen);
    EXPECT_EQ(after.x() / Zoom(), 20);
    EXPECT_EQ(after.y() / Zoom(), 18);
    EXPECT_NEAR(after.x() - 20 * Zoom(), (8 + 3) * 28 / 16, 1);
    MoveTo(after);
    EXPECT_EQ(Panel(StatusPanel::Position), QStringLiteral("(20,18)"));

    QScrollBar* vertical = Area()->verticalScrollBar();
    const int scrolled = vertical->value();
    ASSERT_GT(scrolled, 0);
    Wheel(after, 1, {});
    EXPECT_EQ(Zoom(), 28) << "no zoom without Ctrl";
    EXPECT_LT(vertical->value(), scrolled);

    QScrollBar* horizontal = Area()->horizontalScrollBar();
    const int left = horizontal->value();
    // The mouse moves 30 pixels right on the screen, and the view with it.
    QTest::mousePress(StageView(), Qt::MiddleButton, {}, StageView()->mapFromGlobal(onScreen));
    const QPoint movedTo = onScreen + QPoint(30, 0);
    QTest::mouseMove(StageView(), StageView()->mapFromGlobal(movedTo));
    QTest::mouseRelease(StageView(), Qt::MiddleButton, {}, StageView()->mapFromGlobal(movedTo));
    EXPECT_EQ(horizontal->value(), left - 30);
    EXPECT_FALSE(Document().IsModified()) << "scrolling edits nothing";

    Wheel(StageView()->mapFromGlobal(onScreen), -2, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 20);
}

// Ctrl+G draws lines between the cells over the view: never into the view's
// picture of the stage, the clean picture, or the clipboard's picture.
TEST_F(StageZoomTest, GridIsDrawnOverTheViewOnly) {
    Put(3, 3, 2, 2, ckMini);
    Redraw();
    const QImage picture = StageView()->Picture();
    const QImage before = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(Action("gridAction")->isChecked());
    const QImage grid = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The first pixel column of each cell but the first; inside a cell nothing.
    EXPECT_NE(grid.pixel(3 * 16, 3 * 16 + 5), before.pixel(3 * 16, 3 * 16 + 5));
    EXPECT_NE(grid.pixel(10 * 16 + 7, 12 * 16), before.pixel(10 * 16 + 7, 12 * 16));
    EXPECT_EQ(grid.pixel(3 * 16 + 1, 3 * 16 + 5), before.pixel(3 * 16 + 1, 3 * 16 + 5));
    EXPECT_EQ(grid.pixel(0, 5), before.pixel(0, 5));
    EXPECT_EQ(StageView()->Picture(), picture);
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());

    QTest::keyClick(StageView(), Qt::Key_S);
    ClickCell(3, 3);
    QTest::keyClick(window, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(platform.Clipboard, ExpectedStagePicture().copy(3 * 8, 3 * 8, 8, 8));

    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(Action("gridAction")->isChecked());
    EXPECT_FALSE(StageView()->GridShown());
}

}  // namespace
}  // namespace picoran::test
