// The pieces of the platform layer that need no dialog: filters, default
// extensions and the guard that turns a failure into the error report.
#include <stdexcept>

#include "editor_fixture.h"
#include "formats/file_io.h"
#include "support/temp_dir.h"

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
    ClickCell(1, 1);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
}

}  // namespace
}  // namespace picoran::test
