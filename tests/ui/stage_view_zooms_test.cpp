// The stage view at every zoom: the buttons under it keep their size and place,
// a drag held at or past its edge scrolls it, and the outlines over it are thin
// lines of screen pixels that leave the cells under them in sight.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "ui/stage/stage_autoscroll.h"
#include "ui/stage/stage_scroll_area.h"

namespace picoran::test {
namespace {

class StageViewZoomsTest : public EditorTest {
  protected:
    StageScrollArea* Area() const { return Find<StageScrollArea>(window, "stageScrollArea"); }
    int Zoom() const { return StageView()->CellPixels(); }
    void SetZoom(int cellPixels) {
        Area()->SetChosenCellPixels(cellPixels);
        ASSERT_EQ(Zoom(), cellPixels);
    }
    QImage Grabbed() const {
        return StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

class StageButtonsTest : public EditorTestInLanguage {};

// At every zoom, chosen or fitted, the buttons under the view and the clear
// button's caption stay where they are at the first size, whole and apart.
TEST_P(StageButtonsTest, KeepTheirSizeAndPlaceAtEveryZoom) {
    const char* const names[] = {"paletteButton", "clearButton", "clearCaption"};
    auto places = [&] {
        std::vector<QRect> rects;
        for (const char* name : names) rects.push_back(Find<QWidget>(window, name)->geometry());
        return rects;
    };
    const std::vector<QRect> first = places();
    auto* area = Find<StageScrollArea>(window, "stageScrollArea");
    for (const int zoom : {8, 10, 12, 14, 16, 20, 24, 32, 40, 48, 56, 64}) {
        SCOPED_TRACE(zoom);
        area->SetChosenCellPixels(zoom);
        EXPECT_EQ(places(), first);
    }
    area->SetChosenCellPixels(std::nullopt);
    EXPECT_EQ(places(), first);
    auto* caption = Find<QLabel>(window, "clearCaption");
    EXPECT_GE(caption->width(), caption->sizeHint().width()) << "the caption is whole";
    const QRect client = window->centralWidget()->rect();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(client.contains(first[i])) << names[i];
        for (std::size_t j = i + 1; j < first.size(); ++j)
            EXPECT_FALSE(first[i].intersects(first[j])) << names[i] << " and " << names[j];
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StageButtonsTest, kBothLanguages, LanguageName);

// Held at the edge of what is shown, a drag scrolls the view a little each
// step; farther out, more; the cells it reaches are dragged over as they come.
TEST_F(StageViewZoomsTest, ADragHeldAtOrPastTheEdgeScrollsFasterTheFartherOut) {
    SetZoom(64);
    Action("selectToolAction")->trigger();
    QWidget* viewport = Area()->viewport();
    QScrollBar* horizontal = Area()->horizontalScrollBar();
    QScrollBar* vertical = Area()->verticalScrollBar();
    ASSERT_EQ(horizontal->value(), 0);
    auto* autoscroll = Area()->findChild<StageAutoScroll*>();
    ASSERT_NE(autoscroll, nullptr);
    auto at = [&](int x, int y) { return StageView()->mapFrom(viewport, QPoint(x, y)); };

    MoveTo(CellPoint(1, 1));
    Press(Qt::LeftButton, CellPoint(1, 1));
    MoveTo(at(100, 100));
    EXPECT_FALSE(autoscroll->IsScrolling()) << "inside, nothing scrolls";
    MoveTo(at(viewport->width() - 1, 100));
    EXPECT_TRUE(autoscroll->IsScrolling());
    autoscroll->Step();
    const int atEdge = horizontal->value();
    EXPECT_GT(atEdge, 0);
    EXPECT_EQ(vertical->value(), 0);
    MoveTo(at(viewport->width() + 60, 100));
    autoscroll->Step();
    const int farther = horizontal->value() - atEdge;
    EXPECT_GT(farther, atEdge);
    // The drag follows the mouse onto the cells scrolled into sight.
    const int column =
        (StageView()->mapFrom(viewport, QPoint(viewport->width() + 60, 0)).x()) / Zoom();
    EXPECT_EQ(StageView()->CursorCell().column, column);
    for (int step = 0; step < 200; ++step) autoscroll->Step();
    EXPECT_EQ(horizontal->value(), horizontal->maximum()) << "up to the end, and no farther";
    // Up and left likewise.
    MoveTo(at(-30, -30));
    autoscroll->Step();
    EXPECT_LT(horizontal->value(), horizontal->maximum());
    EXPECT_EQ(vertical->value(), 0);
    Release(Qt::LeftButton, at(-30, -30));
    EXPECT_FALSE(autoscroll->IsScrolling()) << "the release ends it";
    const int released = horizontal->value();
    autoscroll->Step();
    EXPECT_EQ(horizontal->value(), released);
    ASSERT_TRUE(StageView()->HasSelection());
    EXPECT_GT(StageView()->SelectedRegion().columns, 6) << "the selection grew with the scroll";
}

// The brush's outline, the keys' cell cursor and the selection: lines one
// screen pixel wide at 38 and at 64 pixels a cell, over cells that stay in sight.
TEST_F(StageViewZoomsTest, OutlinesAreThinScreenLinesThatLeaveTheCellsInSight) {
    for (int column = 2; column < 6; ++column)
        for (int row = 2; row < 5; ++row) Put(column, row, 0, 4, ckMini);
    Redraw();
    StageView()->clearFocus();
    struct Case {
        const char* name;
        QRect cells;  // what the outline goes round
        std::function<void()> show;
    };
    const Case cases[] = {
        {"the brush", QRect(3, 3, 2, 1),
         [&] {
             ChooseTile(shYoko, 1, 1);
             MoveToCell(3, 3);
         }},
        {"the cell cursor", QRect(3, 3, 1, 1),
         [&] {
             Action("selectToolAction")->trigger();
             MoveToCell(3, 3);
             StageView()->setFocus();
             QTest::keyClick(StageView(), Qt::Key_Right);
             QTest::keyClick(StageView(), Qt::Key_Left);
             StageView()->clearFocus();
         }},
        {"the selection", QRect(3, 3, 2, 2),
         [&] {
             Action("selectToolAction")->trigger();
             MoveToCell(3, 3);
             Press(Qt::LeftButton, CellPoint(3, 3));
             MoveToCell(4, 4);
             Release(Qt::LeftButton, CellPoint(4, 4));
         }},
    };
    for (const Case& c : cases) {
        std::vector<int> widths;
        for (const int zoom : {38, 64}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(zoom));
            SetZoom(zoom);
            Area()->ensureVisible(3 * zoom, 3 * zoom, 2 * zoom, 2 * zoom);
            Action("selectToolAction")->trigger();
            QTest::keyClick(StageView(), Qt::Key_Escape);
            ASSERT_FALSE(StageView()->HasSelection());
            Action("penToolAction")->trigger();
            // Away from the box, on cells in sight.
            MoveToCell(0, 5);
            MoveToCell(1, 5);
            const QImage bare = Grabbed();
            c.show();
            const QImage drawn = Grabbed();
            const QRect box(c.cells.topLeft() * zoom, c.cells.size() * zoom);
            int changed = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    changed += drawn.pixel(x, y) != bare.pixel(x, y);
            EXPECT_GT(changed, 0) << "something is drawn";
            EXPECT_LT(changed * 4, box.width() * box.height()) << "the cells stay in sight";
            // The line along the box's left side: its most common width across
            // the rows of the cell's middle (a dashed line has gaps, a hatch
            // may touch it).
            std::map<int, int> runs;
            for (int y = box.top() + zoom / 4; y < box.top() + zoom * 3 / 4; ++y) {
                int run = 0;
                while (run < zoom &&
                       drawn.pixel(box.left() + run, y) != bare.pixel(box.left() + run, y))
                    ++run;
                if (run > 0) ++runs[run];
            }
            ASSERT_FALSE(runs.empty());
            widths.push_back(std::max_element(runs.begin(), runs.end(), [](auto a, auto b) {
                                 return a.second < b.second;
                             })->first);
        }
        EXPECT_EQ(widths[0], widths[1]) << c.name;
        EXPECT_EQ(widths[0], 1) << c.name;
    }
}

}  // namespace
}  // namespace picoran::test
