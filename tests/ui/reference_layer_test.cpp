// The reference picture to trace, through the 表示 menu and the real mouse and
// keys: chosen by the file dialog, shown under the empty cells and faintly
// under blocks on the screen only, shown and hidden by U, moved and scaled
// by whole cells, remembered per work file, never in any picture or file the
// editor makes, and converted under the selection.
#include "ui/stage/reference_layer.h"

#include <sys/stat.h>
#include <zlib.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QWheelEvent>
#include <fstream>
#include <iterator>

#include "file_fixture.h"
#include "ui/settings/editor_settings.h"

namespace picoran::test {
namespace {

const QRgb kQuarterRed = qRgb(255, 0, 0);
const QRgb kQuarterGreen = qRgb(0, 255, 0);
const QRgb kQuarterBlue = qRgb(0, 0, 255);
const QRgb kQuarterWhite = qRgb(255, 255, 255);

// A picture of four squares: red, green above; blue, white below.
QImage Quarters(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    const int half = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y,
                             y < half ? (x < half ? kQuarterRed : kQuarterGreen)
                                      : (x < half ? kQuarterBlue : kQuarterWhite));
    return picture;
}

// A PNG's signature and header that claim a picture of the size given, and
// nothing after them.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    const auto chunk = [&](std::vector<std::uint8_t> typed) {
        put32(png, static_cast<std::uint32_t>(typed.size() - 4));
        png.insert(png.end(), typed.begin(), typed.end());
        put32(png,
              static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    };
    std::vector<std::uint8_t> header = {'I', 'H', 'D', 'R'};
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(header);
    // The decoder reads on to the first data chunk before it tells the size.
    chunk({'I', 'D', 'A', 'T'});
    return png;
}

std::vector<char> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How far each channel may stray from the blend (rounding of the painter).
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
           std::abs(qBlue(a) - qBlue(b)) <= 3;
}

QRgb Blend(QRgb under, QRgb over, double opacity) {
    const auto mix = [&](int u, int o) { return static_cast<int>(u + (o - u) * opacity + 0.5); };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
                mix(qBlue(under), qBlue(over)));
}

