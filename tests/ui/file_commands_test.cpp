// The work file commands of the menu: new, open, save, save as, the question
// about unsaved changes (also on closing), the title and the version display.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "file_fixture.h"
#include "model/block_counts.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

// The title of a document with no file behind it. Tests compare against it to prove that no path
// was taken over.
const QString kNewTitle = QStringLiteral("ぴこらんステージエディタ [新規ファイル]");

// The brackets hold the path as the test gave it, not just the file name. It does not write
// control characters out, so the test for those searches the title for pieces instead.
QString TitleOf(const fs::path& path) {
    return QStringLiteral("ぴこらんステージエディタ [") + Q(path) + QStringLiteral("]");
}

// Tests queue their replies before running a command: `Answers` for the question, `FileChoices`
// for file dialogs, where `std::nullopt` is a cancelled dialog. What the command showed is then
// read from `Questions`, `Messages`, `Errors`, `SaveDialogs` and `OpenDialogs`. A reply queued but
// not used is still there for the next command.
class WorkFileCommands : public FileTest {
  protected:
    // These two helpers run a menu command to learn what its dialog would offer, so tests call
    // them last, after the checks on the recorded dialogs.
    FileDialogSpec NextSaveAsDialog() { return NextDialog("saveAsAction", platform.SaveDialogs); }
    FileDialogSpec NextOpenDialog() {
        return NextDialog("openWorkFileAction", platform.OpenDialogs);
    }
};

// ---- New

struct NewCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // True is はい and false is いいえ; キャンセル has a test of its own below.
    bool answer;
    // Counts only when `answer` is true, because いいえ brings up no save dialog.
    bool saveDialogConfirmed;
};

class NewWithChanges : public WorkFileCommands, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewWithChanges, AsksThenGivesAnEmptyDocument) {
    const NewCase c = GetParam();
    // A named document: Yes still shows the save dialog.
    const fs::path opened = WriteWork("named.wr2", SampleDocument());
    OpenWork(opened);
    // Both numbers are moved away from 1 so that the reset to 1 can be seen below.
    Spin("stageSpin")->setValue(5);
    Spin("exchangeTargetSpin")->setValue(7);
    // The edit puts "edited" into the theme name and marks the document as modified; without that
    // mark New would ask nothing.
    EditSomething();
    const fs::path target = dir / "saved.wr2";
    platform.Answers.push_back(c.answer);
    // A file choice is queued only when a save dialog is due, so that none is left over for the
    // dialogs opened at the end.
    if (c.answer) {
        if (c.saveDialogConfirmed)
            platform.FileChoices.push_back(Q(target));
        else
            platform.FileChoices.push_back(std::nullopt);
    }

    Action("newAction")->trigger();

    EXPECT_EQ(platform.Questions, std::vector<QString>{kUnsavedQuestion});
    EXPECT_EQ(platform.SaveDialogs.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(fs::exists(target), c.answer && c.saveDialogConfirmed);
    EXPECT_TRUE(platform.Errors.empty());
    // The header bytes that the reset does not set keep what the file brought.
    const StageDocument empty = EmptyDocument();
    for (int stage = 0; stage < kStageCount; ++stage)
        EXPECT_TRUE(SameStage(Record(), stage, empty, stage)) << stage;
    EXPECT_TRUE(ReadName(Record().ThemeName).empty());
    EXPECT_TRUE(ReadName(Record().AuthorName).empty());
    // `LastStage` is the index of the last stage, so the 16 stages in the spin box are stored as
    // 15.
    EXPECT_EQ(static_cast<std::int32_t>(Record().LastStage), 15);
    EXPECT_EQ(Spin("stageSpin")->value(), 1);
    // The spin box counts from 1 and the document from 0: stage 1 is index 0.
    EXPECT_EQ(CurrentStage(), 0);
    EXPECT_EQ(Spin("stageCountSpin")->value(), 16);
    EXPECT_EQ(Document().StageCount() - 1, 15);
    EXPECT_EQ(Spin("exchangeTargetSpin")->value(), 1);
    EXPECT_TRUE(Edit("themeNameEdit")->text().isEmpty());
    EXPECT_TRUE(Edit("authorNameEdit")->text().isEmpty());
    EXPECT_FALSE(Document().IsModified());
    // This panel holds the modified mark, 変更あり, and is empty while there is nothing to save.
    EXPECT_TRUE(Panel(3).isEmpty());
    EXPECT_EQ(window->windowTitle(), kNewTitle);
    EXPECT_EQ(ViewPixel(100, 100), kGrey);
    // The preview shows the exchange target's stage, so it has to be redrawn as well as the main
    // view when the document is emptied.
    EXPECT_EQ(Find<PictureView>(window, "exchangePreview")->Picture().pixel(4, 4), kGrey);
    EXPECT_EQ(Find<QLabel>(window, "counter0")->text(), QStringLiteral("0/0"));
    // A new document has no version read from a file, so the label shows dashes, although a save
    // would write 122.
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("---"));
    // The next save and open dialogs offer no file.
    EXPECT_TRUE(NextSaveAsDialog().fileName.isEmpty());
    EXPECT_TRUE(NextOpenDialog().fileName.isEmpty());
}

