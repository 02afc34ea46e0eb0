// The bitmap conversion through its dialog: placement, colours, the three
// options, pictures from files of any depth and format and from the clipboard,
// refusals.
#include <sys/stat.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "editor_fixture.h"
#include "support/gif_file.h"
#include "support/large_png.h"
#include "support/temp_dir.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/pictures/crop_picture_view.h"

namespace picoran::test {
namespace {

// Compared with the recorded message as a whole, so the size in it must match the 100000 x 100000
// that the tests pass to ClaimedSizePng.
const QString kTooLarge = QStringLiteral(
    "画像が大きすぎます（100000 x 100000 ピクセル）。\n変換できるのは1億ピクセルまでの画像です。");
const QString kNoBitmap = QStringLiteral("クリップボードにビットマップがありません。");
const QString kDialogCaption = QStringLiteral("ビットマップ変換");
// The tests expect these three pure colours to become cell colours 0, 1 and 2, in this order.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The fill is needed because a new QImage starts with uninitialised pixels. Tests then set single
// pixels on top of it.
QImage Picture(int width, int height, QRgb fill) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(fill);
    return picture;
}

// What the dialog showed while it was open.
struct DialogView {
    QString rangeX, rangeY;
    // Start at -1, a value outside the spin ranges, so a session that did not run cannot pass for
    // one that showed 0.
    int x = -1, y = -1, maxX = -1, maxY = -1;
    QRect imageGeometry;
    QRgb swatch = 0;
};

// The dialog's controls, by their names.
ArrowSpinBox* StartXSpin(const BitmapImportDialog& d) {
    return Find<ArrowSpinBox>(&d, "startXSpin");
}
ArrowSpinBox* StartYSpin(const BitmapImportDialog& d) {
    return Find<ArrowSpinBox>(&d, "startYSpin");
}
// The same widget is looked up as a CropPictureView in the crop test; here its PictureView side is
// enough.
PictureView* PictureOf(const BitmapImportDialog& d) { return Find<PictureView>(&d, "pictureView"); }
PictureView* SwatchOf(const BitmapImportDialog& d) {
    return Find<PictureView>(&d, "transparentSwatch");
}
QCheckBox* Box(const BitmapImportDialog& d, const char* name) { return Find<QCheckBox>(&d, name); }

class BitmapImportTest : public EditorTest {
  protected:
    // The window's own dialog, by reference. Tests read results such as StartX from it after it
    // has closed, and the check boxes set in one session are still set in the next.
    BitmapImportDialog& Dialog() const { return window->BitmapDialog(); }

    // Queues a dialog session: it notes what the dialog shows, runs `use` on
    // it, then presses "開始(&S)".
    void ExpectDialog(std::function<void(BitmapImportDialog&)> use = {}) {
        // The script does not run here: ScriptedPlatform::ShowModal takes it from the queue when
        // an action opens the dialog. That is why `use` is captured by value, while whatever `use`
        // itself captures by reference must still be alive at that point.
        platform.DialogScripts.push_back([this, use](QDialog& dialog) {
            EXPECT_EQ(&dialog, &Dialog());
            BitmapImportDialog& d = Dialog();
            auto* start = Find<QPushButton>(&d, "startButton");
            // Its controls, made on first use, show with it.
            EXPECT_TRUE(start->isVisible());
            EXPECT_TRUE(Box(d, "onePointBox")->isVisible());
            view.rangeX = Find<QLabel>(&d, "rangeXLabel")->text();
            view.rangeY = Find<QLabel>(&d, "rangeYLabel")->text();
            view.x = StartXSpin(d)->value();
            view.y = StartYSpin(d)->value();
            view.maxX = StartXSpin(d)->maximum();
            view.maxY = StartYSpin(d)->maximum();
            // Has to be read while the dialog is open, since the view goes back to the picture's
            // own size once it is hidden.
            view.imageGeometry = PictureOf(d)->geometry();
            // The swatch is 24 x 24, so this is its middle.
            view.swatch = SwatchOf(d)->Picture().pixel(12, 12);
            // Runs after the notes above, so `view` holds what the dialog opened with. A test that
            // moves a 1 x 1 picture to 13 would still find 11 in view.x.
            if (use) use(d);
            QTest::mouseClick(start, Qt::LeftButton);
            // The start button must close the dialog itself. ShowModal rejects a dialog still open
            // after its script, which would otherwise hide a button that does nothing.
            EXPECT_FALSE(d.isVisible());
        });
    }

    // The picture and the script must be in place before the action is triggered, because
    // ShowModal runs the script inside that call. When this returns, the conversion is finished
    // and the stage can be checked. A script left in the queue means the picture was turned down
    // before a dialog came up.
    void ConvertClipboard(const QImage& picture,
                          std::function<void(BitmapImportDialog&)> use = {}) {
        platform.Clipboard = picture;
        ExpectDialog(std::move(use));
        Action("importClipboardBitmapAction")->trigger();
        EXPECT_TRUE(platform.DialogScripts.empty()) << "the dialog was not shown";
    }

    // The folder the next bitmap file dialog starts in; the dialog is cancelled.
    QString NextBitmapFolder() {
        // An empty choice stands for a cancelled dialog. ChooseOpenFile records the dialog's data
        // before it looks at the choice, so the starting folder is known even though nothing is
        // opened.
        platform.FileChoices.push_back(std::nullopt);
        Action("importBitmapFileAction")->trigger();
        return platform.OpenDialogs.empty() ? QString() : platform.OpenDialogs.back().initialDir;
    }

