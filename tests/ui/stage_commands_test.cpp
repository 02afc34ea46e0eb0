// The whole-stage commands of the menu: each shows its row of the model's table
// and runs its stage operation on the current stage, redraws what it wrote,
// marks the document and recounts.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <cctype>
#include <cstring>
#include <string>

#include "editor_fixture.h"
#include "model/block_counts.h"
#include "model/stage_operation_table.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

// The whole-stage operations come from the model's table: each row makes one
// menu item, so every row is tested here without naming it again.
const StageOperationEntry& Entry(int index) {
    return StageOperations()[static_cast<std::size_t>(index)];
}

// The menu item of an operation: "MirrorBottomToTop" is "mirrorBottomToTopAction".
std::string ItemName(const StageOperationEntry& entry) {
    std::string name = entry.name;
    if (!name.empty())
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Action";
}

// The submenu of the 編集 menu with the given caption, or null.
QMenu* EditSubmenu(const MainWindow* window, const char* caption) {
    for (const QAction* item : Find<QMenu>(window, "editMenu")->actions())
        if (item->menu() && item->text() == QString::fromUtf8(caption)) return item->menu();
    return nullptr;
}

class StageCommand : public EditorTest, public ::testing::WithParamInterface<int> {
  protected:
    QAction* Item() const { return Action(ItemName(Entry(GetParam())).c_str()); }

    // A lopsided stage on which every command does something different.
    void Arrange() {
        Find<ArrowSpinBox>(window, "stageSpin")->setValue(3);
        Put(0, 0, 0, 2, ckMini);
        Put(1, 0, 0, 2, ckMini);
        Put(5, 1, 4, 7, ckMini);
        Put(5, 2, 4, 7, ckMini);
        PutTate(2, 22, 1, 3);
        PutYoko(15, 0, 7, 8);
        PutYoko(20, 23, 9, 0);
        Put(10, 12, 6, 9, ckMini);
        Put(11, 5, 5, 0, ckMini);
        Redraw();
        ASSERT_FALSE(Document().IsModified());
    }
};

TEST_P(StageCommand, MenuItemShowsTheTableEntryInItsSubmenu) {
    const StageOperationEntry& entry = Entry(GetParam());
    QAction* item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(entry.caption));
    EXPECT_EQ(item->statusTip(), QString::fromUtf8(entry.hint));
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText),
              QString::fromLatin1(entry.shortcut));
    const QMenu* submenu =
        EditSubmenu(window, StageSubmenus()[static_cast<std::size_t>(entry.submenu)].caption);
    ASSERT_NE(submenu, nullptr);
    EXPECT_TRUE(submenu->actions().contains(item));
}

TEST_P(StageCommand, RewritesTheCurrentStageRedrawsMarksAndRecounts) {
    const StageOperationEntry& entry = Entry(GetParam());
    ASSERT_NO_FATAL_FAILURE(Arrange());
    StageDocument expected = Record();
    entry.apply(expected, 2, {});
    ASSERT_NE(std::memcmp(&expected, &Record(), kDocumentSize), 0) << entry.name;

    Item()->trigger();
    EXPECT_EQ(std::memcmp(&expected, &Record(), kDocumentSize), 0) << entry.name;
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture()) << entry.name;
    EXPECT_EQ(StageView()->Picture(), CleanPicture()) << entry.name;
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり")) << entry.name;
    const BlockCounts counts = CountBlocks(Record(), 2);
    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(CounterLabel(window, color)->text(),
                  QString::fromStdString(CounterText(counts, color)))
            << entry.name << " colour " << color;
    EXPECT_EQ(CurrentStage(), 2);
    EXPECT_TRUE(Action("placeModeAction")->isChecked());
}

