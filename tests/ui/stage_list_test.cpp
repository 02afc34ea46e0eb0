// Several stages in the stage overview: chosen by the mouse and the keys, cut,
// copied, pasted and deleted through the clipboard while the overview is
// active, and the whole-stage operations on each of them; each command one
// undo step, refused beyond sixteen stages, and copied between two editors.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "file_fixture.h"
#include "formats/stage_clipboard.h"
#include "formats/stage_file.h"
#include "render/stage_sheet.h"
#include "ui/panels/stage_overview.h"
#include "ui/panels/stage_thumbnails.h"
#include "ui/pictures/qt_lettering.h"

namespace picoran::test {
namespace {

class StageListTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        GiveEachStageItsOwnBlock();
        OpenOverview(*window);
        overview = &window->Overview();
        thumbnails = &overview->Thumbnails();
    }

    // Opens the overview and waits until the editor takes it as the active window.
    static void OpenOverview(MainWindow& editor) {
        QTest::keyClick(&editor, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.Overview().isActiveWindow(); }));
    }
    static void Activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    }

    // Scrolls the stage into view and clicks it.
    void Click(int stage, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint middle = thumbnails->PictureRect(stage).center();
        Find<QScrollArea>(overview, "stageOverviewScroll")->ensureVisible(middle.x(), middle.y());
        QTest::mouseClick(thumbnails, Qt::LeftButton, modifiers,
                          thumbnails->PictureRect(stage).center());
    }
    // Keys as the overview gets them, where it has put the keys: the 編集
    // menu's among them.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_EQ(QApplication::focusWidget(), thumbnails);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    std::vector<int> Selected() const { return thumbnails->SelectedStages(); }

    StageOverview* overview = nullptr;
    StageThumbnails* thumbnails = nullptr;
};

TEST_F(StageListTest, TheMouseAndTheKeysChooseAndSelectStages) {
    Spin("stageCountSpin")->stepBy(-6);  // ten in use
    const std::size_t stepsBefore = Document().History().StepCount();
    // The stages from first to last.
    const auto Range = [](int first, int last) {
        std::vector<int> stages;
        for (int stage = first; stage <= last; ++stage) stages.push_back(stage);
        return stages;
    };
    const int columns = thumbnails->ColumnsFor(thumbnails->width());
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<int> selected;
        int shown;
    } steps[] = {
        {"click", [&] { Click(2); }, {2}, 2},
        {"Ctrl+click adds", [&] { Click(5, Qt::ControlModifier); }, {2, 5}, 5},
        {"Shift+click extends from the last clicked",
         [&] { Click(7, Qt::ShiftModifier); },
         {5, 6, 7},
         7},
        {"Ctrl+click takes the one shown out", [&] { Click(7, Qt::ControlModifier); }, {5, 6}, 5},
        {"Ctrl+A: those in use",
         [&] { Key(Qt::Key_A, Qt::ControlModifier); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         5},
        {"Home", [&] { Key(Qt::Key_Home); }, {0}, 0},
        {"Right", [&] { Key(Qt::Key_Right); }, {1}, 1},
        {"Shift+Down: a row down", [&] { Key(Qt::Key_Down, Qt::ShiftModifier); },
         Range(1, 1 + columns), 1 + columns},
        {"Shift+Left", [&] { Key(Qt::Key_Left, Qt::ShiftModifier); }, Range(1, columns), columns},
        {"End: the last in use", [&] { Key(Qt::Key_End); }, {9}, 9},
        {"another part of the editor shows a stage",
         [&] { Spin("stageSpin")->setValue(12); },
         {11},
         11},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(CurrentStage(), step.shown);
    }
    EXPECT_EQ(Document().History().StepCount(), stepsBefore) << "choosing is no edit";
}

