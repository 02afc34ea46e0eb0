// The theme file export: the stage check, the questions, the proposed name,
// the file written, and the current folder left alone.
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>

#include "file_fixture.h"
#include "formats/archive.h"
#include "formats/bpe_expand.h"
#include "formats/theme_file.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

// Triggers the export action of a real main window and checks what the user would be asked, told
// and offered, and what ends up on disk. A test prepares a document, queues the answers and file
// choices on the scripted platform, triggers the action, then reads back the recorded questions,
// messages and dialogs. The queues must follow the order of the export: the stage check, the
// confirmation, the offer to save a modified document, the file dialog, the write. The current
// folder is switched for the length of a test, so it is process-wide state that must be restored.
const QString kEmptyStage = QStringLiteral(
    "ブロックが存在しないステージが含まれているので\nテーマファイルは作成できません。");
const QString kConfirm =
    QStringLiteral("「ぴこらん」で使用できるテーマファイルとして保存します。よろしいですか？");
// Asked after the confirmation when the document is modified, so such an export takes two answers
// and an unmodified one takes one.
const QString kSaveFirst = QStringLiteral(
    "作業ファイルは保存されていません。保存しますか？\nテーマファイルはエディタで再編集できません"
    "。");
const QString kExported =
    QStringLiteral("「ぴこらん」テーマファイルとして保存しました。\n「ぴこらん」で使用できます。");

// Adds to the file fixture a current folder that is separate from the folders the tests write to,
// so a stray file there shows up at the end.
class ThemeExport : public FileTest {
  protected:
    // Runs in a folder of its own, which must stay empty.
    void SetUp() override {
        // The folder is entered before the base class sets up, so the window starts with it as the
        // current folder. The tests rely on that: the first export dialog is expected to propose a
        // name in cwd.
        fs::create_directory(cwd);
        previous_ = fs::current_path();
        fs::current_path(cwd);
        FileTest::SetUp();
    }
    void TearDown() override {
        // The distance from a directory iterator to the end iterator is the number of entries, so
        // 0 means nothing was left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(cwd), fs::directory_iterator()), 0);
        fs::current_path(previous_);
        FileTest::TearDown();
    }

    // Opens a work file whose stages in use each have a block, so that the
    // document is unmodified. The file is removed again: the folder holds only
    // what the export writes.
    void FillStages(int count) {
        StageDocument doc = EmptyDocument();
        // One block of colour 1, shade 2 per stage, at a cell that moves with the stage number, is
        // enough to pass the stage check.
        for (int stage = 0; stage < count; ++stage) PutIn(doc, stage, 0, stage, 1, 2);
        // LastStage is a zero-based index: for a count of 3 it is 2, and the spin shows 3.
        doc.LastStage = count - 1;
        // Opening a file over a modified document asks a question first. The answer is queued just
        // for that case, since an unasked one would be left for a later question.
        if (Document().IsModified()) platform.Answers.push_back(false);
        const fs::path path = WriteWork("filled.wr2", doc);
        OpenWork(path);
        fs::remove(path);
        ASSERT_EQ(Spin("stageCountSpin")->value(), count);
        ASSERT_FALSE(Document().IsModified());
    }

    // Reads the exported archive back through the program's own reader, checks that it is
    // compressed and holds a single member, and turns that member's bytes into a document for
    // comparison.
    static StageDocument ThemeMember(const fs::path& path) {
        const std::vector<std::uint8_t> archive = ReadArchiveFile(path);
        const ArchiveDirectory directory = ReadArchiveDirectory(archive, path);
        EXPECT_TRUE(directory.compressed);
        EXPECT_EQ(directory.entries.size(), 1u);
        // The EXPECT checks above do not stop the function, and ASSERT cannot be used in one that
        // returns a value, so an empty directory must be caught before its first entry is read.
        if (directory.entries.empty()) return {};
        EXPECT_EQ(directory.entries[0].storedName, "blockstg.bss");
        return DocumentFromBytes(ExtractMember(archive, directory, directory.entries[0], path));
    }

    const fs::path cwd = dir / "cwd";

  private:
    fs::path previous_;
};

