// A stage made without the mouse: the stage view has the keys from the start,
// B lends them to the palette to choose a block, [ ] and Shift+[ ] step the
// brush; the file commands' and the manual's keys; and keys of one's own.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "editor_fixture.h"
#include "ui/settings/editor_settings.h"

namespace picoran::test {
namespace {

// The tests below never name the control a key is meant for: each press goes to whatever holds the
// focus, so a step that hands the focus to the wrong control makes the next press go astray and
// the test fail.
class KeyboardChoiceTest : public EditorTest {
  protected:
    // A key as the keyboard gives it: to the control that has the keys.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Looked up afresh for each press, since the press before may have moved the focus. The
        // assertion leaves only this helper when it fails; the calling test goes on with its next
        // line.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the keys";
        QTest::keyClick(focus, key, modifiers);
    }
    // Focus can change a little after the key that causes it, so this runs the event loop until
    // the view has it. A timeout gives false, hence the ASSERT_TRUE around each call: keys sent
    // after that would reach the wrong control.
    bool StageHasKeys() {
        return QTest::qWaitFor([this] { return StageView()->hasFocus(); });
    }
    bool PaletteHasKeys() {
        return QTest::qWaitFor([this] { return palette->hasFocus(); });
    }
};

// From a fresh start with no click at all: B, Right, Space choose a block; the
// first arrow shows the cursor on the centre, and Space places the block there.
TEST_F(KeyboardChoiceTest, AStageIsMadeFromTheKeyboardAlone) {
    ASSERT_TRUE(StageHasKeys()) << "the stage view has the keys at start";
    Key(Qt::Key_B);
    ASSERT_TRUE(PaletteHasKeys());
    EXPECT_TRUE(Find<QWidget>(palette, "keyFrame")->isVisible());
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    // Right adds one to the first number and Down one to the second: (0,0), (1,0), then (1,1).
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 1, 1})) << "from the eraser's first tile";
    ASSERT_TRUE(StageHasKeys()) << "choosing gives the keys back";
    EXPECT_FALSE(Find<QWidget>(palette, "keyFrame")->isVisible());

    Key(Qt::Key_Right);
    EXPECT_EQ(Panel(StatusPanel::Position), QStringLiteral("(12,12)"));
    Key(Qt::Key_Space);
    EXPECT_EQ(CellAt(12, 12), (Cell{1, 1, ckYokoLeft}));
}

// Every sheet, the eraser on その他, and Esc, which gives the keys back unchosen.
TEST_F(KeyboardChoiceTest, PaletteKeysChooseOnEverySheetAndEscChoosesNothing) {
    // The cases form a chain, so their order matters: each starts on the tile the one before it
    // chose. Left takes (4,2) to (3,2); one sheet on, Up gives (3,1); another sheet on, Down gives
    // (3,2) again. The tile's place is thus carried from sheet to sheet.
    ChooseTile(shYoko, 4, 2);
    const struct {
        int sheetsOn;
        Qt::Key move;
        Brush chosen;
    } cases[] = {
        {0, Qt::Key_Left, {shYoko, 3, 2}},  // on the brush's tile
        {1, Qt::Key_Up, {shTate, 3, 1}},
        {1, Qt::Key_Down, {shMini, 3, 2}},
    };
    for (const auto& c : cases) {
        Key(Qt::Key_B);
        ASSERT_TRUE(PaletteHasKeys());
        for (int n = 0; n < c.sheetsOn; ++n) Key(Qt::Key_Tab, Qt::ControlModifier);
        Key(c.move);
        // Return chooses here and Space in the other steps, so both keys are covered.
        Key(Qt::Key_Return);
        EXPECT_EQ(CurrentBrush(), c.chosen);
        ASSERT_TRUE(StageHasKeys());
    }
    Key(Qt::Key_B);
    ASSERT_TRUE(PaletteHasKeys());
    // The last case left a brush of shMini and the palette opens on the brush's sheet, so a single
    // step on reaches tab 3.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Find<QTabWidget>(palette, "tabs")->currentIndex(), 3) << "その他";
    Key(Qt::Key_Space);
    EXPECT_TRUE(CurrentBrush().IsEraser());
    ASSERT_TRUE(StageHasKeys());

    // A block again in place of the eraser, so that the brush Esc must leave alone is a known
    // tile. Right then moves off that tile, or an Esc that did choose would give the same brush
    // and go unnoticed.
    ChooseTile(shMini, 6, 6);
    Key(Qt::Key_B);
    ASSERT_TRUE(PaletteHasKeys());
    Key(Qt::Key_Right);
    Key(Qt::Key_Escape);
    EXPECT_EQ(CurrentBrush(), (Brush{shMini, 6, 6})) << "Esc chooses nothing";
    EXPECT_TRUE(StageHasKeys());
}

