// The help launcher (which file it hands over, and how a start waits) and the
// About box.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>

#include "file_fixture.h"
#include "ui/dialogs/about_logo.h"
#include "ui/dialogs/manual_window.h"
#include "ui/platform/shell_launcher.h"

namespace picoran::test {
namespace {

// Runs the test inside its own folder as the current directory.
class InFolder {
  public:
    // The initialiser list reads the old folder before the body changes it. QDir::setCurrent acts
    // on the whole process and does not create a folder, so the folder must already exist;
    // HelpTest::SetUp creates dir/work for this.
    explicit InFolder(const std::filesystem::path& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(Q(folder));
    }
    // Runs on every way out of the test body, including the early return of a failed ASSERT. The
    // guard is a local of the body, so the process has left the folder before the fixture's dir
    // member is destroyed.
    ~InFolder() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

// One byte is enough for these tests, which compare only the path handed over and never read the
// content.
void Touch(const std::filesystem::path& path) { WriteBytes(path, {'x'}); }

// Gives the help tests a private tree under dir, so the three places searched for a manual are all
// under the test's control. A test either calls RecordLaunches, puts in a start function of its
// own, or leaves the real one to start processes.
class HelpTest : public EditorTest {
  protected:
    // The program as if installed in dir/usr/bin, its manual in
    // dir/usr/share/doc/picoran, the current folder dir/work.
    void SetUp() override {
        // Set before the base set-up, so that whatever is built there already sees the folder
        // inside dir.
        programFolder = Q(dir / "usr/bin");
        EditorTest::SetUp();
        std::filesystem::create_directories(dir / "work");
    }

    // Records what would be started instead of starting it.
    void RecordLaunches() {
        // The answer 4242 only has to be a plausible process id: zero would mean a failed start
        // and lead to an error message or the built-in manual window. Both vectors grow together,
        // so waits[i] belongs to launches[i].
        window->Launcher().start = [this](const ShellLauncher::Launch& launch, bool wait) {
            launches.push_back(launch);
            waits.push_back(wait);
            return qint64(4242);
        };
    }