// One row of the stage check: how many stages are in use, what stage 2 holds, and which stages the
// refusal should list, numbered from 1 as the user sees them.
struct StageCheckCase {
    const char* name;
    int stagesInUse;
    int blackShade;           // -1: stage 2 gets a coloured block instead
    const char* emptyStages;  // named by the refusal; nullptr: not refused
};

class ExportStageCheck : public ThemeExport,
                         public ::testing::WithParamInterface<StageCheckCase> {};

TEST_P(ExportStageCheck, RefusesAStageInUseWithoutABlock) {
    const StageCheckCase c = GetParam();
    // Stage 1 has a block; stage 2 holds only what the case gives; 3 and 4 are empty.
    StageDocument doc = Record();
    PutIn(doc, 0, 5, 5, 3, 3);
    if (c.blackShade >= 0) {
        // Two black blocks of the same shade, so the result depends on whether that shade counts
        // and not on there being a single block.
        PutIn(doc, 1, 0, 0, kBlack, c.blackShade);
        PutIn(doc, 1, 9, 9, kBlack, c.blackShade);
    } else {
        PutIn(doc, 1, 9, 9, 4, 1);
    }
    RestoreFrom(doc, {0, 1});
    Spin("stageCountSpin")->setValue(c.stagesInUse);
    // An accepted document gets as far as the confirmation. Answering no there ends the export
    // before a file dialog, which is why SaveDialogs is empty in both branches.
    if (!c.emptyStages) platform.Answers.push_back(false);

    Action("exportThemeAction")->trigger();

    if (c.emptyStages) {
        EXPECT_EQ(platform.Messages,
                  std::vector<QString>{kEmptyStage + QStringLiteral("\n（ステージ ") +
                                       QString::fromUtf8(c.emptyStages) + QStringLiteral("）")});
        // The refusal comes before the confirmation, so no question is asked.
        EXPECT_TRUE(platform.Questions.empty());
    } else {
        EXPECT_TRUE(platform.Messages.empty());
        EXPECT_EQ(platform.Questions, std::vector<QString>{kConfirm});
    }
    EXPECT_TRUE(platform.SaveDialogs.empty());
}

// With one stage in use, the black blocks in stage 2 are outside the range and do not matter. With
// two, shade 4 leaves stage 2 counted as empty, while shade 5 is enough. With four, stage 2 has a
// coloured block and stages 3 and 4 are named together in one message.
INSTANTIATE_TEST_SUITE_P(, ExportStageCheck,
                         ::testing::Values(StageCheckCase{"OneStageInUse", 1, 0, nullptr},
                                           StageCheckCase{"BlackOnePointOnly", 2, 4, "2"},
                                           StageCheckCase{"BlackZeroPointCounts", 2, 5, nullptr},
                                           StageCheckCase{"SeveralEmptyStagesOneMessage", 4, -1,
                                                          "3, 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeExport, WritesTheDocumentAsItsOneMember) {
    // A new document with edits that reach the header only at a save or export.
    StageDocument doc = Record();
    for (int stage = 0; stage < 3; ++stage) PutIn(doc, stage, 0, stage, 1, 2);
    PutIn(doc, 14, 3, 3, 7, 8);  // beyond the stages in use, still written
    RestoreFrom(doc, {0, 1, 2, 14});
    Spin("stageCountSpin")->setValue(3);
    Edit("themeNameEdit")->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    Edit("authorNameEdit")->setText(QString());
    const QString title = window->windowTitle();
    const fs::path target = dir / "theme";
    // The edits are not saved first.
    platform.Answers = {true, false};
    // The target has no extension, yet the file is read back below as theme.bt2: the export adds
    // it.
    platform.FileChoices.push_back(Q(target));

    Action("exportThemeAction")->trigger();

    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    EXPECT_EQ(platform.Questions, (std::vector<QString>{kConfirm, kSaveFirst}));
    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    const FileDialogSpec& dialog = platform.SaveDialogs[0];
    EXPECT_EQ(dialog.filter, QStringLiteral("テーマファイル(*.bt2)|*.bt2"));
    EXPECT_TRUE(dialog.overwritePrompt);
    // No work file: named after the theme.
    EXPECT_EQ(dialog.fileName, Q(cwd / "ABCDEFGHIJKLMNOP.bt2"));
    EXPECT_EQ(platform.Messages, std::vector<QString>{kExported});

    const StageDocument member = ThemeMember(dir / "theme.bt2");
    EXPECT_TRUE(SameDocument(member, Record()));
    // Three stages in use are stored as last index 2.
    EXPECT_EQ(static_cast<std::int32_t>(member.LastStage), 2);
    EXPECT_EQ(static_cast<std::int32_t>(member.Version), 122);
    // Sixteen letters and the closing zero make 17 bytes. The explicit length keeps that zero in
    // the expected string, which would otherwise end before it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(member.ThemeName), 17),
              std::string("ABCDEFGHIJKLMNOP\0", 17));
    EXPECT_EQ(member.AuthorName[0], 0);
    EXPECT_EQ(member.Colors[14][3][3], 7);

    // The work file stays unsaved and unnamed.
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(window->windowTitle(), title);
    // An empty choice cancels the dialog. Save As is opened just to see the name it offers, which
    // must not have been taken from the export.
    platform.FileChoices.push_back(std::nullopt);
    Action("saveAsAction")->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 2u);
    EXPECT_TRUE(platform.SaveDialogs[1].fileName.isEmpty());
    // The next export starts in the folder of this one.
    platform.Answers = {true, false};
    platform.FileChoices.push_back(std::nullopt);
    Action("exportThemeAction")->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 3u);
    EXPECT_EQ(platform.SaveDialogs[2].initialDir, Q(dir.path()));
    EXPECT_EQ(platform.SaveDialogs[2].fileName, Q(dir / "ABCDEFGHIJKLMNOP.bt2"));
}