    // Clicks only when the state differs, so it sets a state rather than toggling it. The click
    // goes near the left edge, where the indicator is, as the middle of a wide box may lie past
    // the part that reacts. A failed ASSERT leaves this function alone; the calling test goes on.
    static void Check(QCheckBox* box, bool on) {
        if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 8));
        ASSERT_EQ(box->isChecked(), on);
    }
    // Sets the three boxes together because they keep their state from one conversion to the next;
    // a test that runs several conversions would otherwise depend on the one before.
    static void Options(BitmapImportDialog& d, bool overwrite, bool transparent, bool onePoint) {
        Check(Box(d, "overwriteBox"), overwrite);
        Check(Box(d, "transparentBox"), transparent);
        Check(Box(d, "onePointBox"), onePoint);
    }

    // The listed cells are skipped, not checked, so a test must look at them separately to know
    // that they are filled. An empty list asks for a stage with no block at all.
    bool StageEmptyExcept(std::initializer_list<QPoint> cells) const {
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r) {
                bool listed = false;
                for (const QPoint& p : cells) listed = listed || p == QPoint(c, r);
                if (!listed && CellAt(c, r).color != NoColor) return false;
            }
        return true;
    }

    // Overwritten by each session queued with ExpectDialog and not reset in between, so it
    // describes the latest one that ran.
    DialogView view;
};

// The start position is half the free space, rounded down, and the range ends at the free space
// itself. A picture 10 x 7 leaves 14 columns and 17 rows, which gives the ranges 0-14 and 0-17 and
// the start 7, 8.
TEST_F(BitmapImportTest, PlacementRangeAndCentreFollowThePictureSize) {
    const struct {
        int width, height;
        const char* rangeX;
        const char* rangeY;
        int x, y;
    } cases[] = {
        {24, 24, "(0-0)", "(0-0)", 0, 0},
        {1, 1, "(0-23)", "(0-23)", 11, 11},
        {10, 7, "(0-14)", "(0-17)", 7, 8},
        {24, 3, "(0-0)", "(0-21)", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        QImage picture = Picture(c.width, c.height, kBlue);
        // Green goes in before red on purpose: in the 1 x 1 picture both are the same pixel, and
        // the checks below expect red there.
        picture.setPixel(c.width - 1, c.height - 1, kGreen);
        picture.setPixel(0, 0, kRed);
        ConvertClipboard(picture);
        EXPECT_EQ(view.rangeX, QString::fromUtf8(c.rangeX));
        EXPECT_EQ(view.rangeY, QString::fromUtf8(c.rangeY));
        EXPECT_EQ(view.x, c.x);
        EXPECT_EQ(view.y, c.y);
        EXPECT_EQ(view.maxX, kGridSize - c.width);
        EXPECT_EQ(view.maxY, kGridSize - c.height);
        EXPECT_EQ(view.imageGeometry.topLeft().y(), 21);
        EXPECT_GE(view.imageGeometry.x(), 128);
        // Small pictures are shown with 7 screen pixels to each picture pixel, so 24 x 3 takes 168
        // x 21.
        EXPECT_EQ(view.imageGeometry.size(), QSize(7 * c.width, 7 * c.height));
        EXPECT_EQ(Dialog().StartX(), c.x);
        EXPECT_EQ(Dialog().StartY(), c.y);
        EXPECT_EQ(CellAt(c.x, c.y).color, 0) << "the red top-left pixel";
        // With a single column the last pixel is also the first one and the cell to the right lies
        // outside the picture, so these two checks need a wider picture.
        if (c.width > 1) {
            EXPECT_EQ(CellAt(c.x + c.width - 1, c.y + c.height - 1).color, 1)
                << "the green last one";
            EXPECT_EQ(CellAt(c.x + 1, c.y).color, 2);
        }
        EXPECT_EQ(PictureOf(Dialog())->size(), QSize(c.width, c.height)) << "own size when hidden";
    }
}

// The layout's boxes fit the game's Windows font; with a wider, taller font the
// captions still show whole, inside the dialog, and none lies under the widest
// picture.
TEST_F(BitmapImportTest, CaptionsShowWholeBesideThePicture) {
    // 24 x 24 is the largest size shown at 7 screen pixels per pixel. The checks run inside the
    // session, while the layout is in force. They compare geometries directly, which works only as
    // long as the labels, boxes and picture are direct children of the dialog and so share its
    // coordinates.
    ConvertClipboard(Picture(24, 24, kRed), [](BitmapImportDialog& d) {
        const QRect picture = PictureOf(d)->geometry();
        EXPECT_TRUE(d.rect().contains(picture));
        for (const char* caption : {"placementCaption", "transparentCaption"}) {
            const QLabel* label = Find<QLabel>(&d, caption);
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
            EXPECT_TRUE(d.rect().contains(label->geometry()));
            EXPECT_FALSE(label->geometry().intersects(picture)) << caption;
        }
        for (const char* name : {"transparentBox", "overwriteBox", "onePointBox"}) {
            const QCheckBox* box = Box(d, name);
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_FALSE(box->geometry().intersects(picture)) << name;
        }
    });
}

TEST_F(BitmapImportTest, WholeStagePictureCoversEveryCellAndCannotMove) {
    ConvertClipboard(Picture(24, 24, kRed), [](BitmapImportDialog& d) {
        // The ranges are 0-0 for a picture as large as the stage, so the Up keys have nowhere to
        // go.
        QTest::keyClick(StartXSpin(d), Qt::Key_Up);
        QTest::keyClick(StartYSpin(d), Qt::Key_Up);
    });
    EXPECT_EQ(Dialog().StartX(), 0);
    EXPECT_EQ(Dialog().StartY(), 0);
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) ASSERT_EQ(CellAt(c, r).color, 0) << c << "," << r;
}