::testing::AssertionResult NearRgb(QRgb actual, QRgb expected) {
    if (Near(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual)
           << " expected " << qRed(expected) << "," << qGreen(expected) << "," << qBlue(expected);
}

class ReferenceTest : public FileTest {
  protected:
    ReferenceLayer& Layer() const { return StageView()->Reference(); }
    fs::path WritePicture(const std::string& name, const QImage& picture) const {
        const fs::path path = dir / name;
        EXPECT_TRUE(picture.save(Q(path)));
        return path;
    }
    void Choose(const fs::path& path) {
        platform.FileChoices.push_back(Q(path));
        Action("chooseReferenceAction")->trigger();
    }
    // The view as the screen shows it: the middle of a cell.
    QRgb Shown(int column, int row) const {
        return StageView()->grab().toImage().pixel(CellPoint(column, row));
    }
    // The clean picture's pixel in the middle of a cell.
    QRgb Clean(int column, int row) const {
        return CleanPicture().pixel(column * 8 + 4, row * 8 + 4);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(StageView(), static_cast<Qt::Key>(key), modifiers);
    }
    void Wheel(QPoint at, int notches) {
        QWheelEvent wheel(at, StageView()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(StageView(), &wheel);
    }
    QRect Covered() const { return Layer().State().CellsTouched(); }
};

TEST_F(ReferenceTest, ShowsUnderEmptyCellsAndFaintlyUnderBlocksOnTheScreenOnly) {
    EXPECT_FALSE(Action("showReferenceAction")->isEnabled());
    EXPECT_FALSE(Action("convertReferenceAction")->isEnabled());
    Put(14, 2, 3, 4, ckMini);  // a block on the green quarter
    Redraw();
    Choose(WritePicture("quarters.png", Quarters(240)));
    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    ASSERT_EQ(platform.OpenDialogs.size(), 1u);
    EXPECT_TRUE(platform.OpenDialogs.back().filter.contains(QStringLiteral("*.png")));
    EXPECT_EQ(Covered(), QRect(0, 0, 24, 24)) << "fitted to the stage";
    EXPECT_TRUE(Action("showReferenceAction")->isChecked());
    EXPECT_TRUE(Action("referenceOpacityMediumAction")->isChecked());

    EXPECT_TRUE(NearRgb(Shown(2, 2), Blend(Clean(2, 2), kQuarterRed, 0.5)));
    EXPECT_TRUE(NearRgb(Shown(2, 20), Blend(Clean(2, 20), kQuarterBlue, 0.5)));
    EXPECT_TRUE(NearRgb(Shown(14, 2), Blend(Clean(14, 2), kQuarterGreen, 0.125)))
        << "under a block";
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture()) << "the stage's picture holds none of it";
    EXPECT_EQ(StageView()->Picture(), CleanPicture());

    // U hides it and shows it again, where the stage has the keys.
    Key(Qt::Key_U);
    EXPECT_FALSE(Action("showReferenceAction")->isChecked());
    EXPECT_EQ(Shown(2, 2), Clean(2, 2));
    Key(Qt::Key_U);
    EXPECT_TRUE(NearRgb(Shown(2, 2), Blend(Clean(2, 2), kQuarterRed, 0.5)));

    for (const auto& [name, opacity] : {std::pair{"referenceOpacityLightAction", 0.25},
                                        std::pair{"referenceOpacityStrongAction", 0.75}}) {
        Action(name)->trigger();
        EXPECT_TRUE(Action(name)->isChecked()) << name;
        EXPECT_TRUE(NearRgb(Shown(20, 20), Blend(Clean(20, 20), kQuarterWhite, opacity))) << name;
        EXPECT_TRUE(NearRgb(Shown(14, 2), Blend(Clean(14, 2), kQuarterGreen, opacity / 4))) << name;
    }

    Action("clearReferenceAction")->trigger();
    EXPECT_FALSE(Layer().HasPicture());
    EXPECT_FALSE(Action("showReferenceAction")->isEnabled());
    EXPECT_EQ(Shown(2, 2), Clean(2, 2));
}

TEST_F(ReferenceTest, MovedAndScaledByWholeCellsWithTheMouseAndTheKeys) {
    Choose(WritePicture("wide.png", Quarters(200).scaled(200, 100)));
    ASSERT_EQ(Covered(), QRect(0, 6, 24, 12));
    const QString toolHint = StageView()->statusTip();
    Action("adjustReferenceAction")->trigger();
    ASSERT_TRUE(Action("adjustReferenceAction")->isChecked());
    EXPECT_TRUE(Panel(StatusPanel::Hint).startsWith(QStringLiteral("下絵を動かす")));
    EXPECT_EQ(StageView()->statusTip(), Panel(StatusPanel::Hint)) << "shown again over the view";

    // A drag moves it by the cells the mouse went; the stage is not drawn on.
    MoveToCell(5, 8);
    Press(Qt::LeftButton, CellPoint(5, 8));
    MoveToCell(7, 9);
    MoveToCell(8, 10);
    Release(Qt::LeftButton, CellPoint(8, 10));
    EXPECT_EQ(Covered(), QRect(3, 8, 24, 12));
    EXPECT_EQ(CellAt(5, 8), kEmptyCell);
    EXPECT_FALSE(Document().IsModified());

    // The wheel: a cell wider or narrower a notch, about the mouse's cell.
    Wheel(CellPoint(3, 8), 2);
    EXPECT_EQ(Covered(), QRect(3, 8, 26, 13));
    Wheel(CellPoint(3, 8), -2);
    EXPECT_EQ(Covered(), QRect(3, 8, 24, 12));

    // The keys: the arrows (Ctrl: four cells), + and -.
    Key(Qt::Key_Left);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Layer().State().Place(), QPoint(2, 4));
    Key(Qt::Key_Plus);
    EXPECT_EQ(Layer().State().WidthCells(), 25);
    Key(Qt::Key_Minus);
    EXPECT_EQ(Layer().State().WidthCells(), 24);

    // Esc ends the mode: the arrows move the cell cursor again.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Action("adjustReferenceAction")->isChecked());
    EXPECT_EQ(StageView()->statusTip(), toolHint);
    Key(Qt::Key_Left);
    EXPECT_EQ(Layer().State().Place(), QPoint(2, 4));

    Action("fillReferenceAction")->trigger();
    EXPECT_EQ(Covered(), QRect(-12, 0, 48, 24));
    Action("fitReferenceAction")->trigger();
    EXPECT_EQ(Covered(), QRect(0, 6, 24, 12));

    // Another tool chosen ends the mode too.
    Action("adjustReferenceAction")->trigger();
    Key(Qt::Key_P);
    EXPECT_FALSE(Action("adjustReferenceAction")->isChecked());
    ChooseTile(shMini, 0, 2);
    ClickCell(1, 1);
    EXPECT_NE(CellAt(1, 1), kEmptyCell) << "the pen draws again";
}

