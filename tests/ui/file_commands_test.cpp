// The work file commands of the menu: new, open, save, save as, the question
// about unsaved changes (also on closing), the title and the version display.
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "file_fixture.h"
#include "model/block_counts.h"
#include "ui/spin_edit.h"

namespace picoran::test {
namespace {

const QString kNewTitle = QStringLiteral("ぴこらんステージエディタ [新規ファイル]");

QString TitleOf(const fs::path& path) {
    return QStringLiteral("ぴこらんステージエディタ [") + Q(path) + QStringLiteral("]");
}

using WorkFileCommands = FileTest;

// ---- New

struct TNewCase {
    const char* name;
    bool answer;
    bool saveDialogConfirmed;
};

class NewWithChanges : public FileTest, public ::testing::WithParamInterface<TNewCase> {};

TEST_P(NewWithChanges, AsksThenGivesAnEmptyDocument) {
    const TNewCase c = GetParam();
    // A named document: Yes still shows the save dialog.
    const fs::path opened = WriteWork("named.wr2", SampleDocument());
    OpenWork(opened);
    form1->SpinEdit1->setValue(5);
    form1->SpinEdit3->setValue(7);
    EditSomething();
    const fs::path target = dir / "saved.wr2";
    platform.YesNoAnswers.push_back(c.answer);
    if (c.answer) {
        if (c.saveDialogConfirmed)
            platform.FileChoices.push_back(Q(target));
        else
            platform.FileChoices.push_back(std::nullopt);
    }

    form1->New1->trigger();

    EXPECT_EQ(platform.Questions, std::vector<QString>{kUnsavedQuestion});
    EXPECT_EQ(platform.SaveDialogs.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(fs::exists(target), c.answer && c.saveDialogConfirmed);
    EXPECT_TRUE(platform.Errors.empty());
    // The header bytes that the reset does not set keep what the file brought.
    const TStageDocument empty = EmptyDocument();
    for (int stage = 0; stage < kStageCount; ++stage)
        EXPECT_TRUE(SameStage(form1->FDocument, stage, empty, stage)) << stage;
    EXPECT_TRUE(ReadName(form1->FDocument.ThemeName).empty());
    EXPECT_TRUE(ReadName(form1->FDocument.AuthorName).empty());
    EXPECT_EQ(static_cast<std::int32_t>(form1->FDocument.LastStage), 15);
    EXPECT_EQ(form1->SpinEdit1->value(), 1);
    EXPECT_EQ(form1->FCurrentStage, 0);
    EXPECT_EQ(form1->SpinEdit2->value(), 16);
    EXPECT_EQ(form1->FLastStage, 15);
    EXPECT_EQ(form1->SpinEdit3->value(), 1);
    EXPECT_TRUE(form1->Edit1->text().isEmpty());
    EXPECT_TRUE(form1->Edit2->text().isEmpty());
    EXPECT_FALSE(form1->FModified);
    EXPECT_TRUE(Panel(3).isEmpty());
    EXPECT_EQ(form1->windowTitle(), kNewTitle);
    EXPECT_TRUE(form1->SaveDialog1.FileName.isEmpty());
    EXPECT_TRUE(form1->OpenDialog1.FileName.isEmpty());
    EXPECT_EQ(ViewPixel(100, 100), kGrey);
    EXPECT_EQ(form1->ImageCng->Picture.pixel(4, 4), kGrey);
    EXPECT_EQ(form1->Label6->text(), QStringLiteral("0/0"));
}

INSTANTIATE_TEST_SUITE_P(, NewWithChanges,
                         ::testing::Values(TNewCase{"No", false, false},
                                           TNewCase{"YesCancelled", true, false},
                                           TNewCase{"YesSaved", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkFileCommands, NewWithoutChangesAsksNothing) {
    form1->New1->trigger();
    EXPECT_TRUE(platform.Questions.empty());
    EXPECT_EQ(form1->windowTitle(), kNewTitle);
}

TEST_F(WorkFileCommands, NewStopsWhenTheSaveBeforeItFails) {
    EditSomething();
    const TStageDocument edited = form1->FDocument;
    fs::create_directory(dir / "folder.wr2");
    platform.YesNoAnswers.push_back(true);
    platform.FileChoices.push_back(Q(dir / "folder.wr2"));

    form1->New1->trigger();

    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(SameStage(form1->FDocument, 0, edited, 0));
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("edited"));
    EXPECT_TRUE(form1->FModified);
}

// ---- Open

TEST_F(WorkFileCommands, OpenShowsTheFileKeepsTheStageNumberAndMovesTheDialogs) {
    const TStageDocument sample = SampleDocument();
    const fs::path path = WriteWork("sample.wr2", sample);
    form1->SpinEdit1->setValue(5);
    form1->SpinEdit3->setValue(3);
    form1->SetModified(false);

    OpenWork(path);

    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    ASSERT_EQ(platform.OpenDialogs.size(), 1u);
    EXPECT_EQ(platform.OpenDialogs[0].Filter,
              QStringLiteral("作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|"
                             "作業ファイル(*.wrk)|*.wrk"));
    EXPECT_EQ(platform.OpenDialogs[0].InitialDir, QDir::currentPath());
    EXPECT_TRUE(platform.Questions.empty());

    EXPECT_TRUE(SameDocument(form1->FDocument, sample));
    EXPECT_EQ(form1->SpinEdit1->value(), 5);
    EXPECT_EQ(form1->FCurrentStage, 4);
    EXPECT_EQ(form1->ImageStage->Picture, ExpectedStagePicture());
    EXPECT_EQ(form1->Label9->text(),
              QString::fromStdString(CounterText(CountBlocks(sample, 4), 1)));
    EXPECT_EQ(form1->SpinEdit3->value(), 3);
    EXPECT_NE(form1->ImageCng->Picture.pixel(2 * 8 + 4, 4), kGrey);  // stage 3's block at (2, 0)

    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("Theme"));
    EXPECT_EQ(form1->Edit2->text(), QStringLiteral("Author"));
    EXPECT_EQ(form1->SpinEdit2->value(), 12);
    EXPECT_EQ(form1->FLastStage, 11);
    EXPECT_FALSE(form1->FModified);
    EXPECT_TRUE(Panel(3).isEmpty());
    EXPECT_EQ(form1->windowTitle(), TitleOf(path));
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("122"));
    EXPECT_EQ(form1->SaveDialog1.FileName, Q(path));
    EXPECT_EQ(form1->OpenDialog1.InitialDir, Q(dir.path()));
    EXPECT_EQ(form1->SaveDialog1.InitialDir, Q(dir.path()));

    // The next save dialog starts in that folder and offers the file's name.
    platform.FileChoices.push_back(std::nullopt);
    form1->SaveAs2->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(platform.SaveDialogs[0].InitialDir, Q(dir.path()));
    EXPECT_EQ(platform.SaveDialogs[0].FileName, Q(path));
}

TEST_F(WorkFileCommands, LegacyFileOpensAsVersion122AndSavesBesideItself) {
    std::vector<std::uint8_t> legacy(kLegacyFileSize, 0);
    legacy[12] = static_cast<std::uint8_t>(kLegacyVersion);
    legacy[56] = 2;                // three stages
    legacy[kHeaderSize + 0] = 10;  // stage 1, columns 0 and 1, row 0: colour 9
    const fs::path wrk = dir / "old.wrk";
    WriteBytes(wrk, legacy);

    OpenWork(wrk);

    ASSERT_TRUE(platform.Errors.empty());
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("122"));
    const fs::path wr2 = dir / "old.wr2";
    EXPECT_EQ(form1->windowTitle(), TitleOf(wr2));
    EXPECT_EQ(form1->SpinEdit2->value(), 3);
    EXPECT_EQ(Cell(0, 0).color, 9);
    EXPECT_EQ(Cell(0, 0).shade, 9);

    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    QTest::keyClick(form1, Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(platform.SaveDialogs.empty());
    EXPECT_EQ(platform.Messages,
              std::vector<QString>{Q(wr2) + QStringLiteral("\nに保存しました。")});
    EXPECT_EQ(ReadBytes(wrk), legacy);
    const TStageDocument saved = DocumentFromBytes(ReadBytes(wr2));
    EXPECT_EQ(static_cast<std::int32_t>(saved.Version), 122);
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 2);
}

TEST_F(WorkFileCommands, Version121IsShownAsReadAndSavedAs122) {
    TStageDocument doc = SampleDocument();
    doc.Version = 121;
    const fs::path path = WriteWork("v121.wr2", doc);
    OpenWork(path);
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("121"));

