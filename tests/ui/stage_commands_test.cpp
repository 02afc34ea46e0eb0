// The whole-stage commands of the menu: each runs its stage operation on the
// current stage, redraws what it wrote, marks the document and recounts.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "editor_fixture.h"
#include "model/block_counts.h"
#include "model/stage_ops.h"
#include "ui/spin_edit.h"

namespace picoran::test {
namespace {

struct TCommandCase {
    const char* name;
    QAction* TForm1::*item;
    void (*operation)(TStageDocument&, int, const CellWritten&);
};

const std::vector<TCommandCase>& CommandCases() {
    static const std::vector<TCommandCase> cases = {
        {"N16TidyIntoYoko", &TForm1::N16, TidyIntoYoko},
        {"N17TidyIntoTate", &TForm1::N17, TidyIntoTate},
        {"N18MakeAllMini", &TForm1::N18, MakeAllMini},
        {"N01SetAllZeroPoint", &TForm1::N01, SetAllZeroPoint},
        {"N110SetAllOnePoint", &TForm1::N110, SetAllOnePoint},
        {"N24MirrorTopToBottom", &TForm1::N24, MirrorTopToBottom},
        {"B2MirrorBottomToTop", &TForm1::B2, MirrorBottomToTop},
        {"N23MirrorLeftToRight", &TForm1::N23, MirrorLeftToRight},
        {"R1MirrorRightToLeft", &TForm1::R1, MirrorRightToLeft},
        {"N26FlipVertical", &TForm1::N26, FlipVertical},
        {"N27FlipHorizontal", &TForm1::N27, FlipHorizontal},
        {"N12ShiftUp", &TForm1::N12, ShiftUp},
        {"N14ShiftDown", &TForm1::N14, ShiftDown},
    };
    return cases;
}

class StageCommand : public EditorTest, public ::testing::WithParamInterface<int> {
  protected:
    // A lopsided stage on which every command does something different.
    void Arrange() {
        form1->SpinEdit1->setValue(3);
        Put(0, 0, 0, 2, ckMini);
        Put(1, 0, 0, 2, ckMini);
        Put(5, 1, 4, 7, ckMini);
        Put(5, 2, 4, 7, ckMini);
        PutTate(2, 22, 1, 3);
        PutYoko(15, 0, 7, 8);
        PutYoko(20, 23, 9, 0);
        Put(10, 12, 6, 9, ckMini);
        Put(11, 5, 5, 0, ckMini);
        Redraw();
        form1->SetModified(false);
    }
};

TEST_P(StageCommand, RewritesTheCurrentStageRedrawsMarksAndRecounts) {
    const TCommandCase& c = CommandCases()[static_cast<std::size_t>(GetParam())];
    Arrange();
    TStageDocument expected = form1->FDocument;
    c.operation(expected, 2, {});
    ASSERT_NE(std::memcmp(&expected, &form1->FDocument, kDocumentSize), 0) << c.name;

    (form1->*c.item)->trigger();
    EXPECT_EQ(std::memcmp(&expected, &form1->FDocument, kDocumentSize), 0) << c.name;
    EXPECT_EQ(form1->FStageBitmap, ExpectedStagePicture()) << c.name;
    EXPECT_EQ(form1->ImageStage->Picture, form1->FStageBitmap) << c.name;
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり")) << c.name;
    const TBlockCounts counts = CountBlocks(form1->FDocument, 2);
    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(form1->CounterLabel(color)->text(),
                  QString::fromStdString(CounterText(counts, color)))
            << c.name << " colour " << color;
    EXPECT_EQ(form1->FCurrentStage, 2);
    EXPECT_TRUE(form1->N10->isChecked());
}

TEST_P(StageCommand, MarksTheDocumentEvenOnAnEmptyStage) {
    const TCommandCase& c = CommandCases()[static_cast<std::size_t>(GetParam())];
    (form1->*c.item)->trigger();
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり")) << c.name;
    EXPECT_EQ(form1->FStageBitmap.pixel(100, 100), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Menu, StageCommand,
                         ::testing::Range(0, static_cast<int>(CommandCases().size())),
                         [](const auto& info) {
                             return std::string(CommandCases()[info.param].name);
                         });

using ShortcutTest = EditorTest;

TEST_F(ShortcutTest, MenuShortcutsActFromThePaletteToo) {
    Put(0, 0, 1, 1, ckMini);
    Put(1, 0, 1, 1, ckMini);
    Redraw();
    form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2));
    QTest::keyClick(form2, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(Cell(0, 0).kind, ckYokoLeft);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    QTest::keyClick(form2, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Cell(0, 0).kind, ckMini);
}

TEST_F(ShortcutTest, TextFieldsKeepCtrlCAndCtrlV) {
    Put(3, 3, 2, 2, ckMini);
    Put(3, 4, 2, 2, ckMini);
    Redraw();
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    form1->Edit1->setFocus();
    form1->Edit1->setText(QStringLiteral("abc"));
    form1->Edit1->selectAll();
    QTest::keyClick(form1->Edit1, Qt::Key_C, Qt::ControlModifier);
    form1->Edit1->end(false);
    QTest::keyClick(form1->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("abcabc"));
    EXPECT_EQ(Cell(3, 3).kind, ckMini);  // Ctrl+V did not tidy

    form1->ImageStage->setFocus();
    QTest::keyClick(form1->ImageStage, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(3, 3).kind, ckTateTop);
    EXPECT_EQ(Cell(3, 4).kind, ckTateBottom);
}

}  // namespace
}  // namespace picoran::test