// [ ] step the colour and Shift+[ ] the brightness in the palette's order,
// stopping at the ends; black, which has no middle shades, is passed over.
TEST_F(KeyboardChoiceTest, BracketsStepTheBrushAndStopAtTheEnds) {
    ChooseTile(shYoko, 0, 3);
    ASSERT_TRUE(StageHasKeys());
    Key(Qt::Key_BracketLeft);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 0, 3})) << "the first colour stays";
    // More presses than it takes to reach the last colour, so the extra ones would show a wrap
    // back to the first.
    for (int n = 0; n < 12; ++n) Key(Qt::Key_BracketRight);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 8, 3})) << "black has no shade 3";
    // From shade 3 the first press reaches 4 and the second has nowhere to go.
    Key(Qt::Key_BracketRight, Qt::ShiftModifier);
    Key(Qt::Key_BracketRight, Qt::ShiftModifier);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 8, 4})) << "the brightest stays";
    // Four presses go from shade 4 to 0; the other two must change nothing.
    for (int n = 0; n < 6; ++n) Key(Qt::Key_BracketLeft, Qt::ShiftModifier);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 8, 0})) << "the darkest stays";
    EXPECT_EQ(Find<QLabel>(palette, "colorLabel")->text(), Translated(kBlockNameTexts, "群青"))
        << "the palette shows it";
}

// The file commands' keys.
TEST_F(KeyboardChoiceTest, FileCommandsHaveTheirKeys) {
    ASSERT_TRUE(StageHasKeys());
    // One entry for the open dialog and one for the save dialog. Neither names a file, so the test
    // sees only that each dialog was asked for.
    platform.FileChoices = {std::nullopt, std::nullopt};
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(platform.OpenDialogs.size(), 1u);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform.SaveDialogs.size(), 1u);

    // New and Exit ask only about unsaved changes, so the document is modified first. Setting the
    // text directly leaves the focus where it was, and the keys still go to the stage view.
    Find<QLineEdit>(window, "themeNameEdit")->setText(QStringLiteral("edited"));
    // One answer for each question. Cancelling New must keep the changes, or Exit would have
    // nothing to ask about.
    platform.Answers = {Answer::Cancel, Answer::Cancel};
    Key(Qt::Key_N, Qt::ControlModifier);
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(platform.Questions.size(), 2u) << "New and Exit ask about the changes";
    EXPECT_TRUE(Document().IsModified());
}

}  // namespace
}  // namespace picoran::test

