// A work file that someone else changes while it is open: another editor, a
// sync tool. The question before a save writes over it, the look at the file
// when the window is activated, and the lock that tells at opening that the
// file is open in another editor.
#include <QEvent>

#include "file_fixture.h"

namespace picoran::test {
namespace {

const QString kChangedQuestion =
    QStringLiteral("作業ファイルは他のプログラムによって変更されています。上書きしますか？");
const QString kOpenElsewhere = QStringLiteral("ほかのエディタでも開かれています");

// A second editor in the same test, with its own platform.
struct OtherEditor {
    ScriptedPlatform platform;
    MainWindow window{platform};

    void Open(const fs::path& path) {
        platform.FileChoices.push_back(Q(path));
        Find<QAction>(&window, "openWorkFileAction")->trigger();
    }
    void Save() { Find<QAction>(&window, "saveAction")->trigger(); }
};

class SharedFileTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        shared = WriteWork("shared.wr2", SampleDocument());
        OpenWork(shared);
    }
    void Save() { Action("saveAction")->trigger(); }
    // The window activated, as a window manager does when the user comes back.
    static void Activate(MainWindow& window) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        QCoreApplication::processEvents();
    }

    fs::path shared;
};

// Editors A and B on one file: A edits and saves, B types a name and
// saves. B is asked; いいえ and キャンセル leave A's bytes on disk, いいえ
// offers to save under another name, and はい writes over them.
TEST_F(SharedFileTest, SecondSaveAsksAndOnlyYesWritesOverTheFirst) {
    OtherEditor b;
    b.Open(shared);
    EXPECT_EQ(b.platform.Messages.size(), 1u) << "told at opening";
    EXPECT_TRUE(b.platform.Messages[0].contains(kOpenElsewhere));

    EditSomething();
    Save();
    EXPECT_TRUE(platform.Questions.empty()) << "A's own file, as A read it";
    const std::vector<std::uint8_t> first = ReadBytes(shared);
    Find<QLineEdit>(&b.window, "themeNameEdit")->setText(QStringLiteral("B"));

    b.platform.Answers.push_back(Answer::Cancel);
    b.Save();
    EXPECT_EQ(b.platform.Questions, std::vector<QString>{kChangedQuestion});
    EXPECT_EQ(ReadBytes(shared), first);
    EXPECT_TRUE(b.window.Document().IsModified());

    b.platform.Answers.push_back(Answer::No);
    b.platform.FileChoices.push_back(std::nullopt);  // the save dialog, cancelled
    b.Save();
    ASSERT_EQ(b.platform.SaveDialogs.size(), 1u);
    EXPECT_EQ(b.platform.SaveDialogs[0].fileName, Q(shared));
    EXPECT_EQ(ReadBytes(shared), first);

    b.platform.Answers.push_back(Answer::No);
    b.platform.FileChoices.push_back(Q(dir / "mine.wr2"));
    b.Save();
    EXPECT_EQ(ReadBytes(shared), first);
    EXPECT_EQ(b.window.Document().FilePath(), dir / "mine.wr2");
    EXPECT_FALSE(b.window.Document().IsModified());

    // A saves again over its own file, now changed by nobody else: no question.
    Edit("themeNameEdit")->setText(QStringLiteral("A2"));
    Save();
    EXPECT_TRUE(platform.Questions.empty());

    // B back on the shared file, changed by A since B read it: はい writes.
    b.Open(shared);
    Edit("themeNameEdit")->setText(QStringLiteral("A3"));
    Save();
    Find<QLineEdit>(&b.window, "themeNameEdit")->setText(QStringLiteral("B2"));
    b.platform.Answers.push_back(Answer::Yes);
    b.Save();
    EXPECT_EQ(b.platform.Questions.size(), 4u);
    EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(shared)).ThemeName), "B2");
}

// Unmodified, the window offers to open the changed file again; modified, it
// only tells, once for each change, and the save still asks.
TEST_F(SharedFileTest, ActivationOffersToReopenOrTells) {
    OtherEditor b;
    b.Open(shared);
    Find<QLineEdit>(&b.window, "themeNameEdit")->setText(QStringLiteral("from B"));
    b.Save();

    platform.Answers.push_back(true);  // 開き直しますか？ はい
    Activate(*window);
    ASSERT_EQ(platform.Questions.size(), 1u);
    EXPECT_TRUE(platform.Questions[0].startsWith(
        QStringLiteral("作業ファイルは他のプログラムによって変更されています。")));
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("from B"));
    EXPECT_FALSE(Document().IsModified());
    Activate(*window);
    EXPECT_EQ(platform.Questions.size(), 1u) << "nothing changed since";

    EditSomething();
    Find<QLineEdit>(&b.window, "themeNameEdit")->setText(QStringLiteral("again"));
    b.Save();
    Activate(*window);
    Activate(*window);
    ASSERT_EQ(platform.Messages.size(), 1u) << "told once";
    EXPECT_TRUE(platform.Messages[0].contains(QStringLiteral("変更されています")));
    EXPECT_EQ(Edit("themeNameEdit")->text(), QStringLiteral("edited")) << "the work stays";
    platform.Answers.push_back(Answer::Cancel);
    Save();
    EXPECT_EQ(platform.Questions.back(), kChangedQuestion);
    EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(shared)).ThemeName), "again");

    // A change that the question before a save told of is not told again.
    Find<QLineEdit>(&b.window, "themeNameEdit")->setText(QStringLiteral("third"));
    b.Save();
    platform.Answers.push_back(Answer::Cancel);
    Save();
    Activate(*window);
    EXPECT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(ReadName(DocumentFromBytes(ReadBytes(shared)).ThemeName), "third");
}

// The lock goes with its document and its editor: a later editor is not told,
// and one that was told takes the lock over once the first has gone.
TEST_F(SharedFileTest, LockIsLetGoAndTakenOverWhenItsEditorIsGone) {
    Action("newAction")->trigger();  // this editor lets the file go
    auto a = std::make_unique<OtherEditor>();
    a->Open(shared);
    EXPECT_TRUE(a->platform.Messages.empty());
    auto b = std::make_unique<OtherEditor>();
    b->Open(shared);
    EXPECT_EQ(b->platform.Messages.size(), 1u);
    EXPECT_TRUE(b->window.Document().FilePath() == shared) << "opened anyway";

    a.reset();
    Activate(b->window);  // B takes the lock over
    OtherEditor c;
    c.Open(shared);
    EXPECT_EQ(c.platform.Messages.size(), 1u) << "open in B now";

    b.reset();
    OtherEditor d;
    d.Open(shared);
    EXPECT_TRUE(d.platform.Messages.empty()) << "B let it go on exit";
}

}  // namespace
}  // namespace picoran::test