// A 1 x 1 picture starts at 11, 11. Two steps up in X give 13 and one step down in Y gives 10; a
// lower Y lies nearer the top of the stage.
TEST_F(BitmapImportTest, SpinArrowsMoveThePicture) {
    ConvertClipboard(Picture(1, 1, kRed), [](BitmapImportDialog& d) {
        QTest::keyClick(StartXSpin(d), Qt::Key_Up);
        QTest::keyClick(StartXSpin(d), Qt::Key_Up);
        QTest::keyClick(StartYSpin(d), Qt::Key_Down);
    });
    EXPECT_EQ(Dialog().StartX(), 13);
    EXPECT_EQ(Dialog().StartY(), 10);
    EXPECT_EQ(CellAt(13, 10).color, 0);
    EXPECT_TRUE(StageEmptyExcept({{13, 10}}));
}

TEST_F(BitmapImportTest, ColoursAndShadesWithAndWithoutOnePointBlocks) {
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    picture.setPixel(2, 0, qRgb(64, 0, 0));  // as far from dark red as from black: red wins
    const struct {
        bool onePoint;
        int shades[3];
    } cases[] = {{false, {9, 9, 5}}, {true, {9, 4, 0}}};
    // Three pixels in one row start at column (24 - 3) / 2 = 10 and row 11. The option changes
    // shades alone: white goes from 9 to 4 and the dark red from 5 to 0, while black stays at 9
    // and the colours are the same in both runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onePoint);
        ConvertClipboard(picture,
                         [&](BitmapImportDialog& d) { Options(d, false, false, c.onePoint); });
        const int colors[3] = {kBlack, 5, 0};
        for (int x = 0; x < 3; ++x) {
            const Cell cell = CellAt(10 + x, 11);
            EXPECT_EQ(cell.color, colors[x]) << x;
            EXPECT_EQ(cell.shade, c.shades[x]) << x;
            EXPECT_EQ(cell.kind, ckMini) << x;
        }
    }
}

// The 2 x 2 picture starts at 11, 11, so its lower row, red and blue, belongs in cells 11, 12 and
// 12, 12. The upper row is green like the top-left pixel and is therefore transparent until
// another colour is picked.
TEST_F(BitmapImportTest, TransparentColourComesFromTheTopLeftPixelOrAClick) {
    QImage picture = Picture(2, 2, kGreen);
    picture.setPixel(0, 1, kRed);
    picture.setPixel(1, 1, kBlue);

    ConvertClipboard(picture, [](BitmapImportDialog& d) { Options(d, false, true, false); });
    EXPECT_EQ(view.swatch, kGreen);
    EXPECT_EQ(Dialog().TransparentColor(), kGreen);
    EXPECT_EQ(CellAt(11, 12).color, 0);
    EXPECT_EQ(CellAt(12, 12).color, 2);
    EXPECT_TRUE(StageEmptyExcept({{11, 12}, {12, 12}})) << "green pixels leave their cells";

    // A press on the enlarged picture takes the colour of the pixel under it.
    ConvertClipboard(picture, [&](BitmapImportDialog& d) {
        // At 7 screen pixels per pixel the point 13, 7 still belongs to pixel 1, 1: 13 / 7 and 7 /
        // 7 both round down to 1. It is the last column and the first row of that pixel, so a
        // division that is off by one picks a different colour. The transparent box is still
        // ticked from the session before.
        QTest::mousePress(PictureOf(d), Qt::LeftButton, {}, QPoint(7 + 6, 7 + 0));
        QTest::mouseRelease(PictureOf(d), Qt::LeftButton, {}, QPoint(7 + 6, 7 + 0));
        EXPECT_EQ(d.TransparentColor(), kBlue);
        EXPECT_EQ(SwatchOf(d)->Picture().pixel(0, 0), kBlue);
        EXPECT_EQ(SwatchOf(d)->Picture().size(), QSize(24, 24));
    });
    EXPECT_EQ(CellAt(11, 11).color, 1);
    EXPECT_EQ(CellAt(12, 11).color, 1);
    EXPECT_EQ(CellAt(11, 12).color, 0);
    EXPECT_EQ(CellAt(12, 12).color, NoColor);

    ConvertClipboard(picture, [](BitmapImportDialog& d) { Options(d, false, false, false); });
    EXPECT_EQ(CellAt(11, 11).color, 1) << "without transparency every pixel is a block";
    EXPECT_EQ(CellAt(12, 12).color, 2);
}

// The red pixel 1, 1 lands on cell 12, 12. The block at 11, 11 lies under a transparent pixel and
// the one at 0, 0 outside the picture; both must go, since without overwriting the stage is
// cleared as a whole and not just where blocks are placed.
TEST_F(BitmapImportTest, WithoutOverwriteTheStageIsEmptiedFirst) {
    PutYoko(0, 0, 3, 2);
    Put(11, 11, 4, 1, ckMini);  // under a transparent pixel
    Redraw();
    QImage picture = Picture(2, 2, kGreen);
    picture.setPixel(1, 1, kRed);
    ConvertClipboard(picture, [](BitmapImportDialog& d) { Options(d, false, true, false); });
    EXPECT_TRUE(StageEmptyExcept({{12, 12}}));
    // An emptied cell has to return to the full empty state, with shade -1 and the mini kind, and
    // not merely lose its colour; a leftover half kind would still look like part of a wide block.
    EXPECT_EQ(CellAt(0, 0).shade, -1);
    EXPECT_EQ(CellAt(0, 0).kind, ckMini);
    EXPECT_EQ(ViewPixel(0, 0), kGrey);
    // A cell is 8 pixels wide in the view, so 11 * 8 + 4 = 92 is the middle of cell 11.
    EXPECT_EQ(ViewPixel(11 * 8 + 4, 11 * 8 + 4), kGrey);
}

