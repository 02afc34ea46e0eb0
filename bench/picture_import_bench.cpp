// The conversion dialog with a 4000 x 3000 photograph: the time from the
// command to the dialog on screen with its preview, the time of each option's
// change until the preview is drawn again, and the editor's memory (resident
// set) before the dialog, at its peak and after it closes. Runs the dialog
// first with a small picture (what the first use costs once: the dialog's
// controls, the decoders), then three times with the photograph.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/platform.h"

namespace {

using namespace picoran;

// The line's number is followed by its unit; stol skips the blanks before the number and stops
// after its digits. Returns 0 when there is no such line.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A photograph-like picture: gradients, soft shapes and grain.
QImage Photograph() {
    // The pixels start uninitialised; the sky's fill below covers all of them. At 4 bytes a pixel
    // the picture takes 48 MB.
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(picture.rect(), sky);
    QRadialGradient sun(2600, 900, 700);
    sun.setColorAt(0, QColor(255, 240, 200));
    // The same colour with no opacity, so the sun fades into the sky. Beyond the radius the last
    // colour goes on, which leaves the rest of the filled rectangle as it was.
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    painter.fillRect(picture.rect(), sun);
    painter.setBrush(QColor(40, 120, 50));
    painter.setPen(Qt::NoPen);
    // Centred on the bottom edge, so only the upper half shows: a hill rising to y = 2100.
    painter.drawEllipse(QPoint(1200, 3000), 2200, 900);
    // Painting has to end before the pixels are written directly.
    painter.end();
    std::mt19937 random(1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // From -8 to 8, the same for a pixel's three channels, so the grain changes lightness
            // more than hue. The clamp keeps a channel from spilling into its neighbour: 250 + 8
            // gives 255.
            const int grain = int(random() % 17) - 8;
            const auto add = [grain](int v) { return std::clamp(v + grain, 0, 255); };
            line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
        }
    }
    return picture;
}

struct Figures {
    double openMs = 0;
    // In the order timed. The names are string literals, so the bare pointers stay valid.
    std::vector<std::pair<const char*, double>> changes;
    long before = 0, peak = 0, after = 0;
};

// Answers the editor's questions at once, so no wait for a user enters the times, and does the
// measuring inside ShowModal, which the import command reaches. The main loop sets the file, the
// figures and the clock before each command.
class BenchPlatform : public Platform {
  public:
    QString file;
    QElapsedTimer clock;
    // Not owned: points to the current run's figures in main(), and must be set before ShowModal,
    // which uses it unchecked.
    Figures* figures = nullptr;

    // Goes to stderr, apart from the figures on stdout.
    void ShowMessage(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool AskYesNo(const QString&) override { return false; }
    Answer AskYesNoCancel(const QString&) override { return Answer::Cancel; }
    bool ChooseOpenFile(FileDialogSpec& dialog) override {
        dialog.fileName = file;
        return true;
    }
    bool ChooseSaveFile(FileDialogSpec&) override { return false; }
    void ReportError(const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    DecodedPicture ClipboardPicture() override { return {}; }
    QByteArray ClipboardCells() override { return {}; }
    void SetClipboardCells(const QByteArray&, const QImage&) override {}
    QByteArray ClipboardStages() override { return {}; }
    void SetClipboardStages(const QByteArray&, const QImage&) override {}

    // Shows the dialog, changes each option in turn, then closes it as Esc does.
    int ShowModal(QDialog& dialog) override {
        dialog.show();
        dialog.repaint();
        // Leaves user input waiting, so a stray key or click cannot change the dialog during the
        // timing.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The clock was started just before the command, so this includes the command's work ahead
        // of the dialog.
        figures->openMs = clock.nsecsElapsed() / 1e6;
        figures->peak = std::max(figures->peak, ResidentKilobytes());
        // repaint() draws at once instead of waiting for the event loop, so the step's time
        // includes the drawing. Memory is read after the time is noted; the peak is the largest of
        // these readings, not a continuous watch.
        const auto time = [&](const char* what, auto change) {
            QElapsedTimer step;
            step.start();
            change();
            dialog.repaint();
            figures->changes.emplace_back(what, step.nsecsElapsed() / 1e6);
            figures->peak = std::max(figures->peak, ResidentKilobytes());
        };
        const auto combo = [&](const char* name) {
            return dialog.findChild<QComboBox*>(QLatin1String(name));
        };
        // The choices add up, as no step resets an earlier one: the strength is timed with
        // perceptual matching and ordered dithering still chosen. The last step sets this box back
        // to 0.
        time("size: fill", [&] { combo("sizeCombo")->setCurrentIndex(1); });
        time("matching: perceptual", [&] { combo("matchCombo")->setCurrentIndex(1); });
        time("dithering: diffusion", [&] { combo("ditherCombo")->setCurrentIndex(1); });
        time("dithering: ordered", [&] { combo("ditherCombo")->setCurrentIndex(2); });
        time("strength: 50%", [&] {
            dialog.findChild<QSpinBox*>(QStringLiteral("ditherStrengthSpin"))->setValue(50);
        });
        time("join: horizontal", [&] { combo("joinCombo")->setCurrentIndex(1); });
        time("size: fit", [&] { combo("sizeCombo")->setCurrentIndex(0); });
        dialog.hide();
        return QDialog::Rejected;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Removes itself with both pictures when main() returns, early returns included.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    const QString small = dir.filePath(QStringLiteral("small.jpg"));
    if (!Photograph().save(file, "JPEG", 90)) return 1;
    // 24 x 18 keeps the 4:3 shape of 4000 x 3000.
    if (!Photograph().scaled(24, 18).save(small, "JPEG", 90)) return 1;

    // Declared before the window, so it is destroyed after it.
    BenchPlatform platform;
    MainWindow window(platform);
    window.show();
    QApplication::processEvents();
    QAction* import = window.findChild<QAction*>(QStringLiteral("importBitmapFileAction"));
    // Run 0 takes the small picture, runs 1 to 3 the photograph.
    for (int run = 0; run <= 3; ++run) {
        platform.file = run == 0 ? small : file;
        Figures figures;
        platform.figures = &figures;
        // Handles what the previous run left pending, so that it counts neither in the memory
        // before nor in the opening time.
        QApplication::processEvents();
        figures.before = ResidentKilobytes();
        // Started after the memory is read, so that reading is not timed.
        platform.clock.start();
        import->trigger();
        QApplication::processEvents();
        figures.after = ResidentKilobytes();
        // The last figure is signed: 100000 KB before and 101500 KB after print as +1500 KB.
        std::printf(
            "run %d: opened in %.1f ms; memory before %ld KB, peak %ld KB, after %ld KB "
            "(%+ld KB)\n",
            run, figures.openMs, figures.before, figures.peak, figures.after,
            figures.after - figures.before);
        for (const auto& [what, ms] : figures.changes) std::printf("  %-22s %6.1f ms\n", what, ms);
    }
    return 0;
}