namespace picoran::test {
namespace {

// キーの割り当て, driven through its controls.
class KeyBindingsTest : public EditorTest {
  protected:
    // The key bindings outlive the window in the settings file, so it is removed or the next test
    // would start with changed keys. The base class goes first, so that anything written while it
    // tears down is removed too.
    void TearDown() override {
        EditorTest::TearDown();
        QFile::remove(EditorSettings().Path());
    }
    // Runs the window with the steps given, then leaves it by OK.
    void EditKeys(const std::function<void(QDialog&)>& steps) {
        // Queued before the action is triggered, because the window is open only during trigger()
        // and the script has to be waiting for it. The steps are captured by value, so the queued
        // script does not depend on the caller's argument.
        platform.DialogScripts.push_back([steps](QDialog& dialog) {
            steps(dialog);
            dialog.accept();
        });
        Action("keyBindingsAction")->trigger();
    }
    // Finds the row by the action's object name, kept in the row's user data, and not by its text,
    // which changes with the language. If no row matches, the selection stays as it was and the
    // next click acts on that row.
    static void Choose(QDialog& dialog, const char* name) {
        auto* list = Find<QTreeWidget>(&dialog, "bindingsList");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toString() == QLatin1String(name))
                list->setCurrentItem(list->topLevelItem(row));
    }
    // Only fills the key field; a command's keys change when a button such as changeKeyButton is
    // clicked afterwards. Portable text reads the same on every platform.
    static void Record(QDialog& dialog, const char* key) {
        Find<QKeySequenceEdit>(&dialog, "keyEdit")
            ->setKeySequence(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
    }
    static void Click(QDialog& dialog, const char* button) {
        Find<QPushButton>(&dialog, button)->click();
    }
    // Keeps the order of the shortcuts, so comparisons also check that an added key comes after
    // the ones already there.
    QStringList Keys(const char* name) const {
        QStringList keys;
        for (const QKeySequence& key : Action(name)->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        return keys;
    }
};

// Change replaces all of a command's keys, add appends one and clear leaves none. The later passes
// through the window build on the first: gridAction must still be without keys after saveAction
// alone is reset, and gets Ctrl+G back only with the reset of all.
TEST_F(KeyBindingsTest, ChangeAddClearAndResetShowInTheMenusAndStayOverARestart) {
    EditKeys([](QDialog& dialog) {
        Choose(dialog, "saveAction");
        Record(dialog, "Ctrl+K");
        Click(dialog, "changeKeyButton");
        Choose(dialog, "zoomInAction");
        Record(dialog, "F5");
        Click(dialog, "addKeyButton");
        Choose(dialog, "gridAction");
        Click(dialog, "clearKeysButton");
        Choose(dialog, "penToolAction");
        Record(dialog, "Q");
        Click(dialog, "changeKeyButton");
    });
    EXPECT_EQ(Keys("saveAction"), QStringList{"Ctrl+K"});
    EXPECT_EQ(Keys("zoomInAction"), (QStringList{"Ctrl++", "Ctrl+=", "F5"}));
    EXPECT_TRUE(Keys("gridAction").isEmpty());
    EXPECT_EQ(Keys("penToolAction"), QStringList{"Q"});
    // R takes another tool first; otherwise the pen could already be the current tool and Q would
    // prove nothing.
    QTest::keyClick(StageView(), Qt::Key_R);
    QTest::keyClick(StageView(), Qt::Key_Q);
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen) << "the tool's own key, changed";

    {
        // A second window reads the stored bindings as a restarted editor would. undoAction, which
        // was not touched, shows that the other commands keep their default keys.
        ScriptedPlatform nextPlatform;
        MainWindow next(nextPlatform);
        EXPECT_EQ(Find<QAction>(&next, "saveAction")->shortcuts(), QList{QKeySequence("Ctrl+K")});
        EXPECT_TRUE(Find<QAction>(&next, "gridAction")->shortcuts().isEmpty());
        EXPECT_EQ(Find<QAction>(&next, "undoAction")->shortcuts(), QList{QKeySequence("Ctrl+Z")});
    }

    EditKeys([](QDialog& dialog) {
        Choose(dialog, "saveAction");
        Click(dialog, "resetKeysButton");
    });
    EXPECT_EQ(Keys("saveAction"), QStringList{"Ctrl+S"});
    EXPECT_TRUE(Keys("gridAction").isEmpty()) << "only the one chosen";
    EditKeys([](QDialog& dialog) { Click(dialog, "resetAllKeysButton"); });
    EXPECT_EQ(Keys("gridAction"), QStringList{"Ctrl+G"});
    EXPECT_EQ(Keys("penToolAction"), QStringList{"P"});
}

// A key another command has moves only when the user says so; Cancel keeps all.
TEST_F(KeyBindingsTest, AKeyOfAnotherCommandMovesOnlyWhenTheUserSaysSo) {
    // Used in the order the questions come. Ctrl+L belongs to stageOverviewAction: the first
    // answer leaves it there and saveAction keeps Ctrl+S, the second moves it to gridAction, and
    // stageOverviewAction ends with no key.
    platform.Answers = {false, true};
    EditKeys([](QDialog& dialog) {
        Choose(dialog, "saveAction");
        Record(dialog, "Ctrl+L");
        Click(dialog, "changeKeyButton");  // No: kept where it is
        Choose(dialog, "gridAction");
        Record(dialog, "Ctrl+L");
        Click(dialog, "addKeyButton");  // Yes: moved
    });
    // Must stop the test when it fails, since the next line reads the first question.
    ASSERT_EQ(platform.Questions.size(), 2u);
    EXPECT_TRUE(platform.Questions[0].contains(QStringLiteral("ステージ一覧")))
        << platform.Questions[0].toStdString();
    EXPECT_EQ(Keys("saveAction"), QStringList{"Ctrl+S"});
    EXPECT_EQ(Keys("gridAction"), (QStringList{"Ctrl+G", "Ctrl+L"}));
    EXPECT_TRUE(Keys("stageOverviewAction").isEmpty());

    // Queued by hand because EditKeys ends with OK, and this pass has to leave by Cancel after a
    // change was made.
    platform.DialogScripts.push_back([](QDialog& dialog) {
        Choose(dialog, "saveAction");
        Click(dialog, "clearKeysButton");
        dialog.reject();
    });
    Action("keyBindingsAction")->trigger();
    EXPECT_EQ(Keys("saveAction"), QStringList{"Ctrl+S"}) << "Cancel changes nothing";
}

}  // namespace
}  // namespace picoran::test

