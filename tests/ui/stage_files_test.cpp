// Single stage files: the stage being edited saved alone, and replaced by one.
#include <QAction>

#include "file_fixture.h"
#include "formats/stage_file.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

// Saves the stage being edited to a file of its own and reads one back, through the menu actions
// and a scripted platform. A test queues a path, or nullopt, in platform.FileChoices before each
// trigger, then compares the record, the modified flag, the errors and the dialogs that were asked
// for. The two helpers trigger an action once more to see which folder and file name the next
// dialog would propose, so they come after the step under test.
class StageFiles : public FileTest {
  protected:
    FileDialogSpec NextSaveDialog() {
        return NextDialog("saveStageFileAction", platform.SaveDialogs);
    }
    FileDialogSpec NextOpenDialog() {
        return NextDialog("openStageFileAction", platform.OpenDialogs);
    }
};

TEST_F(StageFiles, SavedStageOpensIntoAnotherStage) {
    const StageDocument sample = SampleDocument();
    OpenWork(WriteWork("work.wr2", sample));
    const QString title = window->windowTitle();
    // A broken half that the open repairs.
    StageDocument broken = Record();
    PutIn(broken, 2, 7, 7, 5, 3, ckTateTop);
    // The spin boxes count stages from 1 and the record from 0, so index 2 here is the stage that
    // value 3 selects on the next line.
    RestoreFrom(broken, {2});
    Spin("stageSpin")->setValue(3);
    // The choice has no extension, and the file is expected as three.sd2, so the save has to
    // append it.
    const fs::path stageFile = dir / "three";
    platform.FileChoices.push_back(Q(stageFile));

    Action("saveStageFileAction")->trigger();

    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(platform.SaveDialogs[0].filter, QStringLiteral("単体ステージファイル(*.sd2)|*.sd2"));
    EXPECT_TRUE(platform.SaveDialogs[0].overwritePrompt);
    const fs::path written = dir / "three.sd2";
    const std::vector<std::uint8_t> bytes = ReadBytes(written);
    ASSERT_EQ(bytes.size(), kStageFileSize);
    EXPECT_EQ(std::memcmp(bytes.data(), Record().Colors[2], kCellsPerStage), 0);
    // The colours are the first plane of the file and the kinds the third, so the kinds start
    // after two planes of kCellsPerStage bytes.
    EXPECT_EQ(std::memcmp(bytes.data() + 2 * kCellsPerStage, Record().Kinds[2], kCellsPerStage), 0);
    // Saving a single stage stores only a part of the work, so it neither sets the modified flag
    // nor counts as a change.
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(platform.Messages.empty());
    const QString saveFolder = platform.SaveDialogs[0].initialDir;

    Spin("stageSpin")->setValue(7);
    // Stage 7 becomes both the stage shown and the target of the exchange preview, so one open has
    // to refresh two pictures.
    Spin("exchangeTargetSpin")->setValue(7);
    const QImage preview = Find<PictureView>(window, "exchangePreview")->Picture();
    const StageDocument before = Record();
    platform.FileChoices.push_back(Q(written));

    Action("openStageFileAction")->trigger();

    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    ASSERT_EQ(platform.OpenDialogs.size(), 2u);  // the work file, then the stage file
    // The open dialog started where the save dialog had been.
    EXPECT_EQ(platform.OpenDialogs[1].initialDir, saveFolder);
    EXPECT_EQ(platform.OpenDialogs[1].defaultExt, QStringLiteral("sd2"));
    StageDocument expected = before;
    // Only index 6, the stage shown, may differ from the record before the open; comparing the
    // whole document also catches a write to a neighbouring stage.
    PutStage(expected, 6, CopyStage(before, 2));
    EXPECT_TRUE(SameDocument(Record(), expected));
    EXPECT_EQ(CellAt(7, 7).kind, ckMini);
    EXPECT_TRUE(SameStage(Record(), 2, before, 2));
    EXPECT_TRUE(Document().IsModified());
    // The title stays that of the work file: opening a stage changes the document's content but
    // not which file it belongs to.
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
    // The preview of the same stage shows it as it is now.
    EXPECT_NE(Find<PictureView>(window, "exchangePreview")->Picture(), preview);
    EXPECT_EQ(Find<PictureView>(window, "exchangePreview")->Picture(), ExpectedStagePicture());
    // The next save dialog offers the file read; both dialogs start in its folder.
    const FileDialogSpec save = NextSaveDialog();
    EXPECT_EQ(save.fileName, Q(written));
    EXPECT_EQ(save.initialDir, Q(dir.path()));
    EXPECT_EQ(NextOpenDialog().initialDir, Q(dir.path()));
}