    form1->Save1->trigger();

    EXPECT_EQ(static_cast<std::int32_t>(DocumentFromBytes(ReadBytes(path)).Version), 122);
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("121"));
}

TEST_F(WorkFileCommands, StageCountFromTheFileIsKeptInRange) {
    struct {
        std::int32_t lastStage;
        int spin;
    } const cases[] = {{20, 16}, {15, 16}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastStage);
        TStageDocument doc = SampleDocument();
        doc.LastStage = c.lastStage;
        const fs::path path = WriteWork("count.wr2", doc);
        OpenWork(path);
        EXPECT_EQ(form1->SpinEdit2->value(), c.spin);
        EXPECT_EQ(form1->FLastStage, c.spin - 1);
        form1->Save1->trigger();
        EXPECT_EQ(static_cast<std::int32_t>(DocumentFromBytes(ReadBytes(path)).LastStage),
                  c.spin - 1);
    }
}

TEST_F(WorkFileCommands, OpenWithChangesSavesFirstWhetherOrNotTheSaveIsCancelled) {
    const fs::path path = WriteWork("next.wr2", SampleDocument());
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        form1->New1->trigger();
        EditSomething();
        platform.YesNoAnswers.push_back(true);
        const fs::path saved = dir / "first.wr2";
        if (cancel)
            platform.FileChoices.push_back(std::nullopt);
        else
            platform.FileChoices.push_back(Q(saved));
        // The save dialog comes first: were the open dialog first, it would
        // take the answer meant for the save dialog.
        platform.FileChoices.push_back(Q(path));

        form1->Open2->trigger();

        EXPECT_TRUE(platform.FileChoices.empty());
        EXPECT_EQ(fs::exists(saved), !cancel);
        EXPECT_EQ(form1->windowTitle(), TitleOf(path));
        EXPECT_FALSE(form1->FModified);
        fs::remove(saved);
    }
}