// With the empty first argument the test names carry no prefix. The lambda replaces the default
// index with the case's name, which gives names ending in "/No" and "/YesSaved".
INSTANTIATE_TEST_SUITE_P(, NewWithChanges,
                         ::testing::Values(NewCase{"No", false, false},
                                           NewCase{"YesSaved", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// キャンセル, or はい with the save dialog cancelled, ends New with the work as it was.
TEST_F(WorkFileCommands, NewStopsWhenTheQuestionOrTheSaveIsCancelled) {
    const fs::path opened = WriteWork("named.wr2", SampleDocument());
    for (const bool cancelQuestion : {true, false}) {
        SCOPED_TRACE(cancelQuestion);
        // In the second pass the document is still modified from the first, so this open asks too
        // and takes the いいえ queued at the end of the loop.
        OpenWork(opened);
        EditSomething();
        // A copy taken after the edit, so that the comparison below also notices a lost edit.
        const StageDocument edited = Record();
        const QString title = window->windowTitle();
        // Drops the question that reopening the file asked in the second pass; the check below
        // expects only the one from New.
        platform.Questions.clear();
        if (cancelQuestion) {
            platform.Answers.push_back(Answer::Cancel);
        } else {
            platform.Answers.push_back(true);
            platform.FileChoices.push_back(std::nullopt);
        }

        Action("newAction")->trigger();

        EXPECT_EQ(platform.Questions, std::vector<QString>{kUnsavedQuestion});
        // In the second pass this shows that the save dialog really appeared and took the
        // cancelled choice.
        EXPECT_TRUE(platform.FileChoices.empty());
        EXPECT_TRUE(SameDocument(Record(), edited));
        EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("edited"));
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(window->windowTitle(), title);
        platform.Answers.push_back(false);  // the next open gives the changes up
    }
}

TEST_F(WorkFileCommands, NewWithoutChangesAsksNothing) {
    Action("newAction")->trigger();
    EXPECT_TRUE(platform.Questions.empty());
    EXPECT_EQ(window->windowTitle(), kNewTitle);
}

TEST_F(WorkFileCommands, NewStopsWhenTheSaveBeforeItFails) {
    EditSomething();
    const StageDocument edited = Record();
    // A folder under the chosen name makes the save fail even when the tests run as root, whom
    // permission bits would not stop.
    fs::create_directory(dir / "folder.wr2");
    platform.Answers.push_back(true);
    platform.FileChoices.push_back(Q(dir / "folder.wr2"));

    Action("newAction")->trigger();

    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(SameStage(Record(), 0, edited, 0));
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("edited"));
    EXPECT_TRUE(Document().IsModified());
}

// ---- Open

TEST_F(WorkFileCommands, OpenShowsTheFileKeepsTheStageNumberAndMovesTheDialogs) {
    const StageDocument sample = SampleDocument();
    const fs::path path = WriteWork("sample.wr2", sample);
    // Opening must keep both numbers, whereas New sets them back to 1. Values other than 1 tell
    // the two apart.
    Spin("stageSpin")->setValue(5);
    Spin("exchangeTargetSpin")->setValue(3);
    // Moving these spin boxes is no edit. If it were, the open below would run into the question
    // about unsaved changes.
    ASSERT_FALSE(Document().IsModified());

    OpenWork(path);

    // The streamed text is evaluated only if the check fails, and then the list has a first
    // element to read.
    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    ASSERT_EQ(platform.OpenDialogs.size(), 1u);
    // The filter is a row of pairs, a label and its patterns, split by "|". The first pair is the
    // one offered first and covers both extensions.
    EXPECT_EQ(platform.OpenDialogs[0].filter,
              QStringLiteral("作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|"
                             "作業ファイル(*.wrk)|*.wrk"));
    // No file has been used yet, so the dialog starts in the current folder; after the open it
    // starts in the file's folder.
    EXPECT_EQ(platform.OpenDialogs[0].initialDir, QDir::currentPath());
    EXPECT_TRUE(platform.Questions.empty());

    EXPECT_TRUE(SameDocument(Record(), sample));
    EXPECT_EQ(Spin("stageSpin")->value(), 5);
    EXPECT_EQ(CurrentStage(), 4);
    EXPECT_EQ(StageView()->Picture(), ExpectedStagePicture());
    // Stage 5 in the spin box is index 4 here, and counter 1 is compared with the count for that
    // same stage.
    EXPECT_EQ(Find<QLabel>(window, "counter1")->text(),
              QString::fromStdString(CounterText(CountBlocks(sample, 4), 1)));
    EXPECT_EQ(Spin("exchangeTargetSpin")->value(), 3);
    // Cells are 8 pixels wide, so x = 2 * 8 + 4 = 20 and y = 4 lie in the middle of column 2, row
    // 0. Any colour but the empty grey shows that the preview was redrawn from the new file.
    EXPECT_NE(Find<PictureView>(window, "exchangePreview")->Picture().pixel(2 * 8 + 4, 4),
              kGrey);  // stage 3's block at (2, 0)

    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("Theme"));
    EXPECT_EQ(Edit("authorNameEdit")->text(), QStringLiteral("Author"));
    // The sample's last stage index is 11, which the spin box shows as 12 stages.
    EXPECT_EQ(Spin("stageCountSpin")->value(), 12);
    EXPECT_EQ(Document().StageCount() - 1, 11);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Panel(3).isEmpty());
    EXPECT_EQ(window->windowTitle(), TitleOf(path));
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("122"));

    // The next dialogs start in that folder; the save dialog offers the file's name.
    const FileDialogSpec save = NextSaveAsDialog();
    EXPECT_EQ(save.initialDir, Q(dir.path()));
    // The dialog is offered the full path, not just the last part of it.
    EXPECT_EQ(save.fileName, Q(path));
    EXPECT_EQ(NextOpenDialog().initialDir, Q(dir.path()));
}