TEST_F(ThemeExport, ProposesTheWorkFileNameInTheLastExportFolder) {
    StageDocument doc = SampleDocument();
    // With one stage in use, the stage check does not look at the later stages of the sample.
    doc.LastStage = 0;
    fs::create_directory(dir / "work");
    const fs::path work = dir / "work" / "mine.wrk";
    WriteBytes(work, ImageOf(doc));
    OpenWork(work);
    fs::create_directory(dir / "out");
    // The opened document is unmodified, so each of the two exports asks just the confirmation.
    platform.Answers = {true, true};
    platform.FileChoices = {Q(dir / "out" / "first.bt2"), std::nullopt};

    Action("exportThemeAction")->trigger();
    Action("exportThemeAction")->trigger();

    ASSERT_EQ(platform.SaveDialogs.size(), 2u);
    EXPECT_EQ(platform.SaveDialogs[0].fileName, Q(cwd / "mine.bt2"));
    // The folder comes from the previous export, but the name still comes from the work file:
    // mine.bt2, not first.bt2.
    EXPECT_EQ(platform.SaveDialogs[1].fileName, Q(dir / "out" / "mine.bt2"));
    EXPECT_TRUE(fs::exists(dir / "out" / "first.bt2"));
}

// Without a work file the offered name comes from the theme, made safe, or is "theme".
TEST_F(ThemeExport, OffersTheThemeNameWithoutAWorkFile) {
    StageDocument doc = Record();
    PutIn(doc, 0, 1, 1, 2, 2);
    RestoreFrom(doc, {0});
    Spin("stageCountSpin")->setValue(1);
    const struct {
        QString theme;
        const char* offered;
    } cases[] = {{QString(), "theme.bt2"}, {QStringLiteral("a/b:c"), "a_b_c.bt2"}};
    for (const auto& c : cases) {
        Edit("themeNameEdit")->setText(c.theme);
        platform.Answers = {true, false};
        // Cancelling leaves no export folder behind, so the second case is again offered a name in
        // cwd.
        platform.FileChoices.push_back(std::nullopt);
        Action("exportThemeAction")->trigger();
        ASSERT_FALSE(platform.SaveDialogs.empty());
        EXPECT_EQ(platform.SaveDialogs.back().fileName, Q(cwd / c.offered));
    }
}

