// The editor in English and in Japanese: every text a window shows comes from
// the translation of the language shown, and 表示 → 言語 switches the open
// windows at once and is remembered.
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTreeWidget>
#include <functional>

#include "editor_fixture.h"
#include "formats/file_io.h"
#include "formats/stage_file.h"
#include "support/temp_dir.h"
#include "ui/dialogs/recovery_dialog.h"
#include "ui/panels/stage_overview.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/error_text.h"

namespace picoran::test {
namespace {

// A picture for the conversion dialog, the same in every window.
QImage WhitePicture() {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Every text the widget and all below it show, each named by where it is:
// titles, captions, tab and header texts, menu titles and items, tooltips and
// status tips, hidden ones too.
QStringList ShownTexts(const QWidget* root) {
    QStringList texts;
    const auto add = [&](const QObject* owner, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2 %3: %4")
                         .arg(QString::fromLatin1(owner->metaObject()->className()),
                              owner->objectName(), QLatin1String(what), text);
    };
    QList<const QWidget*> widgets{root};
    for (const QWidget* widget : root->findChildren<const QWidget*>()) widgets << widget;
    for (const QWidget* widget : widgets) {
        if (widget->isWindow()) add(widget, "title", widget->windowTitle());
        add(widget, "tooltip", widget->toolTip());
        add(widget, "status tip", widget->statusTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            add(menu, "title", menu->title());
        if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < bar->count(); ++i) add(bar, "tab", bar->tabText(i));
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i)
                add(tree, "header", tree->headerItem()->text(i));
        for (const QAction* action : widget->actions()) {
            add(action, "text", action->text());
            add(action, "tooltip", action->toolTip());
            add(action, "status tip", action->statusTip());
        }
    }
    return texts;
}

// The texts of each list that the other has not, one a line.
std::string Difference(const QStringList& one, const QStringList& other) {
    QStringList only;
    for (const QString& text : one)
        if (!other.contains(text)) only << QStringLiteral("- ") + text;
    for (const QString& text : other)
        if (!one.contains(text)) only << QStringLiteral("+ ") + text;
    return only.join(QLatin1Char('\n')).toStdString();
}

// Hiragana, katakana, kanji and full-width forms: what no English text holds.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

class LanguageTest : public EditorTest {
  public:
    void SetUp() override {
        EditorTest::SetUp();
        // Every window made, with the controls they make on first use.
        window->About().show();
        window->About().hide();
        window->BitmapDialog().LoadPicture(WhitePicture());
        window->Overview();
    }
    void TearDown() override {
        EditorSettings().ChooseLanguage(LanguageChoice::System);
        ShowSourceTexts();
    }

