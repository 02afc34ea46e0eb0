// The block counters, the hint panel, the modified mark and the edit modes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "editor_fixture.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

using StatusTest = EditorTest;

// One row of the counter table. arrange edits the current stage through the fixture, then the
// counter of color must read text while every other counter reads "0/0".
struct CounterCase {
    const char* name;
    std::function<void(EditorTest&)> arrange;
    int color;
    const char* text;
};

// The parameter is an index into CounterCases(), not the case itself, so adding a row to the table
// is enough to get another test.
class CounterPanelText : public StatusTest, public ::testing::WithParamInterface<int> {};

// The table is a function-local static, built on the first call. Test registration already needs
// its size, and this way it doesn't depend on the order in which globals are initialised.
const std::vector<CounterCase>& CounterCases() {
    static const std::vector<CounterCase> cases = {
        {"OnePointMini", [](EditorTest& t) { t.Put(0, 0, 0, 2, ckMini); }, 0, "1/2"},
        {"ZeroPointMini", [](EditorTest& t) { t.Put(0, 0, 0, 7, ckMini); }, 0, "0/1"},
        {"YokoCountsOnce", [](EditorTest& t) { t.PutYoko(0, 0, 0, 0); }, 0, "1/2"},
        {"TateCountsOnce", [](EditorTest& t) { t.PutTate(3, 3, 8, 9); }, 8, "0/1"},
        {"ZeroYokoAndOneMini",
         [](EditorTest& t) {
             // The counts add up. The yoko of shade 5 gives 0/1 and the mini of shade 4 gives 1/2,
             // together 1/3. Shades 4 and 5 are neighbours that count differently.
             t.PutYoko(0, 0, 0, 5);
             t.Put(5, 5, 0, 4, ckMini);
         },
         0, "1/3"},
        {"BlackOnlyInHiddenLabel", [](EditorTest& t) { t.Put(1, 1, 9, 0, ckMini); }, 9, "1/2"},
        {"OutOfRangeCountsNowhere",
         [](EditorTest& t) {
             // Neither 10 nor -7 has a counter. The row names colour 0 with the text "0/0", which
             // makes the loop below expect "0/0" from every counter.
             t.Put(1, 1, 10, 0, ckMini);
             t.Put(2, 2, -7, 0, ckMini);
         },
         0, "0/0"},
    };
    return cases;
}

TEST_P(CounterPanelText, CountsEachBlockAtItsAnchor) {
    const CounterCase& c = CounterCases()[static_cast<std::size_t>(GetParam())];
    c.arrange(*this);
    // All counters are read, not only the one named by the case, so a block counted under a second
    // colour fails too.
    for (int color = 0; color < kColorCount; ++color) {
        const QString expected =
            color == c.color ? QString::fromUtf8(c.text) : QStringLiteral("0/0");
        EXPECT_EQ(CounterLabel(window, color)->text(), expected) << c.name << " colour " << color;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterPanelText,
                         ::testing::Range(0, static_cast<int>(CounterCases().size())),
                         [](const auto& info) {
                             // The case name becomes part of the test name. GoogleTest accepts
                             // only letters, digits and underscores there and needs each name to
                             // be unique, so keep new names in that form.
                             return std::string(CounterCases()[info.param].name);
                         });

// A stage full of one-point minis of one colour gives the widest count. A
// counter is as wide as its text; at that width none may overlap another
// counter or control.
TEST_F(StatusTest, CountersHoldTheWidestCountWithoutOverlapping) {
    // The planes are filled here and handed back in one SetStageCells call. The label is read
    // straight after it, so the counters have to follow that call without a redraw.
    StagePlanes cells = Document().StageCells(CurrentStage());
    for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kGridSize; ++row) {
            cells.Colors[column][row] = 0;
            cells.Shades[column][row] = 2;
            cells.Kinds[column][row] = ckMini;
        }
    Document().SetStageCells(CurrentStage(), cells);
    const QLabel* full = CounterLabel(window, 0);
    // Each of the 24 x 24 = 576 cells holds a one-point mini that adds 1 to the first number and 2
    // to the second, hence 576/1152. A different text would make the width measured next
    // meaningless, so the test stops here.
    ASSERT_EQ(full->text(), QStringLiteral("576/1152"));
    const int widest = full->fontMetrics().horizontalAdvance(full->text());
    EXPECT_GE(full->width(), widest);

    // Gives the rectangle a control would need at worst. The other counters still read "0/0" and
    // are narrower now, so a counter keeps its position and height but takes the widest width;
    // other controls keep their real geometry.
    const auto placeAtWidest = [&](const QWidget* control) {
        const bool counter = control->objectName().startsWith(QStringLiteral("counter"));
        return counter ? QRect(control->pos(), QSize(widest, control->height()))
                       : control->geometry();
    };
    QList<const QWidget*> controls;
    // Only direct children are taken, because their positions share the parent's coordinates and
    // can be compared as they are. Controls that are hidden within the window take no room and are
    // left out.
    for (const QWidget* control :
         full->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(window)) controls << control;
    for (const QWidget* counter : controls) {
        if (!counter->objectName().startsWith(QStringLiteral("counter"))) continue;
        for (const QWidget* other : controls) {
            if (other == counter) continue;
            EXPECT_FALSE(placeAtWidest(counter).intersects(placeAtWidest(other)))
                << counter->objectName().toStdString() << " overlaps "
                << other->objectName().toStdString();
        }
    }
}