// A file name may hold control characters; the title, the messages and the
// error reports show them written out, never as line breaks or escapes.
TEST_F(WorkFileCommands, ControlCharactersOfFileNamesAreShownWrittenOut) {
    // The name holds a line feed and an escape character. The "[" is no hexadecimal digit, so it
    // ends the `\x1b` escape in this literal.
    OpenWork(WriteWork("two\nlines\x1b[2J.wr2", SampleDocument()));
    EXPECT_FALSE(window->windowTitle().contains(QLatin1Char('\n')));
    // The doubled backslashes make the expected text hold the visible characters `\x0a` and
    // `\x1b`, not the control characters themselves.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("two\\x0alines\\x1b[2J.wr2")));
    Action("saveAction")->trigger();
    ASSERT_EQ(platform.Messages.size(), 1u);
    // The message has a line break of its own after the path, so the check looks for the
    // written-out name instead of the absence of line breaks.
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("two\\x0alines")));

    // This file is never created, so the open fails and the error has to name it.
    platform.FileChoices.push_back(Q(dir / "gone\x07.wr2"));
    Action("openWorkFileAction")->trigger();
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_FALSE(platform.Errors[0].contains(QChar(7)));
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("gone\\x07.wr2")));
}

TEST_F(WorkFileCommands, LegacyFileOpensAsVersion122AndSavesBesideItself) {
    // The file is built byte by byte at the legacy size. Bytes 12 and 56 are the low bytes of the
    // version and the last stage index; a stored 2 therefore means stages 0 to 2.
    std::vector<std::uint8_t> legacy(kLegacyFileSize, 0);
    legacy[12] = static_cast<std::uint8_t>(kLegacyVersion);
    legacy[56] = 2;                // three stages
    // The stored byte is one above the colour: 10 is read as 9, and the checks below expect that 9
    // for the shade as well.
    legacy[kHeaderSize + 0] = 10;  // stage 1, columns 0 and 1, row 0: colour 9
    const fs::path wrk = dir / "old.wrk";
    WriteBytes(wrk, legacy);

    OpenWork(wrk);

    ASSERT_TRUE(platform.Errors.empty());
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("122"));
    const fs::path wr2 = dir / "old.wr2";
    // Opening alone does not rename the work: the title keeps the ".wrk" until a save has written
    // the ".wr2".
    EXPECT_EQ(window->windowTitle(), TitleOf(wrk));
    EXPECT_EQ(Spin("stageCountSpin")->value(), 3);
    EXPECT_EQ(CellAt(0, 0).color, 9);
    EXPECT_EQ(CellAt(0, 0).shade, 9);

    // Qt delivers a shortcut only to the active window, so the key press has to wait until the
    // window has become active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(platform.SaveDialogs.empty());
    EXPECT_EQ(platform.Messages,
              std::vector<QString>{Q(wr2) + QStringLiteral("\nに保存しました。")});
    // The legacy file stays as it was, byte for byte; the converted document goes only into the
    // ".wr2".
    EXPECT_EQ(ReadBytes(wrk), legacy);
    const StageDocument saved = DocumentFromBytes(ReadBytes(wr2));
    EXPECT_EQ(static_cast<std::int32_t>(saved.Version), 122);
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 2);
    // After the save the document belongs to the new file, so the title now names the ".wr2".
    EXPECT_EQ(window->windowTitle(), TitleOf(wr2));
}