// The picture starts at 11, 11, so its red pixel 0, 1 replaces the left half of the wide block at
// 11, 12. The right half at 12, 12 stays behind without its partner, and the final comparison
// checks that the view draws the stage in that state too.
TEST_F(BitmapImportTest, OverwriteChangesOnlyTheCellsUnderBlockPixels) {
    PutYoko(0, 0, 3, 2);
    PutYoko(11, 12, 6, 7);      // its left half lies under a red pixel
    Put(11, 11, 4, 1, ckMini);  // under a transparent pixel
    Redraw();
    QImage picture = Picture(2, 2, kGreen);
    picture.setPixel(0, 1, kRed);
    ConvertClipboard(picture, [](BitmapImportDialog& d) { Options(d, true, true, true); });
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
    EXPECT_EQ(CellAt(1, 0).kind, ckYokoRight);
    EXPECT_EQ(CellAt(11, 11).color, 4);
    const Cell placed = CellAt(11, 12);
    EXPECT_EQ(placed.color, 0);
    EXPECT_EQ(placed.shade, 2);
    EXPECT_EQ(placed.kind, ckMini);
    EXPECT_EQ(CellAt(12, 12).kind, ckYokoRight) << "the other half is left as it was";
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
}

// Both sessions use the window's one dialog. The first also pins the starting state, with the
// three options off, before it switches them on.
TEST_F(BitmapImportTest, OptionsKeepTheirStatesBetweenConversions) {
    ConvertClipboard(Picture(1, 1, kRed), [](BitmapImportDialog& d) {
        EXPECT_FALSE(Box(d, "transparentBox")->isChecked());
        EXPECT_FALSE(Box(d, "overwriteBox")->isChecked());
        EXPECT_FALSE(Box(d, "onePointBox")->isChecked());
        Options(d, true, true, true);
    });
    ConvertClipboard(Picture(1, 1, kRed), [](BitmapImportDialog& d) {
        EXPECT_TRUE(Box(d, "transparentBox")->isChecked());
        EXPECT_TRUE(Box(d, "overwriteBox")->isChecked());
        EXPECT_TRUE(Box(d, "onePointBox")->isChecked());
    });
}

// An all transparent picture on an empty stage places nothing: no change.
TEST_F(BitmapImportTest, ConversionMarksModifiedOnlyWhenItPlacesAndCounts) {
    // No colour is picked, so the transparent one is the top-left pixel's red, which is the colour
    // of the whole picture. Clearing a stage that is already empty must not count as a change
    // either.
    ConvertClipboard(Picture(3, 3, kRed),
                     [](BitmapImportDialog& d) { Options(d, false, true, false); });
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(Panel(3), QString());
    EXPECT_TRUE(StageEmptyExcept({}));

    // Transparency has to be switched off again because the box kept its state. The 3 x 2 picture
    // then places six red blocks, the 6 in the counter.
    ConvertClipboard(Picture(3, 2, kRed),
                     [](BitmapImportDialog& d) { Options(d, false, false, false); });
    EXPECT_EQ(Find<QLabel>(window, "counter0")->text(), QStringLiteral("0/6"));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
}

// Esc and the close box cancel: the stage, which the conversion would first
// empty, stays as it was.
TEST_F(BitmapImportTest, EscOrTheCloseBoxCancelsTheConversion) {
    PutYoko(0, 0, 3, 2);
    Redraw();
    const std::function<void(QDialog&)> cancels[] = {
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](QDialog& dialog) { dialog.close(); },
    };
    for (const auto& cancel : cancels) {
        platform.Clipboard = Picture(1, 1, kRed);
        // Queued directly and not with ExpectDialog, which would press the start button. Capturing
        // `cancel` by reference works because the trigger below runs the script within the same
        // turn of the loop.
        platform.DialogScripts.push_back([&cancel](QDialog& dialog) {
            cancel(dialog);
            // Checked inside the script, since ShowModal rejects a dialog that is still open
            // afterwards and would make a cancel that did nothing look right.
            EXPECT_FALSE(dialog.isVisible());
        });
        Action("importClipboardBitmapAction")->trigger();
        // A 1 x 1 picture would have gone to this cell.
        EXPECT_EQ(CellAt(11, 11), kEmptyCell);
        EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_FALSE(Action("undoAction")->isEnabled());
    }
}