// What leaves the stage as it was is no step and no change.
TEST_P(StageCommand, ChangesNothingOnAnEmptyStage) {
    Item()->trigger();
    EXPECT_EQ(Panel(3), QString()) << Entry(GetParam()).name;
    EXPECT_FALSE(Document().IsModified());
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_EQ(CleanPicture().pixel(100, 100), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Menu, StageCommand,
                         ::testing::Range(0, static_cast<int>(StageOperations().size())),
                         [](const auto& info) { return std::string(Entry(info.param).name); });

using EditMenuTest = EditorTest;

// The 編集 menu holds undo, redo and a separator, then the table's submenus in
// order, each with its hint, and in each exactly the table's operations for it,
// in table order.
TEST_F(EditMenuTest, HoldsUndoRedoTheSelectionItemsThenTheTableAndNothingElse) {
    QList<QAction*> submenus = Find<QMenu>(window, "editMenu")->actions();
    const QList<QAction*> first = {Action("undoAction"),
                                   Action("redoAction"),
                                   nullptr,
                                   Action("cutAction"),
                                   Action("copyAction"),
                                   Action("pasteAction"),
                                   Action("deleteAction"),
                                   nullptr};
    ASSERT_GE(submenus.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (first[i])
            EXPECT_EQ(submenus[i], first[i]) << i;
        else
            EXPECT_TRUE(submenus[i]->isSeparator()) << i;
    }
    submenus.remove(0, first.size());
    ASSERT_EQ(submenus.size(), static_cast<qsizetype>(StageSubmenus().size()));
    for (std::size_t i = 0; i < StageSubmenus().size(); ++i) {
        const StageSubmenu& expected = StageSubmenus()[i];
        const QAction* shown = submenus[static_cast<qsizetype>(i)];
        EXPECT_EQ(shown->text(), QString::fromUtf8(expected.caption)) << i;
        EXPECT_EQ(shown->statusTip(), QString::fromUtf8(expected.hint)) << i;
        ASSERT_NE(shown->menu(), nullptr) << expected.caption;
        QStringList items, table;
        for (const QAction* item : shown->menu()->actions()) items << item->objectName();
        for (const StageOperationEntry& entry : StageOperations())
            if (static_cast<std::size_t>(entry.submenu) == i)
                table << QString::fromStdString(ItemName(entry));
        EXPECT_EQ(items, table) << expected.caption;
    }
}

using ShortcutTest = EditorTest;

TEST_F(ShortcutTest, MenuShortcutsActFromThePaletteToo) {
    Put(0, 0, 1, 1, ckMini);
    Put(1, 0, 1, 1, ckMini);
    Redraw();
    palette->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
    QTest::keyClick(palette, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(CellAt(0, 0).kind, ckYokoLeft);
    EXPECT_EQ(Panel(3), QStringLiteral("変更あり"));
    QTest::keyClick(palette, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(CellAt(0, 0).kind, ckMini);
}

// A spin box that has had the focus keeps no menu shortcut for its read-only
// text. The keys go through the window, as the window system delivers them, so
// that the focused field is asked first whether it takes them.
TEST_F(ShortcutTest, MenuShortcutsActFromTheSpinBoxes) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const char* name : {"stageSpin", "stageCountSpin", "exchangeTargetSpin"}) {
        QWidget* spin = Find<QWidget>(window, name);
        spin->setFocus();
        spin->findChild<QLineEdit*>()->selectAll();  // as a click or Tab into it does
        platform.Messages.clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(
            platform.Messages,
            std::vector<QString>{QStringLiteral("クリップボードにビットマップがありません。")})
            << name;
    }
}

TEST_F(ShortcutTest, TextFieldsKeepCtrlCAndCtrlV) {
    Put(3, 3, 2, 2, ckMini);
    Put(3, 4, 2, 2, ckMini);
    Redraw();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* themeName = Find<QLineEdit>(window, "themeNameEdit");
    themeName->setFocus();
    themeName->setText(QStringLiteral("abc"));
    themeName->selectAll();
    QTest::keyClick(themeName, Qt::Key_C, Qt::ControlModifier);
    themeName->end(false);
    QTest::keyClick(themeName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(themeName->text(), QStringLiteral("abcabc"));
    EXPECT_EQ(CellAt(3, 3).kind, ckMini);  // Ctrl+V did not tidy

    StageView()->setFocus();
    QTest::keyClick(StageView(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CellAt(3, 3).kind, ckTateTop);
    EXPECT_EQ(CellAt(3, 4).kind, ckTateBottom);
}

}  // namespace
}  // namespace picoran::test
