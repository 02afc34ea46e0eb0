// The stage overview: all sixteen stages as the exchange preview draws them,
// greyed beyond the count in use, following every edit on screen; a click that
// shows a stage and a drag that moves one.
#include "ui/panels/stage_overview.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <utility>

#include "file_fixture.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/stage_thumbnails.h"

namespace picoran::test {
namespace {

constexpr int kThumbnailCellPixels = 8;

class StageOverviewTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        GiveEachStageItsOwnBlock();
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        overview = &window->Overview();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
        thumbnails = &overview->Thumbnails();
    }

    // A stage's picture as the overview paints it.
    QImage Painted(int stage) const {
        return thumbnails->grab(thumbnails->PictureRect(stage))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // A stage's picture as the window shows it on the screen now.
    QImage OnScreen(int stage) const {
        const QImage screen = overview->screen()->grabWindow(overview->winId()).toImage();
        const QRect picture = thumbnails->PictureRect(stage);
        return screen.copy(QRect(thumbnails->mapTo(overview, picture.topLeft()), picture.size()))
            .convertToFormat(QImage::Format_RGB32);
    }
    static QImage Expected(const StageDocument& doc, int stage) {
        return ToQImage(render::RenderStage(doc, stage));
    }
    // Waits until the screen shows the stage as the document holds it.
    bool ShowsOnScreen(int stage) const {
        return QTest::qWaitFor([&] { return OnScreen(stage) == Expected(Record(), stage); }, 2000);
    }

    QPoint Middle(int stage) const { return thumbnails->PictureRect(stage).center(); }
    // Carries a stage over the thumbnails in small steps, as a hand would.
    void Carry(int from, QPoint to) {
        QPoint at = Middle(from);
        QTest::mousePress(thumbnails, Qt::LeftButton, {}, at);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(thumbnails, at + (to - at) * step / 8);
    }
    void Drag(int from, int to) {
        Carry(from, Middle(to));
        QTest::mouseRelease(thumbnails, Qt::LeftButton, {}, Middle(to));
    }

    StageOverview* overview = nullptr;
    StageThumbnails* thumbnails = nullptr;
};

TEST_F(StageOverviewTest, ShowsEveryStageAsTheExchangePreviewAndGreysThoseNotInUse) {
    EXPECT_EQ(overview->windowTitle(), QStringLiteral("ステージ一覧"));
    EXPECT_EQ(Action("stageOverviewAction")->text(), QStringLiteral("ステージ一覧(&O)"));
    for (int stage = 0; stage < kStageCount; ++stage)
        EXPECT_EQ(Painted(stage), Expected(Record(), stage)) << "stage " << stage + 1;

    Spin("stageCountSpin")->stepBy(-10);  // six stages in use
    for (int stage = 0; stage < kStageCount; ++stage) {
        SCOPED_TRACE(stage + 1);
        const QImage painted = Painted(stage);
        const QRgb block = painted.pixel(stage * kThumbnailCellPixels + 4, 4);
        if (stage < 6) {
            EXPECT_EQ(painted, Expected(Record(), stage));
        } else {
            EXPECT_TRUE(qRed(block) == qGreen(block) && qGreen(block) == qBlue(block))
                << std::hex << block;
            EXPECT_NE(painted, Expected(Record(), stage));
        }
    }

    // A narrow window holds one column, a wide one four.
    const auto sameColumn = [this](int a, int b) {
        return thumbnails->PictureRect(a).left() == thumbnails->PictureRect(b).left();
    };
    overview->resize(300, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameColumn(0, 1); }));
    overview->resize(900, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameColumn(0, 4) && !sameColumn(0, 3); }));
}

TEST_F(StageOverviewTest, FollowsEveryEditOnScreen) {
    const struct {
        const char* name;
        std::function<void()> edit;
        int stage;  // a stage whose picture changes
    } cases[] = {
        {"a click on the stage view", [this] { ClickCell(20, 20); }, 0},
        {"an exchange",
         [this] {
             Spin("exchangeTargetSpin")->setValue(3);
             QTest::mouseClick(Find<QPushButton>(window, "exchangeButton"), Qt::LeftButton);
         },
         2},
        {"undo", [this] { Action("undoAction")->trigger(); }, 2},
        {"a whole-stage operation", [this] { Action("flipVerticalAction")->trigger(); }, 0},
        {"a move", [this] { Document().ReorderStage(0, 5); }, 4},
    };
    ChooseTile(shMini, 3, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = Expected(Record(), c.stage);
        c.edit();
        ASSERT_NE(Expected(Record(), c.stage), before) << "the edit changes the stage";
        EXPECT_TRUE(ShowsOnScreen(c.stage));
    }
}