    TempDir dir;
    // Filled only after RecordLaunches; a test that triggers several starts clears it together
    // with waits to keep the indexes matched.
    std::vector<ShellLauncher::Launch> launches;
    std::vector<bool> waits;
};

// The first place holding a manual wins: the current folder, the program's
// folder, the installed documentation; in each, the language shown first.
TEST_F(HelpTest, OpensTheFirstManualFoundInTheLanguageShown) {
    const std::string docs = "usr/share/doc/picoran/";
    // Each row lists the files that exist, the language shown and the one file that must be
    // opened. The folder outranks both the file type and the language: a .chm in work beats an
    // .html in the documentation folder, and in English usr/bin/edithelp.html beats the
    // documentation's edithelp.en.html. The last row shows English falling back to edithelp.html
    // when no English page exists.
    const struct {
        std::vector<std::string> files;
        Language language;
        std::string opened;
    } cases[] = {
        {{"work/edithelp.html", "usr/bin/edithelp.html", docs + "edithelp.html"},
         Language::Japanese,
         "work/edithelp.html"},
        {{"work/edithelp.html", "work/edithelp.chm"}, Language::Japanese, "work/edithelp.html"},
        {{"work/edithelp.chm", docs + "edithelp.html"}, Language::Japanese, "work/edithelp.chm"},
        {{"usr/bin/edithelp.html", docs + "edithelp.html"},
         Language::Japanese,
         "usr/bin/edithelp.html"},
        {{docs + "edithelp.html", docs + "edithelp.en.html"},
         Language::Japanese,
         docs + "edithelp.html"},
        {{docs + "edithelp.html", docs + "edithelp.en.html"},
         Language::English,
         docs + "edithelp.en.html"},
        {{"usr/bin/edithelp.html", docs + "edithelp.en.html"},
         Language::English,
         "usr/bin/edithelp.html"},
        {{docs + "edithelp.html"}, Language::English, docs + "edithelp.html"},
    };
    InFolder here(dir / "work");
    RecordLaunches();
    for (const auto& c : cases) {
        // Clears what the previous row left, or an earlier manual could win the search. The work
        // folder itself stays, being the current directory of the process; only the two names the
        // rows create there are removed.
        std::filesystem::remove_all(dir / "usr");
        for (const char* name : {"edithelp.html", "edithelp.chm"})
            std::filesystem::remove(dir / "work" / name);
        for (const std::string& file : c.files) {
            // The usr tree was just removed, so its folders are made again; for work, which still
            // exists, the call does nothing.
            std::filesystem::create_directories((dir / file).parent_path());
            Touch(dir / file);
        }
        ShowInLanguage(c.language);
        launches.clear();
        waits.clear();
        Action("helpAction")->trigger();
        // Has to be an ASSERT, because the checks below index element 0 of both vectors.
        ASSERT_EQ(launches.size(), 1u) << c.opened;
        EXPECT_EQ(launches[0].file, Q(dir / c.opened));
        EXPECT_TRUE(launches[0].document) << "a document, never run as a program";
        EXPECT_TRUE(launches[0].parameters.isEmpty());
        EXPECT_EQ(launches[0].verb, QStringLiteral("open"));
        EXPECT_EQ(launches[0].directory, QDir::currentPath());
        EXPECT_EQ(launches[0].showCmd, 5);
        EXPECT_FALSE(waits[0]);
    }
    // Balances the ShowInLanguage calls of the loop, the last of which chose English.
    ShowSourceTexts();
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_TRUE(platform.Errors.empty());
}

// F1 opens the manual from the stage view, as the menu item does.
TEST_F(HelpTest, F1OpensTheManual) {
    InFolder here(dir / "work");
    std::filesystem::create_directories(dir / "usr/bin");
    Touch(dir / "usr/bin/edithelp.html");
    RecordLaunches();
    // The key goes to the stage view itself, not to the menu or its action. Only usr/bin holds a
    // manual here, so one launch shows that the search ran as well.
    QTest::keyClick(StageView(), Qt::Key_F1);
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_TRUE(platform.Messages.empty());
}

// With no manual anywhere a message names every file looked for, in the order
// looked for; a compiled manual that nothing opens is named too.
TEST_F(HelpTest, MissingOrUnopenableHelpIsReported) {
    InFolder here(dir / "work");
    RecordLaunches();
    Action("helpAction")->trigger();
    EXPECT_TRUE(launches.empty());
    // The heading is followed by six paths, each on a new line: three folders times two names,
    // from work/edithelp.html to usr/share/doc/picoran/edithelp.chm. The order of the loops is the
    // order of the search.
    QString expected = QStringLiteral("ヘルプファイルが見つかりません：");
    for (const char* folder : {"work", "usr/bin", "usr/share/doc/picoran"})
        for (const char* name : {"edithelp.html", "edithelp.chm"})
            expected += "\n" + QDir(Q(dir / folder)).absoluteFilePath(name);
    EXPECT_EQ(platform.Messages, std::vector<QString>{expected});

    std::filesystem::create_directories(dir / "usr/bin");
    Touch(dir / "usr/bin/edithelp.chm");
    // Zero stands for a failed start. The manual is now found but cannot be opened, so a different
    // message is due, naming just that file.
    window->Launcher().start = [](const ShellLauncher::Launch&, bool) { return qint64(0); };
    platform.Messages.clear();
    Action("helpAction")->trigger();
    EXPECT_EQ(platform.Messages,
              std::vector<QString>{QStringLiteral("ヘルプファイルを開けませんでした：\n") +
                                   Q(dir / "usr/bin/edithelp.chm")});
    // The window of the editor's own is no fallback for a .chm file; InAppManualTest covers the
    // HTML case, where it is.
    EXPECT_EQ(window->findChild<ManualWindow*>(), nullptr);

    // A browser already running that takes the page starts no process: opened all the same.
    window->Launcher().start = [](const ShellLauncher::Launch&, bool) {
        return ShellLauncher::kNoNewProcess;
    };
    platform.Messages.clear();
    Action("helpAction")->trigger();
    EXPECT_TRUE(platform.Messages.empty());
}

// Where no program opens the HTML manual, the editor shows it in a window of
// its own, in the language shown, with its pictures; asked again, the same
// window comes back.
class InAppManualTest : public HelpTest, public ::testing::WithParamInterface<Language> {
  protected:
    // The language is chosen before the base set-up and put back after the base tear-down, so
    // everything the fixture builds and takes down sees the same language.
    void SetUp() override {
        ShowInLanguage(GetParam());
        HelpTest::SetUp();
    }
    void TearDown() override {
        HelpTest::TearDown();
        ShowSourceTexts();
    }
};

TEST_P(InAppManualTest, ShowsTheManualWithItsPicturesWhereNothingOpensIt) {
    InFolder here(dir / "work");
    const std::filesystem::path docs = dir / "usr/share/doc/picoran";
    std::filesystem::create_directories(docs);
    // The real manual is copied, since its text and pictures are checked below. The copy is
    // recursive because the pictures lie in subfolders, such as edithelp-images/en.
    std::filesystem::copy(PICORAN_MANUAL_DIR, docs, std::filesystem::copy_options::recursive);
    // The failed start is what makes the editor fall back to its own window.
    window->Launcher().start = [](const ShellLauncher::Launch&, bool) { return qint64(0); };
    Action("helpAction")->trigger();

    EXPECT_TRUE(platform.Messages.empty());
    auto* manual = window->findChild<ManualWindow*>();
    ASSERT_NE(manual, nullptr);
    // Pictures are loaded during layout and the window's width is compared further down, so the
    // window must really be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manual));
    const bool english = GetParam() == Language::English;
    const QTextBrowser& browser = manual->Browser();
    EXPECT_EQ(browser.source().toLocalFile(),
              Q(docs / (english ? "edithelp.en.html" : "edithelp.html")));
    EXPECT_TRUE(browser.toPlainText().contains(english ? "user manual" : "ユーザーマニュアル"));
    EXPECT_TRUE(manual->windowTitle().endsWith(english ? "Help" : "ヘルプ"));
    // The name is relative, as the page writes it, because the document keeps its resources under
    // that key.
    const QVariant picture = browser.document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("edithelp-images/palette.png")));
    ASSERT_TRUE(picture.isValid()) << "the pictures are loaded as the manual is laid out";
    // The document may hold a picture as an image, a pixmap or raw bytes; the check fails only
    // when all three forms are empty.
    EXPECT_FALSE(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull() &&
                 picture.toByteArray().isEmpty());