TEST_F(WorkFileCommands, CancelledOpenChangesNothing) {
    EditSomething();
    platform.YesNoAnswers.push_back(false);
    platform.FileChoices.push_back(std::nullopt);
    const TStageDocument before = form1->FDocument;

    form1->Open2->trigger();

    EXPECT_TRUE(SameDocument(form1->FDocument, before));
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    EXPECT_EQ(form1->windowTitle(), kNewTitle);
}

// A file that fails to open leaves the document, the window and the flag as they were.
struct TBadOpenCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();  // nothing: the file is gone by the time it is read
    bool formatMessage;
};

std::vector<std::uint8_t> Version123() {
    TStageDocument doc = EmptyDocument();
    doc.Version = 123;
    return ImageOf(doc);
}
std::vector<std::uint8_t> TenBytes() { return std::vector<std::uint8_t>(10, 0); }
std::vector<std::uint8_t> CutShort() {
    std::vector<std::uint8_t> bytes = ImageOf(EmptyDocument());
    bytes.pop_back();
    return bytes;
}

class BadOpen : public FileTest, public ::testing::WithParamInterface<TBadOpenCase> {};

TEST_P(BadOpen, ChangesNothing) {
    const TBadOpenCase c = GetParam();
    OpenWork(WriteWork("first.wr2", SampleDocument()));
    form1->SpinEdit1->setValue(2);
    EditSomething();
    const TStageDocument before = form1->FDocument;
    const QString title = form1->windowTitle();
    const QImage view = form1->ImageStage->Picture;
    const fs::path path = dir / "bad.wr2";
    if (c.bytes) WriteBytes(path, c.bytes());
    platform.YesNoAnswers.push_back(false);
    platform.FileChoices.push_back(Q(path));

    form1->Open2->trigger();

    if (c.formatMessage) {
        EXPECT_EQ(platform.Messages, std::vector<QString>{QStringLiteral("形式が異なります！")});
        EXPECT_TRUE(platform.Errors.empty());
    } else {
        EXPECT_TRUE(platform.Messages.empty());
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("bad.wr2")))
            << platform.Errors[0].toStdString();
    }
    EXPECT_TRUE(SameDocument(form1->FDocument, before));
    EXPECT_EQ(form1->ImageStage->Picture, view);
    EXPECT_EQ(form1->windowTitle(), title);
    EXPECT_EQ(form1->Label8->text(), QStringLiteral("122"));
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("edited"));
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(form1->SaveDialog1.FileName, Q(dir / "first.wr2"));
}

