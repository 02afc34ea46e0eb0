// Recovery copies: written while the document is modified, gone once it is
// saved or let go, offered back at start when left by an editor that ended
// abnormally, and never taken from an editor that still runs.
#include <sys/file.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QTreeWidget>
#include <chrono>

#include "file_fixture.h"
#include "formats/file_io.h"
#include "support/first_form_copy.h"
#include "ui/platform/file_names.h"
#include "ui/recovery/left_temporaries.h"
#include "ui/recovery/recovery_store.h"
#include "ui/recovery/recovery_writer.h"

namespace picoran::test {
namespace {

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class RecoveryTest : public FileTest {
  protected:
    void SetUp() override {
        qputenv("PICORAN_RECOVERY_SECONDS", "0");
        QDir(RecoveryStore::DefaultFolder()).removeRecursively();
        FileTest::SetUp();
    }
    void TearDown() override {
        qunsetenv("PICORAN_RECOVERY_SECONDS");
        FileTest::TearDown();
    }

    static QStringList CopiesIn(const QString& folder, const QString& pattern = "*.recovery") {
        return QDir(folder).entryList({pattern}, QDir::Files);
    }
    QString OwnCopy() { return window->Recovery().Store().OwnPath(); }
    bool WaitForCopy(bool present) {
        return QTest::qWaitFor([&] { return QFile::exists(OwnCopy()) == present; }, 2000);
    }
    std::optional<RecoverySnapshot> ReadCopy(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        return DecodeRecoveryCopy(std::span(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    }
    // A copy as a killed editor leaves it: no running editor holds its lock.
    QString LeaveCopy(const std::string& name, const RecoverySnapshot& snapshot) {
        QDir().mkpath(RecoveryStore::DefaultFolder());
        const QString path =
            QDir(RecoveryStore::DefaultFolder()).filePath(QString::fromStdString(name));
        const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(snapshot);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    RecoverySnapshot EditedSnapshot() {
        WorkingDocument other;
        other.Open(WriteWork("left.wr2", SampleDocument()));
        other.SetCurrentStage(4);
        other.Place(Brush{shMini, 5, 2}, 7, 7);
        other.SetThemeName("recovered");
        return other.Snapshot();
    }
};

TEST_F(RecoveryTest, CopyHoldsTheModifiedDocumentUntilSavedOrLetGo) {
    EXPECT_FALSE(QFile::exists(OwnCopy())) << "nothing to keep before a change";
    EditSomething();
    ASSERT_TRUE(WaitForCopy(true));
    const auto copy = ReadCopy(OwnCopy());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(SameDocument(copy->record, Record()));
    EXPECT_EQ(copy->themeName, "edited");

    platform.FileChoices.push_back(Q(dir / "saved.wr2"));
    Action("saveAsAction")->trigger();
    EXPECT_FALSE(QFile::exists(OwnCopy())) << "saved";

    Edit("themeNameEdit")->setText(QStringLiteral("again"));
    ASSERT_TRUE(WaitForCopy(true));
    platform.Answers.push_back(false);  // New: do not save the changes
    Action("newAction")->trigger();
    EXPECT_FALSE(QFile::exists(OwnCopy())) << "let go";
}

// The rows of the dialog as shown, one string a row: file | time | count.
QStringList Rows(QDialog& dialog) {
    QStringList rows;
    const auto* list = Find<QTreeWidget>(&dialog, "copyList");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        rows << row->text(0) + " | " + row->text(1) + " | " + row->text(2);
    }
    return rows;
}

QStringList ChosenRows(QDialog& dialog) {
    QStringList rows;
    for (const QTreeWidgetItem* row : Find<QTreeWidget>(&dialog, "copyList")->selectedItems())
        rows << row->text(0);
    return rows;
}

TEST_F(RecoveryTest, LeftCopyIsRestoredAsAModifiedDocumentOfItsWorkFile) {
    const RecoverySnapshot left = EditedSnapshot();
    const QString path = LeaveCopy("editor-1-dead.recovery", left);
    QStringList shown;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        shown = Rows(dialog);
        QTest::keyClick(&dialog, Qt::Key_Return);  // 復元する, as the old question had it
    });
    window->OfferRecovery();
    EXPECT_EQ(platform.ShownDialogs, std::vector<QString>{QStringLiteral("作業の復元")});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(Q(dir / "left.wr2") + " | ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(" | 12"));
    EXPECT_TRUE(SameDocument(Record(), left.record));
    EXPECT_EQ(CurrentStage(), 4);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Document().FilePath(), dir / "left.wr2");
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("recovered"));
    EXPECT_FALSE(QFile::exists(path)) << "the old copy goes";
    EXPECT_TRUE(QFile::exists(OwnCopy())) << "once this editor's copy holds the work";
    EXPECT_TRUE(platform.Messages.empty());
}

// Every copy is listed in one dialog, newest first, the newest chosen; the
// damaged ones are put aside without a box each and told in the dialog; what
// is neither restored nor discarded is told to come again, and does.
TEST_F(RecoveryTest, EveryCopyIsListedAndNoneIsLeftUnmentioned) {
    RecoverySnapshot older = EditedSnapshot();
    older.stageCount = 3;
    const QString newest = LeaveCopy("editor-1-a.recovery", EditedSnapshot());
    const QString kept = LeaveCopy("editor-2-b.recovery", older);
    const QString damaged = LeaveCopy("editor-3-c.recovery", EditedSnapshot());
    QFile(damaged).resize(100);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(newest.toStdString(), now);
    fs::last_write_time(kept.toStdString(), now - std::chrono::minutes(1));
    QStringList shown, chosen;
    QString besides, footer;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        shown = Rows(dialog);
        chosen = ChosenRows(dialog);
        besides = Find<QLabel>(&dialog, "foundBesidesLabel")->text();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) footer += label->text();
        Find<QPushButton>(&dialog, "restoreButton")->click();
    });
    window->OfferRecovery();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].endsWith(" | 12") && shown[1].endsWith(" | 3")) << "newest first";
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_TRUE(besides.contains(QStringLiteral("壊れていたコピー 1 個")));
    EXPECT_TRUE(besides.contains(QStringLiteral("editor-3-c.recovery.damaged")));
    EXPECT_TRUE(footer.contains(QStringLiteral("次に起動したときにもう一度表示されます")));
    EXPECT_TRUE(platform.Messages.empty()) << "no box for the damaged copy";
    EXPECT_TRUE(QFile::exists(damaged + ".damaged"));
    EXPECT_EQ(Document().StageCount(), 12) << "the newest was restored";
    EXPECT_FALSE(QFile::exists(newest));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(kept + ".lock")) << "its lock is let go";

    // The next start offers the one kept.
    ScriptedPlatform nextPlatform;
    MainWindow next(nextPlatform);
    nextPlatform.DialogScripts.push_back([&](QDialog& dialog) { shown = Rows(dialog); });
    next.OfferRecovery();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(" | 3"));
}

