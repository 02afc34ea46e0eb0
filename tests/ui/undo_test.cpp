// Undo and redo from the keyboard and the 編集 menu: what they bring back, what
// they show, how the menu names them, and the modified mark.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "file_fixture.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

class UndoTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(target, key, modifiers);
    }
    // A key as the window system delivers it to the focused control: the
    // control is asked first whether it takes the key for itself.
    void WindowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    QString UndoText() const { return Action("undoAction")->text(); }
    QString RedoText() const { return Action("redoAction")->text(); }
};

TEST_F(UndoTest, NothingToUndoOrRedoAtTheStart) {
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());
    EXPECT_EQ(UndoText(), QStringLiteral("元に戻す(&U)"));
    EXPECT_EQ(RedoText(), QStringLiteral("やり直し(&R)"));
}

// A drag is one step: Ctrl+Z takes all of it back, Ctrl+Y and Ctrl+Shift+Z redo it.
TEST_F(UndoTest, ADragIsOneStep) {
    const QImage empty = CleanPicture();
    ChooseTile(shYoko, 2, 1);
    MoveToCell(2, 2);
    Press(Qt::LeftButton, CellPoint(2, 2));
    MoveToCell(5, 2);
    MoveToCell(8, 2);
    Release(Qt::LeftButton, CellPoint(8, 2));
    const QImage drawn = CleanPicture();
    ASSERT_EQ(CellAt(5, 2).kind, ckYokoLeft);
    EXPECT_EQ(UndoText(), QStringLiteral("元に戻す(&U): ブロック配置"));
    EXPECT_TRUE(Action("undoAction")->isEnabled());

    Key(window, Qt::Key_Z);
    EXPECT_EQ(CleanPicture(), empty);
    EXPECT_EQ(StageView()->Picture(), empty);
    EXPECT_EQ(CellAt(2, 2), kEmptyCell);
    EXPECT_EQ(Find<QLabel>(window, "counter2")->text(), QStringLiteral("0/0"));
    EXPECT_EQ(Panel(3), QString());
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_EQ(RedoText(), QStringLiteral("やり直し(&R): ブロック配置"));

    Key(window, Qt::Key_Y);
    EXPECT_EQ(CleanPicture(), drawn);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    Key(window, Qt::Key_Z);
    Key(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CleanPicture(), drawn);
}

// The conversion without overwrite empties the stage first; undo brings back
// what was there.
TEST_F(UndoTest, ABitmapConversionIsUndone) {
    PutYoko(10, 10, 4, 2);
    Redraw();
    const StagePlanes before = Document().StageCells(0);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    platform.Clipboard = picture;
    platform.DialogScripts.push_back([](QDialog& dialog) { dialog.accept(); });
    Action("importClipboardBitmapAction")->trigger();
    ASSERT_EQ(CellAt(10, 10), kEmptyCell);
    EXPECT_EQ(UndoText(), QStringLiteral("元に戻す(&U): ビットマップ変換"));

    Key(window, Qt::Key_Z);
    EXPECT_TRUE(Document().StageCells(0) == before);
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
}

// Undo goes back to the stage the step changed, and the exchange preview
// follows a step that changed its stage.
TEST_F(UndoTest, UndoShowsTheStageItChangedAndRefreshesThePreview) {
    Spin("stageSpin")->setValue(3);
    ChooseTile(shMini, 5, 0);
    ClickCell(4, 4);
    ClickCell(4, 4);  // the same block again changes nothing
    Spin("exchangeTargetSpin")->setValue(9);
    const QImage preview = Find<PictureView>(window, "exchangePreview")->Picture();
    QTest::mouseClick(Find<QPushButton>(window, "exchangeButton"), Qt::LeftButton);
    ASSERT_EQ(CellAt(4, 4), kEmptyCell);
    Spin("stageSpin")->setValue(12);

    Key(window, Qt::Key_Z);  // the exchange, both stages
    EXPECT_EQ(Spin("stageSpin")->value(), 3);
    EXPECT_EQ(CellAt(4, 4).color, 5);
    EXPECT_EQ(Find<PictureView>(window, "exchangePreview")->Picture(), preview);
    Key(window, Qt::Key_Z);  // the click
    EXPECT_EQ(CellAt(4, 4), kEmptyCell);
    EXPECT_FALSE(Action("undoAction")->isEnabled()) << "the empty click was no step";
}

// Back at the state last saved, the mark goes; away from it, it comes back.
TEST_F(UndoTest, TheMarkFollowsTheSavedState) {
    OpenWork(WriteWork("work.wr2", SampleDocument()));
    ChooseTile(shMini, 1, 1);
    ClickCell(0, 20);
    Key(window, Qt::Key_S);
    ASSERT_EQ(Panel(3), QString());
    ClickCell(1, 20);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    Key(window, Qt::Key_Z);
    EXPECT_EQ(Panel(3), QString());
    Key(window, Qt::Key_Z);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり")) << "before the save";
    Key(window, Qt::Key_Y);
    EXPECT_EQ(Panel(3), QString());
    Key(window, Qt::Key_Y);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
}

// In a name field Ctrl+Z and Ctrl+Y go to the editor's history, where typing
// in one field is one step; the stage count is a step of its own.
TEST_F(UndoTest, NamesAndTheStageCountAreStepsEvenFromTheirFields) {
    auto* theme = Find<QLineEdit>(window, "themeNameEdit");
    theme->setFocus();
    Type(theme, QStringLiteral("abc"));
    Spin("stageCountSpin")->stepBy(-2);
    EXPECT_EQ(UndoText(), QStringLiteral("元に戻す(&U): ステージ総数変更"));
    theme->setFocus();
    WindowKey(Qt::Key_Z);
    EXPECT_EQ(Spin("stageCountSpin")->value(), 16);
    EXPECT_EQ(UndoText(), QStringLiteral("元に戻す(&U): テーマ名変更"));
    WindowKey(Qt::Key_Z);
    EXPECT_EQ(theme->text(), QString());
    EXPECT_FALSE(Document().IsModified());
    WindowKey(Qt::Key_Y);
    EXPECT_EQ(theme->text(), QStringLiteral("abc"));
    EXPECT_EQ(Document().ThemeName(), "abc");
}

TEST_F(UndoTest, UndoActsFromThePalette) {
    Put(3, 3, 1, 1, ckMini);
    QTest::mouseClick(Find<QPushButton>(window, "clearButton"), Qt::LeftButton);
    ASSERT_TRUE(Action("undoAction")->isEnabled());
    palette->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
    Key(palette, Qt::Key_Z);
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_TRUE(Action("redoAction")->isEnabled());
}

}  // namespace
}  // namespace picoran::test