INSTANTIATE_TEST_SUITE_P(, BadOpen,
                         ::testing::Values(TBadOpenCase{"Vanished", nullptr, false},
                                           TBadOpenCase{"Version123", Version123, true},
                                           TBadOpenCase{"TenBytes", TenBytes, true},
                                           TBadOpenCase{"CutShort", CutShort, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Names

TEST_F(WorkFileCommands, NamesFromAFileGoBackByteForByteUntilEdited) {
    TStageDocument doc = SampleDocument();
    // 17 bytes with no terminator, and bytes that are no valid code page 932 text.
    const std::string theme = "ABCDEFGHIJKLMNOP\x81";
    const std::string author = "\x82\xa0\x82\xff\x81";
    std::memcpy(doc.ThemeName, theme.data(), kNameFieldSize);
    WriteName(doc.AuthorName, author);
    const fs::path path = WriteWork("names.wr2", doc);
    OpenWork(path);
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    form1->Save1->trigger();
    TStageDocument saved = DocumentFromBytes(ReadBytes(path));
    EXPECT_EQ(ReadName(saved.ThemeName), theme);
    EXPECT_EQ(ReadName(saved.AuthorName), author);

    // Typing replaces the name with its code page 932 bytes.
    form1->Edit2->setFocus();
    form1->Edit2->selectAll();
    Type(form1->Edit2, QStringLiteral("ぴこ"));
    form1->Edit1->setText(QStringLiteral("ABC"));
    form1->Save1->trigger();
    saved = DocumentFromBytes(ReadBytes(path));
    EXPECT_EQ(ReadName(saved.ThemeName), "ABC");
    EXPECT_EQ(ReadName(saved.AuthorName), "\x82\xd2\x82\xb1");

    // A new document drops the file's names.
    form1->New1->trigger();
    const fs::path fresh = dir / "fresh.wr2";
    platform.FileChoices.push_back(Q(fresh));
    form1->Save1->trigger();
    saved = DocumentFromBytes(ReadBytes(fresh));
    EXPECT_EQ(saved.ThemeName[0], 0);
    EXPECT_EQ(saved.AuthorName[0], 0);
}

// ---- Save and Save As

TEST_F(WorkFileCommands, SaveOfANewDocumentAsksForANameThenWrites) {
    EditSomething();
    form1->SpinEdit2->setValue(4);
    const fs::path path = dir / "chosen";
    platform.FileChoices.push_back(Q(path));

    form1->Save1->trigger();

    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    const TFileDialogSpec& dialog = platform.SaveDialogs[0];
    EXPECT_EQ(dialog.Filter, QStringLiteral("作業ファイル(*.wr2)|*.wr2"));
    EXPECT_EQ(dialog.DefaultExt, QStringLiteral("wr2"));
    EXPECT_TRUE(dialog.OverwritePrompt);
    EXPECT_TRUE(dialog.FileName.isEmpty());
    EXPECT_EQ(dialog.InitialDir, QDir::currentPath());

    const fs::path written = dir / "chosen.wr2";
    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    EXPECT_EQ(platform.Messages,
              std::vector<QString>{Q(written) + QStringLiteral("\nに保存しました。")});
    EXPECT_EQ(form1->windowTitle(), TitleOf(written));
    EXPECT_FALSE(form1->FModified);
    const TStageDocument saved = DocumentFromBytes(ReadBytes(written));
    EXPECT_TRUE(SameDocument(saved, form1->FDocument));
    EXPECT_EQ(ReadName(saved.ThemeName), "edited");
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 3);
    EXPECT_EQ(static_cast<std::int32_t>(saved.Version), 122);
    EXPECT_EQ(std::memcmp(saved.Signature, "ZUZ4STG", 8), 0);

    // Named now: Ctrl+S writes without a dialog; Save As always asks.
    form1->Save1->trigger();
    EXPECT_EQ(platform.SaveDialogs.size(), 1u);
    platform.FileChoices.push_back(std::nullopt);
    form1->SaveAs2->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 2u);
    EXPECT_EQ(platform.SaveDialogs[1].FileName, Q(written));
}

TEST_F(WorkFileCommands, FreshDocumentSavedAtOnceHasTheDocumentedBytes) {
    platform.FileChoices.push_back(Q(dir / "empty.wr2"));
    form1->SaveAs2->trigger();
    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "empty.wr2");
    ASSERT_EQ(bytes.size(), kDocumentSize);
    EXPECT_EQ(std::memcmp(bytes.data(), "ZUZ4STG\0\0", 9), 0);
    EXPECT_EQ(bytes[12], 122);
    EXPECT_EQ(bytes[56], 15);
    for (std::size_t i = 0; i < kPlaneSize; ++i) {
        ASSERT_EQ(bytes[kHeaderSize + i], 255) << i;
        ASSERT_EQ(bytes[kHeaderSize + kPlaneSize + i], 255) << i;
        ASSERT_EQ(bytes[kHeaderSize + 2 * kPlaneSize + i], 0) << i;
    }
}