// 破棄する removes the chosen copies and leaves the dialog open on the rest;
// 後で決める, Esc and the close box keep what remains for later.
TEST_F(RecoveryTest, DiscardTakesTheChosenAndLaterKeepsTheRest) {
    std::vector<QString> copies;
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 4; ++i) {
        copies.push_back(
            LeaveCopy("editor-" + std::to_string(i) + "-x.recovery", EditedSnapshot()));
        fs::last_write_time(copies.back().toStdString(), now - std::chrono::minutes(i));
    }
    int rowsLeft = -1;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        auto* list = Find<QTreeWidget>(&dialog, "copyList");
        list->topLevelItem(1)->setSelected(true);  // with the newest, chosen at first
        list->topLevelItem(3)->setSelected(true);
        EXPECT_FALSE(Find<QPushButton>(&dialog, "restoreButton")->isEnabled())
            << "one copy is restored, not three";
        Find<QPushButton>(&dialog, "discardButton")->click();
        rowsLeft = list->topLevelItemCount();
        EXPECT_EQ(list->selectedItems().size(), 1) << "the newest left is chosen";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->OfferRecovery();
    EXPECT_EQ(rowsLeft, 1);
    EXPECT_FALSE(QFile::exists(copies[0]));
    EXPECT_FALSE(QFile::exists(copies[1]));
    EXPECT_TRUE(QFile::exists(copies[2]));
    EXPECT_FALSE(QFile::exists(copies[3]));
    EXPECT_FALSE(Document().IsModified()) << "nothing was restored";
    EXPECT_EQ(CopiesIn(RecoveryStore::DefaultFolder(), "*.lock"), QStringList{});

    // Discarding the last one ends the dialog.
    platform.DialogScripts.push_back(
        [](QDialog& dialog) { Find<QPushButton>(&dialog, "discardButton")->click(); });
    window->OfferRecovery();
    EXPECT_TRUE(CopiesIn(RecoveryStore::DefaultFolder()).isEmpty());
}

