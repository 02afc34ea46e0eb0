// Recovery copies: written while the document is modified, gone once it is
// saved or let go, offered back at start when left by an editor that ended
// abnormally, and never taken from an editor that still runs.
#include <QDir>
#include <QFile>
#include <QLockFile>

#include "file_fixture.h"
#include "ui/recovery_store.h"
#include "ui/recovery_writer.h"

namespace picoran::test {
namespace {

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

TEST_F(RecoveryTest, LeftCopyIsRestoredAsAModifiedDocumentOfItsWorkFile) {
    const RecoverySnapshot left = EditedSnapshot();
    const QString path = LeaveCopy("editor-1-dead.recovery", left);
    platform.Answers.push_back(Answer::Yes);  // 復元する
    window->OfferRecovery();
    ASSERT_EQ(platform.Questions.size(), 1u);
    EXPECT_TRUE(platform.Questions[0].contains(QStringLiteral("left.wr2")));
    EXPECT_TRUE(platform.Questions[0].contains(QStringLiteral("ステージ総数：12")));
    EXPECT_TRUE(SameDocument(Record(), left.record));
    EXPECT_EQ(CurrentStage(), 4);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Document().FilePath(), dir / "left.wr2");
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("recovered"));
    EXPECT_FALSE(QFile::exists(path)) << "the old copy goes";
    EXPECT_TRUE(QFile::exists(OwnCopy())) << "once this editor's copy holds the work";
}

TEST_F(RecoveryTest, DiscardDeletesCancelKeepsAndDamagedIsPutAside) {
    const QString discarded = LeaveCopy("editor-1-a.recovery", EditedSnapshot());
    const QString kept = LeaveCopy("editor-2-b.recovery", EditedSnapshot());
    const QString damaged = LeaveCopy("editor-3-c.recovery", EditedSnapshot());
    QFile(damaged).resize(100);
    // The copies are offered newest first: make the order known.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(discarded.toStdString(), now);
    fs::last_write_time(kept.toStdString(), now - std::chrono::minutes(1));
    fs::last_write_time(damaged.toStdString(), now - std::chrono::minutes(2));
    platform.Answers.push_back(Answer::No);      // 破棄する
    platform.Answers.push_back(Answer::Cancel);  // Esc: decide later
    window->OfferRecovery();
    EXPECT_EQ(platform.Questions.size(), 2u);
    EXPECT_FALSE(QFile::exists(discarded));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(kept + ".lock")) << "its lock is let go";
    EXPECT_FALSE(Document().IsModified()) << "nothing was restored";
    // The damaged one comes after a decision to wait: still there, offered next time.
    EXPECT_TRUE(QFile::exists(damaged));

    platform.Answers.push_back(Answer::No);
    window->OfferRecovery();
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("壊れている")));
    EXPECT_FALSE(QFile::exists(damaged));
    EXPECT_TRUE(QFile::exists(damaged + ".damaged")) << "kept aside, not lost";
    EXPECT_FALSE(QFile::exists(kept));
}

// Another editor's copy, its lock held, is never offered nor touched.
TEST_F(RecoveryTest, CopyOfARunningEditorIsNotTaken) {
    QDir().mkpath(RecoveryStore::DefaultFolder());
    const QString running = LeaveCopy("editor-9-live.recovery", EditedSnapshot());
    QLockFile lock(running + ".lock");
    lock.setStaleLockTime(0);
    ASSERT_TRUE(lock.tryLock(0));
    window->OfferRecovery();
    EXPECT_TRUE(platform.Questions.empty());
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(lock.isLocked());
}

TEST_F(RecoveryTest, FailedWriteIsToldOnceAndTriedAgain) {
    // A file where the folder should be: the copy cannot be written.
    const QString folder = RecoveryStore::DefaultFolder();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EditSomething();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Panel(StatusPanel::Hint).contains(QStringLiteral("復元用のコピー")); }, 2000));
    window->Recovery().WriteNow();
    Find<PanelStatusBar>(window, "statusBar")
        ->SetPanelText(static_cast<int>(StatusPanel::Hint), QString());
    window->Recovery().WriteNow();
    EXPECT_TRUE(Panel(StatusPanel::Hint).isEmpty()) << "told once";
    QFile::remove(folder);
    // The retry finds the folder free.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(OwnCopy()); }, 5000));
}

}  // namespace
}  // namespace picoran::test