// A save that fails says why, keeps the old file and the modified mark, and
// leaves the title and the name as they were.
class FailingSave : public FileTest {
  protected:
    void ExpectFailedSave(const fs::path& target, const std::vector<std::uint8_t>& old) {
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QString::fromStdString(target.filename().string())))
            << platform.Errors[0].toStdString();
        EXPECT_TRUE(platform.Messages.empty());
        EXPECT_TRUE(form1->FModified);
        EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
        EXPECT_EQ(ReadBytes(target), old);
    }
};

TEST_F(FailingSave, TargetThatIsAFolder) {
    EditSomething();
    const fs::path folder = dir / "folder.wr2";
    fs::create_directory(folder);
    platform.FileChoices.push_back(Q(folder));

    form1->SaveAs2->trigger();

    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("folder.wr2")));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(form1->FModified);
    EXPECT_EQ(form1->windowTitle(), kNewTitle);
    // Ctrl+S still goes to the file the title names: here none, so it asks.
    EXPECT_TRUE(form1->SaveDialog1.FileName.isEmpty());
}

TEST_F(FailingSave, FolderWithoutWritePermission) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const fs::path path = locked / "work.wr2";
    const std::vector<std::uint8_t> old = ImageOf(SampleDocument());
    WriteBytes(path, old);
    OpenWork(path);
    EditSomething();
    if (!Shell("chattr +i '" + locked.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "chattr is not available here";

    form1->Save1->trigger();
    const bool unlocked = Shell("chattr -i '" + locked.string() + "'");
    ASSERT_TRUE(unlocked);

    ExpectFailedSave(path, old);
    EXPECT_EQ(form1->windowTitle(), TitleOf(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

TEST_F(FailingSave, FullDisk) {
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    if (!Shell("mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "cannot mount a small file system here";
    struct Unmount {
        fs::path at;
        ~Unmount() { Shell("umount '" + at.string() + "'"); }
    } const unmount{disk};
    const fs::path path = disk / "work.wr2";
    const std::vector<std::uint8_t> old = ImageOf(SampleDocument());
    WriteBytes(path, old);
    // Fill what is left, so a second copy of the document cannot be written.
    WriteBytes(disk / "filler", std::vector<std::uint8_t>(64 * 1024, 1));
    OpenWork(path);
    EditSomething();

    form1->Save1->trigger();

    ExpectFailedSave(path, old);
}

// ---- Closing

struct TCloseCase {
    const char* name;
    bool modified;
    bool named;
    bool answer;
    bool dialogConfirmed;
};

class CloseWindow : public FileTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseWindow, AlwaysClosesAfterTheQuestion) {
    const TCloseCase c = GetParam();
    const fs::path path = WriteWork("work.wr2", SampleDocument());
    if (c.named) OpenWork(path);
    const std::vector<std::uint8_t> before = ReadBytes(path);
    if (c.modified) EditSomething();
    if (c.modified) platform.YesNoAnswers.push_back(c.answer);
    const fs::path chosen = dir / "chosen.wr2";
    if (c.modified && c.answer && !c.named) {
        if (c.dialogConfirmed)
            platform.FileChoices.push_back(Q(chosen));
        else
            platform.FileChoices.push_back(std::nullopt);
    }

    EXPECT_TRUE(form1->close());

    EXPECT_EQ(platform.Questions.size(), c.modified ? 1u : 0u);
    const bool saves = c.modified && c.answer && (c.named || c.dialogConfirmed);
    EXPECT_EQ(platform.SaveDialogs.size(), c.modified && c.answer && !c.named ? 1u : 0u);
    if (c.named) {
        EXPECT_EQ(ReadBytes(path) != before, saves);
    } else {
        EXPECT_EQ(fs::exists(chosen), saves);
    }
    EXPECT_TRUE(platform.FileChoices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , CloseWindow,
    ::testing::Values(TCloseCase{"Unmodified", false, true, false, false},
                      TCloseCase{"No", true, true, false, false},
                      TCloseCase{"YesNamedSavesWithoutDialog", true, true, true, false},
                      TCloseCase{"YesUnnamedCancelled", true, false, true, false},
                      TCloseCase{"YesUnnamedSaved", true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkFileCommands, CloseStaysOpenWhenTheSaveFails) {
    EditSomething();
    fs::create_directory(dir / "folder.wr2");
    platform.YesNoAnswers.push_back(true);
    platform.FileChoices.push_back(Q(dir / "folder.wr2"));

    EXPECT_FALSE(form1->close());

    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(form1->FModified);
}

}  // namespace
}  // namespace picoran::test
