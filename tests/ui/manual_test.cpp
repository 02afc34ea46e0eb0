// The user manuals (Japanese and English) against the real menus: each one's
// table of shortcuts holds exactly the shortcuts the menus have, and each names
// every menu and menu item as the Japanese menus show it, the English one also
// as the English menus show it.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "editor_fixture.h"

namespace picoran::test {
namespace {

QString ReadManual(const char* name) {
    QFile file(QStringLiteral(PICORAN_MANUAL_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// A caption as the manual writes it: "開く(&O)..." is "開く".
QString Plain(QString caption) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    caption.remove(mnemonic);
    caption.remove(QStringLiteral("..."));
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

struct MenuItem {
    QString path;  // "ファイル → 作業ファイル → 上書き保存"
    const QAction* action;
};

// Every visible item under the menu, submenus included, with its path. The
// recent files are the user's own and are left out.
void CollectItems(const QMenu* menu, const QString& path, std::vector<MenuItem>& items) {
    if (menu->objectName() == QStringLiteral("recentMenu")) return;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString itemPath = path + QStringLiteral(" → ") + Plain(action->text());
        items.push_back({itemPath, action});
        if (action->menu()) CollectItems(action->menu(), itemPath, items);
    }
}

class ManualTest : public EditorTest, public ::testing::WithParamInterface<const char*> {
  protected:
    std::vector<MenuItem> Items() const {
        std::vector<MenuItem> items;
        for (const QAction* top : window->menuBar()->actions()) {
            items.push_back({Plain(top->text()), top});
            CollectItems(top->menu(), Plain(top->text()), items);
        }
        return items;
    }

    const QString manual = ReadManual(GetParam());
};

TEST_P(ManualTest, ShortcutTableMatchesTheMenus) {
    QStringList inMenus;
    for (const MenuItem& item : Items())
        for (const QKeySequence& key : item.action->shortcuts())
            inMenus << item.path + QStringLiteral(": ") + key.toString(QKeySequence::PortableText);
    ASSERT_FALSE(inMenus.isEmpty());

    static const QRegularExpression tableText(
        QStringLiteral("<table id=\"shortcuts\">(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>"));
    static const QRegularExpression kbd(QStringLiteral("<kbd>(.*?)</kbd>"));
    const QRegularExpressionMatch table = tableText.match(manual);
    ASSERT_TRUE(table.hasMatch()) << "the manual has a table with the id shortcuts";
    QStringList inManual;
    for (const auto& r : row.globalMatch(table.captured(1)))
        for (const auto& key : kbd.globalMatch(r.captured(2)))
            inManual << r.captured(1) + QStringLiteral(": ") + key.captured(1);

    inMenus.sort();
    inManual.sort();
    EXPECT_EQ(inManual, inMenus) << "the manual's shortcut table:\n"
                                 << inManual.join('\n').toStdString() << "\nthe menus:\n"
                                 << inMenus.join('\n').toStdString();
}

TEST_P(ManualTest, NamesEveryMenuAndMenuItem) {
    for (const MenuItem& item : Items()) {
        const QString caption = item.path.section(QStringLiteral(" → "), -1);
        EXPECT_TRUE(manual.contains(caption)) << item.path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Manuals, ManualTest,
                         ::testing::Values("edithelp.html", "edithelp.en.html"));

// The English manual's tables of menu items also name each item by the
// caption the English editor shows.
class EnglishManualTest : public ManualTest {
  public:
    void SetUp() override {
        ShowInLanguage(Language::English);
        ManualTest::SetUp();
    }
    void TearDown() override { ShowSourceTexts(); }
};

TEST_P(EnglishManualTest, NamesEveryMenuItemInEnglish) {
    for (const MenuItem& item : Items()) {
        const QString caption = item.path.section(QStringLiteral(" → "), -1);
        EXPECT_TRUE(manual.contains(caption)) << item.path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Manuals, EnglishManualTest, ::testing::Values("edithelp.en.html"));

}  // namespace
}  // namespace picoran::test