namespace picoran::test {
namespace {

// The palette's keys and the key binding window speak the language shown.
class KeyboardInLanguageTest : public EditorTestInLanguage {
  protected:
    // Without this, the Ctrl+S given to gridAction would still be stored when the test runs in the
    // next language.
    void TearDown() override {
        EditorTestInLanguage::TearDown();
        QFile::remove(EditorSettings().Path());
    }
};

TEST_P(KeyboardInLanguageTest, PaletteKeysAndTheKeyBindingWindowWork) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return StageView()->hasFocus(); }));
    QTest::keyClick(StageView(), Qt::Key_B);
    ASSERT_TRUE(QTest::qWaitFor([this] { return palette->hasFocus(); }));
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Space);
    EXPECT_EQ(CurrentBrush(), (Brush{shYoko, 1, 0}));

    const bool english = GetParam() == Language::English;
    // Yes to the one question expected: Ctrl+S is saveAction's key, so giving it to gridAction has
    // to ask first.
    platform.Answers = {true};
    // These expectations run while the window is open, inside the trigger() call below.
    platform.DialogScripts.push_back([english](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  english ? QStringLiteral("Key Bindings") : QStringLiteral("キーの割り当て"));
        auto* list = Find<QTreeWidget>(&dialog, "bindingsList");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toString() == "gridAction")
                list->setCurrentItem(list->topLevelItem(row));
        EXPECT_EQ(list->currentItem()->text(0),
                  english ? QStringLiteral("View → Grid") : QStringLiteral("表示 → グリッド"));
        Find<QKeySequenceEdit>(&dialog, "keyEdit")->setKeySequence(QKeySequence("Ctrl+S"));
        Find<QPushButton>(&dialog, "changeKeyButton")->click();
        dialog.accept();
    });
    Action("keyBindingsAction")->trigger();
    ASSERT_EQ(platform.Questions.size(), 1u);
    // The question names the command that has the key now, in the language shown.
    EXPECT_TRUE(platform.Questions[0].contains(english ? QStringLiteral("Save")
                                                       : QStringLiteral("上書き保存")))
        << platform.Questions[0].toStdString();
    // Changed, not added: Ctrl+G is gone and Ctrl+S is the only key left.
    EXPECT_EQ(Action("gridAction")->shortcuts(), QList{QKeySequence("Ctrl+S")});
}

// Runs the test once for each value in kBothLanguages, which GetParam() returns; LanguageName
// supplies the ending of each run's name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, KeyboardInLanguageTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace picoran::test