TEST_F(StageFiles, ClearedStageIsStoredAsEditedAndReadAsEmpty) {
    Find<QPushButton>(window, "clearButton")->click();
    platform.FileChoices.push_back(Q(dir / "empty.sd2"));
    Action("saveStageFileAction")->trigger();
    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "empty.sd2");
    ASSERT_EQ(bytes.size(), kStageFileSize);
    // Colour and shade of an empty cell are both -1, which is 255 as a byte; the third plane is
    // zero throughout.
    for (std::size_t i = 0; i < 2 * kCellsPerStage; ++i) ASSERT_EQ(bytes[i], 255) << i;
    for (std::size_t i = 2 * kCellsPerStage; i < kStageFileSize; ++i) ASSERT_EQ(bytes[i], 0) << i;

    platform.FileChoices.push_back(Q(dir / "empty.sd2"));
    Action("openStageFileAction")->trigger();
    EXPECT_EQ(CellAt(5, 5).color, NoColor);
    // Clearing leaves shade -1, but the same cell read back from the file has shade 0, so an empty
    // cell can carry either value.
    EXPECT_EQ(CellAt(5, 5).shade, 0);
}

// A file that is not a stage file of 1728 bytes leaves the stage and the flag
// alone: shorter, gone, or longer (a work file is not taken as a stage).
TEST_F(StageFiles, ShortLongOrVanishedFileChangesNothing) {
    Put(1, 1, 3, 3, ckMini);
    Redraw();
    const StageDocument before = Record();
    WriteBytes(dir / "short.sd2", std::vector<std::uint8_t>(kStageFileSize - 1, 0));
    WriteWork("work.wr2", SampleDocument());
    for (const char* name : {"short.sd2", "gone.sd2", "work.wr2"}) {
        SCOPED_TRACE(name);
        // Emptied on each pass, so that the single error counted below belongs to this file name.
        platform.Errors.clear();
        platform.FileChoices.push_back(Q(dir / name));
        Action("openStageFileAction")->trigger();
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QString::fromUtf8(name)));
        EXPECT_TRUE(SameDocument(Record(), before));
        EXPECT_FALSE(Document().IsModified());
        // A failed open must not be remembered: no file name is proposed for saving, and the open
        // dialog still starts in the current directory.
        EXPECT_TRUE(NextSaveDialog().fileName.isEmpty());
        EXPECT_EQ(NextOpenDialog().initialDir, QDir::currentPath());
    }
}

TEST_F(StageFiles, CancelledDialogsDoNothing) {
    const StageDocument before = Record();
    // One nullopt for each of the two dialogs, which stands for a cancelled choice.
    platform.FileChoices = {std::nullopt, std::nullopt};
    Action("saveStageFileAction")->trigger();
    Action("openStageFileAction")->trigger();
    EXPECT_TRUE(SameDocument(Record(), before));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

TEST_F(StageFiles, FailedSaveKeepsTheOldFile) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const std::vector<std::uint8_t> old(kStageFileSize, 7);
    WriteBytes(locked / "stage.sd2", old);
    // The immutable flag on a directory stops entries from being created, renamed or removed,
    // while writing into an existing file would still work. The error expected below therefore
    // depends on the save needing a new entry in the folder. Setting the flag takes special
    // rights, hence the skip.
    if (!Shell("chattr +i '" + locked.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "chattr is not available here";
    platform.FileChoices.push_back(Q(locked / "stage.sd2"));

    Action("saveStageFileAction")->trigger();
    // Unlocked before the first assertion, because a failing ASSERT returns at once and would
    // leave a directory that cannot be deleted.
    const bool unlocked = Shell("chattr -i '" + locked.string() + "'");

    ASSERT_TRUE(unlocked);
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("stage.sd2")));
    EXPECT_EQ(ReadBytes(locked / "stage.sd2"), old);
    // The open dialog stays where it was, since the save did not happen.
    EXPECT_EQ(NextOpenDialog().initialDir, QDir::currentPath());
}

}  // namespace
}  // namespace picoran::test