TEST_F(ReferenceTest, RememberedPerWorkFileAndDroppedWithAMessageWhenGone) {
    const fs::path picture = WritePicture("tall.png", Quarters(100).scaled(100, 200));
    const fs::path first = WriteWork("first.wr2", EmptyDocument());
    const fs::path second = WriteWork("second.wr2", EmptyDocument());
    OpenWork(first);
    Choose(picture);
    Action("referenceOpacityLightAction")->trigger();
    Action("adjustReferenceAction")->trigger();
    Key(Qt::Key_Right);
    Key(Qt::Key_Plus);
    Key(Qt::Key_Escape);
    const QRect place = Covered();
    Key(Qt::Key_U);

    OpenWork(second);
    EXPECT_FALSE(Layer().HasPicture()) << "another work file has its own";
    Action("newAction")->trigger();
    EXPECT_FALSE(Layer().HasPicture());
    OpenWork(first);
    ASSERT_TRUE(Layer().HasPicture());
    EXPECT_EQ(Covered(), place);
    EXPECT_EQ(Layer().State().Opacity(), 25);
    EXPECT_FALSE(Action("showReferenceAction")->isChecked()) << "hidden as it was left";

    // Saved under another name, the picture goes with it.
    const fs::path renamed = dir / "renamed.wr2";
    platform.FileChoices.push_back(Q(renamed));
    Action("saveAsAction")->trigger();
    platform.Messages.clear();

    // A later run of the editor finds it too.
    {
        MainWindow later(platform, programFolder);
        later.OpenFileNamed(first);
        ReferenceLayer& layer = Find<picoran::StageView>(&later, "stageView")->Reference();
        ASSERT_TRUE(layer.HasPicture());
        EXPECT_EQ(layer.State().CellsTouched(), place);
        later.OpenFileNamed(renamed);
        ASSERT_TRUE(layer.HasPicture());
        EXPECT_EQ(layer.State().CellsTouched(), place);
    }
    platform.Messages.clear();  // that the files were open in this window too

    // A work file without a picture saved over one with a picture: the
    // picture goes with the file it replaced.
    Action("newAction")->trigger();
    platform.FileChoices.push_back(Q(renamed));
    Action("saveAsAction")->trigger();
    platform.Messages.clear();
    Action("newAction")->trigger();
    OpenWork(renamed);
    EXPECT_FALSE(Layer().HasPicture());

    // The picture gone: dropped and told in the status bar, with no box.
    fs::remove(picture);
    OpenWork(second);
    OpenWork(first);
    EXPECT_FALSE(Layer().HasPicture());
    EXPECT_TRUE(Panel(StatusPanel::Hint).contains(QStringLiteral("tall.png")))
        << Panel(StatusPanel::Hint).toStdString();
    EXPECT_TRUE(platform.Errors.empty());
    EXPECT_TRUE(platform.Messages.empty()) << platform.Messages.front().toStdString();
    // and forgotten: the next opening says nothing more.
    OpenWork(second);
    Find<PanelStatusBar>(window, "statusBar")
        ->SetPanelText(static_cast<int>(StatusPanel::Hint), {});
    OpenWork(first);
    EXPECT_TRUE(Panel(StatusPanel::Hint).isEmpty());
}

TEST_F(ReferenceTest, NeverInTheStagePicturesTheClipboardOrTheFiles) {
    StageDocument doc = EmptyDocument();
    PutIn(doc, 0, 3, 3, 2, 1);
    PutIn(doc, 0, 12, 12, 5, 4);
    const fs::path plain = WriteWork("plain.wr2", doc);
    OpenWork(plain);
    const QImage before = CleanPicture();
    platform.FileChoices.push_back(Q(dir / "before.wr2"));
    Action("saveAsAction")->trigger();

    Choose(WritePicture("quarters.png", Quarters(240)));
    Action("referenceOpacityStrongAction")->trigger();
    ASSERT_NE(Shown(0, 0), Clean(0, 0));
    EXPECT_EQ(CleanPicture(), before);
    EXPECT_EQ(StageView()->Picture(), before);

    // The clipboard's picture of the selected cells.
    Action("selectToolAction")->trigger();
    MoveToCell(0, 0);
    Press(Qt::LeftButton, CellPoint(0, 0));
    MoveToCell(23, 23);
    Release(Qt::LeftButton, CellPoint(23, 23));
    Action("copyAction")->trigger();
    EXPECT_EQ(platform.Clipboard.convertToFormat(QImage::Format_RGB32), before);

    // The image output, written in the current folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(Q(dir.path()));
    Action("writeStagePicturesAction")->trigger();
    QDir::setCurrent(previous);
    EXPECT_EQ(QImage(Q(dir / "1.bmp")).convertToFormat(QImage::Format_RGB32), before);

    // The work file saved with it is the one saved without it.
    platform.FileChoices.push_back(Q(dir / "after.wr2"));
    Action("saveAsAction")->trigger();
    EXPECT_EQ(FileBytes(dir / "after.wr2"), FileBytes(dir / "before.wr2"));
    EXPECT_TRUE(platform.Errors.empty());
}

