// The hidden image output: one clean 192 x 192 BMP per stage in the current
// folder, named after the theme in the header, and the same pictures from
// picoran-tool render.
#include <QDir>
#include <QLineEdit>
#include <cstring>
#include <set>
#include <string>

#include "file_fixture.h"
#include "formats/work_file.h"
#include "support/run_tool.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

void SetName(NameField& field, const char* bytes) {
    std::memset(field, 0, kNameFieldSize);
    std::memcpy(field, bytes, std::strlen(bytes));
}

// Work files go to the test's folder; the pictures to a current folder of
// their own, inside a folder that nothing else uses.
class ImageOutputTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        previous_ = QDir::currentPath();
        fs::create_directories(here);
        QDir::setCurrent(Q(here));
    }
    void TearDown() override {
        QDir::setCurrent(previous_);
        FileTest::TearDown();
    }

    // A few blocks on stages 1 to 3, each stage different.
    void FillStages() {
        StageDocument doc = Record();
        for (int stage = 0; stage < 3; ++stage) {
            SetCell(doc, stage, stage, 0, {3, 7, ckMini});
            SetCell(doc, stage, 5, 5, {static_cast<std::int8_t>(stage), 1, ckYokoLeft});
            SetCell(doc, stage, 6, 5, {static_cast<std::int8_t>(stage), 1, ckYokoRight});
            SetCell(doc, stage, 9, 9, {kBlack, 9, ckTateTop});
            SetCell(doc, stage, 9, 10, {kBlack, 9, ckTateBottom});
            Document().SetStageCells(stage, CopyStage(doc, stage));
        }
    }

    // Gives the header a theme name and a last stage, as a work file opened
    // brings them; the cells stay as they are. Unsaved edits are dropped.
    void OpenWithHeader(const char* theme, std::int32_t lastStage) {
        StageDocument doc = Record();
        SetName(doc.ThemeName, theme);
        doc.LastStage = lastStage;
        if (Document().IsModified()) platform.Answers.push_back(false);
        OpenWork(WriteWork("header.wr2", doc));
        ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    }

    // The clean picture of a stage as the editor draws it.
    QImage StagePicture(int stage) {
        Find<ArrowSpinBox>(window, "stageSpin")->setValue(stage + 1);
        return ExpectedStagePicture();
    }

    QImage Load(const std::string& name) const { return QImage(Q(here / name)); }

    const fs::path outside = dir / "out";
    const fs::path here = outside / "current";

  private:
    QString previous_;
};

TEST_F(ImageOutputTest, WritesEveryStageOfTheHeaderAsACleanBmp) {
    FillStages();
    OpenWithHeader("Sample", 2);
    Action("writeStagePicturesAction")->trigger();

    EXPECT_EQ(FileNameSet(here),
              (std::set<std::string>{"Sample1.bmp", "Sample2.bmp", "Sample3.bmp"}));
    EXPECT_EQ(Find<ArrowSpinBox>(window, "stageSpin")->value(), 3)
        << "the last stage stays selected";
    EXPECT_EQ(CurrentStage(), 2);
    for (int stage = 0; stage < 3; ++stage) {
        const QImage saved = Load("Sample" + std::to_string(stage + 1) + ".bmp");
        ASSERT_EQ(saved.size(), QSize(192, 192));
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), StagePicture(stage)) << stage;
    }
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_TRUE(platform.Errors.empty());
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(ImageOutputTest, TheHoverOutlineStaysOutOfThePicture) {
    FillStages();
    OpenWithHeader("", 0);
    MoveToCell(5, 5);
    MoveToCell(6, 6);
    ASSERT_NE(ShownPicture(), CleanPicture()) << "the outline is shown";
    Action("writeStagePicturesAction")->trigger();
    EXPECT_EQ(Load("1.bmp").convertToFormat(QImage::Format_RGB32), CleanPicture());
}

// The grid and a zoom are the view's own: the pictures are the stage's.
TEST_F(ImageOutputTest, TheGridAndTheZoomStayOutOfThePicture) {
    FillStages();
    OpenWithHeader("", 0);
    Action("gridAction")->trigger();
    Action("zoomInAction")->trigger();
    ASSERT_TRUE(StageView()->GridShown());
    Action("writeStagePicturesAction")->trigger();
    const QImage saved = Load("1.bmp").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), QSize(192, 192));
    EXPECT_EQ(saved, CleanPicture());
    EXPECT_EQ(saved, ExpectedStagePicture());
}

TEST_F(ImageOutputTest, ThemeNamesAreMadeSafeFileNames) {
    const struct {
        const char* theme;  // code page 932 bytes
        const char* first;  // UTF-8
    } cases[] = {
        {"", "1.bmp"},
        {"../up", ".._up1.bmp"},
        {"..", "..1.bmp"},
        {"a/../../b", "a_.._.._b1.bmp"},
        {"\x83\x65\x81\x5B\x83\x7D", "テーマ1.bmp"},
        {"\x83\x5C", "ソ1.bmp"},  // a trail byte 0x5C is not a separator
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        for (const auto& entry : fs::directory_iterator(here)) fs::remove(entry.path());
        OpenWithHeader(c.theme, 1);
        Action("writeStagePicturesAction")->trigger();
        std::string second = c.first;
        second.replace(second.size() - 5, 1, "2");
        EXPECT_EQ(FileNameSet(here), (std::set<std::string>{c.first, second}));
        EXPECT_EQ(FileNameSet(outside), std::set<std::string>{"current"}) << "nothing outside";
    }
}

