// The stage management controls: the number of stages, the name edits, the
// exchange of two stages with its preview, and the clearing of a stage.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "file_fixture.h"
#include "model/block_counts.h"
#include "model/stage_operation_table.h"
#include "render/stage_picture.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/text/name_text.h"

namespace picoran::test {
namespace {

// Works the stage count, exchange, clear and name controls of the main window and checks that the
// record, the counters, the pictures and the modified flag agree afterwards. Tests prepare cells
// in a copy of the record and put them in with RestoreFrom, which leaves the document unmodified,
// so a modified flag seen later comes from the control under test. Spin boxes show stages from 1,
// while the record and RestoreFrom index them from 0.
class StageManagement : public FileTest {
  protected:
    QLabel* Counter(int color) const {
        QLabel* counter = window->findChild<QLabel*>(QStringLiteral("counter%1").arg(color));
        EXPECT_NE(counter, nullptr) << "no counter for colour " << color;
        return counter;
    }
    void ClickButton(const char* name) {
        QTest::mouseClick(Find<QPushButton>(window, name), Qt::LeftButton);
    }
};

TEST_F(StageManagement, LoweringTheStageCountKeepsTheLaterStages) {
    StageDocument sample = SampleDocument();
    // LastStage is the index of the last stage in use, so 15 means sixteen stages; six steps down
    // give a count of 10 and an index of 9.
    sample.LastStage = 15;
    OpenWork(WriteWork("work.wr2", sample));
    ASSERT_EQ(Spin("stageCountSpin")->value(), 16);
    ASSERT_FALSE(Document().IsModified());

    Spin("stageCountSpin")->stepBy(-6);

    EXPECT_EQ(Document().StageCount() - 1, 9);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    // No file choice is queued: the document was opened from work.wr2, and saving writes back to
    // it.
    Action("saveAction")->trigger();
    const StageDocument saved = DocumentFromBytes(ReadBytes(dir / "work.wr2"));
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 9);
    // Stages 10 to 15 are out of use but still in the file, each with its own colour at cell
    // (stage, 0), so raising the count again can bring them back.
    for (int stage = 10; stage < kStageCount; ++stage)
        EXPECT_EQ(saved.Colors[stage][stage][0], stage % kColorCount) << stage;
}

TEST_F(StageManagement, ExchangeSwapsTheStagesAndShowsBoth) {
    StageDocument before = Record();
    PutIn(before, 0, 1, 1, 2, 3);
    PutIn(before, 3, 20, 20, 6, 1, ckYokoLeft);
    PutIn(before, 3, 21, 20, 6, 1, ckYokoRight);
    RestoreFrom(before, {0, 3});
    // Target 4 is index 3, the stage given the colour 6 pair; the stage shown is index 0.
    Spin("exchangeTargetSpin")->setValue(4);

    ClickButton("exchangeButton");

    EXPECT_TRUE(SameStage(Record(), 0, before, 3));
    EXPECT_TRUE(SameStage(Record(), 3, before, 0));
    // The contents move and the selection does not: the spin boxes keep 1 and 4, so the view and
    // the preview each have to be redrawn.
    EXPECT_EQ(Spin("stageSpin")->value(), 1);
    EXPECT_EQ(Spin("exchangeTargetSpin")->value(), 4);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
    // The counters count the stage now shown.
    EXPECT_EQ(Counter(6)->text(), QString::fromStdString(CounterText(CountBlocks(before, 3), 6)));
    // The preview shows the former stage 1: its block at (1, 1), nothing at (20, 20).
    EXPECT_NE(Find<PictureView>(window, "exchangePreview")->Picture().pixel(12, 12), kGrey);
    // A cell is 8 pixels wide, so the centre of cell 1 is at 8 + 4 = 12 and that of cell 20 at 160
    // + 4 = 164.
    EXPECT_EQ(Find<PictureView>(window, "exchangePreview")->Picture().pixel(164, 164), kGrey);
}

TEST_F(StageManagement, ExchangeWithItselfChangesNothing) {
    StageDocument before = Record();
    PutIn(before, 0, 1, 1, 2, 3);
    RestoreFrom(before, {0});
    // The target is left at its initial value, which is the stage shown, so the exchange has to
    // notice this and record no undo step.
    ClickButton("exchangeButton");
    EXPECT_TRUE(SameDocument(Record(), before));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_FALSE(Document().CanUndo());
}

// The preview shows the target stage as it is after every kind of change of
// it, also while it is the stage shown, and after undo and redo.
TEST_F(StageManagement, TheExchangePreviewFollowsEveryChangeOfItsStage) {
    PictureView* preview = Find<PictureView>(window, "exchangePreview");
    // Reads the record and the target at every call, since the cases below change both.
    auto expected = [this] {
        return ToQImage(render::RenderStage(Record(), Spin("exchangeTargetSpin")->value() - 1));
    };
    StageDocument cells = Record();
    PutIn(cells, 1, 2, 2, 1, 1);
    RestoreFrom(cells, {1});
    // The preview starts on the stage being edited; the block just put into index 1 gives the
    // later cases something different to show.
    Spin("exchangeTargetSpin")->setValue(1);
    ChooseTile(shMini, 3, 2);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in this order on one document and build on each other: undo takes back the cut
    // before it, and redo needs that undo.
    const Case cases[] = {
        {"four blocks placed",
         [&] {
             for (int i = 0; i < 4; ++i) ClickCell(3 + i, 5);
         }},
        {"a flip",
         [&] {
             const auto operations = StageOperations();
             // Looked up by its step name, so that the order of the table's rows does not matter
             // here.
             Document().Apply(*std::find_if(
                 operations.begin(), operations.end(), [](const StageOperationEntry& entry) {
                     return std::string_view(entry.stepName) == "左右反転";
                 }));
         }},
        {"a conversion",
         [&] {
             PictureConversion conversion;
             conversion.startX = 0;
             conversion.startY = 0;
             Document().ImportPicture({1, 1, {Rgb{255, 0, 0}}, {}}, conversion);
         }},
        {"a paste", [&] { Document().PasteCells(Document().TakeRegion(3, 5, 6, 5), 10, 12); }},
        {"a cut",
         [&] {
             Document().ClearCells(Document().TakeRegion(0, 0, 23, 12),
                                   WorkingDocument::ClearingStep::Cut);
         }},
        {"undo", [&] { Action("undoAction")->trigger(); }},
        {"redo", [&] { Action("redoAction")->trigger(); }},
        {"a stage file", [&] { Document().ReplaceCurrentStage(Document().StageCells(1)); }},
        {"the exchange undone elsewhere",
         [&] {
             // The target moves to stage 2, which the exchange then changes. Undo runs while stage
             // 5 is shown, so the preview must follow a change to a stage that is not on screen.
             // The spin box is set to 5 again because undo may have moved to another stage.
             Spin("exchangeTargetSpin")->setValue(2);
             ClickButton("exchangeButton");
             Spin("stageSpin")->setValue(5);
             Action("undoAction")->trigger();
             Spin("stageSpin")->setValue(5);
         }},
        {"a move of stages", [&] { Document().ReorderStage(1, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(preview->Picture(), expected());
    }
    // Guards the comparisons above: they would also hold if both pictures were of an empty stage.
    EXPECT_NE(preview->Picture(), ToQImage(render::RenderStage(StageDocument{}, 0)));
}

// Clear asks nothing and marks the document; Ctrl+Z brings the stage back.
TEST_F(StageManagement, ClearEmptiesTheStageAndUndoBringsItBack) {
    // An unmodified document: a new one, whose stage 2 gets blocks as they are.
    Action("newAction")->trigger();
    // Value 2 is index 1, the stage filled below, so the view and the preview show the same stage.
    Spin("stageSpin")->setValue(2);
    StageDocument cells = Record();
    PutIn(cells, 1, 4, 4, 0, 0);
    PutIn(cells, 1, 5, 9, 8, 7);
    RestoreFrom(cells, {1});
    Spin("exchangeTargetSpin")->setValue(2);
    const QImage preview = Find<PictureView>(window, "exchangePreview")->Picture();
    ASSERT_NE(preview.pixel(4 * 8 + 4, 4 * 8 + 4), kGrey) << "the preview shows stage 2";
    const QImage before = CleanPicture();
    ASSERT_FALSE(Document().IsModified());

    ClickButton("clearButton");

    // An empty cell after clearing is more than a missing colour: shade goes to -1 and the kind
    // back to ckMini, so no half of a larger block stays behind.
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            ASSERT_EQ(CellAt(c, r).color, NoColor);
            ASSERT_EQ(CellAt(c, r).shade, -1);
            ASSERT_EQ(CellAt(c, r).kind, ckMini);
        }
    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(Counter(color)->text(), QStringLiteral("0/0")) << color;
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    // Pixel 36 is 4 * 8 + 4, the centre of cell (4, 4), which held a block before the clearing.
    EXPECT_EQ(ViewPixel(36, 36), kGrey);
    EXPECT_EQ(Find<PictureView>(window, "exchangePreview")->Picture(), ExpectedStagePicture())
        << "the preview shows stage 2 as it is now";
    EXPECT_TRUE(platform.Questions.empty());

    // Qt matches a shortcut only in the active window, so Ctrl+Z would be lost without this wait.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SameStage(Record(), 1, cells, 1));
    EXPECT_EQ(CleanPicture(), before);
    EXPECT_EQ(Counter(0)->text(), QString::fromStdString(CounterText(CountBlocks(cells, 1), 0)));
    EXPECT_FALSE(Document().IsModified()) << "back at the state of the new document";
    EXPECT_EQ(Panel(3), QString());
}

TEST_F(StageManagement, TypingANameMarksTheDocumentAndStopsAtSixteenBytes) {
    // The limit counts bytes in code page 932, not characters: 17 letters lose one, nine kana of
    // two bytes each (18) keep eight, and four kana with nine letters (8 + 9 = 17) lose the last
    // letter. Characters the code page lacks are dropped, and the rest of the text stays.
    struct {
        const char* name;
        const char* edit;
        QString typed;
        QString kept;
    } const cases[] = {
        {"ascii", "themeNameEdit", QStringLiteral("ABCDEFGHIJKLMNOPQ"),
         QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"double-byte", "authorNameEdit", QStringLiteral("あいうえおかきくけ"),
         QStringLiteral("あいうえおかきく")},
        {"mixed", "themeNameEdit", QStringLiteral("ぴこらんABCDEFGHI"),
         QStringLiteral("ぴこらんABCDEFGH")},
        {"outside code page 932", "authorNameEdit", QStringLiteral("Aé😀B"), QStringLiteral("AB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = Find<QLineEdit>(window, c.edit);
        // A new document: no names, nothing modified.
        if (Document().IsModified()) platform.Answers.push_back(false);
        // From the second pass on the document is modified by the previous case, and the answer
        // queued above meets the question this raises.
        Action("newAction")->trigger();
        ASSERT_TRUE(edit->text().isEmpty());
        ASSERT_FALSE(Document().IsModified());
        // The first character goes in alone, to show that a single one already sets the modified
        // flag.
        Type(edit, c.typed.left(1));
        EXPECT_TRUE(Document().IsModified());
        Type(edit, c.typed.mid(1));
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_LE(NameBytes(edit->text()).size(), 16u);
    }
}

TEST_F(StageManagement, NamesReachTheHeaderOnlyWhenSaved) {
    Find<QLineEdit>(window, "themeNameEdit")->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    Find<QLineEdit>(window, "authorNameEdit")->setText(QStringLiteral("作者"));
    // The edits hold the names until a save, so code reading the record before that finds the old
    // header.
    EXPECT_TRUE(ReadName(Record().ThemeName).empty());

    // A new document has no file yet, so saving asks for one.
    platform.FileChoices.push_back(Q(dir / "named.wr2"));
    Action("saveAction")->trigger();

    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "named.wr2");
    ASSERT_EQ(bytes.size(), kDocumentSize);
    EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 53), "ABCDEFGHIJKLMNOP");
    // The theme name fills all its 16 bytes, 37 to 52, and the zero that ends it has a place of
    // its own at 53.
    EXPECT_EQ(bytes[53], 0);
    // The author's name is stored in code page 932, two bytes for each of the two characters. The
    // length 5 is given explicitly because the zero would otherwise end the expected string after
    // four bytes.
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 25),
              std::string("\x8d\xec\x8e\xd2\0", 5));
}

}  // namespace
}  // namespace picoran::test
