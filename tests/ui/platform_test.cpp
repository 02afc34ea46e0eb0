// The pieces of the platform layer that need no dialog: filters, default
// extensions and the guard that turns a failure into the error report.
#include <cerrno>
#include <stdexcept>

#include "editor_fixture.h"
#include "formats/file_io.h"
#include "support/temp_dir.h"
#include "ui/platform/guard.h"
#include "ui/text/error_text.h"

namespace picoran::test {
namespace {

TEST(Platform, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(QtNameFilters(QStringLiteral("ビットマップ (*.bmp)|*.bmp")),
              QStringList({QStringLiteral("ビットマップ (*.bmp) (*.bmp)")}));
    EXPECT_TRUE(QtNameFilters(QString()).isEmpty());
}

TEST(Platform, DefaultExtensionOnlyForNamesWithoutOne) {
    const struct {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/a/b/stage", "wr2", "/a/b/stage.wr2"},
        {"/a/b/stage.", "wr2", "/a/b/stage.wr2"},
        {"/a/b/stage.wrk", "wr2", "/a/b/stage.wrk"},
        {"/a/b.c/stage", "sd2", "/a/b.c/stage.sd2"},
        {"/a/b/pic", "", "/a/b/pic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyDefaultExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.expected))
            << c.path;
}

TEST(Platform, GuardTurnsExceptionsIntoTheErrorReportAndStops) {
    ScriptedPlatform platform;
    bool after = false;
    RunGuarded(platform, [&] {
        throw FileError(FileErrorKind::CannotOpen, "/tmp/x.wr2: そのようなファイルはありません");
        after = true;
    });
    RunGuarded(platform, [] { throw 42; });
    RunGuarded(platform, [] {});
    ASSERT_EQ(platform.Errors.size(), 2u);
    EXPECT_EQ(platform.Errors[0], QStringLiteral("/tmp/x.wr2: そのようなファイルはありません"));
    EXPECT_FALSE(platform.Errors[1].isEmpty());
    EXPECT_FALSE(after);
}

// The common failures that the system reports, and the program's own
// refusals, in the program's words; any other failure in the system's words,
// in parentheses.
TEST(Platform, ErrorReportsSayTheCommonFailuresInTheProgramsWords) {
    const auto systemFailure = [](FileErrorKind kind, int error) {
        return FileError(kind, DescribeFileProblem("/tmp/x.wr2", SystemReason(error)), error);
    };
    const QString io = QString::fromStdString(SystemReason(EIO));
    const struct {
        FileError error;
        QString expected;
    } cases[] = {
        {systemFailure(FileErrorKind::CannotOpen, ENOENT),
         "ファイルまたはフォルダが見つかりません"},
        {systemFailure(FileErrorKind::CannotWrite, EACCES), "アクセスが許可されていません"},
        {systemFailure(FileErrorKind::CannotWrite, EPERM), "アクセスが許可されていません"},
        {systemFailure(FileErrorKind::CannotOpen, EISDIR), "ファイルではなくフォルダです"},
        {systemFailure(FileErrorKind::CannotWrite, ENOSPC), "ディスクの空きが足りません"},
        {systemFailure(FileErrorKind::CannotWrite, EROFS), "読み込み専用のファイルシステムです"},
        {systemFailure(FileErrorKind::CannotWrite, EFBIG), "ファイルが大きすぎます"},
        {systemFailure(FileErrorKind::CannotOpen, ENAMETOOLONG), "ファイル名が長すぎます"},
        {systemFailure(FileErrorKind::CannotWrite, EIO), "書き込めません（" + io + "）"},
        {systemFailure(FileErrorKind::CannotOpen, EIO), "読み込めません（" + io + "）"},
        {FileError(FileErrorKind::CannotOpen, "/tmp/x.wr2: not a regular file"),
         "通常のファイルではありません"},
        {FileError(FileErrorKind::CannotOpen, "/tmp/x.wr2: 形式が異なります！"),
         "形式が異なります！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.error), QStringLiteral("/tmp/x.wr2: ") + c.expected)
            << c.error.what();

    // As a real failure reports it, control characters written out.
    try {
        ReadFilePrefix("/tmp/no such folder/\x07.wr2", 1);
        ADD_FAILURE() << "read a file that is not there";
    } catch (const FileError& e) {
        EXPECT_EQ(ErrorText(e),
                  QStringLiteral(
                      "/tmp/no such folder/\\x07.wr2: ファイルまたはフォルダが見つかりません"));
    }
    EXPECT_EQ(UnknownErrorText(), QStringLiteral("原因の分からないエラーが起きました"));
}

using GuardedHandlerTest = EditorTest;

TEST_F(GuardedHandlerTest, AFailingMenuHandlerReportsAndTheEditorGoesOn) {
    // Saving into a folder that does not exist fails inside the command.
    TempDir dir;
    const QString target = QString::fromStdString((dir.path() / "missing" / "x.wr2").string());
    platform.FileChoices.push_back(target);
    Action("saveAsAction")->trigger();
    ASSERT_EQ(platform.Errors.size(), 1u);
    EXPECT_TRUE(platform.Errors[0].contains(QStringLiteral("x.wr2")))
        << platform.Errors[0].toStdString();
    // Nothing was saved: no message, and the title still names no file.
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ぴこらんステージエディタ [新規ファイル]"));
    ChooseTile(shMini, 1, 1);
    ClickCell(1, 1);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
}

}  // namespace
}  // namespace picoran::test
