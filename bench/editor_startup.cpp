// Start-up time of the editor against a bare Qt main window (a menu bar and a
// status bar, nothing else): milliseconds from main() to the first paint of
// the main window (and of the editor's palette), wall clock and this process's CPU time. Usage:
// editor_startup bare|editor With PICORAN_LAUNCH_NS set to the CLOCK_MONOTONIC time at which a
// launcher started the process, the wall clock counts from then, loading included.
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/qt_platform.h"
#include "ui/startup.h"

namespace {

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMilliseconds(const QElapsedTimer& sinceMain) {
    const QByteArray launch = qgetenv("PICORAN_LAUNCH_NS");
    if (launch.isEmpty()) return static_cast<double>(sinceMain.nsecsElapsed()) / 1e6;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    return (nowNs - launch.toDouble()) / 1e6;
}

// Reports the time by which every watched window has painted once, then ends the loop.
class TFirstPaint : public QObject {
  public:
    TFirstPaint(std::vector<QWidget*> windows, const QElapsedTimer& clock)
        : waiting_(std::move(windows)), clock_(clock) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (waiting_.empty() || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        std::erase(waiting_, window);
        if (waiting_.empty()) {
            // After the whole of the last window has painted.
            QTimer::singleShot(0, [this] {
                std::printf("%.2f %.2f\n", WallMilliseconds(clock_), CpuMilliseconds());
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    std::vector<QWidget*> waiting_;
    const QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (bare) {
        QMainWindow window;
        window.setMenuBar(new QMenuBar);
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.setStatusBar(new QStatusBar);
        window.resize(632, 453);
        TFirstPaint probe({&window}, clock);
        app.installEventFilter(&probe);
        window.show();
        return app.exec();
    }
    app.setFont(picoran::EditorFont());
    picoran::TQtPlatform platform;
    picoran::TEditorWindows windows = picoran::CreateEditorWindows(platform);
    platform.SetParentWindow(windows.Form1.get());
    // The main window and the palette that comes with it.
    TFirstPaint probe({windows.Form1.get(), windows.Form2}, clock);
    app.installEventFilter(&probe);
    windows.Form1->show();
    return app.exec();
}