TEST_F(ImageOutputTest, UsesTheHeaderNotTheEditsAndLimitsTheStageCount) {
    OpenWithHeader("Old", 0);
    Find<QLineEdit>(window, "themeNameEdit")->setText(QStringLiteral("New"));
    Find<ArrowSpinBox>(window, "stageCountSpin")->setValue(5);
    Action("writeStagePicturesAction")->trigger();
    EXPECT_EQ(FileNameSet(here), std::set<std::string>{"Old1.bmp"});

    const struct {
        int lastStage;
        std::size_t files;
    } cases[] = {{99, 16}, {-3, 1}, {15, 16}};
    for (const auto& c : cases) {
        for (const auto& entry : fs::directory_iterator(here)) fs::remove(entry.path());
        OpenWithHeader("Old", c.lastStage);
        Action("writeStagePicturesAction")->trigger();
        EXPECT_EQ(FileNameSet(here).size(), c.files) << c.lastStage;
    }
}

TEST_F(ImageOutputTest, ReplacesEarlierFilesAndStopsAtAFailedWrite) {
    OpenWithHeader("Pic", 2);
    WriteBytes(here / "Pic1.bmp", {'o', 'l', 'd'});
    fs::create_directory(here / "Pic2.bmp");  // cannot be replaced by a file
    Action("writeStagePicturesAction")->trigger();

    EXPECT_EQ(Load("Pic1.bmp").size(), QSize(192, 192)) << "replaced";
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_NE(platform.Errors[0].indexOf(QStringLiteral("Pic2.bmp")), -1)
        << platform.Errors[0].toStdString();
    EXPECT_FALSE(fs::exists(here / "Pic3.bmp")) << "the command ends at the failing stage";
    EXPECT_EQ(FileNameSet(here), (std::set<std::string>{"Pic1.bmp", "Pic2.bmp"}))
        << "no temporary file";
}

TEST_F(ImageOutputTest, RenderToolDrawsTheSamePicturesPixelForPixel) {
    // Every colour, shade and kind, and codes that no editing writes.
    StageDocument doc{};
    ResetDocument(doc);
    for (int color = 0; color < kColorCount; ++color)
        for (int shade = 0; shade < kShadeCount; ++shade) {
            SetCell(doc, 0, color, shade,
                    {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade), ckMini});
            SetCell(doc, 1, 2 * color, shade,
                    {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade), ckYokoLeft});
            SetCell(
                doc, 1, 2 * color + 1, shade,
                {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade), ckYokoRight});
            SetCell(doc, 2, color, 2 * shade,
                    {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade), ckTateTop});
            SetCell(
                doc, 2, color, 2 * shade + 1,
                {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade), ckTateBottom});
        }
    SetCell(doc, 3, 0, 0, {12, 3, ckMini});
    SetCell(doc, 3, 1, 0, {2, 40, ckMini});
    SetCell(doc, 3, 2, 0, {2, 3, 9});
    SetName(doc.ThemeName, "\x83\x65\x81\x5B\x83\x7D");  // テーマ
    doc.LastStage = 3;
    const fs::path work = dir / "all.wr2";
    WriteBytes(work, {Bytes(doc), Bytes(doc) + kDocumentSize});

    platform.FileChoices.push_back(Q(work));
    Action("openWorkFileAction")->trigger();
    ASSERT_TRUE(platform.Errors.empty());
    Action("writeStagePicturesAction")->trigger();
    ASSERT_EQ(FileNameSet(here).size(), 4u);

    const auto bmp = RunTool({"render", work.string(), (dir / "bmp").string()}, dir.path());
    ASSERT_EQ(bmp.status, 0) << bmp.err;
    const auto png = RunTool(
        {"render", work.string(), (dir / "png").string(), "--format", "png", "--scale", "2"},
        dir.path());
    ASSERT_EQ(png.status, 0) << png.err;

    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const std::string name = "テーマ" + std::to_string(number);
        const QImage editor = Load(name + ".bmp").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(editor.size(), QSize(192, 192));
        // The tool keeps the number apart from the theme name.
        const std::string toolName = "テーマ_0" + std::to_string(number);
        EXPECT_EQ(ReadBytes(dir / "bmp" / (toolName + ".bmp")), ReadBytes(here / (name + ".bmp")));
        const QImage fromPng = QImage(Q(dir / "png" / (toolName + ".png")));
        ASSERT_EQ(fromPng.size(), QSize(384, 384));
        EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32),
                  editor.scaled(384, 384, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

}  // namespace
}  // namespace picoran::test
