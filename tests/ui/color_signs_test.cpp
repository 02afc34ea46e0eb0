// The colour signs: ten shapes told apart without colour, drawn over the
// blocks of the stage view and over the palette's tiles while 表示 → 色の記号
// is checked (in the view from 16 pixels a cell), and never in the pictures
// the editor writes or copies.
#include "ui/stage/color_signs.h"

#include <QPainter>
#include <vector>

#include "file_fixture.h"
#include "ui/settings/editor_settings.h"
#include "ui/stage/stage_scroll_area.h"

namespace picoran::test {
namespace {

// The pixels a sign fills, drawn alone on black.
QImage SignMask(int color) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawColorSign(painter, QRectF(0, 0, 24, 24), color);
    painter.end();
    QImage mask(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qGray(image.pixel(x, y)) > 160 ? 1 : 0);
    return mask;
}

int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixelIndex(x, y) != b.pixelIndex(x, y);
    return count;
}

// At 24 pixels every two signs differ in a good part of their pixels, not
// only in a few at the edge; no colour code outside 0..9 has one.
TEST(ColorSignTest, TheTenSignsDifferInShape) {
    std::vector<QImage> masks;
    for (int color = 0; color < kColorCount; ++color) masks.push_back(SignMask(color));
    for (int a = 0; a < kColorCount; ++a) {
        EXPECT_GT(Differing(masks[a], SignMask(-2)), 20) << "sign " << a << " is drawn";
        for (int b = a + 1; b < kColorCount; ++b)
            EXPECT_GT(Differing(masks[a], masks[b]), 20) << "signs " << a << " and " << b;
    }
    EXPECT_EQ(Differing(SignMask(NoColor), SignMask(kColorCount)), 0);
    EXPECT_EQ(Differing(SignMask(NoColor), SignMask(-2)), 0);
}

class ColorSignsTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        Put(2, 2, 0, 2, ckMini);   // a red disc
        PutYoko(5, 5, 2, 4);       // a blue square over the middle of the block
        PutTate(9, 9, kBlack, 1);  // a black bar
        Redraw();
        Zoom(16);
    }
    void Zoom(int cellPixels) {
        Find<StageScrollArea>(window, "stageScrollArea")->SetChosenCellPixels(cellPixels);
        ASSERT_EQ(StageView()->CellPixels(), cellPixels);
    }
    // The view as the screen shows it, without the focus frame.
    QImage Screen() const {
        StageView()->clearFocus();
        return StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QPoint Middle(QRect cells) const {
        const int c = StageView()->CellPixels();
        return QPoint(cells.x() * c + cells.width() * c / 2,
                      cells.y() * c + cells.height() * c / 2);
    }
    void ToggleSigns() { Action("colorSignsAction")->trigger(); }
    QImage Sheet() const { return Find<PictureView>(palette, "miniSheet")->Picture(); }
};

TEST_F(ColorSignsTest, ShownOnTheBlocksOfTheViewAndThePalette) {
    const QImage plain = Screen();
    const QImage plainSheet = Sheet();
    ToggleSigns();
    ASSERT_TRUE(Action("colorSignsAction")->isChecked());
    const QImage signs = Screen();
    for (const QRect block : {QRect(2, 2, 1, 1), QRect(5, 5, 2, 1), QRect(9, 9, 1, 2)}) {
        EXPECT_NE(plain.pixel(Middle(block)), qRgb(255, 255, 255));
        EXPECT_GT(qGray(signs.pixel(Middle(block))), 240) << block.x();
    }
    EXPECT_EQ(signs.copy(0, 0, 32, 32), plain.copy(0, 0, 32, 32)) << "empty cells have none";
    // The palette's tiles: the red mini tile of shade 2 is shown twice as large.
    EXPECT_GT(qGray(Sheet().pixel(8, 2 * 16 + 8)), 240);

    // Below 16 pixels a cell the view has no room for them.
    Zoom(8);
    const QImage small = Screen();
    ToggleSigns();
    EXPECT_EQ(Screen(), small);
    Zoom(16);
    EXPECT_EQ(Screen(), plain);
    EXPECT_EQ(Sheet(), plainSheet);
}

// The pictures are the stage's own: the image output, the clipboard's picture
// and the clean picture stay as they are without the signs.
TEST_F(ColorSignsTest, StayOutOfThePicturesAndTheClipboard) {
    const fs::path here = dir / "pictures";
    fs::create_directories(here);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(Q(here));
    const QImage expected = ExpectedStagePicture();
    ToggleSigns();
    Zoom(32);
    Action("writeStagePicturesAction")->trigger();  // every stage, the last left shown
    QDir::setCurrent(previous);
    EXPECT_EQ(QImage(Q(here / "1.bmp")).convertToFormat(QImage::Format_RGB32), expected);
    Document().SetCurrentStage(0);
    EXPECT_EQ(CleanPicture(), expected);

    QTest::keyClick(StageView(), Qt::Key_S);
    MoveToCell(1, 1);
    Press(Qt::LeftButton, CellPoint(1, 1));
    MoveToCell(10, 10);
    Release(Qt::LeftButton, CellPoint(10, 10));
    Action("copyAction")->trigger();
    EXPECT_EQ(platform.Clipboard.convertToFormat(QImage::Format_RGB32),
              expected.copy(8, 8, 80, 80));
}

// The choice is kept for the next start, where the palette shows the signs too.
TEST_F(ColorSignsTest, RememberedForTheNextStart) {
    ToggleSigns();
    Action("exitAction")->trigger();
    EXPECT_TRUE(EditorSettings().Recall(kRememberedColorSigns));
    {
        ScriptedPlatform otherPlatform;
        MainWindow next(otherPlatform);
        next.show();
        EXPECT_TRUE(Find<picoran::StageView>(&next, "stageView")->ColorSignsShown());
        EXPECT_TRUE(Find<QAction>(&next, "colorSignsAction")->isChecked());
        const QImage sheet = Find<PictureView>(&next.Palette(), "miniSheet")->Picture();
        EXPECT_GT(qGray(sheet.pixel(8, 2 * 16 + 8)), 240) << "the red tile's sign";
    }
    std::filesystem::remove(EditorSettings().Path().toStdString());
}

}  // namespace
}  // namespace picoran::test
