// Time of the editor's full stage redraw with its recount (stage selection), and
// of one placement with the mouse's redraw, on a stage full of blocks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/document.h"
#include "ui/form1.h"
#include "ui/startup.h"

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

void FillStage(TStageDocument& doc, int stage) {
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            doc.Colors[stage][c][r] = static_cast<std::int8_t>((c + r) % kColorCount);
            doc.Shades[stage][c][r] = static_cast<std::int8_t>((c * 3 + r) % kShadeCount);
            doc.Kinds[stage][c][r] =
                static_cast<std::int8_t>(c % 2 == 0 ? ckYokoLeft : ckYokoRight);
        }
}

struct TEditor {
    SilentPlatform platform;
    TEditorWindows windows = CreateEditorWindows(platform);
    TEditor() {
        windows.Form1->FormShow();
        FillStage(windows.Form1->FDocument, 0);
    }
};

void BM_FullStageRedrawWithRecount(benchmark::State& state) {
    TEditor editor;
    TForm1& form = *editor.windows.Form1;
    for (auto _ : state) {
        form.SpinEdit1Change();
        benchmark::DoNotOptimize(form.FStageBitmap.constBits());
    }
}
BENCHMARK(BM_FullStageRedrawWithRecount)->Unit(benchmark::kMicrosecond);

void BM_PlaceBlockWithRecount(benchmark::State& state) {
    TEditor editor;
    TForm1& form = *editor.windows.Form1;
    form.SpinEdit1Change();
    form.FBrushShape = shTate;
    form.FBrushColor = 3;
    form.FBrushShade = 2;
    int cell = 0;
    for (auto _ : state) {
        form.FCursorCol = cell % kGridSize;
        form.FCursorRow = (cell / kGridSize) % (kGridSize - 1);
        form.PlaceBlock();
        form.UpdateBlockCounts();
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