// Ctrl+S on a file opened under each kind of name: saved under its own name, a
// legacy ".wrk" beside itself as a ".wr2"; through the save dialog where that
// is no work file's name or the ".wr2" beside it is another file. No file but
// the one written changes.
TEST_F(WorkFileCommands, SaveWritesWhereTheOpenedFilesNameSays) {
    const std::vector<std::uint8_t> other = {'o', 't', 'h', 'e', 'r'};
    // Either `written` or `offered` is set in each row. With `written` the save goes straight to
    // that file; with `offered` the dialog must appear with that name in it.
    const struct {
        const char* opened;
        const char* besideIt;  // an unrelated file there already, or nullptr
        const char* written;   // nullptr: the save dialog asks, offering `offered`
        const char* offered;
    } cases[] = {
        {"work.wr2", nullptr, "work.wr2", nullptr},
        {"WORK2.WR2", nullptr, "WORK2.WR2", nullptr},
        {"legacy.wrk", nullptr, "legacy.wr2", nullptr},
        {"backup.txt", "backup.wr2", "backup.txt", nullptr},
        {"noextension", "noextension.wr2", "noextension", nullptr},
        {"taken.wrk", "taken.wr2", nullptr, "taken.wr2"},
        {"stage.sd2", nullptr, nullptr, "stage.wr2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        // The same sample goes under every name, so the differences between the rows come from the
        // name and from what lies beside the file.
        const fs::path opened = WriteWork(c.opened, SampleDocument());
        // Five bytes that are no work file, so a save that landed on the neighbour would show at
        // once.
        if (c.besideIt) WriteBytes(dir / c.besideIt, other);
        // By its name, as the command line, a drop or the recent files open it;
        // a stage file's name opens as a work file through the open dialog.
        if (opened.extension() == ".sd2")
            OpenWork(opened);
        else
            window->OpenFileNamed(opened);
        ASSERT_TRUE(platform.Errors.empty()) << platform.Errors[0].toStdString();
        EXPECT_EQ(window->windowTitle(), TitleOf(opened));
        EditSomething();
        // A picture of the whole folder before the save. It includes files left by earlier rows,
        // because the folder is not emptied between them.
        std::map<std::string, std::vector<std::uint8_t>> before;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            before[entry.path().filename().string()] = ReadBytes(entry.path());
        platform.Messages.clear();
        platform.SaveDialogs.clear();
        // The dialog is cancelled, so only its offer is tested and the document has to stay
        // modified.
        if (!c.written) platform.FileChoices.push_back(std::nullopt);

        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

        if (c.written) {
            EXPECT_TRUE(platform.SaveDialogs.empty());
            EXPECT_EQ(
                platform.Messages,
                std::vector<QString>{Q(dir / c.written) + QStringLiteral("\nに保存しました。")});
            EXPECT_EQ(window->windowTitle(), TitleOf(dir / c.written));
            EXPECT_FALSE(Document().IsModified());
        } else {
            ASSERT_EQ(platform.SaveDialogs.size(), 1u);
            EXPECT_EQ(platform.SaveDialogs[0].fileName, Q(dir / c.offered));
            EXPECT_TRUE(platform.Messages.empty());
            EXPECT_TRUE(Document().IsModified());
        }
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (c.written && name == c.written) {
                // The saved file is read back and compared with the document in memory, which
                // shows that the edit reached the disk.
                EXPECT_TRUE(SameDocument(DocumentFromBytes(ReadBytes(entry.path())), Record()));
                continue;
            }
            // A file that was not there before gets an empty entry from `before[name]`, so a stray
            // file with any content fails here too.
            EXPECT_EQ(ReadBytes(entry.path()), before[name]) << name << " changed";
        }
        // The rows that cancelled the dialog still hold the edit, so the New that clears up for
        // the next row will ask and needs this いいえ.
        if (Document().IsModified()) platform.Answers.push_back(false);  // they go
        Action("newAction")->trigger();
    }
}

// The editor started on a work file named ".txt" beside an unrelated ".wr2":
// Ctrl+S writes the ".txt" and leaves the other file alone.
TEST_F(WorkFileCommands, FileGivenAtStartIsSavedUnderItsOwnName) {
    const fs::path backup = WriteWork("backup.txt", SampleDocument());
    // The neighbour is a valid work file with other contents than the sample, so it can be told
    // apart from a copy of the edited document.
    const StageDocument unrelated = EmptyDocument();
    const fs::path work = WriteWork("backup.wr2", unrelated);
    window->OpenFileNamed(backup);
    EXPECT_EQ(window->windowTitle(), TitleOf(backup));
    EditSomething();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(platform.SaveDialogs.empty());
    EXPECT_TRUE(SameDocument(DocumentFromBytes(ReadBytes(work)), unrelated));
    // Finding "edited" in the ".txt" proves that the save took place there and was not merely
    // skipped.
    EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(backup)).ThemeName), "edited");
}

TEST_F(WorkFileCommands, Version121IsShownAsReadAndSavedAs122) {
    StageDocument doc = SampleDocument();
    doc.Version = 121;
    const fs::path path = WriteWork("v121.wr2", doc);
    OpenWork(path);
    // Unlike the legacy format, version 121 is shown as the file gave it.
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("121"));

    Action("saveAction")->trigger();

    EXPECT_EQ(static_cast<std::int32_t>(DocumentFromBytes(ReadBytes(path)).Version), 122);
    // The label tells which version was read, so it stays at 121 although the file on disk now
    // says 122.
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("121"));
}

TEST_F(WorkFileCommands, StageCountFromTheFileIsKeptInRange) {
    // The index is limited to 0 to 15 and then shown plus one: 20 becomes 15 and shows 16, while
    // -3 becomes 0 and shows 1.
    struct {
        std::int32_t lastStage;
        int spin;
    } const cases[] = {{20, 16}, {15, 16}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastStage);
        StageDocument doc = SampleDocument();
        doc.LastStage = c.lastStage;
        // Each row overwrites the same file. The save at the end of the previous row leaves
        // nothing modified, so the open asks no question.
        const fs::path path = WriteWork("count.wr2", doc);
        OpenWork(path);
        EXPECT_EQ(Spin("stageCountSpin")->value(), c.spin);
        EXPECT_EQ(Document().StageCount() - 1, c.spin - 1);
        Action("saveAction")->trigger();
        // The limited value is what gets written: a file that came with 20 goes back with 15.
        EXPECT_EQ(static_cast<std::int32_t>(DocumentFromBytes(ReadBytes(path)).LastStage),
                  c.spin - 1);
    }
}

