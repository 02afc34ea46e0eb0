// The settings file: editors running at once keep each other's values, and a
// file of another kind in its place neither stops the start nor is written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

#include "file_fixture.h"
#include "ui/panels/stage_overview.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/window_place.h"
#include "ui/stage/stage_scroll_area.h"

namespace picoran::test {
namespace {

using SettingsFileTest = FileTest;

QStringList RecentNames(const MainWindow& window) {
    QStringList names;
    for (const QAction* item : Find<QMenu>(&window, "recentMenu")->actions()) names << item->text();
    return names;
}

// Two editors started together: A saves a1.wr2, then B saves b1.wr2. Each
// write takes the file as the other left it, so both lists hold both.
TEST_F(SettingsFileTest, TwoRunningEditorsKeepEachOthersRecentFiles) {
    ScriptedPlatform otherPlatform;
    MainWindow other(otherPlatform);
    platform.FileChoices.push_back(Q(dir / "a1.wr2"));
    Action("saveAsAction")->trigger();
    otherPlatform.FileChoices.push_back(Q(dir / "b1.wr2"));
    Find<QAction>(&other, "saveAsAction")->trigger();
    EXPECT_EQ(RecentNames(other).mid(0, 2), (QStringList{"&1 b1.wr2", "&2 a1.wr2"}));
    // A's next change keeps B's file too, and its own choices at the end.
    Find<QTabWidget>(palette, "tabs")->setCurrentIndex(2);
    Action("exitAction")->trigger();
    ScriptedPlatform thirdPlatform;
    MainWindow third(thirdPlatform);
    EXPECT_EQ(RecentNames(third).mid(0, 2), (QStringList{"&1 b1.wr2", "&2 a1.wr2"}));
    EXPECT_EQ(Find<QTabWidget>(&third.Palette(), "tabs")->currentIndex(), 2);
}

// The window's place and size, the zoom and the grid come back in the next
// run; a zoom that fits the window stays one that fits, and a maximised
// window opens maximised.
TEST_F(SettingsFileTest, WindowPlaceZoomAndGridComeBackInTheNextRun) {
    const QRect place(30, 100, 700, 480);
    window->setGeometry(place);
    Action("zoomInAction")->trigger();
    Action("gridAction")->trigger();
    Action("exitAction")->trigger();
    {
        ScriptedPlatform nextPlatform;
        MainWindow next(nextPlatform);
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        EXPECT_EQ(next.geometry(), place);
        EXPECT_EQ(Find<picoran::StageView>(&next, "stageView")->CellPixels(), 20);
        EXPECT_TRUE(Find<picoran::StageView>(&next, "stageView")->GridShown());
        EXPECT_TRUE(Find<QAction>(&next, "gridAction")->isChecked());
        Find<QAction>(&next, "zoomToFitAction")->trigger();
        next.showMaximized();
        Find<QAction>(&next, "exitAction")->trigger();
    }
    ScriptedPlatform lastPlatform;
    MainWindow last(lastPlatform);
    last.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&last));
    EXPECT_TRUE(last.isMaximized());
    EXPECT_EQ(last.normalGeometry(), place);
    // Maximised, the view fits the larger window.
    const picoran::StageView* view = Find<picoran::StageView>(&last, "stageView");
    EXPECT_EQ(view->CellPixels(),
              std::min(last.centralWidget()->width() - 248, last.centralWidget()->height() - 69) /
                  kGridSize);
    std::filesystem::remove(EditorSettings().Path().toStdString());  // the next tests start afresh
}

// A place that is on no screen any more (a screen taken away) is brought
// onto one, at its size.
TEST_F(SettingsFileTest, WindowPlaceOnNoScreenIsBroughtOntoOne) {
    EditorSettings settings;
    settings.Remember(kRememberedWindowPlace, QRect(5000, -3000, 700, 480));
    settings.Write();
    ScriptedPlatform nextPlatform;
    MainWindow next(nextPlatform);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.size(), QSize(700, 480));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(next.geometry()))
        << next.geometry().x() << "," << next.geometry().y();
    std::filesystem::remove(EditorSettings().Path().toStdString());
}

