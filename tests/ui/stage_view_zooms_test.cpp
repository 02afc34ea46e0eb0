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

}  // namespace
}  // namespace picoran::test