// はい saves first; a cancelled save dialog or キャンセル ends Open before its dialog.
TEST_F(WorkFileCommands, OpenWithChangesSavesFirstOrStops) {
    const fs::path path = WriteWork("next.wr2", SampleDocument());
    struct {
        const char* name;
        // Takes a bool or an `Answer`; true turns into `Answer::Yes`, which the check further down
        // relies on.
        ScriptedAnswer answer;
        bool saveConfirmed;
        bool opens;
    } const cases[] = {
        {"yes, saved", true, true, true},
        {"yes, save cancelled", true, false, false},
        {"cancel", Answer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that did not open the file leaves its edit behind, and the New that starts this
        // row would stop at the question without an answer.
        if (Document().IsModified()) platform.Answers.push_back(false);  // give it up
        Action("newAction")->trigger();
        EditSomething();
        const StageDocument edited = Record();
        platform.Answers.push_back(c.answer);
        const fs::path saved = dir / "first.wr2";
        if (c.answer.answer == Answer::Yes)
            platform.FileChoices.push_back(c.saveConfirmed ? std::optional(Q(saved))
                                                           : std::nullopt);
        // The save dialog comes first: were the open dialog first, it would
        // take the answer meant for the save dialog.
        if (c.opens) platform.FileChoices.push_back(Q(path));

        Action("openWorkFileAction")->trigger();

        EXPECT_TRUE(platform.FileChoices.empty());
        // The file exists exactly when the save dialog was confirmed.
        EXPECT_EQ(fs::exists(saved), c.saveConfirmed);
        if (c.opens) {
            EXPECT_EQ(window->windowTitle(), TitleOf(path));
            EXPECT_FALSE(Document().IsModified());
        } else {
            EXPECT_TRUE(SameDocument(Record(), edited));
            EXPECT_TRUE(Document().IsModified());
        }
        // Removed so that the next row's existence check does not find this row's file. Where
        // nothing was saved, removing a missing file is no error.
        fs::remove(saved);
    }
}

TEST_F(WorkFileCommands, CancelledOpenChangesNothing) {
    EditSomething();
    // いいえ alone does not drop the changes: they go only once another file has really been opened,
    // so cancelling the dialog after it keeps both the edit and the mark.
    platform.Answers.push_back(false);
    platform.FileChoices.push_back(std::nullopt);
    const StageDocument before = Record();

    Action("openWorkFileAction")->trigger();

    EXPECT_TRUE(SameDocument(Record(), before));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    EXPECT_EQ(window->windowTitle(), kNewTitle);
}

// A file that fails to open leaves the document, the window and the flag as they were.
struct BadOpenCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();  // nothing: the file is gone by the time it is read
    // True expects the message 形式が異なります！ and no error; false expects one error that names the file
    // and no message.
    bool formatMessage;
};

// One above 122, the version the editor writes.
std::vector<std::uint8_t> Version123() {
    StageDocument doc = EmptyDocument();
    doc.Version = 123;
    return ImageOf(doc);
}
// Ten bytes end before the version field at byte 12, so the file cannot even be recognised as a
// work file.
std::vector<std::uint8_t> TenBytes() { return std::vector<std::uint8_t>(10, 0); }
// Only the last byte is missing, so the header is whole. The failure is therefore reported as an
// error and not as a wrong format.
std::vector<std::uint8_t> CutShort() {
    std::vector<std::uint8_t> bytes = ImageOf(EmptyDocument());
    bytes.pop_back();
    return bytes;
}

class BadOpen : public WorkFileCommands, public ::testing::WithParamInterface<BadOpenCase> {};

TEST_P(BadOpen, ChangesNothing) {
    const BadOpenCase c = GetParam();
    // A good file comes first, so there is a name, a picture, a version and an edit that the
    // failed open could damage.
    OpenWork(WriteWork("first.wr2", SampleDocument()));
    Spin("stageSpin")->setValue(2);
    EditSomething();
    const StageDocument before = Record();
    const QString title = window->windowTitle();
    const QImage view = StageView()->Picture();
    const fs::path path = dir / "bad.wr2";
    // Without a function no file is written, and the path then names nothing when the command
    // tries to read it.
    if (c.bytes) WriteBytes(path, c.bytes());
    // The changes are given up before the bad file is read, yet the checks below want them back in
    // place.
    platform.Answers.push_back(false);
    platform.FileChoices.push_back(Q(path));

    Action("openWorkFileAction")->trigger();

    if (c.formatMessage) {
        EXPECT_EQ(platform.Messages, std::vector<QString>{QStringLiteral("形式が異なります！")});
        EXPECT_TRUE(platform.Errors.empty());
    } else {
        EXPECT_TRUE(platform.Messages.empty());
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("bad.wr2")))
            << platform.Errors[0].toStdString();
    }
    EXPECT_TRUE(SameDocument(Record(), before));
    EXPECT_EQ(StageView()->Picture(), view);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->text(), QStringLiteral("122"));
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("edited"));
    EXPECT_TRUE(Document().IsModified());
    // Save As still offers the first file, so the failed open did not take over the bad file's
    // name.
    EXPECT_EQ(NextSaveAsDialog().fileName, Q(dir / "first.wr2"));
}