TEST_F(StatusTest, HintsOfControlsGoToPanelZero) {
    QTest::mouseMove(Find<QLabel>(window, "versionLabel"), QPoint(2, 2));
    EXPECT_EQ(Panel(0),
              QStringLiteral("1.20β2で保存したのに121でなかったら、もう一度保存してください。"));
    EXPECT_EQ(Find<QLabel>(window, "versionLabel")->toolTip(), QStringLiteral("バージョン識別"));
    QTest::mouseMove(Find<QPushButton>(window, "clearButton"), QPoint(5, 5));
    EXPECT_EQ(Panel(0), QStringLiteral("作成中のステージのブロックを全て消去する。"));
    // The caption has no hint of its own, so the hint of the button visited before must be cleared
    // and not linger.
    QTest::mouseMove(Find<QLabel>(window, "clearCaption"), QPoint(2, 2));
    EXPECT_TRUE(Panel(0).isEmpty());
    // A spin edit is one control, its text field included.
    QTest::mouseMove(Find<ArrowSpinBox>(window, "stageSpin"), QPoint(5, 5));
    EXPECT_EQ(Panel(0), QStringLiteral("編集するステージを変更する。"));
    QTest::mouseMove(StageView(), QPoint(100, 100));
    EXPECT_EQ(Panel(0), QStringLiteral("左クリック：ブロック置く　右クリック：ブロック拾う"));
    // Only the version label shows a tooltip.
    EXPECT_TRUE(Find<QPushButton>(window, "clearButton")->toolTip().isEmpty());
}

TEST_F(StatusTest, PaletteHintsReachTheMainWindow) {
    // The palette is a window of its own, yet its hints have to show up in panel 0 of the main
    // window.
    QTest::mouseMove(Find<PictureView>(palette, "swatchView"), QPoint(5, 5));
    EXPECT_EQ(Panel(0), QStringLiteral("クリックすると消しゴムモードになります。"));
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(3);
    QTest::mouseMove(Find<QPushButton>(palette, "eraserButton"), QPoint(5, 5));
    EXPECT_EQ(Panel(0), QStringLiteral("消しゴムモード"));
}

TEST_F(StatusTest, HighlightedMenuItemHintGoesToPanelZero) {
    // What a menu does when an item is highlighted.
    Action("tidyIntoYokoAction")->showStatusText(window->menuBar());
    EXPECT_EQ(Panel(0), Action("tidyIntoYokoAction")->statusTip());
    // This item has no hint. Highlighting it must empty the panel that still holds the hint of the
    // item before.
    Action("shiftUpAction")->showStatusText(window->menuBar());
    EXPECT_TRUE(Panel(0).isEmpty());
    // The panels stay: nothing hides them behind a message.
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));
}