    // Each picture stands in a block of its own, not joined to the paragraph
    // before it, and the widest fit the window.
    const QString windowPicture = english ? QStringLiteral("edithelp-images/en/main-window.png")
                                          : QStringLiteral("edithelp-images/main-window.png");
    // Without this flag the loop would pass silently if the picture did not occur in the document
    // at all.
    bool placed = false;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().isImageFormat() &&
                part.fragment().charFormat().toImageFormat().name() == windowPicture) {
                placed = true;
                // Qt puts one object replacement character in the text for an inline image. Any
                // other text in the block, such as the end of a paragraph, makes the comparison
                // fail.
                EXPECT_EQ(block.text().trimmed(), QString(QChar::ObjectReplacementCharacter));
            }
    EXPECT_TRUE(placed);
    const QImage wide = browser.document()
                            ->resource(QTextDocument::ImageResource, QUrl(windowPicture))
                            .value<QImage>();
    // A null image has width 0 and would satisfy the next check, so it is ruled out here.
    EXPECT_GT(wide.width(), 0);
    EXPECT_LT(wide.width(), manual->width());

    // Closing must only hide the window: the same pointer is used again below, and a second window
    // would raise the count to 2.
    manual->close();
    Action("helpAction")->trigger();
    EXPECT_EQ(window->findChildren<ManualWindow*>().size(), 1);
    EXPECT_TRUE(manual->isVisible());
}

// GoogleTest runs a parameterised suite only through such an instantiation, once for each value
// given; LanguageName supplies the ending of the test names.
INSTANTIATE_TEST_SUITE_P(BothLanguages, InAppManualTest, kBothLanguages, LanguageName);