INSTANTIATE_TEST_SUITE_P(, BadOpen,
                         ::testing::Values(BadOpenCase{"Vanished", nullptr, false},
                                           BadOpenCase{"Version123", Version123, true},
                                           BadOpenCase{"TenBytes", TenBytes, true},
                                           BadOpenCase{"CutShort", CutShort, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Names

TEST_F(WorkFileCommands, NamesFromAFileGoBackByteForByteUntilEdited) {
    // Names are stored as raw bytes but edited as text. Bytes that the text cannot show must
    // survive a save as long as nobody edits the name.
    StageDocument doc = SampleDocument();
    // 17 bytes with no terminator, and bytes that are no valid code page 932 text.
    const std::string theme = "ABCDEFGHIJKLMNOP\x81";
    // 82 A0 is the letter あ, 82 FF is no valid pair, and the final 81 is a lead byte with nothing
    // after it. Turning this into text and back would lose bytes.
    const std::string author = "\x82\xa0\x82\xff\x81";
    // The field is filled to its end, leaving no room for a terminating zero, so the bytes are
    // copied directly.
    std::memcpy(doc.ThemeName, theme.data(), kNameFieldSize);
    WriteName(doc.AuthorName, author);
    const fs::path path = WriteWork("names.wr2", doc);
    OpenWork(path);
    // The 17th byte is half a character and is not shown, so the edit holds one character less
    // than the file has bytes.
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    Action("saveAction")->trigger();
    StageDocument saved = DocumentFromBytes(ReadBytes(path));
    // All 17 bytes come back, which could not happen if the save took the name from the edit.
    EXPECT_EQ(ReadName(saved.ThemeName), theme);
    EXPECT_EQ(ReadName(saved.AuthorName), author);

    // Typing replaces the name with its code page 932 bytes.
    Edit("authorNameEdit")->setFocus();
    // With everything selected, the first typed character replaces the old name instead of being
    // added to it.
    Edit("authorNameEdit")->selectAll();
    Type(Edit("authorNameEdit"), QStringLiteral("ぴこ"));
    Edit("themeNameEdit")->setText(QStringLiteral("ABC"));
    Action("saveAction")->trigger();
    saved = DocumentFromBytes(ReadBytes(path));
    EXPECT_EQ(ReadName(saved.ThemeName), "ABC");
    // ぴ is 82 D2 and こ is 82 B1 in code page 932.
    EXPECT_EQ(ReadName(saved.AuthorName), "\x82\xd2\x82\xb1");

    // A new document drops the file's names.
    Action("newAction")->trigger();
    const fs::path fresh = dir / "fresh.wr2";
    platform.FileChoices.push_back(Q(fresh));
    Action("saveAction")->trigger();
    saved = DocumentFromBytes(ReadBytes(fresh));
    // A zero in the first byte makes the name empty.
    EXPECT_EQ(saved.ThemeName[0], 0);
    EXPECT_EQ(saved.AuthorName[0], 0);
}

// ---- Save and Save As

// A work file made read-only after it was opened: Ctrl+S asks before
// replacing it. はい replaces it, keeping its permissions, owner and group;
// いいえ offers another name; キャンセル writes nothing and keeps the edit.
TEST_F(WorkFileCommands, ReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    const bool root = ::geteuid() == 0;  // only root may give the file to another owner
    const struct {
        Answer answer;
        const char* otherName;  // chosen in the save dialog, or nullptr
    } cases[] = {{Answer::Yes, nullptr}, {Answer::No, "other.wr2"}, {Answer::Cancel, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The file is written anew for each answer, so every pass starts from the same bytes.
        const fs::path path = WriteWork("kept.wr2", SampleDocument());
        const std::vector<std::uint8_t> old = ReadBytes(path);
        window->OpenFileNamed(path);
        EditSomething();
        // The permission goes only after the open, so the command has to notice it at the time of
        // saving.
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);  // nobody, nogroup
        }
        platform.Questions.clear();
        platform.Answers.push_back(c.answer);
        if (c.otherName) platform.FileChoices.push_back(Q(dir / c.otherName));

        Action("saveAction")->trigger();

        ASSERT_EQ(platform.Questions.size(), 1u);
        EXPECT_EQ(
            platform.Questions[0],
            Q(path) + QStringLiteral("\nは読み取り専用になっています。\n置き換えて保存しますか？"));
        // The bytes differ only after はい. The edit changed the theme name, so a save that happened
        // cannot give the old bytes.
        EXPECT_EQ(ReadBytes(path) != old, c.answer == Answer::Yes);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // The mask drops the file type bits and keeps the permissions. A replaced file must come
        // out at 0444 again, just like one that was not touched.
        EXPECT_EQ(after.st_mode & 07777, 0444u);
        if (root) {
            EXPECT_EQ(after.st_uid, 65534u);
            EXPECT_EQ(after.st_gid, 65534u);
        }
        // いいえ also ends unmodified, because the work was then saved under the other name; only
        // キャンセル leaves it unsaved.
        EXPECT_EQ(Document().IsModified(), c.answer == Answer::Cancel);
        if (c.otherName) {
            EXPECT_EQ(Document().FilePath(), dir / c.otherName);
        }
        // Makes the file writable again, without which the next pass could not rewrite it unless
        // run as root.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
}

TEST_F(WorkFileCommands, SaveOfANewDocumentAsksForANameThenWrites) {
    EditSomething();
    Spin("stageCountSpin")->setValue(4);
    // The chosen name has no extension; the save is expected to add ".wr2", the dialog's default.
    const fs::path path = dir / "chosen";
    platform.FileChoices.push_back(Q(path));

    Action("saveAction")->trigger();

    ASSERT_EQ(platform.SaveDialogs.size(), 1u);
    // The reference is read before the next command records another dialog, since adding to the
    // list could move its elements.
    const FileDialogSpec& dialog = platform.SaveDialogs[0];
    EXPECT_EQ(dialog.filter, QStringLiteral("作業ファイル(*.wr2)|*.wr2"));
    EXPECT_EQ(dialog.defaultExt, QStringLiteral("wr2"));
    EXPECT_TRUE(dialog.overwritePrompt);
    EXPECT_TRUE(dialog.fileName.isEmpty());
    EXPECT_EQ(dialog.initialDir, QDir::currentPath());

    const fs::path written = dir / "chosen.wr2";
    ASSERT_TRUE(platform.Errors.empty()) << platform.Errors.front().toStdString();
    EXPECT_EQ(platform.Messages,
              std::vector<QString>{Q(written) + QStringLiteral("\nに保存しました。")});
    EXPECT_EQ(window->windowTitle(), TitleOf(written));
    EXPECT_FALSE(Document().IsModified());
    const StageDocument saved = DocumentFromBytes(ReadBytes(written));
    EXPECT_TRUE(SameDocument(saved, Record()));
    EXPECT_EQ(ReadName(saved.ThemeName), "edited");
    // Four stages are stored as last index 3.
    EXPECT_EQ(static_cast<std::int32_t>(saved.LastStage), 3);
    EXPECT_EQ(static_cast<std::int32_t>(saved.Version), 122);
    // Eight bytes are compared: the seven letters and the zero that ends the literal.
    EXPECT_EQ(std::memcmp(saved.Signature, "ZUZ4STG", 8), 0);

    // Named now: Ctrl+S writes without a dialog; Save As always asks.
    Action("saveAction")->trigger();
    // Still the one dialog from the first save, so the second save went straight to the file.
    EXPECT_EQ(platform.SaveDialogs.size(), 1u);
    platform.FileChoices.push_back(std::nullopt);
    Action("saveAsAction")->trigger();
    ASSERT_EQ(platform.SaveDialogs.size(), 2u);
    EXPECT_EQ(platform.SaveDialogs[1].fileName, Q(written));
}

TEST_F(WorkFileCommands, FreshDocumentSavedAtOnceHasTheDocumentedBytes) {
    platform.FileChoices.push_back(Q(dir / "empty.wr2"));
    Action("saveAsAction")->trigger();
    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "empty.wr2");
    // Stops the test on a wrong size, because the checks below index into the bytes.
    ASSERT_EQ(bytes.size(), kDocumentSize);
    EXPECT_EQ(std::memcmp(bytes.data(), "ZUZ4STG\0\0", 9), 0);
    EXPECT_EQ(bytes[12], 122);
    EXPECT_EQ(bytes[56], 15);
    // Three planes follow the header one after the other. In an empty document the first two hold
    // 255 throughout and the third holds 0.
    for (std::size_t i = 0; i < kPlaneSize; ++i) {
        ASSERT_EQ(bytes[kHeaderSize + i], 255) << i;
        ASSERT_EQ(bytes[kHeaderSize + kPlaneSize + i], 255) << i;
        ASSERT_EQ(bytes[kHeaderSize + 2 * kPlaneSize + i], 0) << i;
    }
}

// A save that fails says why, keeps the old file and the modified mark, and
// leaves the title and the name as they were.
class FailingSave : public WorkFileCommands {
  protected:
    // For targets that are files, since it reads their bytes back; the folder case makes its own
    // checks. A failed `ASSERT` in here leaves only this helper, and the calling test goes on.
    void ExpectFailedSave(const fs::path& target, const std::vector<std::uint8_t>& old) {
        ASSERT_EQ(platform.Errors.size(), 1u);
        EXPECT_TRUE(platform.Errors[0].contains(QString::fromStdString(target.filename().string())))
            << platform.Errors[0].toStdString();
        EXPECT_TRUE(platform.Messages.empty());
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
        EXPECT_EQ(ReadBytes(target), old);
    }
};

TEST_F(FailingSave, TargetThatIsAFolder) {
    EditSomething();
    const fs::path folder = dir / "folder.wr2";
    fs::create_directory(folder);
    platform.FileChoices.push_back(Q(folder));

    Action("saveAsAction")->trigger();

    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("folder.wr2")));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(window->windowTitle(), kNewTitle);
    // Ctrl+S still goes to the file the title names: here none, so it asks.
    EXPECT_TRUE(NextDialog("saveAction", platform.SaveDialogs).fileName.isEmpty());
}