// Whatever numbers a damaged settings file holds for a place, the window is
// held on the screen at most at its size: nothing computed overflows.
TEST(WindowPlace, PlacesOfAnyNumbersAreHeldOnTheScreen) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect places[] = {
        {0, 0, kMost, kMost},
        {QPoint(kLeast, kLeast), QPoint(kMost - 1, kMost - 1)},  // whose width() overflows
        {kMost - 10, kMost - 10, 10, 10},
        {kLeast, kLeast, 10, 10},
        {-100000, 50, 30000, 480},
        {20, 20, 30000, 30000},
    };
    const QWidget window;
    for (const QRect& place : places) {
        const QRect held = BroughtOntoAScreen(&window, place);
        EXPECT_TRUE(screen.contains(held))
            << place.x() << "," << place.y() << " -> " << held.x() << "," << held.y() << " "
            << held.width() << "x" << held.height();
    }
    // The palette's remembered corner, with its own size.
    for (const QPoint corner : {QPoint(kMost, kMost), QPoint(kLeast, kLeast), QPoint(kMost, 0)}) {
        const std::optional<QRect> held =
            HeldOnAScreen(&window, WithinReach(corner, QSize(300, 200)));
        EXPECT_TRUE(!held || screen.contains(*held)) << corner.x() << "," << corner.y();
    }
}

// The editor started on such places: its window and the overview open on the screen.
TEST_F(SettingsFileTest, HugeRememberedPlacesOpenOnTheScreen) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EditorSettings settings;
    settings.Remember(kRememberedWindowPlace, QRect(0, 0, kMost, kMost));
    settings.Remember(kRememberedOverviewPlace, QRect(0, 0, kMost, kMost));
    settings.Remember(kRememberedPalettePlace, QPoint(kMost, kMost));
    settings.Write();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ScriptedPlatform nextPlatform;
    MainWindow next(nextPlatform);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_TRUE(screen.contains(next.geometry()));
    EXPECT_TRUE(screen.contains(next.Palette().geometry()));
    Find<QAction>(&next, "stageOverviewAction")->trigger();
    EXPECT_TRUE(screen.contains(next.Overview().geometry()));
    std::filesystem::remove(EditorSettings().Path().toStdString());
}

// The temporary folder unusable (here a file in its place, which no user may
// write into): the settings are read as they are and written as before.
TEST_F(SettingsFileTest, SettingsNeedNoTemporaryFolder) {
    const fs::path settings = EditorSettings().Path().toStdString();
    fs::create_directories(settings.parent_path());
    const std::string text =
        "[General]\nrecentFiles=" + (dir / "a.wr2").string() + "\n[view]\nzoom=24\ngrid=true\n";
    WriteBytes(settings, {text.begin(), text.end()});
    WriteBytes(dir / "no-folder", {});
    const std::optional<QByteArray> temporary =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QByteArray::fromStdString((dir / "no-folder").string()));
    {
        ScriptedPlatform otherPlatform;
        MainWindow other(otherPlatform);
        other.show();
        EXPECT_EQ(Find<picoran::StageView>(&other, "stageView")->CellPixels(), 24);
        EXPECT_TRUE(Find<picoran::StageView>(&other, "stageView")->GridShown());
        EXPECT_EQ(RecentNames(other).mid(0, 1), QStringList{"&1 a.wr2"});
        Find<QAction>(&other, "gridAction")->trigger();
        Find<QAction>(&other, "exitAction")->trigger();
        EXPECT_TRUE(otherPlatform.Messages.empty());
    }
    EXPECT_FALSE(EditorSettings().Recall(kRememberedGrid)) << "written at the end";
    EXPECT_EQ(EditorSettings().RecentFiles(), QStringList{Q(dir / "a.wr2")});
    EXPECT_EQ(FilesIn(settings.parent_path()), (std::vector<std::string>{"editor.ini"}))
        << "nothing left beside it";
    if (temporary)
        qputenv("TMPDIR", *temporary);
    else
        qunsetenv("TMPDIR");
    fs::remove_all(settings);
}

// The private folder of a write that was killed in the middle goes at the
// next write; one made since this editor started may be a running editor's
// and stays, and so does a link of that name.
TEST_F(SettingsFileTest, FoldersOfKilledWritesGoAtTheNextWrite) {
    const fs::path folder = fs::path(EditorSettings().Path().toStdString()).parent_path();
    fs::create_directories(folder / ".~settings-old123" / "inner");
    WriteBytes(folder / ".~settings-old123" / "settings.ini", {'x'});
    fs::last_write_time(folder / ".~settings-old123",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_directories(folder / ".~settings-new456");
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(dir / "elsewhere", folder / ".~settings-link78");
    EditorSettings().ChooseLanguage(LanguageChoice::English);
    const std::vector<std::string> left = FilesIn(folder);
    EXPECT_EQ(std::count(left.begin(), left.end(), ".~settings-old123"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), ".~settings-new456"), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), ".~settings-link78"), 1);
    EXPECT_TRUE(fs::exists(dir / "elsewhere"));
    fs::remove_all(folder / ".~settings-new456");
    fs::remove(folder / ".~settings-link78");
    fs::remove(EditorSettings().Path().toStdString());
}