// Home, Ctrl+Insert, Right, Shift+Insert: stage 3 becomes a copy of stage 1
// and the former stages 3 on move down; Ctrl+Z gives back every byte.
TEST_F(StageListTest, CopyAndPasteFromTheKeysInsertAfterTheStageShown) {
    Spin("stageCountSpin")->stepBy(-8);  // eight in use
    const StageDocument before = Record();
    Key(Qt::Key_Home);
    qDebug() << "active" << QApplication::activeWindow();
    Key(Qt::Key_Insert, Qt::ControlModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(platform.Messages, std::vector<QString>{});
    EXPECT_EQ(CurrentStage(), 2);
    EXPECT_TRUE(SameStage(Record(), 2, before, 0));
    for (int stage = 3; stage < kStageCount; ++stage)
        EXPECT_TRUE(SameStage(Record(), stage, before, stage - 1)) << stage;
    EXPECT_EQ(Document().StageCount(), 9);
    EXPECT_EQ(Spin("stageCountSpin")->value(), 9);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_STREQ(Document().UndoName(), "ステージ貼り付け");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ImageOf(Record()), ImageOf(before));
    EXPECT_EQ(Document().StageCount(), 8);
}

TEST_F(StageListTest, CutAndDeleteTakeTheSelectedStagesOut) {
    const StageDocument before = Record();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
        SCOPED_TRACE(key);
        Click(1);
        Click(3, Qt::ControlModifier);
        Key(key, modifiers);
        EXPECT_TRUE(SameStage(Record(), 1, before, 2));
        EXPECT_TRUE(SameStage(Record(), 2, before, 4));
        EXPECT_EQ(Document().StageCount(), 14);
        EXPECT_EQ(CurrentStage(), 1);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ImageOf(Record()), ImageOf(before));
        EXPECT_EQ(Document().StageCount(), kStageCount);
    }
    // The cut stages are on the clipboard: pasted after stage 5, they come back there.
    Click(1);
    Click(2, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Click(4);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(SameStage(Record(), 5, before, 1));
    EXPECT_TRUE(SameStage(Record(), 6, before, 2));
    EXPECT_EQ(Selected(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Document().StageCount(), kStageCount);
}

// Beyond sixteen stages nothing goes in, and the message says how many fit.
TEST_F(StageListTest, PastingBeyondSixteenStagesIsRefused) {
    Click(0);
    Click(2, Qt::ShiftModifier);
    Key(Qt::Key_Insert, Qt::ControlModifier);  // three stages
    Spin("stageCountSpin")->stepBy(-2);        // room for two
    Click(4);
    const StageDocument before = Record();
    const std::size_t steps = Document().History().StepCount();
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(
        platform.Messages[0],
        QStringLiteral("ステージは16までです。3 ステージのうち、入るのは 2 ステージまでです。"));
    EXPECT_EQ(ImageOf(Record()), ImageOf(before));
    EXPECT_EQ(Document().History().StepCount(), steps);

    Spin("stageCountSpin")->stepBy(2);  // no room
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(platform.Messages.size(), 2u);
    EXPECT_EQ(platform.Messages[1], QStringLiteral("ステージは16までです。これ以上入りません。"));

    // Bytes on the clipboard that are no stages are refused too.
    PutOnClipboard(kStagesMimeType, QByteArray("PCST\x01\x01 short"), QImage());
    Spin("stageCountSpin")->stepBy(-4);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(platform.Messages.size(), 3u);
    EXPECT_EQ(platform.Messages[2], QStringLiteral("クリップボードのステージを読めません。"));
}

// With the overview active the 編集 menu's whole-stage operations act on each
// selected stage, in one step; with the main window active, on the stage shown.
TEST_F(StageListTest, WholeStageOperationsActOnEachSelectedStage) {
    const StageDocument before = Record();
    Click(1);
    Click(3, Qt::ControlModifier);
    Click(4, Qt::ControlModifier);
    Action("flipHorizontalAction")->trigger();
    for (int stage = 0; stage < 6; ++stage) {
        const bool flipped = stage == 1 || stage == 3 || stage == 4;
        EXPECT_EQ(GetCell(Record(), stage, kGridSize - 1 - stage, 0).shade, flipped ? 2 : -1)
            << stage;
    }
    EXPECT_EQ(CurrentStage(), 4);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ImageOf(Record()), ImageOf(before));

    Activate(*window);
    Action("flipHorizontalAction")->trigger();
    EXPECT_EQ(GetCell(Record(), 4, kGridSize - 1 - 4, 0).shade, 2);
    EXPECT_EQ(GetCell(Record(), 3, 3, 0).shade, 2) << "only the stage shown";
}