// A picture larger than the stage is no longer refused: it fits into the
// stage, keeping its aspect, by default.
TEST_F(BitmapImportTest, PictureLargerThanTheStageFitsIntoIt) {
    const struct {
        QSize size;
        QSize cells;
    } cases[] = {
        {{25, 1}, {24, 1}}, {{1, 25}, {1, 24}}, {{30, 30}, {24, 24}}, {{96, 48}, {24, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        ConvertClipboard(Picture(c.size.width(), c.size.height(), kRed));
        EXPECT_TRUE(platform.Messages.empty());
        int cells = 0;
        for (int col = 0; col < kGridSize; ++col)
            for (int r = 0; r < kGridSize; ++r) cells += CellAt(col, r).color == 0;
        EXPECT_EQ(cells, c.cells.width() * c.cells.height());
        EXPECT_EQ(view.maxX, kGridSize - c.cells.width());
        EXPECT_EQ(view.maxY, kGridSize - c.cells.height());
    }
}

// A null image stands for a clipboard without a picture. No script is queued, so a dialog that
// opened anyway would also fail in ShowModal.
TEST_F(BitmapImportTest, EmptyClipboardIsReported) {
    platform.Clipboard = QImage();
    Action("importClipboardBitmapAction")->trigger();
    EXPECT_EQ(platform.Messages, std::vector<QString>{kNoBitmap});
    EXPECT_TRUE(platform.ShownDialogs.empty());
    EXPECT_FALSE(Document().IsModified());
}

class BitmapFileTest : public BitmapImportTest {
  protected:
    QString Save(const QImage& picture, const char* name) {
        // Writes BMP whatever the name says. A failed save is reported but the path is still
        // returned, so the import that follows will fail as well.
        const QString path = QString::fromStdString((dir / name).string());
        EXPECT_TRUE(picture.save(path, "BMP")) << name;
        return path;
    }
    TempDir dir;
};

TEST_F(BitmapFileTest, PicturesOfAnyDepthConvertByTheirColours) {
    // Red, white, black and blue in a row, transparent black at the top left.
    QImage rgb(4, 1, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 255)};
    for (int x = 0; x < 4; ++x) rgb.setPixel(x, 0, colours[x]);
    // Four colours fit easily into an 8-bit colour table, so this picture is expected to give the
    // same cells as the original.
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QImage mono(4, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // In a mono image the pixel value is an index into the two-entry colour table, not a colour.
    // Only the second pixel is white, hence the different expected row for this case.
    for (int x = 0; x < 4; ++x) mono.setPixel(x, 0, x == 1 ? 1 : 0);
    QImage alpha = rgb.convertToFormat(QImage::Format_ARGB32);
    alpha.setPixel(3, 0, qRgba(0, 0, 255, 255));

    const struct {
        const char* name;
        QImage picture;
        int colors[4];
    } cases[] = {
        {"rgb24.bmp", rgb.convertToFormat(QImage::Format_RGB888), {0, 5, kBlack, 2}},
        {"rgb32.bmp", alpha, {0, 5, kBlack, 2}},
        {"indexed8.bmp", indexed, {0, 5, kBlack, 2}},
        {"mono.bmp", mono, {kBlack, 5, kBlack, kBlack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.FileChoices.push_back(Save(c.picture, c.name));
        ExpectDialog();
        Action("importBitmapFileAction")->trigger();
        for (int x = 0; x < 4; ++x) EXPECT_EQ(CellAt(10 + x, 11).color, c.colors[x]) << x;
        // qRgb rebuilds the colour with full opacity, because the dialog's transparent colour is
        // compared without the alpha the source pixel may carry.
        EXPECT_EQ(Dialog().TransparentColor(),
                  qRgb(qRed(c.picture.pixel(0, 0)), qGreen(c.picture.pixel(0, 0)),
                       qBlue(c.picture.pixel(0, 0))));
    }
    EXPECT_TRUE(platform.Errors.empty());
    // After a successful import the next dialog starts in that file's folder; the test with the
    // unreadable file checks the opposite.
    EXPECT_EQ(NextBitmapFolder(), QString::fromStdString(dir.path().string()));
}

// Every picture format Qt reads converts by the same rules; the file dialog
// offers them all first, then bitmaps alone.
TEST_F(BitmapFileTest, PicturesInEveryReadableFormatConvert) {
    QImage redBlue(2, 1, QImage::Format_ARGB32);
    redBlue.setPixel(0, 0, qRgba(255, 0, 0, 255));
    redBlue.setPixel(1, 0, qRgba(0, 0, 255, 40));  // alpha does not change the colour
    // JPEG is lossy and stores colour coarsely, so red and blue side by side in two pixels would
    // run together. Its case therefore uses one colour.
    QImage red(2, 1, QImage::Format_RGB32);
    red.fill(kRed);
    // Encodes in memory, so the bytes can be written under a name of the test's choosing, such as
    // the upper-case one. The format must be given because there is no file name to take it from.
    const auto encoded = [](const QImage& picture, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(picture.save(&buffer, format)) << format;
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        int colors[2];
    } cases[] = {
        {"two.png", encoded(redBlue, "PNG"), {0, 2}},
        {"two.gif", RedBlueGif(), {0, 2}},
        {"TWO.GIF", RedBlueGif(), {0, 2}},
        {"two.jpg", encoded(red, "JPEG"), {0, 0}},  // near enough to red
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / c.name, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
        platform.FileChoices.push_back(QString::fromStdString((dir / c.name).string()));
        ExpectDialog();
        Action("importBitmapFileAction")->trigger();
        EXPECT_TRUE(platform.DialogScripts.empty()) << "the dialog was not shown";
        for (int x = 0; x < 2; ++x) EXPECT_EQ(CellAt(11 + x, 11).color, c.colors[x]) << x;
        EXPECT_EQ(CellAt(11, 11).kind, ckMini);
    }
    EXPECT_TRUE(platform.Errors.empty());

    ASSERT_FALSE(platform.OpenDialogs.empty());
    // The filter string alternates labels and patterns separated by bars; QtNameFilters turns the
    // two pairs into two entries. The first dialog of the loop is enough to check.
    const QStringList filters = QtNameFilters(platform.OpenDialogs[0].filter);
    ASSERT_EQ(filters.size(), 2);
    for (const char* pattern : {"*.bmp", "*.png", "*.gif", "*.jpg", "*.jpeg"})
        EXPECT_TRUE(filters[0].contains(QLatin1String(pattern))) << pattern;
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("画像ファイル")));
    EXPECT_TRUE(
        platform.OpenDialogs[0].filter.endsWith(QStringLiteral("|ビットマップ (*.bmp)|*.bmp")));
    // Choose hands this to ApplyDefaultExtension, and no single extension would suit a dialog that
    // opens several formats.
    EXPECT_TRUE(platform.OpenDialogs[0].defaultExt.isEmpty());
}

TEST_F(BitmapFileTest, CancelledChoiceAndUnreadableFileChangeNothing) {
    PutYoko(0, 0, 3, 2);
    Redraw();
    // Covers the cancelled choice and also notes the starting folder, for comparison after the
    // failed import.
    const QString before = NextBitmapFolder();

    // The bytes start like a bitmap but end inside its header, so reading has to fail after the
    // format has been recognised.
    WriteBytes(dir / "broken.bmp", {'B', 'M', 1, 2, 3});
    const QString broken = QString::fromStdString((dir / "broken.bmp").string());
    platform.FileChoices.push_back(broken);
    Action("importBitmapFileAction")->trigger();

    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].startsWith(broken)) << platform.Errors[0].toStdString();
    EXPECT_TRUE(platform.ShownDialogs.empty());
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(NextBitmapFolder(), before) << "the folder of the unreadable file is not kept";
}

