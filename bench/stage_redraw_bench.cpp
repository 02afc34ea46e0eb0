// Time of the editor's full stage redraw with its recount (stage selection), and
// of one placement with the mouse's redraw, on a stage full of blocks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "model/document.h"
#include "model/stage_cells.h"
#include "ui/block_palette.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"

namespace {

using namespace picoran;

// A platform that is never asked anything here.
class SilentPlatform : public Platform {
  public:
    void ShowMessage(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    bool ChooseOpenFile(FileDialogSpec&) override { return false; }
    bool ChooseSaveFile(FileDialogSpec&) override { return false; }
    void ReportError(const QString&) override {}
    QImage ClipboardImage() override { return {}; }
    int ShowModal(QDialog&) override { return 0; }
};

// A stage full of long blocks in every colour and shade.
StagePlanes FullStage() {
    StagePlanes cells{};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            cells.Colors[c][r] = static_cast<std::int8_t>((c + r) % kColorCount);
            cells.Shades[c][r] = static_cast<std::int8_t>((c * 3 + r) % kShadeCount);
            cells.Kinds[c][r] = static_cast<std::int8_t>(c % 2 == 0 ? ckYokoLeft : ckYokoRight);
        }
    return cells;
}

// The editor as the program makes it, not shown, with the full stage as stage 1.
struct Editor {
    SilentPlatform platform;
    MainWindow window{platform};
    PictureView* stageView = window.findChild<PictureView*>(QStringLiteral("stageView"));
    Editor() { window.Document().RestoreStage(0, FullStage()); }

    // A press and release of the left button on the stage view, as the mouse sends them.
    void Click(int column, int row) {
        const QPointF at(column * kScreenCellPixels + kScreenCellPixels / 2,
                         row * kScreenCellPixels + kScreenCellPixels / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, stageView->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(stageView, &event);
        }
    }
};

// Selecting the stage: every cell drawn, then the counters.
void BM_FullStageRedrawWithRecount(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.window.Document().ShowStage(0);
        benchmark::DoNotOptimize(editor.stageView->Picture().constBits());
    }
}
BENCHMARK(BM_FullStageRedrawWithRecount)->Unit(benchmark::kMicrosecond);

// One click with a vertical block: the placement, the cells it wrote drawn,
// the outlines and the panels, then the counters.
void BM_PlaceBlockWithRecount(benchmark::State& state) {
    Editor editor;
    editor.window.Palette().SetBrush({shTate, 3, 2});
    // The clicks must place what they are timed for.
    editor.Click(0, 0);
    if (GetCell(editor.window.Document().Record(), 0, 0, 0).kind != ckTateTop) {
        state.SkipWithError("a click placed no vertical block");
        return;
    }
    int cell = 0;
    for (auto _ : state) {
        editor.Click(cell % kGridSize, (cell / kGridSize) % (kGridSize - 1));
        ++cell;
    }
}
BENCHMARK(BM_PlaceBlockWithRecount)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