// With nothing to restore, the damaged copies are told in one message, which
// names a few and counts the rest, however many there are.
TEST_F(RecoveryTest, DamagedCopiesAloneAreToldInOneMessage) {
    const QString folder = RecoveryStore::DefaultFolder();
    for (const int count : {2, 3000}) {
        SCOPED_TRACE(count);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i)
            WriteBytes(LocalPath(folder) / ("editor-" + std::to_string(i) + "-d.recovery"), {1});
        platform.Messages.clear();
        window->OfferRecovery();
        EXPECT_TRUE(platform.ShownDialogs.empty());
        ASSERT_EQ(platform.Messages.size(), 1u);
        const QString message = platform.Messages[0];
        EXPECT_TRUE(message.contains(QStringLiteral("壊れている")));
        EXPECT_TRUE(message.contains(QStringLiteral(".recovery.damaged")));
        EXPECT_LE(message.count(QLatin1Char('\n')), 6) << "a few names, not all";
        if (count > 3) {
            EXPECT_TRUE(message.contains(QStringLiteral("ほか %1 個").arg(count - 3)));
        }
        EXPECT_EQ(CopiesIn(folder, "*.damaged").size(), count);
    }
}

// Thousands of copies are discarded at once, without freezing the window.
TEST_F(RecoveryTest, ThousandsOfCopiesAreDiscardedQuickly) {
    const QString folder = RecoveryStore::DefaultFolder();
    QDir().mkpath(folder);
    const std::vector<std::uint8_t> sound = EncodeRecoveryCopy(EditedSnapshot());
    for (int i = 0; i < 3000; ++i) {
        const fs::path copy = LocalPath(folder) / ("editor-" + std::to_string(i) + "-s.recovery");
        WriteBytes(copy, sound);
        // Killed editors leave their locks.
        if (i % 2) {
            const std::string lock = "99999" + std::to_string(i) + "\npicoran-editor\nhost\n";
            WriteBytes(fs::path(copy) += ".lock",
                       std::vector<std::uint8_t>(lock.begin(), lock.end()));
        }
    }
    std::chrono::steady_clock::duration took{};
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        auto* list = Find<QTreeWidget>(&dialog, "copyList");
        list->selectAll();
        const auto start = std::chrono::steady_clock::now();
        Find<QPushButton>(&dialog, "discardButton")->click();
        took = std::chrono::steady_clock::now() - start;
    });
    const auto start = std::chrono::steady_clock::now();
    window->OfferRecovery();
    const auto discarded = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(500)) << "the dialog lets the rows go";
    EXPECT_TRUE(CopiesIn(folder).isEmpty());
    EXPECT_TRUE(CopiesIn(folder, "*.lock").isEmpty());
    std::printf("3000 copies found, discarded and removed in %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(discarded).count()));
}

// The copy remembers the work file as the work came from it. When another
// program has saved the file since, the dialog says so and the first save
// over it asks the question of every save over a changed file; a copy of an
// older editor, which kept no stamp, does the same when the file is newer
// than the copy.
TEST_F(RecoveryTest, NewerWorkFileIsToldAndTheFirstSaveOverItAsks) {
    const QString kChanged =
        QStringLiteral("作業ファイルは他のプログラムによって変更されています。上書きしますか？");
    const struct {
        const char* kind;
        bool firstForm;
        bool savedByOthers;
    } cases[] = {{"unchanged", false, false},
                 {"saved by others", false, true},
                 {"older copy, unchanged", true, false},
                 {"older copy, saved by others", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QDir(RecoveryStore::DefaultFolder()).removeRecursively();
        const RecoverySnapshot left = EditedSnapshot();
        const fs::path work = dir / "left.wr2";
        std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(left);
        if (c.firstForm) bytes = FirstFormCopy(bytes);
        const QString copy = LeaveCopy("editor-1-dead.recovery", left);
        WriteBytes(LocalPath(copy), bytes);
        const auto copied = fs::last_write_time(LocalPath(copy));
        StageDocument others = SampleDocument();
        WriteName(others.ThemeName, "others");
        if (c.savedByOthers) {
            // Another program saves the work file after the editor was killed.
            WriteBytes(dir / "others.wr2", ImageOf(others));
            fs::last_write_time(dir / "others.wr2", copied + std::chrono::minutes(1));
            fs::rename(dir / "others.wr2", work);
        }
        const std::vector<std::uint8_t> onDisk = ReadBytes(work);
        bool told = false;
        QString note;
        platform.DialogScripts.push_back([&](QDialog& dialog) {
            const auto* label = Find<QLabel>(&dialog, "fileNewerLabel");
            told = label->isVisibleTo(&dialog);
            note = label->text();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        window->OfferRecovery();
        EXPECT_EQ(told, c.savedByOthers) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("ほかのプログラムによって保存されています")));
        ASSERT_EQ(Document().FilePath(), work);

        platform.Questions.clear();
        platform.Answers.push_back(Answer::Cancel);
        Action("saveAction")->trigger();
        if (c.savedByOthers) {
            EXPECT_EQ(platform.Questions, std::vector<QString>{kChanged});
            EXPECT_EQ(ReadBytes(work), onDisk) << "the other program's save stays";
            platform.Answers.push_back(Answer::Yes);
            Action("saveAction")->trigger();
        } else {
            EXPECT_TRUE(platform.Questions.empty());
            platform.Answers.clear();
        }
        EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(work)).ThemeName), "recovered");
        EXPECT_FALSE(Document().IsModified());
        platform.Messages.clear();
    }
}

