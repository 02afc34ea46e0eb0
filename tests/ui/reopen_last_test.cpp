// ファイル → 前回の作業ファイルを開いて起動: off by default; when on, the next
// editor started without a file opens the work file used last, unless the
// recovery dialog brought work back first.
#include <QAction>

#include "file_fixture.h"

namespace picoran::test {
namespace {

using ReopenLastTest = FileTest;

TEST_F(ReopenLastTest, TheNextEditorOpensTheLastWorkFileOnlyWhenAsked) {
    const fs::path work = WriteWork("last.wr2", SampleDocument());
    OpenWork(work);
    ASSERT_EQ(Document().FilePath(), work);

    const auto startAnother = [](ScriptedPlatform& platform) {
        auto other = std::make_unique<MainWindow>(platform);
        other->show();
        other->ReopenLastWorkFile();
        return other;
    };
    {
        ScriptedPlatform otherPlatform;
        const auto other = startAnother(otherPlatform);
        EXPECT_FALSE(Find<QAction>(other.get(), "reopenLastAction")->isChecked());
        EXPECT_TRUE(other->Document().FilePath().empty()) << "off by default";
    }

    Action("reopenLastAction")->trigger();
    EXPECT_TRUE(Action("reopenLastAction")->isChecked());
    const StageDocument opened = Record();
    Action("newAction")->trigger();  // the file is no longer open here
    {
        ScriptedPlatform otherPlatform;
        const auto other = startAnother(otherPlatform);
        EXPECT_TRUE(Find<QAction>(other.get(), "reopenLastAction")->isChecked());
        EXPECT_EQ(other->Document().FilePath(), work);
        EXPECT_TRUE(SameDocument(other->Document().Record(), opened));
        EXPECT_TRUE(otherPlatform.Messages.empty());
    }
    {
        // Work brought back by the recovery dialog stays.
        ScriptedPlatform otherPlatform;
        MainWindow other(otherPlatform);
        other.show();
        other.Document().SetStageCount(3);
        other.ReopenLastWorkFile();
        EXPECT_TRUE(other.Document().FilePath().empty());
        EXPECT_EQ(other.Document().StageCount(), 3);
        other.Document().New();  // closes without a question
    }

    Action("reopenLastAction")->trigger();
    EXPECT_FALSE(Action("reopenLastAction")->isChecked());
}

}  // namespace
}  // namespace picoran::test