TEST_F(ThemeExport, UnsavedWorkIsOfferedFirstWhateverTheAnswer) {
    for (const bool saveFirst : {true, false}) {
        SCOPED_TRACE(saveFirst);
        FillStages(1);
        // The lists still hold the first pass's entries on the second pass, and the checks below
        // compare them whole.
        platform.Questions.clear();
        platform.SaveDialogs.clear();
        Edit("themeNameEdit")->setText(QStringLiteral("edited"));
        platform.Answers = {true, saveFirst};
        const fs::path work = dir / "work.wr2";
        // Saving first opens its own dialog ahead of the theme file's, so its choice must be
        // queued first.
        if (saveFirst) platform.FileChoices.push_back(Q(work));
        platform.FileChoices.push_back(Q(dir / "theme.bt2"));

        Action("exportThemeAction")->trigger();

        EXPECT_EQ(platform.Questions, (std::vector<QString>{kConfirm, kSaveFirst}));
        ASSERT_EQ(platform.SaveDialogs.size(), saveFirst ? 2u : 1u);
        EXPECT_EQ(platform.SaveDialogs[0].defaultExt,
                  saveFirst ? QStringLiteral("wr2") : QStringLiteral("bt2"));
        EXPECT_EQ(fs::exists(work), saveFirst);
        // The theme file is named after the work file the document has now.
        EXPECT_EQ(QFileInfo(platform.SaveDialogs.back().fileName).fileName(),
                  saveFirst ? QStringLiteral("work.bt2") : QStringLiteral("filled.bt2"));
        EXPECT_TRUE(fs::exists(dir / "theme.bt2"));
        EXPECT_EQ(Document().IsModified(), !saveFirst);
        // Both files are removed so that the second pass, which declines to save, can check that
        // no work file appears.
        fs::remove(work);
        fs::remove(dir / "theme.bt2");
    }
}

TEST_F(ThemeExport, NoOrCancelWritesNothing) {
    FillStages(1);
    // The no ends the first export at the confirmation; the yes takes the second to the dialog,
    // which is then cancelled.
    platform.Answers = {false, true};
    platform.FileChoices = {std::nullopt};
    Action("exportThemeAction")->trigger();
    EXPECT_TRUE(platform.SaveDialogs.empty());
    Action("exportThemeAction")->trigger();
    EXPECT_EQ(platform.SaveDialogs.size(), 1u);
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              1);  // cwd
}

TEST_F(ThemeExport, FailedWriteReportsAndKeepsTheOldFile) {
    FillStages(1);
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const std::vector<std::uint8_t> old = {1, 2, 3};
    WriteBytes(locked / "theme.bt2", old);
    fs::create_directory(dir / "folder.bt2");
    // The immutable flag needs privileges and a file system that supports it; where it cannot be
    // set, that target is skipped. Set on the folder, it stops entries being created, renamed or
    // removed, but does not itself protect the contents of a file already there. The expected
    // error therefore also shows that the export does not simply overwrite the old file in place.
    const bool canLock = Shell("chattr +i '" + locked.string() + "' 2>/dev/null");
    // Two ways to fail: a folder already has the chosen name, or the folder around the target
    // cannot be changed.
    for (const fs::path& target : {dir / "folder.bt2", locked / "theme.bt2"}) {
        if (!canLock && target.parent_path() == locked) continue;
        SCOPED_TRACE(target.string());
        platform.Errors.clear();
        platform.Answers.push_back(true);
        platform.FileChoices.push_back(Q(target));

        Action("exportThemeAction")->trigger();

        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(
            platform.Errors[0].contains(QString::fromStdString(target.filename().string())));
        EXPECT_TRUE(platform.Messages.empty());
        // The next export still starts where this one did.
        platform.Answers.push_back(true);
        platform.FileChoices.push_back(std::nullopt);
        Action("exportThemeAction")->trigger();
        // A failed export does not become the last export folder, unlike a successful one, so the
        // proposal stays in cwd and not in the target's folder.
        EXPECT_EQ(platform.SaveDialogs.back().initialDir, Q(cwd));
    }
    if (canLock) {
        // While the flag is set, the folder's contents cannot be deleted, so it has to be cleared
        // before the temporary folder is cleaned up.
        ASSERT_TRUE(Shell("chattr -i '" + locked.string() + "'"));
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.bt2"));
    EXPECT_EQ(ReadBytes(locked / "theme.bt2"), old);
}

}  // namespace
}  // namespace picoran::test