// A picture of more than 100 megapixels is refused from its header before it
// is decoded, with its size, and nothing of it is kept: as a file, also one too large to read
// whole, and as the data of a drop or of the clipboard.
TEST_F(BitmapFileTest, PictureBeyondTheLimitIsRefusedBeforeItIsDecoded) {
    // The three files tell two limits apart: "huge" breaks the pixel limit in a small file,
    // "photo" breaks the pixel limit and the file size limit, and "padded" holds a real 4 x 4
    // picture in a file one byte over the size limit.
    const std::vector<std::uint8_t> huge = ClaimedSizePng(100000, 100000);
    WriteBytes(dir / "huge.png", huge);
    std::vector<std::uint8_t> photo = huge;
    photo.resize(kLargestPictureFile + 1, 0);
    WriteBytes(dir / "photo.png", photo);
    std::vector<std::uint8_t> padded = LargePng(4, 4);
    padded.resize(kLargestPictureFile + 1, 0);
    WriteBytes(dir / "padded.png", padded);

    for (const char* name : {"huge.png", "photo.png"}) {
        platform.FileChoices.push_back(QString::fromStdString((dir / name).string()));
        Action("importBitmapFileAction")->trigger();
    }
    // Both files with too many pixels give the same message with the claimed size, even when the
    // file is also too long. The padded one has few pixels, so it must come out below as an error
    // about the file instead.
    EXPECT_EQ(platform.Messages, std::vector<QString>(2, kTooLarge));
    platform.FileChoices.push_back(QString::fromStdString((dir / "padded.png").string()));
    Action("importBitmapFileAction")->trigger();
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(
        platform.Errors[0].contains(QStringLiteral("padded.png: 画像ファイルとしては大きすぎ")))
        << platform.Errors[0].toStdString();
    EXPECT_TRUE(platform.ShownDialogs.empty());
    EXPECT_TRUE(Dialog().Picture().isNull()) << "nothing of the picture stays";
    EXPECT_FALSE(Document().IsModified());

    QMimeData data;
    // The same bytes without a file, so the pixel limit has to hold in PictureFromMimeData itself
    // and not just in the path that reads files.
    data.setData(QStringLiteral("image/png"),
                 QByteArray(reinterpret_cast<const char*>(huge.data()), qsizetype(huge.size())));
    const DecodedPicture dropped = PictureFromMimeData(&data);
    EXPECT_EQ(dropped.problem, PictureProblem::TooLarge);
    EXPECT_TRUE(dropped.picture.isNull());
}

TEST_F(BitmapImportTest, OnePixelOverABlockBecomesOneMiniBlockAndIsDrawn) {
    PutYoko(4, 4, 3, 2);
    Redraw();
    ConvertClipboard(Picture(1, 1, qRgb(0, 0, 0)), [](BitmapImportDialog& d) {
        Options(d, true, false, false);
        StartXSpin(d)->setValue(4);
        StartYSpin(d)->setValue(4);
    });
    EXPECT_EQ(CellAt(4, 4).color, kBlack);
    EXPECT_EQ(CellAt(4, 4).shade, 9);
    EXPECT_EQ(CellAt(4, 4).kind, ckMini);
    // Cell 4 begins at pixel 4 * 8 = 32 in the view. The expected tile is the one in column 9, row
    // 9 of the mini sheet, cut out at 72, 72.
    EXPECT_EQ(CleanPicture().copy(32, 32, 8, 8),
              ToQImage(render::StandardTileSheets().mini).copy(9 * 8, 9 * 8, 8, 8));
}

// Four squares of the game's colours, one in each quarter.
QImage FourSquares(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    const QRgb quarters[4] = {qRgb(255, 0, 0), qRgb(0, 192, 0), qRgb(0, 0, 128), qRgb(255, 255, 0)};
    // The lower half adds 2 to the index and the right half adds 1, so the order is top left, top
    // right, bottom left, bottom right. The tests expect these to become cell colours 0, 1, 2 and
    // 6.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, quarters[(y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)]);
    return picture;
}

QComboBox* Combo(const BitmapImportDialog& d, const char* name) {
    return Find<QComboBox>(&d, name);
}
QString Counts(const BitmapImportDialog& d) { return Find<QLabel>(&d, "countsLabel")->text(); }
// Returned by value, so a preview kept from before an option changed still shows the old state and
// can be compared with the new one.
QImage Preview(const BitmapImportDialog& d) {
    return Find<PictureView>(&d, "previewView")->Picture();
}

TEST_F(BitmapImportTest, FourSquaresBecomeTheFourQuartersInOneStep) {
    PutYoko(0, 0, 3, 2);
    Redraw();
    // 240 pixels over 24 cells make 10 per cell, so the borders between the squares fall on cell
    // borders. Each quarter gives 12 * 12 = 144 blocks, 576 in total.
    ConvertClipboard(FourSquares(240), [](BitmapImportDialog& d) {
        EXPECT_EQ(Counts(d),
                  QStringLiteral("置くブロック: 576 個\n赤 144、緑 144、青 144、金 144"));
        // The preview draws the stage as it will be: the red quarter's tiles.
        EXPECT_EQ(Preview(d).size(), QSize(24 * 8 * kPreviewZoom, 24 * 8 * kPreviewZoom));
        // A preview cell is 16 pixels wide, 8 times the zoom, and adding 8 hits its middle. Cells
        // 5, 5 and 1, 9 both lie in the red quarter and must look alike; 20, 5 lies in the green
        // one. The 16 has to follow if kPreviewZoom changes.
        EXPECT_EQ(Preview(d).pixel(5 * 16 + 8, 5 * 16 + 8),
                  Preview(d).pixel(1 * 16 + 8, 9 * 16 + 8));
        EXPECT_NE(Preview(d).pixel(5 * 16 + 8, 5 * 16 + 8),
                  Preview(d).pixel(20 * 16 + 8, 5 * 16 + 8));
    });
    const int colors[4] = {0, 1, 2, 6};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            ASSERT_EQ(CellAt(c, r).color, colors[(r < 12 ? 0 : 2) + (c < 12 ? 0 : 1)])
                << c << "," << r;
            ASSERT_EQ(CellAt(c, r).kind, ckMini);
        }
    Action("undoAction")->trigger();
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft) << "one undo step takes the whole conversion back";
    EXPECT_EQ(CellAt(20, 20), kEmptyCell);
}

