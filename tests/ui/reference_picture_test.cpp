// The reference picture's place, width, opacity and shown state, as plain
// values: fitting and filling the stage, moving and scaling by whole cells,
// the limits that keep it on the stage, and the picture's pixels under cells.
#include "ui/stage/reference_picture.h"

#include <gtest/gtest.h>

namespace picoran::test {
namespace {

struct Placing {
    QSize picture;
    QRect fitted;  // place and width; the height as whole cells touched
    QRect filled;
};

TEST(ReferencePictureTest, FitsInsideAndFillsTheStageKeepingItsProportions) {
    const Placing cases[] = {
        {{240, 240}, {0, 0, 24, 24}, {0, 0, 24, 24}},
        {{400, 300}, {0, 3, 24, 18}, {-4, 0, 32, 24}},
        {{300, 400}, {3, 0, 18, 24}, {0, -4, 24, 32}},
        {{10, 1000}, {11, -38, 1, 100}, {0, -1188, 24, 2400}},  // no narrower than a cell
        {{5, 7}, {3, 0, 17, 24}, {0, -4, 24, 34}},
    };
    for (const Placing& c : cases) {
        ReferencePicture picture(c.picture);
        EXPECT_EQ(picture.CellsTouched(), c.fitted)
            << c.picture.width() << "x" << c.picture.height();
        picture.Fill();
        EXPECT_EQ(picture.CellsTouched().topLeft(), c.filled.topLeft()) << c.picture.width();
        EXPECT_EQ(picture.WidthCells(), c.filled.width()) << c.picture.width();
        picture.Fit();
        EXPECT_EQ(picture.CellsTouched(), c.fitted) << c.picture.width();
    }
}

TEST(ReferencePictureTest, StartsFittedShownAtTheMiddleOpacity) {
    const ReferencePicture picture(QSize(100, 50));
    EXPECT_TRUE(picture.Shown());
    EXPECT_EQ(picture.Opacity(), 50);
    EXPECT_EQ(picture.Cells(), QRectF(0, 6, 24, 12));
}

TEST(ReferencePictureTest, MovesByWholeCellsWithOneCellAlwaysOnTheStage) {
    ReferencePicture picture(QSize(100, 100));
    picture.SetWidth(10);
    picture.MoveTo({5, 7});
    picture.MoveBy({-2, 3});
    EXPECT_EQ(picture.Place(), QPoint(3, 10));
    picture.MoveBy({100, 100});
    EXPECT_EQ(picture.Place(), QPoint(23, 23));
    picture.MoveTo({-100, -100});
    EXPECT_EQ(picture.Place(), QPoint(-9, -9));
}

TEST(ReferencePictureTest, ScalesByWholeCellsAboutACellThatStaysPut) {
    ReferencePicture picture(QSize(200, 100));
    picture.SetWidth(10);  // 10 x 5 cells
    picture.MoveTo({4, 4});
    // About the top-left corner: the corner stays.
    picture.ScaleBy(10, {4, 4});
    EXPECT_EQ(picture.Cells(), QRectF(4, 4, 20, 10));
    // About the picture's middle: the middle stays.
    picture.ScaleBy(-10, {14, 9});
    EXPECT_EQ(picture.Cells(), QRectF(9, 7, 10, 5));
    // Never narrower than a cell, nor wider than its limit.
    picture.ScaleBy(-50, {9, 7});
    EXPECT_EQ(picture.WidthCells(), 1);
    picture.ScaleBy(10'000, {9, 7});
    EXPECT_EQ(picture.WidthCells(), kWidestReference);
    EXPECT_TRUE(picture.CellsTouched().intersects(QRect(0, 0, kGridSize, kGridSize)));
}

TEST(ReferencePictureTest, OpacityTakesTheNearestStep) {
    ReferencePicture picture(QSize(10, 10));
    const std::pair<int, int> cases[] = {{0, 25},  {25, 25}, {40, 50},
                                         {62, 50}, {64, 75}, {100, 75}};
    for (const auto& [asked, taken] : cases) {
        picture.SetOpacity(asked);
        EXPECT_EQ(picture.Opacity(), taken) << asked;
    }
}

TEST(ReferencePictureTest, PixelsUnderCellsFollowThePlaceAndTheScale) {
    ReferencePicture picture(QSize(240, 120));
    picture.SetWidth(12);  // 20 pixels a cell, 12 x 6 cells
    picture.MoveTo({2, 3});
    EXPECT_EQ(picture.PixelsUnder(QRect(2, 3, 1, 1)), QRectF(0, 0, 20, 20));
    EXPECT_EQ(picture.PixelsUnder(QRect(4, 4, 3, 2)), QRectF(40, 20, 60, 40));
    // Clipped to the picture.
    EXPECT_EQ(picture.PixelsUnder(QRect(0, 0, 24, 24)), QRectF(0, 0, 240, 120));
    EXPECT_TRUE(picture.PixelsUnder(QRect(20, 20, 2, 2)).isEmpty());
}

}  // namespace
}  // namespace picoran::test