// A save killed in the middle leaves its temporary file beside the file it was
// to replace. At start, one that holds a whole work file is offered like a
// recovery copy and the others are removed; one that a running program may
// still write is left alone, and so is every other name.
TEST_F(RecoveryTest, TemporaryFilesLeftByAKilledSaveAreOfferedOrRemoved) {
    fs::create_directories(dir / "work");
    StageDocument work = SampleDocument();
    WriteName(work.ThemeName, "unsaved");
    const std::vector<std::uint8_t> whole = ImageOf(work);
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool old;
        bool stays;
    } leftovers[] = {
        {".~a1b2c3d4", whole, true, false},                  // offered
        {".~settings", {'[', 'x', ']', '\n'}, true, false},  // removed
        {".~cut0shrt", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 1000), true, false},
        {".~newer000", whole, false, true},  // written since start
        {".~held0000", whole, true, true},   // being written
        {".~A1B2C3D4", whole, true, true},   // not such a name
        {".~a1b2c3d45", whole, true, true},
        {"x.~a1b2c3d4", whole, true, true},
    };
    for (const auto& left : leftovers) {
        WriteBytes(dir / "work" / left.name, left.bytes);
        if (left.old) fs::last_write_time(dir / "work" / left.name, before);
    }
    fs::create_symlink(dir / "work" / ".~a1b2c3d4", dir / "work" / ".~link0000");
    const int held = ::open((dir / "work" / ".~held0000").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // The folder is known from the recent files.
    OpenWork(WriteWork("work/saved.wr2", SampleDocument()));

    QStringList shown;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        shown = Rows(dialog);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    window->OfferRecovery();
    ::close(held);
    for (const auto& left : leftovers)
        EXPECT_EQ(fs::exists(dir / "work" / left.name), left.stays) << left.name;
    EXPECT_TRUE(fs::is_symlink(dir / "work" / ".~link0000"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("新規ファイル | "))) << shown[0].toStdString();
    EXPECT_TRUE(SameDocument(Record(), work)) << "the unsaved work is back";
    EXPECT_TRUE(Document().FilePath().empty()) << "saved under a name the user chooses";
    EXPECT_TRUE(Document().IsModified());
}

// A file being written is held, so that it is never taken for a leftover.
TEST_F(RecoveryTest, TemporaryFileBeingWrittenIsNotALeftover) {
    OutputFile writing(dir / "out.wr2");
    writing.Write(ImageOf(SampleDocument()));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    RecoveryStore store(RecoveryStore::DefaultFolder());
    const LeftTemporaries taken = TakeInLeftTemporaries({Q(dir.path())}, store);
    EXPECT_EQ(taken.offered + taken.removed, 0);
    writing.Commit();
    EXPECT_EQ(ReadBytes(dir / "out.wr2").size(), kDocumentSize);
}

// A path with line breaks cannot forge the dialog: it is shown written out.
TEST_F(RecoveryTest, FileNameOfACopyIsShownEscaped) {
    RecoverySnapshot left = EditedSnapshot();
    left.filePath = "/tmp/real.wr2\n作業ファイル：/fake.wr2\n日時：2000/01/01";
    LeaveCopy("editor-1-a.recovery", left);
    QStringList shown;
    platform.DialogScripts.push_back([&](QDialog& dialog) { shown = Rows(dialog); });
    window->OfferRecovery();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].contains(QLatin1Char('\n')));
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("/tmp/real.wr2\\x0a作業ファイル：/fake.wr2")))
        << shown[0].toStdString();
}