// Stages copied in one editor's overview paste into another's, through the
// system clipboard.
TEST_F(StageListTest, StagesGoFromOneEditorToAnother) {
    Click(3);
    Click(4, Qt::ShiftModifier);
    Key(Qt::Key_Insert, Qt::ControlModifier);
    const StageDocument source = Record();

    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.Document().SetStageCount(2);
    // Two windows of one program share its keys, which then choose neither:
    // the other editor's items are chosen by name, as its menu would.
    Find<QAction>(&other, "stageOverviewAction")->trigger();
    Activate(other.Overview());
    StageThumbnails& otherThumbnails = other.Overview().Thumbnails();
    QTest::keyClick(&otherThumbnails, Qt::Key_Home);
    Find<QAction>(&other, "pasteAction")->trigger();
    EXPECT_TRUE(SameStage(other.Document().Record(), 1, source, 3));
    EXPECT_TRUE(SameStage(other.Document().Record(), 2, source, 4));
    EXPECT_EQ(other.Document().StageCount(), 4);
    EXPECT_TRUE(otherPlatform.Messages.empty());
    other.Document().New();  // closes without a question
}

// What another editor's overview or a file manager lets go over a stage.
void DropOn(StageThumbnails& thumbnails, int stage, QMimeData& data) {
    const QPoint at = thumbnails.PictureRect(stage).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&thumbnails, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&thumbnails, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

// Stages from another editor and a stage file, let go over stage 3, go in
// there as one step each; what is no stage is not taken.
TEST_F(StageListTest, DroppedStagesGoInWhereTheyAreLetGo) {
    Spin("stageCountSpin")->stepBy(-10);  // six in use
    const StageDocument before = Record();
    std::vector<StagePlanes> carried{CopyStage(before, 5), CopyStage(before, 4)};
    const std::vector<std::uint8_t> bytes = EncodeStages(carried);
    QMimeData stages;
    stages.setData(QLatin1String(kStagesMimeType),
                   QByteArray(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<qsizetype>(bytes.size())));
    DropOn(*thumbnails, 2, stages);
    EXPECT_TRUE(SameStage(Record(), 2, before, 5));
    EXPECT_TRUE(SameStage(Record(), 3, before, 4));
    EXPECT_TRUE(SameStage(Record(), 4, before, 2));
    EXPECT_EQ(Document().StageCount(), 8);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ImageOf(Record()), ImageOf(before));

    const fs::path file = dir / "one.sd2";
    WriteStageFile(file, CopyStage(before, 9));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Q(file))});
    DropOn(*thumbnails, 2, files);
    // Repaired as a stage file opened into the stage shown is.
    EXPECT_EQ(Document().StageCells(2), RepairedStage(CopyStage(before, 9)));
    EXPECT_TRUE(SameStage(Record(), 3, before, 2));
    EXPECT_EQ(Document().StageCount(), 7);
    EXPECT_STREQ(Document().UndoName(), "ステージ挿入");

    QMimeData text;
    text.setText(QStringLiteral("no stage"));
    const QPoint at = thumbnails->PictureRect(2).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnails, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ファイル → ステージ一覧を画像で保存: one PNG of the stages in use, the first
// place holding stage 1's picture as picoran-tool render draws it.
TEST_F(StageListTest, TheStageSheetHoldsTheStagesInUse) {
    Spin("stageCountSpin")->stepBy(-11);  // five in use
    Edit("themeNameEdit")->setText(QStringLiteral("Theme"));
    platform.FileChoices.push_back(Q(dir / "sheet"));
    Action("saveStageSheetAction")->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(platform.SaveDialogs[0].filter, QStringLiteral("PNG画像(*.png)|*.png"));
    EXPECT_TRUE(platform.Errors.empty());
    const QImage sheet(Q(dir / "sheet.png"));
    ASSERT_FALSE(sheet.isNull());
    const render::SheetTexts texts{"Theme", ""};
    const render::SheetLayout layout;
    const QtLettering lettering(1);
    const render::SheetPlace first = render::PicturePlace(0, texts, layout, lettering);
    const render::SheetPlace last = render::PicturePlace(7, texts, layout, lettering);
    EXPECT_EQ(sheet.size(), QSize(last.x + 192 + first.x, last.y + 192 + first.x));
    EXPECT_EQ(sheet.copy(first.x, first.y, 192, 192).convertToFormat(QImage::Format_RGB32),
              ToQImage(render::RenderStage(Record(), 0)).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace picoran::test