// The item stays highlighted while its submenu is open, and so does its hint.
TEST_F(StatusTest, SubmenuItemKeepsItsHintWhileItsSubmenuIsOpen) {
    auto* fileMenu = Find<QMenu>(window, "fileMenu");
    auto* workFileMenu = Find<QMenu>(window, "workFileMenu");
    const QString hint = workFileMenu->menuAction()->statusTip();
    // With an empty hint the final comparison would also pass on a cleared panel and prove
    // nothing.
    ASSERT_FALSE(hint.isEmpty());
    // popup() returns at once, unlike exec(), so the test can go on to move the mouse over the
    // open menu.
    fileMenu->popup(window->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fileMenu));
    QTest::mouseMove(fileMenu, fileMenu->actionGeometry(workFileMenu->menuAction()).center());
    // A submenu opens after a delay, so events are processed until it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workFileMenu->isVisible(); }));
    // Gives a late status event, one that would clear the hint as the submenu takes over, time to
    // arrive before the check.
    QTest::qWait(50);
    EXPECT_EQ(Panel(StatusPanel::Hint), hint);
    fileMenu->close();
}

// The cell panel names the cell under the mouse as it is now: after a fill, a
// paste and an undo that changed it while the mouse stayed.
TEST_F(StatusTest, CellPanelFollowsTheCellUnderTheMouse) {
    const QString empty = QStringLiteral("[色：----/明暗：----]");
    ChooseTile(shMini, 1, 2);
    MoveToCell(5, 5);
    ASSERT_EQ(Panel(StatusPanel::Cell), empty);
    // From here to the redo the mouse stays on (5,5), so each new panel text has to come from the
    // change to the cell and not from a mouse move.
    Action("fillToolAction")->trigger();
    Press(Qt::LeftButton, CellPoint(5, 5));
    Release(Qt::LeftButton, CellPoint(5, 5));
    // The text is kept instead of spelled out. The redo and the paste below must both produce it
    // again.
    const QString placed = Panel(StatusPanel::Cell);
    EXPECT_NE(placed, empty) << "after the fill";
    EXPECT_EQ(CellAt(5, 5).color, 1);
    Action("undoAction")->trigger();
    EXPECT_EQ(Panel(StatusPanel::Cell), empty) << "after the undo";
    Action("redoAction")->trigger();
    EXPECT_EQ(Panel(StatusPanel::Cell), placed) << "after the redo";

    // A paste put down over the cell, the mouse not moving on.
    Action("selectToolAction")->trigger();
    // Takes back the redone fill, so that (5,5) is empty and only the paste can fill it.
    Action("undoAction")->trigger();
    ASSERT_EQ(Panel(StatusPanel::Cell), empty);
    // The same colour 1 and shade 2 as the tile used for the fill, so the pasted cell must read
    // exactly as placed.
    Put(0, 0, 1, 2, ckMini);
    Redraw();
    MoveToCell(0, 0);
    Press(Qt::LeftButton, CellPoint(0, 0));
    Release(Qt::LeftButton, CellPoint(0, 0));
    Action("copyAction")->trigger();
    Action("pasteAction")->trigger();
    // The mouse is on the cell before the click puts the paste down, so the click alone has to
    // renew the panel.
    MoveToCell(5, 5);
    Press(Qt::LeftButton, CellPoint(5, 5));
    Release(Qt::LeftButton, CellPoint(5, 5));
    EXPECT_EQ(CellAt(5, 5).color, 1);
    EXPECT_EQ(Panel(StatusPanel::Cell), placed) << "after the paste";
}

// An empty cell's shade byte means nothing (files hold 0 there, a new
// document -1): the cell reads the same whatever it is.
TEST_F(StatusTest, AnEmptyCellReadsTheSameWhateverItsShadeByte) {
    for (const int shade : {-1, 0, 4, 9, 100}) {
        SCOPED_TRACE(shade);
        Put(5, 5, NoColor, shade, ckMini);
        // Leaving the cell and coming back makes the panel describe it anew for the shade just
        // put.
        MoveToCell(4, 4);
        MoveToCell(5, 5);
        EXPECT_EQ(Panel(StatusPanel::Cell), QStringLiteral("[色：----/明暗：----]"));
    }
}