TEST_F(FailingSave, FolderWithoutWritePermission) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const fs::path path = locked / "work.wr2";
    const std::vector<std::uint8_t> old = ImageOf(SampleDocument());
    WriteBytes(path, old);
    OpenWork(path);
    EditSomething();
    // The immutable flag stops even root from adding, renaming or removing entries in the folder,
    // which permission bits would not. Setting it needs rights and a file system that supports it,
    // so the test is skipped where that fails.
    if (!Shell("chattr +i '" + locked.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "chattr is not available here";

    Action("saveAction")->trigger();
    // The flag comes off before any check can end the test; a folder still locked could not be
    // cleaned up.
    const bool unlocked = Shell("chattr -i '" + locked.string() + "'");
    ASSERT_TRUE(unlocked);

    ExpectFailedSave(path, old);
    EXPECT_EQ(window->windowTitle(), TitleOf(path));
    // Exactly one entry, the old work file: the failed save left no half-written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

TEST_F(FailingSave, FullDisk) {
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    // A 64 KiB file system in memory can be filled at once. Mounting needs rights that not every
    // run has, hence the skip.
    if (!Shell("mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' 2>/dev/null"))
        GTEST_SKIP() << "cannot mount a small file system here";
    // Unmounts when the test body ends, also when an `ASSERT` or an exception ends it early, and
    // so before the fixture is torn down.
    struct Unmount {
        fs::path at;
        ~Unmount() { Shell("umount '" + at.string() + "'"); }
    } const unmount{disk};
    const fs::path path = disk / "work.wr2";
    const std::vector<std::uint8_t> old = ImageOf(SampleDocument());
    // Written before the filler, while there is still room for one copy.
    WriteBytes(path, old);
    // Fill what is left, so a second copy of the document cannot be written.
    WriteBytes(disk / "filler", std::vector<std::uint8_t>(64 * 1024, 1));
    OpenWork(path);
    EditSomething();

    Action("saveAction")->trigger();

    ExpectFailedSave(path, old);
}

// ---- Closing

struct CloseCase {
    const char* name;
    bool modified;
    // False leaves the document without a file; work.wr2 still exists then but is not opened.
    bool named;
    // Queued only when `modified` is true, as unmodified work brings no question.
    Answer answer;
    // Matters only for はい on unnamed work, the one case here that reaches a save dialog.
    bool dialogConfirmed;
    bool closes;
};

class CloseWindow : public WorkFileCommands, public ::testing::WithParamInterface<CloseCase> {};

// The window closes only once the work is saved or given up; キャンセル and a
// cancelled save dialog keep it open with the work as it was.
TEST_P(CloseWindow, ClosesOnlyWhenTheWorkIsSafe) {
    const CloseCase c = GetParam();
    const fs::path path = WriteWork("work.wr2", SampleDocument());
    if (c.named) OpenWork(path);
    const std::vector<std::uint8_t> before = ReadBytes(path);
    if (c.modified) EditSomething();
    const StageDocument edited = Record();
    if (c.modified) platform.Answers.push_back(c.answer);
    const bool yes = c.modified && c.answer == Answer::Yes;
    const fs::path chosen = dir / "chosen.wr2";
    // Named work is saved without a dialog when closing. A choice queued for it would stay unused
    // and fail the last check.
    if (yes && !c.named) {
        if (c.dialogConfirmed)
            platform.FileChoices.push_back(Q(chosen));
        else
            platform.FileChoices.push_back(std::nullopt);
    }

    // `close()` returns false when the window refuses to close.
    EXPECT_EQ(window->close(), c.closes);

    EXPECT_EQ(window->isVisible(), !c.closes);
    if (!c.closes) {
        EXPECT_TRUE(SameDocument(Record(), edited));
        EXPECT_TRUE(Document().IsModified());
    }
    EXPECT_EQ(platform.Questions.size(), c.modified ? 1u : 0u);
    // The work is written after はい, unless it had no name and the dialog was cancelled.
    const bool saves = yes && (c.named || c.dialogConfirmed);
    EXPECT_EQ(platform.SaveDialogs.size(), yes && !c.named ? 1u : 0u);
    if (c.named) {
        // The edit makes the saved bytes differ from the old ones, so a change in the file means
        // exactly that a save took place.
        EXPECT_EQ(ReadBytes(path) != before, saves);
    } else {
        EXPECT_EQ(fs::exists(chosen), saves);
    }
    EXPECT_TRUE(platform.FileChoices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , CloseWindow,
    ::testing::Values(CloseCase{"Unmodified", false, true, Answer::No, false, true},
                      CloseCase{"No", true, true, Answer::No, false, true},
                      CloseCase{"Cancel", true, true, Answer::Cancel, false, false},
                      CloseCase{"YesNamedSavesWithoutDialog", true, true, Answer::Yes, false, true},
                      CloseCase{"YesUnnamedCancelled", true, false, Answer::Yes, false, false},
                      CloseCase{"YesUnnamedSaved", true, false, Answer::Yes, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkFileCommands, CloseStaysOpenWhenTheSaveFails) {
    EditSomething();
    // As with New, a folder under the chosen name makes the save fail; はい was answered, but
    // nothing has been saved, so the window must stay.
    fs::create_directory(dir / "folder.wr2");
    platform.Answers.push_back(true);
    platform.FileChoices.push_back(Q(dir / "folder.wr2"));

    EXPECT_FALSE(window->close());

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(Document().IsModified());
}

}  // namespace
}  // namespace picoran::test
