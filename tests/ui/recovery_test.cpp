// Recovery copies: written while the document is modified, gone once it is
// saved or let go, offered back at start when left by an editor that ended
// abnormally, and never taken from an editor that still runs.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QTreeWidget>
#include <chrono>

#include "file_fixture.h"
#include "ui/platform/file_names.h"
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

// With nothing to restore, the damaged copies are told in one message.
TEST_F(RecoveryTest, DamagedCopiesAloneAreToldInOneMessage) {
    for (const char* name : {"editor-1-a.recovery", "editor-2-b.recovery"}) {
        QFile(LeaveCopy(name, EditedSnapshot())).resize(100);
    }
    window->OfferRecovery();
    EXPECT_TRUE(platform.ShownDialogs.empty());
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("壊れている")));
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("editor-2-b.recovery.damaged")));
    EXPECT_EQ(CopiesIn(RecoveryStore::DefaultFolder(), "*.damaged").size(), 2);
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