TEST_F(StatusTest, ModifiedMarkFollowsTheDocument) {
    Find<QLineEdit>(window, "themeNameEdit")->setText(QStringLiteral("edited"));
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    // The answer is queued before the action is triggered, because the question is asked while the
    // action runs.
    platform.Answers.push_back(false);  // New: do not save the changes
    Action("newAction")->trigger();
    EXPECT_TRUE(Panel(3).isEmpty());
    ClickCell(3, 3);  // an eraser click on an empty cell changes nothing
    EXPECT_TRUE(Panel(3).isEmpty());
    // No step is left, neither from the empty click nor from the name edited before New.
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    ChooseTile(shMini, 2, 2);
    ClickCell(3, 3);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
}

TEST_F(StatusTest, EditModesAreRadioItemsThatThePaletteResets) {
    Action("zeroPointModeAction")->trigger();
    EXPECT_EQ(Panel(4), QStringLiteral("0Point"));
    EXPECT_FALSE(Action("placeModeAction")->isChecked());
    Action("onePointModeAction")->trigger();
    EXPECT_EQ(Panel(4), QStringLiteral("1Point"));
    EXPECT_FALSE(Action("zeroPointModeAction")->isChecked());
    // Picking a tile ends the 1Point mode and returns to placing.
    ChooseTile(shMini, 2, 2);
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
    EXPECT_EQ(Panel(4), QStringLiteral("通常"));
    // The mode items leave the brush alone.
    Action("zeroPointModeAction")->trigger();
    // Still the tile chosen above, although the mode changed after it.
    EXPECT_EQ(CurrentBrush(), (Brush{shMini, 2, 2}));
}

// Every text the panels can show is measured with the bar's own font against
// the room of its panel, in either language.
class StatusInLanguageTest : public EditorTestInLanguage {};

TEST_P(StatusInLanguageTest, EveryStatusTextFitsItsPanelWhole) {
    const auto* bar = Find<PanelStatusBar>(window, "statusBar");
    const QFontMetrics metrics = bar->fontMetrics();
    const auto expectFits = [&](StatusPanel panel, const QString& text) {
        const int index = static_cast<int>(panel);
        EXPECT_LE(metrics.horizontalAdvance(text), bar->PanelTextWidth(index))
            << "panel " << index << " cuts " << text.toStdString();
    };
    QStringList hints;
    // Both windows are searched, since the hints of the palette are shown in the same panel.
    // Widgets and actions each carry their own status tips.
    for (const QObject* owner : std::initializer_list<const QObject*>{window, palette}) {
        for (const QWidget* control : owner->findChildren<QWidget*>())
            hints << control->statusTip();
        for (const QAction* action : owner->findChildren<QAction*>()) hints << action->statusTip();
    }
    for (const QString& hint : hints) expectFits(StatusPanel::Hint, hint);
    expectFits(StatusPanel::Position, QStringLiteral("(23,23)"));
    // Both loops start at -1, so the text for a cell without a colour or a shade is measured as
    // well.
    for (int color = -1; color < kColorCount; ++color)
        for (int shade = -1; shade < kShadeCount; ++shade) {
            // The mouse leaves (0,0) and returns after each change, so the text measured is the
            // one the panel really shows for this pair in the current language.
            Put(0, 0, color, shade, ckMini);
            MoveToCell(1, 1);
            MoveToCell(0, 0);
            expectFits(StatusPanel::Cell, Panel(StatusPanel::Cell));
        }
    expectFits(StatusPanel::Modified, Translated(kMainWindowTexts, "変更あり"));
    for (const char* mode : {"通常", "0Point", "1Point"})
        expectFits(StatusPanel::Mode, Translated(kMainWindowTexts, mode));
    // Ten steps are meant to reach the largest zoom; the assertion on 64 confirms it before the
    // text is measured.
    for (int step = 0; step < 10; ++step) Action("zoomInAction")->trigger();
    ASSERT_TRUE(Panel(StatusPanel::Zoom).contains(QStringLiteral("64"))) << "the largest zoom";
    expectFits(StatusPanel::Zoom, Panel(StatusPanel::Zoom));
    // The text is measured directly, without making a recovery fail.
    expectFits(StatusPanel::Recovery, RecoveryFailingText());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StatusInLanguageTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace picoran::test
