// The stage management controls: the number of stages, the name edits, the
// exchange of two stages with its preview, and the clearing of a stage.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "file_fixture.h"
#include "model/block_counts.h"
#include "ui/name_text.h"
#include "ui/spin_edit.h"

namespace picoran::test {
namespace {

using StageManagement = FileTest;

TEST_F(StageManagement, LoweringTheStageCountKeepsTheLaterStages) {
    OpenWork(WriteWork("work.wr2", SampleDocument()));
    form1->SpinEdit2->setValue(16);
    form1->SetModified(false);

    form1->SpinEdit2->stepBy(-6);

    EXPECT_EQ(form1->FLastStage, 9);
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    form1->Save1->trigger();
    const TStageDocument saved = DocumentFromBytes(ReadBytes(dir / "work.wr2"));
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 9);
    for (int stage = 10; stage < kStageCount; ++stage)
        EXPECT_EQ(saved.Colors[stage][stage][0], stage % kColorCount) << stage;
}

TEST_F(StageManagement, ExchangeSwapsTheStagesAndShowsBoth) {
    PutIn(form1->FDocument, 0, 1, 1, 2, 3);
    PutIn(form1->FDocument, 3, 20, 20, 6, 1, ckYokoLeft);
    PutIn(form1->FDocument, 3, 21, 20, 6, 1, ckYokoRight);
    const TStageDocument before = form1->FDocument;
    form1->SpinEdit3->setValue(4);

    QTest::mouseClick(form1->Button1, Qt::LeftButton);

    EXPECT_TRUE(SameStage(form1->FDocument, 0, before, 3));
    EXPECT_TRUE(SameStage(form1->FDocument, 3, before, 0));
    EXPECT_EQ(form1->SpinEdit1->value(), 1);
    EXPECT_EQ(form1->SpinEdit3->value(), 4);
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(form1->ImageStage->Picture, ExpectedStagePicture());
    // The counters count the stage now shown.
    EXPECT_EQ(form1->Label14->text(),
              QString::fromStdString(CounterText(CountBlocks(before, 3), 6)));
    // The preview shows the former stage 1: its block at (1, 1), nothing at (20, 20).
    EXPECT_NE(form1->ImageCng->Picture.pixel(12, 12), kGrey);
    EXPECT_EQ(form1->ImageCng->Picture.pixel(164, 164), kGrey);
}

TEST_F(StageManagement, ExchangeWithItselfOnlyMarksTheDocument) {
    PutIn(form1->FDocument, 0, 1, 1, 2, 3);
    const TStageDocument before = form1->FDocument;
    QTest::mouseClick(form1->Button1, Qt::LeftButton);
    EXPECT_TRUE(SameDocument(form1->FDocument, before));
    EXPECT_TRUE(form1->FModified);
}

TEST_F(StageManagement, ClearEmptiesTheStageWithoutMarkingIt) {
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        form1->SpinEdit1->setValue(2);
        form1->SpinEdit3->setValue(2);
        PutIn(form1->FDocument, 1, 4, 4, 0, 0);
        PutIn(form1->FDocument, 1, 5, 9, 8, 7);
        Redraw();
        form1->SpinEdit3Change();
        const QImage preview = form1->ImageCng->Picture;
        form1->SetModified(modified);

        QTest::mouseClick(form1->Button2, Qt::LeftButton);

        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r) {
                ASSERT_EQ(Cell(c, r).color, NoColor);
                ASSERT_EQ(Cell(c, r).shade, -1);
                ASSERT_EQ(Cell(c, r).kind, ckMini);
            }
        for (int color = 0; color < kColorCount; ++color)
            EXPECT_EQ(form1->CounterLabel(color)->text(), QStringLiteral("0/0")) << color;
        EXPECT_EQ(form1->FModified, modified);
        EXPECT_EQ(Panel(3).isEmpty(), !modified);
        EXPECT_EQ(ViewPixel(36, 36), kGrey);
        EXPECT_EQ(form1->ImageCng->Picture, preview);
        EXPECT_TRUE(platform.Questions.empty());
    }
}

TEST_F(StageManagement, TypingANameMarksTheDocumentAndStopsAtSixteenBytes) {
    struct {
        const char* name;
        QLineEdit* TForm1::*edit;
        QString typed;
        QString kept;
    } const cases[] = {
        {"ascii", &TForm1::Edit1, QStringLiteral("ABCDEFGHIJKLMNOPQ"),
         QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"double-byte", &TForm1::Edit2, QStringLiteral("あいうえおかきくけ"),
         QStringLiteral("あいうえおかきく")},
        {"mixed", &TForm1::Edit1, QStringLiteral("ぴこらんABCDEFGHI"),
         QStringLiteral("ぴこらんABCDEFGH")},
        {"outside code page 932", &TForm1::Edit2, QStringLiteral("Aé😀B"), QStringLiteral("AB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = form1->*c.edit;
        edit->clear();
        form1->SetModified(false);
        Type(edit, c.typed.left(1));
        EXPECT_TRUE(form1->FModified);
        Type(edit, c.typed.mid(1));
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_LE(NameBytes(edit->text()).size(), 16u);
    }
}

TEST_F(StageManagement, NamesReachTheHeaderOnlyWhenSaved) {
    form1->Edit1->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    form1->Edit2->setText(QStringLiteral("作者"));
    EXPECT_TRUE(ReadName(form1->FDocument.ThemeName).empty());

    platform.FileChoices.push_back(Q(dir / "named.wr2"));
    form1->Save1->trigger();

    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "named.wr2");
    ASSERT_EQ(bytes.size(), kDocumentSize);
    EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 53), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(bytes[53], 0);
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 25),
              std::string("\x8d\xec\x8e\xd2\0", 5));
}

}  // namespace
}  // namespace picoran::test