TEST_F(ReferenceTest, ConvertsThePartUnderTheSelectionAtACellAPixel) {
    Choose(WritePicture("quarters.png", Quarters(240)));
    Action("selectToolAction")->trigger();
    MoveToCell(10, 10);
    Press(Qt::LeftButton, CellPoint(10, 10));
    MoveToCell(13, 13);
    Release(Qt::LeftButton, CellPoint(13, 13));
    ASSERT_TRUE(Action("convertReferenceAction")->isEnabled());

    QImage given;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        given = static_cast<BitmapImportDialog&>(dialog).Picture();
        dialog.accept();
    });
    Action("convertReferenceAction")->trigger();
    ASSERT_EQ(given.size(), QSize(4, 4));
    EXPECT_EQ(given.pixel(0, 0), kQuarterRed);
    EXPECT_EQ(given.pixel(3, 0), kQuarterGreen);
    EXPECT_EQ(given.pixel(0, 3), kQuarterBlue);
    EXPECT_EQ(given.pixel(3, 3), kQuarterWhite);
    EXPECT_NE(CellAt(10, 10), kEmptyCell) << "converted into blocks";
    EXPECT_EQ(CellAt(10, 10).kind, ckMini);

    // Without a selection: the whole stage, the average of each cell's pixels.
    Key(Qt::Key_Escape);
    ASSERT_FALSE(StageView()->HasSelection());
    Action("fillReferenceAction")->trigger();
    // 5 pixels a cell, the picture's middle on the stage's.
    Layer().Change([](ReferencePicture& p) {
        p.SetWidth(48);
        p.MoveTo({-12, -12});
    });
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        given = static_cast<BitmapImportDialog&>(dialog).Picture();
        dialog.reject();
    });
    Action("convertReferenceAction")->trigger();
    ASSERT_EQ(given.size(), QSize(24, 24));
    EXPECT_EQ(given.pixel(11, 11), kQuarterRed);
    EXPECT_EQ(given.pixel(12, 11), kQuarterGreen);
    EXPECT_EQ(given.pixel(11, 12), kQuarterBlue);
    EXPECT_EQ(given.pixel(12, 12), kQuarterWhite);

    // The blocks go where the part lay, the selection, not the stage's middle.
    Document().New();
    Choose(WritePicture("quarters.png", Quarters(240)));
    Action("selectToolAction")->trigger();
    MoveToCell(2, 3);
    Press(Qt::LeftButton, CellPoint(2, 3));
    MoveToCell(4, 5);
    Release(Qt::LeftButton, CellPoint(4, 5));
    platform.DialogScripts.push_back([](QDialog& dialog) { dialog.accept(); });
    Action("convertReferenceAction")->trigger();
    for (const QPoint cell : {QPoint(2, 3), QPoint(4, 5)})
        EXPECT_NE(CellAt(cell.x(), cell.y()), kEmptyCell) << cell.x() << "," << cell.y();
    EXPECT_EQ(CellAt(10, 10), kEmptyCell);
}

TEST_F(ReferenceTest, HostilePicturesAreRefusedWithTheirReason) {
    const fs::path huge = dir / "huge.png";
    WriteBytes(huge, PngHeader(100000, 100000));
    const fs::path fifo = dir / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path damaged = dir / "damaged.png";
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Quarters(64).save(&buffer, "PNG");
        std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + bytes.size() / 2);
        WriteBytes(damaged, half);
    }
    const std::pair<fs::path, const char*> cases[] = {
        {huge, "100000 x 100000"}, {fifo, "fifo.png"}, {damaged, "damaged.png"}};
    for (const auto& [path, said] : cases) {
        platform.Errors.clear();
        QElapsedTimer timer;
        timer.start();
        Choose(path);
        EXPECT_LT(timer.elapsed(), 1000) << said;
        ASSERT_EQ(platform.Errors.size(), 1u) << said;
        EXPECT_TRUE(platform.Errors.back().contains(QLatin1String(said)))
            << platform.Errors.back().toStdString();
        EXPECT_FALSE(Layer().HasPicture());
    }
}

// A large photograph is decoded at a reduced size.
TEST_F(ReferenceTest, ALargePictureIsDecodedReduced) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(kQuarterBlue);
    const fs::path path = dir / "photo.jpg";
    ASSERT_TRUE(photo.save(Q(path), "JPEG"));
    Choose(path);
    ASSERT_TRUE(Layer().HasPicture());
    EXPECT_EQ(Layer().Picture().size(), QSize(2048, 1536));
    EXPECT_EQ(Covered(), QRect(0, 3, 24, 18));
}

}  // namespace
}  // namespace picoran::test