TEST_F(StageOverviewTest, ClickShowsTheStageInTheEditor) {
    for (int stage : {5, 1, 0}) {
        QTest::mouseClick(thumbnails, Qt::LeftButton, {}, Middle(stage));
        EXPECT_EQ(CurrentStage(), stage);
        EXPECT_EQ(Spin("stageSpin")->value(), stage + 1);
        EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
    }
    EXPECT_FALSE(Document().CanUndo()) << "showing a stage is no edit";
}

// A drag moves the stage and shifts the ones between, names and count kept;
// undo, or the reverse drag, gives back the starting bytes.
TEST_F(StageOverviewTest, DragMovesTheStageAndShiftsTheOnesBetween) {
    Edit("themeNameEdit")->setText(QStringLiteral("Theme"));
    Spin("stageCountSpin")->stepBy(-4);
    const StageDocument start = Record();

    for (const auto& [from, to] : {std::pair{1, 5}, std::pair{5, 0}}) {
        SCOPED_TRACE(testing::Message() << from + 1 << " to " << to + 1);
        const StageDocument before = Record();
        Drag(from, to);
        EXPECT_TRUE(SameStage(Record(), to, before, from));
        const int toward = from < to ? 1 : -1;
        for (int stage = from; stage != to; stage += toward)
            EXPECT_TRUE(SameStage(Record(), stage, before, stage + toward)) << stage;
        EXPECT_TRUE(SameStage(Record(), 6, before, 6));
        EXPECT_EQ(CurrentStage(), to);
        EXPECT_STREQ(Document().UndoName(), "ステージ移動");
        EXPECT_EQ(Document().ThemeName(), "Theme");
        EXPECT_EQ(Document().StageCount(), 12);
        EXPECT_TRUE(ShowsOnScreen(from));
        EXPECT_TRUE(ShowsOnScreen(to));
    }
    Drag(0, 5);
    Drag(5, 1);
    EXPECT_EQ(ImageOf(Record()), ImageOf(start)) << "the reverse drags";
    for (int step = 0; step < 4; ++step) Action("undoAction")->trigger();
    EXPECT_EQ(ImageOf(Record()), ImageOf(start)) << "undone";
}

// Undo shows the moved stage where it went back to, redo where it went.
TEST_F(StageOverviewTest, UndoOfAMoveShowsTheMovedStage) {
    Document().SetCurrentStage(9);
    Drag(1, 3);
    const StagePlanes moved = Document().StageCells(3);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CurrentStage(), 1);
    EXPECT_EQ(Find<ArrowSpinBox>(window, "stageSpin")->value(), 2);
    EXPECT_EQ(Document().StageCells(1), moved);
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture()) << "the view shows it";
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(CurrentStage(), 3);
    EXPECT_EQ(Document().StageCells(3), moved);
}

// Esc, Ctrl+L again and its own 閉じる button close the overview, each giving
// the keys back to the main window; the menu item shows whether it is open.
TEST_F(StageOverviewTest, ClosesFromTheKeyboardAndItsButton) {
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(thumbnails, Qt::Key_Escape); },
        [&] { QTest::keyClick(overview->windowHandle(), Qt::Key_L, Qt::ControlModifier); },
        [&] {
            QTest::mouseClick(Find<QPushButton>(overview, "closeOverviewButton"), Qt::LeftButton);
        },
    };
    for (const auto& close : ways) {
        if (!overview->isVisible()) QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowActive(overview));
        EXPECT_TRUE(Action("stageOverviewAction")->isChecked());
        thumbnails->setFocus();
        close();
        EXPECT_FALSE(overview->isVisible());
        EXPECT_FALSE(Action("stageOverviewAction")->isChecked());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
}

// Where and how large the overview was comes back in the next editor.
TEST_F(StageOverviewTest, PlaceAndSizeAreRemembered) {
    const QRect place(60, 40, 450, 380);
    overview->setGeometry(place);
    QCoreApplication::processEvents();
    Action("exitAction")->trigger();  // unmodified: ends at once, remembering
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    other.show();
    EXPECT_EQ(other.Overview().geometry(), place);
}

TEST_F(StageOverviewTest, DragBackOrEscMovesNothing) {
    const StageDocument start = Record();
    const std::size_t steps = Document().History().StepCount();
    // Carried away and brought back: neither a move nor a click.
    Carry(2, Middle(5));
    QTest::mouseMove(thumbnails, Middle(2));
    QTest::mouseRelease(thumbnails, Qt::LeftButton, {}, Middle(2));
    // Let go after Esc.
    Carry(2, Middle(5));
    QTest::keyClick(thumbnails, Qt::Key_Escape);
    QTest::mouseRelease(thumbnails, Qt::LeftButton, {}, Middle(5));

    EXPECT_EQ(ImageOf(Record()), ImageOf(start));
    EXPECT_EQ(Document().History().StepCount(), steps);
    EXPECT_EQ(CurrentStage(), 0);
}

}  // namespace
}  // namespace picoran::test