    // The texts of every window but the language menu's own names, which are
    // 日本語 and English in either language.
    static QStringList Texts(const QWidget* window) {
        QStringList texts = ShownTexts(window);
        texts.removeIf([](const QString& text) {
            return text.startsWith(QStringLiteral("QAction japaneseAction ")) &&
                   text.endsWith(QStringLiteral(": 日本語"));
        });
        return texts;
    }
    QStringList Texts() const { return Texts(window); }
};

TEST_F(LanguageTest, EnglishLeavesNoJapaneseInAnyWindowAndJapaneseComesBackAsItWas) {
    const QStringList japanese = Texts();
    ASSERT_GT(japanese.size(), 200);
    Action("englishAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownLanguage(), Language::English);
    const QStringList english = Texts();
    EXPECT_EQ(english.size(), japanese.size()) << "every text is there in both";
    for (const QString& text : english) EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    // No hint stays in the language before: the stage view, which has the keys,
    // tells its hint again, and the others come with the next move.
    EXPECT_FALSE(HasJapanese(Panel(StatusPanel::Hint))) << Panel(StatusPanel::Hint).toStdString();
    EXPECT_EQ(Panel(StatusPanel::Mode), QStringLiteral("Normal"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Picoran Stage Editor [New file]"));

    Action("japaneseAction")->trigger();
    QCoreApplication::processEvents();
    const QStringList back = Texts();
    EXPECT_EQ(Difference(back, japanese), "");
}

// Switched while open, every window shows what a window made in that language shows.
TEST_F(LanguageTest, SwitchedWindowsShowWhatWindowsMadeInTheLanguageShow) {
    Document().SetStageCount(5);  // an undo step to name, the modified mark
    Action("englishAction")->trigger();
    QCoreApplication::processEvents();
    const QStringList switched = Texts();
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("&Undo: Change Stage Count"));
    EXPECT_EQ(Panel(StatusPanel::Modified), QStringLiteral("Modified"));

    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    other.About().show();
    other.About().hide();
    other.BitmapDialog().LoadPicture(WhitePicture());
    other.Overview();
    other.Document().SetStageCount(5);
    const QStringList made = Texts(&other);
    EXPECT_EQ(Difference(switched, made), "");
}

TEST_F(LanguageTest, ChoiceIsRememberedAndSystemFollowsTheUser) {
    Action("englishAction")->trigger();
    EXPECT_EQ(EditorSettings().ChosenLanguage(), LanguageChoice::English);
    Action("japaneseAction")->trigger();
    EXPECT_EQ(EditorSettings().ChosenLanguage(), LanguageChoice::Japanese);
    EXPECT_EQ(ShownLanguage(), Language::Japanese);
    Action("systemLanguageAction")->trigger();
    EXPECT_EQ(EditorSettings().ChosenLanguage(), LanguageChoice::System);
    EXPECT_EQ(ShownLanguage(), SystemLanguage());

    // A new window checks the choice remembered.
    Action("englishAction")->trigger();
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    EXPECT_TRUE(Find<QAction>(&other, "englishAction")->isChecked());
    EXPECT_FALSE(Find<QAction>(&other, "systemLanguageAction")->isChecked());
}

TEST(EditorLanguage, JapaneseOnlyWhereTheUsersFirstLanguageIsJapanese) {
    const struct {
        QStringList uiLanguages;
        Language shown;
    } cases[] = {
        {{QStringLiteral("ja-JP"), QStringLiteral("ja")}, Language::Japanese},
        {{QStringLiteral("ja")}, Language::Japanese},
        {{QStringLiteral("en-US"), QStringLiteral("en")}, Language::English},
        {{QStringLiteral("de-DE")}, Language::English},
        {{QStringLiteral("fr"), QStringLiteral("ja")}, Language::English},
        {{QStringLiteral("C")}, Language::English},
        {{}, Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfUser(c.uiLanguages), c.shown) << c.uiLanguages.join(' ').toStdString();
}

// The English translation's bytes with a section naming other files to load
// with it, as Qt's compiled translations name them.
std::vector<std::uint8_t> WithDependencies(std::vector<std::uint8_t> bytes,
                                           const std::vector<std::u16string>& names) {
    std::vector<std::uint8_t> section;
    const auto put32 = [](std::vector<std::uint8_t>& to, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) to.push_back(std::uint8_t(value >> shift));
    };
    for (const std::u16string& name : names) {
        put32(section, std::uint32_t(name.size() * 2));
        for (const char16_t c : name) {
            section.push_back(std::uint8_t(c >> 8));
            section.push_back(std::uint8_t(c));
        }
    }
    bytes.push_back(0x96);
    put32(bytes, std::uint32_t(section.size()));
    bytes.insert(bytes.end(), section.begin(), section.end());
    return bytes;
}

// A damaged English translation, or one that names files to load with it
// (itself, or another that names it back), is refused: the editor stays
// Japanese and goes on.
TEST(EditorLanguage, DamagedOrChainedTranslationIsRefused) {
    const std::vector<std::uint8_t> good =
        ReadBytes(QCoreApplication::applicationDirPath().toStdString() + "/picoran-editor_en.qm");
    ASSERT_GT(good.size(), 100u);
    std::vector<std::uint8_t> longSection = good;
    longSection[17] = 0x7f;  // the first section's length, far past the end
    const struct {
        const char* name;
        std::vector<std::uint8_t> english;
        std::vector<std::uint8_t> other;  // other.qm beside it
    } cases[] = {
        {"names itself", WithDependencies(good, {u"picoran-editor_en"}), {}},
        {"names itself with its extension", WithDependencies(good, {u"picoran-editor_en.qm"}), {}},
        {"a loop of two", WithDependencies(good, {u"other"}),
         WithDependencies(good, {u"picoran-editor_en"})},
        {"cut short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}, {}},
        {"a section longer than the file", longSection, {}},
        {"empty", {}, {}},
        {"not a translation", std::vector<std::uint8_t>(4096, 0x96), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        WriteBytes(dir.path() / "picoran-editor_en.qm", c.english);
        if (!c.other.empty()) WriteBytes(dir.path() / "other.qm", c.other);
        const QStringList folders{QString::fromStdString(dir.path().string())};
        EXPECT_FALSE(ShowLanguage(Language::English, folders));
        EXPECT_EQ(ShownLanguage(), Language::Japanese);
        EXPECT_EQ(EditorTitle(), QStringLiteral("ぴこらんステージエディタ"));
        ShowSourceTexts();
    }
}

// The About box's notices keep their lines; a longer English one moves left
// only as far as it must to stay inside the bevel.
TEST_F(LanguageTest, AboutNoticesStayInsideTheBevelInEnglish) {
    Action("englishAction")->trigger();
    QCoreApplication::processEvents();
    const QRect bevel(8, 74, 217, 73);
    const struct {
        const char* name;
        QPoint place;
    } notices[] = {{"titleNotice", {40, 80}},
                   {"buildNotice", {56, 96}},
                   {"purposeNotice", {16, 112}},
                   {"teamNotice", {52, 128}}};
    for (const auto& notice : notices) {
        const QLabel* label = Find<QLabel>(&window->About(), notice.name);
        EXPECT_TRUE(bevel.contains(label->geometry())) << notice.name;
        EXPECT_LE(label->x(), notice.place.x()) << notice.name;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << notice.name;
    }
}

// The reasons the file layer gives with values (a file too short, too large)
// read in English with their values; in Japanese they are the layer's own words.
TEST(FileErrorsInEnglish, SayTheReasonAndItsValues) {
    TempDir dir;
    const std::filesystem::path shortFile = dir / "short.sd2";
    WriteFileAtomic(shortFile, std::vector<std::uint8_t>(3, 0));
    const QString path = QString::fromStdString(shortFile.string());
    const struct {
        std::function<void()> fail;
        QString english;
    } cases[] = {
        {[&] { ReadStageFile(shortFile); },
         path + QStringLiteral(": the file ends too early (%1 bytes needed, only 3 there)")
                    .arg(kStageFileSize)},
        {[&] { ThrowTooLarge(shortFile, 2, "単体ステージファイル"); },
         path + QStringLiteral(": too large for a stage file (at most 2 bytes)")},
    };
    for (const auto& c : cases)
        for (const Language language : {Language::Japanese, Language::English}) {
            ShowInLanguage(language);
            try {
                c.fail();
                ADD_FAILURE() << "no error";
            } catch (const FileError& error) {
                EXPECT_EQ(ErrorText(error).toStdString(),
                          language == Language::English ? c.english.toStdString() : error.what());
            }
        }
    ShowSourceTexts();
}

// The recovery dialog, made at start before any menu, in English.
TEST(RecoveryDialogInEnglish, ShowsNoJapanese) {
    ShowInLanguage(Language::English);
    LeftCopies copies;
    copies.sound.push_back({QStringLiteral("copy"), QDateTime::currentDateTime(), "", 16});
    copies.keptAside = {QStringLiteral("a.damaged"), QStringLiteral("b.damaged"),
                        QStringLiteral("c.damaged"), QStringLiteral("d.damaged")};
    copies.unreadable = 2;
    {
        RecoveryDialog dialog(copies, nullptr);
        for (const QString& text : ShownTexts(&dialog))
            EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
    ShowSourceTexts();
}

}  // namespace
}  // namespace picoran::test
