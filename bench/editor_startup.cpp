// Start-up time of the editor against a bare Qt main window (a menu bar and a
// status bar, nothing else), wall clock from the launch of the process, loading
// included.
//
//   editor_startup compare [RUNS]  launches both, alternately, RUNS times each
//                                  (after two warm-up rounds) and prints the medians
//                                  and the editor's ratio to the bare window
//   editor_startup bare|editor     one start; prints the milliseconds to the main
//                                  window's first picture, to the last window's
//                                  (the editor's palette), and the CPU time used
//
// A window's first picture is taken as done when the event that painted it has
// been handled, so the whole window has been drawn and handed to the display.
// Needs a display (run it under Xvfb on a headless machine).
#include <QtGui/qguiapplication_platform.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/platform/qt_platform.h"
#include "ui/text/editor_font.h"

extern char** environ;

namespace {

constexpr const char* kLaunchVariable = "PICORAN_LAUNCH_NS";

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds since the launcher started this process, or since main() when
// started by hand.
class LaunchClock {
  public:
    LaunchClock() {
        const char* launch = std::getenv(kLaunchVariable);
        start_ = launch ? std::atoll(launch) : MonotonicNs();
    }
    double Milliseconds() const { return static_cast<double>(MonotonicNs() - start_) / 1e6; }

  private:
    long long start_;
};

// Returns once the X server has handled every request sent so far, pictures
// included. (QGuiApplication::sync() would also handle pending events, among
// them the other window's first expose.)
void WaitForDisplay() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Notes when each watched window has shown its first picture; after the last,
// prints the times and ends the loop. A window paints all of its widgets and
// hands them to the display while it handles its first expose event, so the
// time is taken when that event has been handled and the display has caught up.
class FirstPictures : public QObject {
  public:
    FirstPictures(std::vector<QWidget*> windows, const LaunchClock& clock)
        : waiting_(std::move(windows)), clock_(clock) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || handling_) return false;
        const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&](QWidget* w) { return w && w->windowHandle() == watched; });
        if (it == waiting_.end()) return false;
        handling_ = true;
        QCoreApplication::sendEvent(watched, event);
        handling_ = false;
        if (!static_cast<QWindow*>(watched)->isExposed()) return true;
        WaitForDisplay();
        const double now = clock_.Milliseconds();
        if (it == waiting_.begin()) mainMs_ = now;
        *it = nullptr;
        if (std::none_of(waiting_.begin(), waiting_.end(), [](QWidget* w) { return w; })) {
            std::printf("%.2f %.2f %.2f\n", mainMs_, now, CpuMilliseconds());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return true;
    }

  private:
    std::vector<QWidget*> waiting_;  // the main window first
    const LaunchClock& clock_;
    bool handling_ = false;
    double mainMs_ = -1;
};

int RunBare(QApplication& app, const LaunchClock& clock) {
    QMainWindow window;
    window.setMenuBar(new QMenuBar);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setStatusBar(new QStatusBar);
    window.resize(632, 453);
    FirstPictures probe({&window}, clock);
    app.installEventFilter(&probe);
    window.show();
    return app.exec();
}

int RunEditor(QApplication& app, const LaunchClock& clock) {
    app.setFont(picoran::EditorFont());
    picoran::QtPlatform platform;
    picoran::MainWindow window(platform);
    platform.SetParentWindow(&window);
    FirstPictures probe({&window, &window.Palette()}, clock);
    app.installEventFilter(&probe);
    window.show();
    return app.exec();
}

struct Run {
    double mainMs = 0;
    double allMs = 0;
    double cpuMs = 0;
};

// Starts this program in the given mode and reads the line it prints.
bool LaunchOnce(const char* self, const char* mode, Run& run) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string launch = std::string(kLaunchVariable) + "=" + std::to_string(MonotonicNs());
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, kLaunchVariable, std::strlen(kLaunchVariable)) != 0) env.push_back(*e);
    env.push_back(const_cast<char*>(launch.c_str()));
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[256] = {};
    ssize_t got = 0;
    if (spawned == 0) {
        ssize_t n = 0;
        while (got < static_cast<ssize_t>(sizeof line) - 1 &&
               (n = read(out[0], line + got, sizeof line - 1 - static_cast<std::size_t>(got))) > 0)
            got += n;
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(line, "%lf %lf %lf", &run.mainMs, &run.allMs, &run.cpuMs) == 3;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Compare(const char* self, int runs) {
    constexpr int kWarmUps = 2;
    std::vector<Run> bare, editor;
    for (int i = 0; i < kWarmUps + runs; ++i) {
        Run b, e;
        if (!LaunchOnce(self, "bare", b) || !LaunchOnce(self, "editor", e)) {
            std::fprintf(stderr, "editor_startup: a start failed (is there a display?)\n");
            return 1;
        }
        if (i < kWarmUps) continue;
        bare.push_back(b);
        editor.push_back(e);
    }
    const auto median = [](const std::vector<Run>& list, double Run::*field) {
        std::vector<double> values;
        for (const Run& run : list) values.push_back(run.*field);
        return Median(values);
    };
    const double bareMs = median(bare, &Run::mainMs);
    const double mainMs = median(editor, &Run::mainMs);
    const double allMs = median(editor, &Run::allMs);
    const double bareCpu = median(bare, &Run::cpuMs);
    const double editorCpu = median(editor, &Run::cpuMs);
    std::printf("medians of %d alternating starts, milliseconds from launch\n", runs);
    std::printf("bare window shown          %7.1f\n", bareMs);
    std::printf("editor main window shown   %7.1f   ratio %.2f\n", mainMs, mainMs / bareMs);
    std::printf("editor palette shown too   %7.1f   ratio %.2f\n", allMs, allMs / bareMs);
    std::printf("CPU time, bare / editor    %7.1f / %.1f   ratio %.2f\n", bareCpu, editorCpu,
                editorCpu / bareCpu);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const LaunchClock clock;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "compare") {
        const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
        return Compare("/proc/self/exe", runs);
    }
    if (mode != "bare" && mode != "editor") {
        std::fprintf(stderr, "usage: editor_startup compare [RUNS] | bare | editor\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return mode == "bare" ? RunBare(app, clock) : RunEditor(app, clock);
}