// Each option changes the preview and the counts at once, and the conversion
// follows what the dialog was left with.
TEST_F(BitmapImportTest, PreviewAndCountsFollowTheOptions) {
    ConvertClipboard(FourSquares(240), [](BitmapImportDialog& d) {
        const QImage before = Preview(d);
        // Index 1 joins neighbours into wide blocks. The quarters are 12 cells wide, an even
        // number, so the cells pair up completely and 576 blocks become 288.
        Combo(d, "joinCombo")->setCurrentIndex(1);
        EXPECT_EQ(Counts(d).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("置くブロック: 288 個"));
        EXPECT_NE(Preview(d), before);

        // Index 3 is the choice that frees the two spin boxes for a size of the user's own.
        Combo(d, "sizeCombo")->setCurrentIndex(3);
        auto* wide = Find<ArrowSpinBox>(&d, "cellsWideSpin");
        auto* high = Find<ArrowSpinBox>(&d, "cellsHighSpin");
        EXPECT_TRUE(wide->isEnabled());
        wide->setValue(10);
        high->setValue(6);
        EXPECT_EQ(Find<QLabel>(&d, "rangeXLabel")->text(), QStringLiteral("(0-14)"));
        EXPECT_EQ(Find<QLabel>(&d, "rangeYLabel")->text(), QStringLiteral("(0-18)"));
        EXPECT_EQ(StartXSpin(d)->value(), 7) << "centred again for the new size";
        // In 10 x 6 cells a quarter is 5 x 3. A row of 5 makes two wide blocks and one mini, so a
        // quarter has 3 * 3 = 9 blocks and the whole picture 36.
        EXPECT_EQ(Counts(d).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("置くブロック: 36 個"));
        // Moved to the corner so that the cell numbers checked after the conversion equal the
        // positions within the picture.
        StartXSpin(d)->setValue(0);
        StartYSpin(d)->setValue(0);

        EXPECT_FALSE(Find<QSpinBox>(&d, "ditherStrengthSpin")->isEnabled());
        Combo(d, "ditherCombo")->setCurrentIndex(2);
        EXPECT_TRUE(Find<QSpinBox>(&d, "ditherStrengthSpin")->isEnabled());
        Combo(d, "matchCombo")->setCurrentIndex(1);
        EXPECT_FALSE(Combo(d, "targetCombo")->isEnabled()) << "no selection to target";
    });
    const PictureConversion used = Dialog().Conversion();
    EXPECT_EQ(used.options.join, BlockJoin::Yoko);
    EXPECT_EQ(used.options.dithering, Dithering::Ordered);
    EXPECT_EQ(used.options.matching, ColorMatching::Perceptual);
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
    // Green starts at column 5, so its row splits into the pairs 5-6 and 7-8 and a mini at 9.
    // Cells 10, 0 and 0, 6 are the first ones past the 10 x 6 area.
    EXPECT_EQ(CellAt(8, 2).kind, ckYokoRight);
    EXPECT_EQ(CellAt(8, 2).color, 1);
    EXPECT_EQ(CellAt(9, 2).kind, ckMini);
    EXPECT_EQ(CellAt(10, 0), kEmptyCell);
    EXPECT_EQ(CellAt(0, 6), kEmptyCell);
}

// A drag on a handle resizes the crop, a drag inside moves it, a drag
// outside draws a new one; the result follows.
TEST_F(BitmapImportTest, CropIsDrawnResizedAndMovedWithTheMouse) {
    ConvertClipboard(FourSquares(480), [](BitmapImportDialog& d) {
        // This local is the widget, not the fixture's DialogView of the same name.
        auto* view = Find<CropPictureView>(&d, "pictureView");
        ASSERT_EQ(view->size(), QSize(kPictureBox, kPictureBox));
        EXPECT_EQ(view->Crop(), QRect(0, 0, kWorkingPictureSide, kWorkingPictureSide));
        // Moves to the start before pressing, then passes through the midpoint, so the view gets
        // moves while the button is down. With equal points it amounts to a click.
        const auto drag = [view](QPoint from, QPoint to) {
            QTest::mouseMove(view, from);
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, (from + to) / 2);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        };
        // The corner's handle to the middle: the red quarter alone.
        drag({319, 319}, {160, 160});
        // The 480-pixel picture is drawn at two thirds of its size, so 160 in the view is 240 in
        // the picture.
        EXPECT_EQ(view->Crop(), QRect(0, 0, 240, 240));
        EXPECT_EQ(Counts(d), QStringLiteral("置くブロック: 576 個\n赤 576"));
        // The right-hand handle to the picture's right edge: red and green.
        drag({159, 80}, {319, 80});
        EXPECT_EQ(view->Crop(), QRect(0, 0, 480, 240));
        // The crop is now twice as wide as high and fits as 24 x 12 cells, which gives 288 blocks,
        // half of them in each colour.
        EXPECT_EQ(Counts(d), QStringLiteral("置くブロック: 288 個\n赤 144、緑 144"));
        // Dragged down by half its height: blue and gold.
        drag({80, 80}, {80, 240});
        EXPECT_EQ(view->Crop(), QRect(0, 240, 480, 240));
        EXPECT_EQ(Counts(d), QStringLiteral("置くブロック: 288 個\n青 144、金 144"));
        // A click outside picks the colour and leaves the crop; a drag outside draws anew.
        drag({240, 40}, {240, 40});
        // The click at 240, 40 is pixel 360, 60 of the picture, in the green square and above the
        // crop, which covers the lower half.
        EXPECT_EQ(d.TransparentColor(), qRgb(0, 192, 0));
        EXPECT_EQ(view->Crop(), QRect(0, 240, 480, 240));
        drag({160, 0}, {319, 160});
        EXPECT_EQ(view->Crop(), QRect(240, 0, 240, 240));
    });
    // The last crop is the green square alone, scaled up to the full stage, so opposite corners
    // are both green.
    EXPECT_EQ(CellAt(0, 0).color, 1);
    EXPECT_EQ(CellAt(23, 23).color, 1);
}