// The editor's --help speaks the user's language, as the editor chooses its
// own, without a display.
TEST(EditorUsageTest, HelpSpeaksTheUsersLanguage) {
    // LANGUAGE outranks LANG: in the third row LANGUAGE=en gives English although LANG asks for
    // Japanese. The C locale gives English too.
    const struct {
        QStringList environment;
        const char* firstLine;
    } cases[] = {
        {{"LANGUAGE=ja", "LANG=ja_JP.UTF-8"}, "使い方: picoran-editor [FILE]"},
        {{"LANG=ja_JP.UTF-8"}, "使い方: picoran-editor [FILE]"},
        {{"LANGUAGE=en", "LANG=ja_JP.UTF-8"}, "Usage: picoran-editor [FILE]"},
        {{"LANG=en_US.UTF-8"}, "Usage: picoran-editor [FILE]"},
        {{"LC_ALL=C"}, "Usage: picoran-editor [FILE]"},
    };
    for (const auto& [environment, firstLine] : cases) {
        QProcess editor;
        // setEnvironment replaces the whole environment, so the locale of whoever runs the tests
        // cannot leak in and no display variable is passed on.
        QStringList variables{"PATH=/usr/bin:/bin"};
        editor.setEnvironment(variables + environment);
        editor.start(QStringLiteral(PICORAN_EDITOR), {QStringLiteral("--help")});
        ASSERT_TRUE(editor.waitForFinished(10000));
        EXPECT_EQ(editor.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(editor.readAllStandardOutput()).split('\n');
        EXPECT_EQ(lines.first(), QString::fromUtf8(firstLine))
            << environment.join(' ').toStdString();
        // The manual page's check reads the options in this form.
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^  -h, --help     \\S"))).size(),
                  1);
        // Both patterns put 17 characters before the description, so the two texts start in the
        // same column; a change to the spacing of the usage text breaks the match.
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^      --version  \\S"))).size(),
                  1);
    }
}

// A matching name is not enough, the entry must be a file. The search passes over the folder and
// goes on to the .chm beside it.
TEST_F(HelpTest, AFolderNamedLikeTheHtmlHelpIsNotOpened) {
    InFolder here(dir / "work");
    RecordLaunches();
    std::filesystem::create_directory(dir / "work/edithelp.html");
    Touch(dir / "work/edithelp.chm");
    Action("helpAction")->trigger();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0].file.endsWith(QStringLiteral("/edithelp.chm")));
}