// A settings file that cannot be written (its folder's place taken by a file)
// is told once, however often the editor writes it.
TEST_F(SettingsFileTest, SettingsThatCannotBeWrittenAreToldOnce) {
    const fs::path folder = fs::path(EditorSettings().Path().toStdString()).parent_path();
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    WriteBytes(folder, {});
    ASSERT_TRUE(fs::is_regular_file(folder));
    {
        ScriptedPlatform otherPlatform;
        MainWindow other(otherPlatform);
        other.show();
        otherPlatform.FileChoices.push_back(Q(dir / "a.wr2"));
        Find<QAction>(&other, "saveAsAction")->trigger();  // writes the recent files
        otherPlatform.FileChoices.push_back(Q(dir / "b.wr2"));
        Find<QAction>(&other, "saveAsAction")->trigger();
        Find<QAction>(&other, "exitAction")->trigger();  // writes the rest
        QStringList told;
        for (const QString& message : otherPlatform.Messages)
            if (message.startsWith(QStringLiteral("設定を保存できません。\n"))) told << message;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(QStringLiteral("editor.ini"))) << told[0].toStdString();
    }
    fs::remove(folder);
}

// Ends the test program when `done` is not set within the time limit: a
// start that blocks on a special file fails the test instead of hanging it.
// A reader blocked on a FIFO is let go first, so that the report comes out.
class Watchdog {
  public:
    Watchdog(std::chrono::seconds limit, const std::string& fifo) {
        thread_ = std::thread([this, limit, fifo] {
            std::unique_lock lock(mutex_);
            if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            std::fprintf(stderr, "the editor did not start within the time limit\n");
            std::_Exit(1);
        });
    }
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

// A FIFO, a link to one, a device and a folder in the settings file's place:
// the editor starts at once with its defaults, ends without writing there,
// and the thing stays what it was.
TEST_F(SettingsFileTest, SpecialFileInItsPlaceIsNeitherReadNorWritten) {
    const fs::path settings = EditorSettings().Path().toStdString();
    fs::create_directories(settings.parent_path());
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type kind;  // as the settings file's own entry stays
    } cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"link to a FIFO", [&] { fs::create_symlink(fifo, settings); }, fs::file_type::symlink},
        {"device", [&] { fs::create_symlink("/dev/zero", settings); }, fs::file_type::symlink},
        {"folder", [&] { fs::create_directory(settings); }, fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(settings);
        c.make();
        const auto start = std::chrono::steady_clock::now();
        {
            const Watchdog watchdog(std::chrono::seconds(10),
                                    c.kind == fs::file_type::fifo ? settings : fifo);
            ScriptedPlatform otherPlatform;
            MainWindow other(otherPlatform);
            other.show();
            EXPECT_FALSE(Find<QMenu>(&other, "recentMenu")->isEnabled()) << "the defaults";
            Find<QAction>(&other, "exitAction")->trigger();  // would write the settings
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(fs::symlink_status(settings).type(), c.kind);
        if (c.kind == fs::file_type::directory) {
            EXPECT_TRUE(fs::is_empty(settings));
        }
        EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    }
    fs::remove_all(settings);
}

// A link to a regular file is replaced by a regular file of its own: the
// file it named stays as it was.
TEST_F(SettingsFileTest, LinkToARegularFileIsReplacedNotWrittenThrough) {
    const fs::path settings = EditorSettings().Path().toStdString();
    fs::create_directories(settings.parent_path());
    fs::remove_all(settings);
    const fs::path target = dir / "elsewhere.ini";
    WriteBytes(target, {'[', 'x', ']', '\n', 'y', '=', '1', '\n'});
    fs::create_symlink(target, settings);

    platform.FileChoices.push_back(Q(dir / "kept.wr2"));
    Action("saveAsAction")->trigger();

    EXPECT_EQ(fs::symlink_status(settings).type(), fs::file_type::regular);
    EXPECT_EQ(ReadBytes(target),
              (std::vector<std::uint8_t>{'[', 'x', ']', '\n', 'y', '=', '1', '\n'}));
    EXPECT_EQ(EditorSettings().RecentFiles(), QStringList{Q(dir / "kept.wr2")});
    fs::remove_all(settings);
}

}  // namespace
}  // namespace picoran::test