TEST_F(BitmapImportTest, TheSelectionCanBeTheTarget) {
    // S starts the selection tool, and the drag from 2, 3 to 9, 8 selects 8 x 6 cells. The block
    // placed afterwards at 0, 0 lies outside it.
    QTest::keyClick(StageView(), Qt::Key_S);
    MoveToCell(2, 3);
    Press(Qt::LeftButton, CellPoint(2, 3));
    MoveToCell(5, 5);
    MoveToCell(9, 8);
    Release(Qt::LeftButton, CellPoint(9, 8));
    PutYoko(0, 0, 3, 2);
    Redraw();
    ConvertClipboard(FourSquares(240), [](BitmapImportDialog& d) {
        ASSERT_TRUE(Combo(d, "targetCombo")->isEnabled());
        Combo(d, "targetCombo")->setCurrentIndex(1);
        // The square picture fits into the 8 x 6 selection as 6 x 6 cells, which makes 36 blocks
        // and leaves 2 columns of play. Centred, it starts one column in, at 3, 3, and ends at 8,
        // 8.
        EXPECT_EQ(Find<QLabel>(&d, "rangeXLabel")->text(), QStringLiteral("(0-2)"));
        EXPECT_EQ(Counts(d).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("置くブロック: 36 個"));
    });
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft) << "outside the selection nothing changes";
    EXPECT_EQ(CellAt(2, 3), kEmptyCell) << "the selection was emptied first";
    EXPECT_EQ(CellAt(3, 3).color, 0);
    EXPECT_EQ(CellAt(8, 8).color, 6);
    EXPECT_EQ(CellAt(10, 3), kEmptyCell);
}

// A header that claims 100,000 x 100,000, a picture cut short and a FIFO are
// each refused within a second, with the reason.
TEST_F(BitmapFileTest, HostilePicturesAreRefusedWithinASecond) {
    WriteBytes(dir / "claims.png", ClaimedSizePng(100000, 100000));
    std::vector<std::uint8_t> cut = LargePng(300, 300);
    cut.resize(cut.size() / 2);
    WriteBytes(dir / "cut.png", cut);
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing here
    // does. An import that opened it without looking at the file type first would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    for (const char* name : {"claims.png", "cut.png", "fifo.png"}) {
        SCOPED_TRACE(name);
        // Cleared for each file so that the text collected below belongs to this one alone. No
        // dialog script is queued, so a dialog that opened would be a failure in itself.
        platform.Messages.clear();
        platform.Errors.clear();
        platform.FileChoices.push_back(QString::fromStdString((dir / name).string()));
        QElapsedTimer timer;
        timer.start();
        Action("importBitmapFileAction")->trigger();
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_TRUE(platform.ShownDialogs.empty());
        // The reason may come as a message or as an error, depending on the kind of refusal, so
        // both are gathered and at least one must have text.
        QString told;
        for (const QString& text : platform.Messages) told += text;
        for (const QString& text : platform.Errors) told += text;
        EXPECT_FALSE(told.isEmpty());
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        if (name == std::string("claims.png")) {
            EXPECT_EQ(told, kTooLarge);
        }
        if (name == std::string("fifo.png")) {
            EXPECT_TRUE(told.contains(QStringLiteral("通常のファイルではありません")))
                << told.toStdString();
        }
    }
    EXPECT_FALSE(Document().IsModified());
}

// A photograph is decoded once at a reduced size: the dialog works on a copy
// of at most 480 pixels a side, and the conversion uses it.
TEST_F(BitmapFileTest, LargePhotoOpensReducedAndConverts) {
    // 12 megapixels, well under the limit of 100, so the photo must open. Its longer side shrinks
    // from 4000 to 480 and the other in proportion from 3000 to 360.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
    WriteBytes(dir / "photo.jpg", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    platform.FileChoices.push_back(QString::fromStdString((dir / "photo.jpg").string()));
    ExpectDialog([](BitmapImportDialog& d) {
        EXPECT_EQ(d.Picture().size(), QSize(480, 360));
        EXPECT_EQ(d.WorkingPicture().width, 480);
    });
    QElapsedTimer timer;
    timer.start();
    Action("importBitmapFileAction")->trigger();
    EXPECT_LT(timer.elapsed(), 3000);
    // 480 x 360 fits the stage as 24 x 18 cells, which leaves 6 rows, 3 of them above. The blue
    // therefore covers rows 3 to 20, and row 2 stays empty.
    EXPECT_EQ(CellAt(0, 3).color, 2);
    EXPECT_EQ(CellAt(23, 20).color, 2);
    EXPECT_EQ(CellAt(0, 2), kEmptyCell);
}

}  // namespace
}  // namespace picoran::test