// A small program that notes its folder and arguments, then lingers a little.
std::filesystem::path WriteScript(const TempDir& dir) {
    const auto path = dir / "note.sh";
    // The note gets three lines: the folder, the argument count with the first argument, and
    // "done" after 0.3 seconds. The first write uses a single >, so each run starts the note
    // afresh. "done" tells a finished run from one still going.
    const std::string text =
        "#!/bin/sh\n"
        "pwd > \"$PICORAN_NOTE\"\n"
        "echo \"$#:$1\" >> \"$PICORAN_NOTE\"\n"
        "sleep 0.3\n"
        "echo done >> \"$PICORAN_NOTE\"\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    // The execute permission lets the script be started as a program.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

QStringList Lines(const std::filesystem::path& path) {
    QFile file(Q(path));
    // A note not yet written gives an empty list, so callers can poll for it without a special
    // case.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(HelpTest, WaitingStartReturnsAfterTheEndAndKeepsHandlingEvents) {
    InFolder here(dir.path());
    const auto note = dir / "note.txt";
    // Child processes inherit this variable. The path is absolute, so the note lands in the same
    // place whatever folder the script is started in.
    qputenv("PICORAN_NOTE", QByteArray::fromStdString(note.string()));
    const auto script = WriteScript(dir);
    std::filesystem::create_directory(dir / "work");

    bool timerRan = false;
    // Due after 50 ms, while the script runs for at least 300 ms; it can fire before ExecuteFile
    // returns only if the wait keeps the event loop turning.
    QTimer::singleShot(50, window, [&] { timerRan = true; });
    // The quotes hold "a b" together, so the script sees two arguments and notes "2:a b". The
    // empty folder means the current one.
    const qint64 id = window->Launcher().ExecuteFile(Q(script), QStringLiteral("\"a b\" c"),
                                                     QStringLiteral("open"), QString(), 5, true);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(timerRan) << "events were handled during the wait";
    EXPECT_EQ(Lines(note), (QStringList{Q(dir.path()), "2:a b", "done"}))
        << "started in the current folder, parameters as a list, waited for the end";

    // A given folder replaces the current one, and empty parameters pass no argument at all, noted
    // as "0:". An empty verb starts the script as "open" does.
    const qint64 second =
        window->Launcher().ExecuteFile(Q(script), QString(), QString(), Q(dir / "work"), 5, true);
    EXPECT_GT(second, 0);
    EXPECT_EQ(Lines(note), (QStringList{Q(dir / "work"), "0:", "done"}));
    qunsetenv("PICORAN_NOTE");
}

TEST_F(HelpTest, StartWithoutWaitReturnsAtOnceAndFailuresGiveZero) {
    InFolder here(dir.path());
    const auto note = dir / "note.txt";
    qputenv("PICORAN_NOTE", QByteArray::fromStdString(note.string()));
    const auto script = WriteScript(dir);
    const qint64 id = window->Launcher().ExecuteFile(Q(script), QString(), QStringLiteral("open"),
                                                     QString(), 5, false);
    EXPECT_GT(id, 0);
    // The script sleeps before writing "done", so its absence shows that the call came back while
    // the script was still running.
    EXPECT_FALSE(Lines(note).contains(QStringLiteral("done"))) << "no wait";
    // Polls for up to five seconds. This also lets the script end before the test goes on and its
    // folder is taken down.
    QTRY_VERIFY_WITH_TIMEOUT(Lines(note).contains(QStringLiteral("done")), 5000);
    qunsetenv("PICORAN_NOTE");

    // An executable file that no system can run, and a verb this desktop has not.
    const auto broken = dir / "broken";
    // Four bytes with neither a "#!" line nor a known program header: the permission is there, but
    // the system refuses to run the file.
    WriteBytes(broken, {0, 1, 2, 3});
    std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
    EXPECT_EQ(window->Launcher().ExecuteFile(Q(broken), QString(), QStringLiteral("open"),
                                             QString(), 5, true),
              0);
    // The script itself starts well, as shown above, so the zero here comes from the verb.
    EXPECT_EQ(window->Launcher().ExecuteFile(Q(script), QString(), QStringLiteral("print"),
                                             QString(), 5, false),
              0);
}

// A manual that happens to be executable still goes to the desktop's opener, as
// its one argument, and never runs.
TEST_F(HelpTest, AnExecutableManualIsOpenedNotRun) {
    InFolder here(dir / "work");
    const auto note = dir / "note.txt";
    qputenv("PICORAN_NOTE", QByteArray::fromStdString(note.string()));
    const auto script = WriteScript(dir);
    // The opener and the manual are copies of the same script, so the note tells which of them
    // ran: the opener notes "1:" and the manual's path, while the manual run directly would note
    // "0:".
    std::filesystem::create_directories(dir / "opener");
    std::filesystem::copy_file(script, dir / "opener/xdg-open");
    std::filesystem::copy_file(script, dir / "work/edithelp.html");
    const QByteArray path = qgetenv("PATH");
    // Put in front, so that this xdg-open is found before one installed on the system; the old
    // PATH is kept to be restored below.
    qputenv("PATH", QByteArray::fromStdString((dir / "opener").string()) + ":" + path);
    Action("helpAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Lines(note).contains(QStringLiteral("done")), 5000);
    EXPECT_EQ(Lines(note),
              (QStringList{Q(dir / "work"), "1:" + Q(dir / "work/edithelp.html"), "done"}));
    qputenv("PATH", path);
    qunsetenv("PICORAN_NOTE");
    EXPECT_TRUE(platform.Messages.empty());
}

using AboutTest = EditorTest;

TEST_F(AboutTest, ShowsTheLogoTheVersionAndTheNoticeUntilOk) {
    // This QByteArray constructor copies the bytes, so the snapshot stays as it was even if the
    // record changes later.
    const QByteArray before(reinterpret_cast<const char*>(Bytes(Record())), kDocumentSize);
    // Queued before the action is triggered, because the script has to run while the box is open;
    // its click on OK is what ends the dialog.
    platform.DialogScripts.push_back([this](QDialog& dialog) {
        AboutBox& box = window->About();
        EXPECT_EQ(&dialog, &box);
        EXPECT_EQ(box.size(), QSize(233, 182));
        const PictureView* logo = Find<PictureView>(&box, "logo");
        EXPECT_EQ(logo->geometry(), QRect(48, 4, 136, 63));
        EXPECT_EQ(logo->Picture().size(), QSize(kLogoWidth, kLogoHeight));
        const QLabel* version = Find<QLabel>(&box, "versionLabel");
        EXPECT_EQ(version->text(), QStringLiteral("Ver. 1.50"));
        EXPECT_EQ(version->geometry(), QRect(120, 6, 61, 13));
        EXPECT_TRUE(version->font().bold());
        EXPECT_EQ(version->font().pixelSize(), 13);
        EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_FALSE(version->autoFillBackground()) << "the logo shows through";
        // The bevel: the one frame of the box that is no label.
        const QFrame* bevel = nullptr;
        // QLabel derives from QFrame, so the search returns the labels as well and they have to be
        // sorted out.
        for (const QFrame* frame : box.findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<const QLabel*>(frame)) bevel = frame;
        ASSERT_NE(bevel, nullptr);
        const QLabel* notices[] = {
            Find<QLabel>(&box, "titleNotice"), Find<QLabel>(&box, "buildNotice"),
            Find<QLabel>(&box, "purposeNotice"), Find<QLabel>(&box, "teamNotice")};
        const QPoint places[] = {{40, 80}, {56, 96}, {16, 112}, {52, 128}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(notices[i]->text().isEmpty()) << i;
            // Each line of text is centred on its 12-pixel layout line.
            EXPECT_EQ(notices[i]->x(), places[i].x()) << i;
            // The y in places is the top of a 12-pixel line, so its middle is y + 6: for the first
            // notice 80 + 6 = 86, and a centre from 85 to 87 passes. The margin of one pixel
            // allows for rounding and label heights that differ.
            EXPECT_LE(std::abs(notices[i]->geometry().center().y() - (places[i].y() + 6)), 1) << i;
            EXPECT_EQ(notices[i]->font().bold(), i < 2) << i;
            EXPECT_TRUE(bevel->geometry().contains(notices[i]->geometry())) << i;
        }
        QPushButton* ok = Find<QPushButton>(&box, "okButton");
        for (const QWidget* child :
             {static_cast<const QWidget*>(logo), static_cast<const QWidget*>(version),
              static_cast<const QWidget*>(notices[3]), static_cast<const QWidget*>(ok)})
            EXPECT_TRUE(child->isVisible()) << "the box is shown with its contents";
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(box.result(), QDialog::Accepted);
    });
    Action("aboutAction")->trigger();
    EXPECT_EQ(platform.ShownDialogs, std::vector<QString>{QStringLiteral("バージョン情報")});
    EXPECT_FALSE(window->About().isVisible());
    // Looking at the box must leave the document byte for byte as it was, and unmarked as
    // modified.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Bytes(Record())), kDocumentSize), before);
    EXPECT_FALSE(Document().IsModified());
}

// The area checked is the version label's place seen from the logo's corner. The label is at (120,
// 6) with size 61 by 13 and the logo at (48, 4), which gives x from 72 to 132 and y from 2 to 14.
// Moving either of them in the box means changing these ranges too.
TEST(AboutLogo, IsDrawnTheSameEveryTimeWithRoomForTheVersion) {
    const QImage logo = DrawAboutLogo();
    EXPECT_EQ(logo, DrawAboutLogo());
    // The version is white text over the logo: the area under it stays dark.
    for (int y = 2; y < 15; ++y)
        for (int x = 72; x < 133; ++x) ASSERT_LT(qGray(logo.pixel(x, y)), 96) << x << "," << y;
}

}  // namespace
}  // namespace picoran::test
