// What the assistive tools read through Qt's accessibility interface, in the
// language shown: a name and a description on every control, menu item and
// window; the stage view's cursor cell and what lies there, told again when it
// changes (the AT-SPI check, scripts/check-atspi, sees the change told); the
// palette's tile under the keys; the counters and the status bar.
#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <set>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "ui/panels/stage_overview.h"

namespace picoran::test {
namespace {

// Kana or kanji, other than in the names that stay Japanese in every language.
bool LooksJapanese(QString text) {
    for (const char* kept : {"ぴこらん", "日本語"}) text.remove(QString::fromUtf8(kept));
    for (const QChar c : text)
        if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30ff) ||
            (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff))
            return true;
    return false;
}

QString Text(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(node, nullptr);
    return node ? node->text(kind) : QString();
}

class AccessibilityTest : public EditorTestInLanguage {
  protected:
    bool English() const { return GetParam() == Language::English; }

    // Every control, menu item and window below the node that lacks a name
    // or a description, or speaks the other language.
    void Walk(QAccessibleInterface* node, std::set<QAccessibleInterface*>& seen,
              std::vector<std::string>& faults) const {
        if (!node || !seen.insert(node).second) return;
        static const std::set<QAccessible::Role> controls = {
            QAccessible::Window,      QAccessible::Dialog,       QAccessible::PushButton,
            QAccessible::SpinBox,     QAccessible::EditableText, QAccessible::CheckBox,
            QAccessible::RadioButton, QAccessible::ComboBox,     QAccessible::PageTab,
            QAccessible::MenuItem,    QAccessible::Canvas,       QAccessible::StatusBar};
        const bool picture = qobject_cast<PictureView*>(node->object()) != nullptr;
        // Menu items count while their menu is closed; other controls while shown.
        const bool shown = node->role() == QAccessible::MenuItem || !node->state().invisible;
        if ((controls.count(node->role()) || picture) && shown) {
            const QString name = node->text(QAccessible::Name);
            const QString description = node->text(QAccessible::Description);
            const std::string what =
                QString("%1 '%2' (%3)")
                    .arg(int(node->role()))
                    .arg(name)
                    .arg(node->object() ? node->object()->objectName() : QString())
                    .toStdString();
            if (name.isEmpty()) faults.push_back("no name: " + what);
            if (description.isEmpty()) faults.push_back("no description: " + what);
            if (English() && (LooksJapanese(name) || LooksJapanese(description)))
                faults.push_back("Japanese: " + what + " " + description.toStdString());
        }
        for (int child = 0; child < node->childCount(); ++child)
            Walk(node->child(child), seen, faults);
    }

    std::vector<std::string> Faults(QWidget* top) const {
        std::set<QAccessibleInterface*> seen;
        std::vector<std::string> faults;
        Walk(QAccessible::queryAccessibleInterface(top), seen, faults);
        return faults;
    }
};

TEST_P(AccessibilityTest, EveryControlMenuItemAndWindowHasANameAndADescription) {
    EXPECT_EQ(Faults(window), std::vector<std::string>{});
    EXPECT_EQ(Faults(palette), std::vector<std::string>{});
    // The other windows, shown as their commands show them.
    window->BitmapDialog().LoadPicture(QImage(4, 4, QImage::Format_RGB32));
    for (QWidget* other : std::initializer_list<QWidget*>{&window->About(), &window->BitmapDialog(),
                                                          &window->Overview()}) {
        other->show();
        EXPECT_EQ(Faults(other), std::vector<std::string>{}) << other->objectName().toStdString();
        other->hide();
    }
    // Each menu, also those not shown yet.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        EXPECT_EQ(Faults(menu), std::vector<std::string>{}) << menu->objectName().toStdString();

    // A menu item's description is its hint; without one, the menus it is in.
    EXPECT_EQ(Text(Action("gridAction"), QAccessible::Description),
              English() ? "Draw lines between the cells of the stage view."
                        : "ステージ表示のマスの境目に線を引く。");
    EXPECT_EQ(Text(Action("newAction"), QAccessible::Description),
              English() ? "File → Work File → New" : "ファイル → 作業ファイル → 新規作成");
}

TEST_P(AccessibilityTest, TheStageViewTellsItsCursorCellWhenItChanges) {
    PutYoko(12, 12, 0, 4);
    Redraw();
    StageView()->setFocus();
    EXPECT_EQ(Text(StageView(), QAccessible::Value), "") << "no cell before the cursor is placed";
    // The first arrow shows the cursor on the middle of the stage.
    QTest::keyClick(StageView(), Qt::Key_Left);
    const char* expected[][2] = {
        {"列12、行12：赤、明るい、横長の左半分、1点",
         "Column 12, row 12: Red, Bright, left half of a horizontal block, 1-point"},
        {"列13、行12：赤、明るい、横長の右半分、1点",
         "Column 13, row 12: Red, Bright, right half of a horizontal block, 1-point"},
        {"列14、行12：空", "Column 14, row 12: empty"},
    };
    for (const auto& cell : expected) {
        const QString text = QString::fromUtf8(cell[English() ? 1 : 0]);
        EXPECT_EQ(Text(StageView(), QAccessible::Value), text);
        EXPECT_TRUE(Text(StageView(), QAccessible::Name).endsWith(text));
        QTest::keyClick(StageView(), Qt::Key_Right);
    }
    // What a key places under the cursor is read there at once.
    ChooseTile(shMini, 1, 2);
    StageView()->setFocus();
    QTest::keyClick(StageView(), Qt::Key_Left);
    QTest::keyClick(StageView(), Qt::Key_Space);
    EXPECT_EQ(Text(StageView(), QAccessible::Value),
              English() ? "Column 14, row 12: Green, Medium, mini block, 1-point"
                        : "列14、行12：緑、普通、ミニ、1点");
}

TEST_P(AccessibilityTest, ThePaletteTellsTheTileUnderTheKeys) {
    Action("chooseBlockAction")->trigger();
    QTest::keyClick(palette, Qt::Key_Right);
    QWidget* frame = Find<QWidget>(palette, "keyFrame");
    const QString first = Text(frame, QAccessible::Name);
    EXPECT_FALSE(first.isEmpty());
    QTest::keyClick(palette, Qt::Key_Down);
    EXPECT_NE(Text(frame, QAccessible::Name), first);
    ChooseTile(shMini, 1, 2);
    Action("chooseBlockAction")->trigger();
    EXPECT_EQ(Text(frame, QAccessible::Name),
              English() ? "Green, Medium, mini block, 1-point" : "緑、普通、ミニ、1点");
}

TEST_P(AccessibilityTest, TheCountersAndTheStatusBarAreReadable) {
    PutYoko(3, 3, 0, 4);
    Redraw();
    QLabel* red = CounterLabel(window, 0);
    EXPECT_EQ(Text(red, QAccessible::Name), red->text());
    EXPECT_TRUE(Text(red, QAccessible::Description).contains(English() ? "Red" : "赤"));
    MoveToCell(3, 3);
    QWidget* bar = Find<QWidget>(window, "statusBar");
    EXPECT_EQ(Text(bar, QAccessible::Name), English() ? "Status bar" : "ステータスバー");
    EXPECT_TRUE(Text(bar, QAccessible::Value).contains(Panel(StatusPanel::Position)));
    EXPECT_TRUE(Text(bar, QAccessible::Value).contains(Panel(StatusPanel::Cell)));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibilityTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace picoran::test
