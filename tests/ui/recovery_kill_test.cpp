// A crash loses nothing: the editor killed with SIGKILL after an edit gives
// the edited document back, byte for byte, when it starts again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "editor/recovery_copy.h"
#include "model/stage_cells.h"
#include "support/document_image.h"
#include "support/temp_dir.h"

namespace picoran::test {
namespace {

// Runs the editor as a child process, since the test itself could not outlive a SIGKILL. Children
// of one test share `dir`, which is how the second finds what the first left.
class RecoveryKillTest : public ::testing::Test {
  protected:
    // The caller owns the returned process. Start may be called again in the same test, as
    // creating an existing folder does nothing.
    QProcess* Start(const QStringList& args) {
        std::filesystem::create_directories(dir.path() / "runtime");
        // Qt expects the runtime folder to be open to its owner alone.
        std::filesystem::permissions(dir.path() / "runtime", std::filesystem::perms::owner_all);
        auto* child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PICORAN_RECOVERY_SECONDS", "0");
        env.insert("XDG_DATA_HOME", Path("data"));
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_RUNTIME_DIR", Path("runtime"));
        env.insert("LANGUAGE", "ja");
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QStringLiteral(PICORAN_RECOVERY_CHILD), args);
        return child;
    }
    QString Path(const char* name) const {
        return QString::fromStdString((dir.path() / name).string());
    }
    // A file that cannot be opened reads as empty.
    QByteArray Read(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempDir dir;
};

TEST_F(RecoveryKillTest, KilledEditorGivesItsWorkBackByteForByte) {
    StageDocument doc{};
    ResetDocument(doc);
    WriteBytes(dir.path() / "work.wr2", ImageOf(doc));

    std::unique_ptr<QProcess> editing(Start({"edit", Path("work.wr2"), Path("before")}));
    ASSERT_TRUE(editing->waitForStarted());
    // The child writes "before" only after its recovery copy reads back as the same bytes, so the
    // file's appearance means the kill can follow. The limit exceeds the child's own 10 seconds
    // for that wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Path("before")); }, 20000))
        << "the edit and its copy did not complete";
    editing->kill();  // SIGKILL: no handler, no clean-up
    ASSERT_TRUE(editing->waitForFinished());
    // CrashExit shows that the signal ended the child, not a normal return.
    EXPECT_EQ(editing->exitStatus(), QProcess::CrashExit);

    std::unique_ptr<QProcess> restoring(Start({"restore", Path("after")}));
    ASSERT_TRUE(restoring->waitForFinished(20000));
    EXPECT_EQ(restoring->exitCode(), 0) << "3: not restored, 4: not written";
    EXPECT_EQ(Read("after"), Read("before"));

    // What came back is the edit: blocks placed and a name typed.
    const QByteArray before = Read("before");
    const auto state = DecodeRecoveryCopy(std::span(
        reinterpret_cast<const std::uint8_t*>(before.constData()), std::size_t(before.size())));
    ASSERT_TRUE(state);
    // The child's second click is on cell (10, 10), at pixel 10 * 16 + 8 = 168 both ways, and the
    // left half of the block lands there.
    EXPECT_EQ(GetCell(state->record, 0, 10, 10).kind, ckYokoLeft);
    EXPECT_EQ(state->authorName, "kill -9");
}

}  // namespace
}  // namespace picoran::test
