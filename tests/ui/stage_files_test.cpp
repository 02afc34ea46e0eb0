// Single stage files: the stage being edited saved alone, and replaced by one.
#include <QAction>

#include "file_fixture.h"
#include "formats/stage_file.h"
#include "ui/spin_edit.h"

namespace picoran::test {
namespace {

using StageFiles = FileTest;

TEST_F(StageFiles, SavedStageOpensIntoAnotherStage) {
    const TStageDocument sample = SampleDocument();
    OpenWork(WriteWork("work.wr2", sample));
    const QString title = form1->windowTitle();
    // A broken half that the open repairs.
    PutIn(form1->FDocument, 2, 7, 7, 5, 3, ckTateTop);
    form1->SpinEdit1->setValue(3);
    const fs::path stageFile = dir / "three";
    platform.FileChoices.push_back(Q(stageFile));

    form1->SaveAs1->trigger();

    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(platform.SaveDialogs[0].Filter, QStringLiteral("単体ステージファイル(*.sd2)|*.sd2"));
    EXPECT_TRUE(platform.SaveDialogs[0].OverwritePrompt);
    const fs::path written = dir / "three.sd2";
    const std::vector<std::uint8_t> bytes = ReadBytes(written);
    ASSERT_EQ(bytes.size(), kStageFileSize);
    EXPECT_EQ(std::memcmp(bytes.data(), form1->FDocument.Colors[2], kCellsPerStage), 0);
    EXPECT_EQ(
        std::memcmp(bytes.data() + 2 * kCellsPerStage, form1->FDocument.Kinds[2], kCellsPerStage),
        0);
    EXPECT_FALSE(form1->FModified);
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(form1->OpenDialog2.InitialDir, form1->SaveDialog2.InitialDir);

    form1->SpinEdit1->setValue(7);
    form1->SpinEdit3->setValue(7);
    const QImage preview = form1->ImageCng->Picture;
    const TStageDocument before = form1->FDocument;
    platform.FileChoices.push_back(Q(written));

    form1->Open1->trigger();

    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    ASSERT_EQ(platform.OpenDialogs.size(), 2u);  // the work file, then the stage file
    EXPECT_EQ(platform.OpenDialogs[1].DefaultExt, QStringLiteral("sd2"));
    TStageDocument expected = before;
    PutStage(expected, 6, CopyStageToBuffer(before, 2));
    EXPECT_TRUE(SameDocument(form1->FDocument, expected));
    EXPECT_EQ(Cell(7, 7).kind, ckMini);
    EXPECT_TRUE(SameStage(form1->FDocument, 2, before, 2));
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(form1->windowTitle(), title);
    EXPECT_EQ(form1->ImageStage->Picture, ExpectedStagePicture());
    // The preview of the same stage still shows it as it was.
    EXPECT_EQ(form1->ImageCng->Picture, preview);
    EXPECT_EQ(form1->SaveDialog2.FileName, Q(written));
    EXPECT_EQ(form1->OpenDialog2.InitialDir, Q(dir.path()));
    EXPECT_EQ(form1->SaveDialog2.InitialDir, Q(dir.path()));
}

TEST_F(StageFiles, ClearedStageIsStoredAsEditedAndReadAsEmpty) {
    form1->Button2->click();
    platform.FileChoices.push_back(Q(dir / "empty.sd2"));
    form1->SaveAs1->trigger();
    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "empty.sd2");
    ASSERT_EQ(bytes.size(), kStageFileSize);
    for (std::size_t i = 0; i < 2 * kCellsPerStage; ++i) ASSERT_EQ(bytes[i], 255) << i;
    for (std::size_t i = 2 * kCellsPerStage; i < kStageFileSize; ++i) ASSERT_EQ(bytes[i], 0) << i;

    platform.FileChoices.push_back(Q(dir / "empty.sd2"));
    form1->Open1->trigger();
    EXPECT_EQ(Cell(5, 5).color, NoColor);
    EXPECT_EQ(Cell(5, 5).shade, 0);
}

TEST_F(StageFiles, WorkFileOpenedAsAStageTakesItsFirstBytes) {
    const TStageDocument sample = SampleDocument();
    const fs::path path = WriteWork("work.wr2", sample);
    platform.FileChoices.push_back(Q(path));
    form1->Open1->trigger();
    TStageBuffer buffer;
    std::memcpy(&buffer, Bytes(sample), kStageFileSize);
    TStageDocument expected = EmptyDocument();
    PutStage(expected, 0, buffer);
    EXPECT_TRUE(SameStage(form1->FDocument, 0, expected, 0));
}

// A file that cannot be read whole leaves the stage and the flag alone.
TEST_F(StageFiles, ShortOrVanishedFileChangesNothing) {
    Put(1, 1, 3, 3, ckMini);
    Redraw();
    const TStageDocument before = form1->FDocument;
    WriteBytes(dir / "short.sd2", std::vector<std::uint8_t>(kStageFileSize - 1, 0));
    for (const char* name : {"short.sd2", "gone.sd2"}) {
        SCOPED_TRACE(name);
        platform.Errors.clear();
        platform.FileChoices.push_back(Q(dir / name));
        form1->Open1->trigger();
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QString::fromUtf8(name)));
        EXPECT_TRUE(SameDocument(form1->FDocument, before));
        EXPECT_FALSE(form1->FModified);
        EXPECT_TRUE(form1->SaveDialog2.FileName.isEmpty());
        EXPECT_EQ(form1->OpenDialog2.InitialDir, QDir::currentPath());
    }
}

TEST_F(StageFiles, CancelledDialogsDoNothing) {
    const TStageDocument before = form1->FDocument;
    platform.FileChoices = {std::nullopt, std::nullopt};
    form1->SaveAs1->trigger();
    form1->Open1->trigger();
    EXPECT_TRUE(SameDocument(form1->FDocument, before));
    EXPECT_FALSE(form1->FModified);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

TEST_F(StageFiles, FailedSaveKeepsTheOldFile) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const std::vector<std::uint8_t> old(kStageFileSize, 7);
    WriteBytes(locked / "stage.sd2", old);
    if (!Shell("chattr +i '" + locked.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "chattr is not available here";
    platform.FileChoices.push_back(Q(locked / "stage.sd2"));

    form1->SaveAs1->trigger();
    const bool unlocked = Shell("chattr -i '" + locked.string() + "'");

    ASSERT_TRUE(unlocked);
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("stage.sd2")));
    EXPECT_EQ(ReadBytes(locked / "stage.sd2"), old);
    // The open dialog stays where it was, since the save did not happen.
    EXPECT_EQ(form1->OpenDialog2.InitialDir, QDir::currentPath());
}

}  // namespace
}  // namespace picoran::test