// Thousands of copies: one dialog, no box for each damaged copy, and a copy
// is judged sound however few descriptors are left, for none is held after
// its copy is judged.
TEST_F(RecoveryTest, ThousandsOfCopiesCostOneDialogAndNoDescriptorEach) {
    const QString folder = RecoveryStore::DefaultFolder();
    QDir().mkpath(folder);
    const std::vector<std::uint8_t> sound = EncodeRecoveryCopy(EditedSnapshot());
    for (int i = 0; i < 300; ++i)
        WriteBytes(LocalPath(folder) / ("editor-" + std::to_string(i) + "-s.recovery"), sound);
    for (int i = 0; i < 2000; ++i)
        WriteBytes(LocalPath(folder) / ("editor-" + std::to_string(i) + "-d.recovery"), {1, 2});

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit few = before;
    few.rlim_cur = std::min<rlim_t>(before.rlim_cur, static_cast<rlim_t>(OpenDescriptors() + 20));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    int rows = 0;
    QString besides;
    platform.DialogScripts.push_back([&](QDialog& dialog) {
        rows = Find<QTreeWidget>(&dialog, "copyList")->topLevelItemCount();
        besides = Find<QLabel>(&dialog, "foundBesidesLabel")->text();
    });
    const auto start = std::chrono::steady_clock::now();
    window->OfferRecovery();
    const auto took = std::chrono::steady_clock::now() - start;
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(rows, 300) << "no sound copy is taken for damaged";
    EXPECT_TRUE(besides.contains(QStringLiteral("壊れていたコピー 2000 個")))
        << besides.toStdString();
    EXPECT_TRUE(besides.contains(QStringLiteral("ほか 1997 個")));
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(CopiesIn(folder, "*-s.recovery").size(), 300);
    EXPECT_LT(took, std::chrono::seconds(10));
}

// Another editor's copy, its lock held, is never offered nor touched.
TEST_F(RecoveryTest, CopyOfARunningEditorIsNotTaken) {
    QDir().mkpath(RecoveryStore::DefaultFolder());
    const QString running = LeaveCopy("editor-9-live.recovery", EditedSnapshot());
    QLockFile lock(running + ".lock");
    lock.setStaleLockTime(0);
    ASSERT_TRUE(lock.tryLock(0));
    window->OfferRecovery();
    EXPECT_TRUE(platform.ShownDialogs.empty());
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(lock.isLocked());
}

// While the copy cannot be written the status bar says so, whatever the hint
// panel shows meanwhile, until a write succeeds again.
TEST_F(RecoveryTest, FailedWriteIsShownUntilAWriteSucceeds) {
    // A file where the folder should be: the copy cannot be written.
    const QString folder = RecoveryStore::DefaultFolder();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EditSomething();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Panel(StatusPanel::Hint).contains(QStringLiteral("復元用のコピー")); }, 2000));
    EXPECT_EQ(Panel(StatusPanel::Recovery), RecoveryFailingText());
    MoveToCell(3, 3);  // the hint panel moves on
    window->Recovery().WriteNow();
    EXPECT_FALSE(Panel(StatusPanel::Hint).contains(QStringLiteral("復元用のコピー")));
    EXPECT_EQ(Panel(StatusPanel::Recovery), RecoveryFailingText()) << "still failing, still shown";
    QFile::remove(folder);
    // The retry finds the folder free.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(OwnCopy()); }, 5000));
    EXPECT_TRUE(Panel(StatusPanel::Recovery).isEmpty());
}

// The copy is written as every file is: a link put in its place is replaced,
// and the file it named stays as it was.
TEST_F(RecoveryTest, LinkInPlaceOfTheCopyIsReplacedNotWrittenThrough) {
    EditSomething();
    ASSERT_TRUE(WaitForCopy(true));
    WriteBytes(dir / "precious", {1, 2, 3});
    fs::remove(LocalPath(OwnCopy()));
    fs::create_symlink(dir / "precious", LocalPath(OwnCopy()));
    Edit("themeNameEdit")->setText(QStringLiteral("typed again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::is_symlink(LocalPath(OwnCopy())); }, 2000));
    EXPECT_EQ(ReadBytes(dir / "precious"), (std::vector<std::uint8_t>{1, 2, 3}));
    const auto copy = ReadCopy(OwnCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->themeName, "typed again");
    EXPECT_TRUE(Panel(StatusPanel::Recovery).isEmpty());
}

}  // namespace
}  // namespace picoran::test
