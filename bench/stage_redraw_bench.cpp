// Time of the editor's full stage redraw with its recount (stage selection), of
// one placement with the mouse's redraw and its step in the history, and of
// undo and redo, on a stage full of blocks; and of the full redraw, a drag's
// step of each drawing tool and a character typed with the text tool in the
// largest window, at 64 screen pixels per cell with the grid.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <string_view>

#include "model/document.h"
#include "model/stage_cells.h"
#include "model/stage_operation_table.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"

namespace {

using namespace picoran;

// A platform that is never asked anything here.
class SilentPlatform : public Platform {
  public:
    void ShowMessage(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    Answer AskYesNoCancel(const QString&) override { return Answer::Cancel; }
    bool ChooseOpenFile(FileDialogSpec&) override { return false; }
    bool ChooseSaveFile(FileDialogSpec&) override { return false; }
    void ReportError(const QString&) override {}
    DecodedPicture ClipboardPicture() override { return {}; }
    QByteArray ClipboardCells() override { return {}; }
    void SetClipboardCells(const QByteArray&, const QImage&) override {}
    QByteArray ClipboardStages() override { return {}; }
    void SetClipboardStages(const QByteArray&, const QImage&) override {}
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
    StageView* stageView = window.findChild<StageView*>(QStringLiteral("stageView"));
    Editor() { window.Document().SetStageCells(0, FullStage()); }

    // A press and release of the left button on the stage view, as the mouse sends them.
    void Click(int column, int row) {
        Send(QEvent::MouseButtonPress, column, row, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, column, row, Qt::NoButton);
    }
    // A mouse event at the middle of a cell with the buttons held after it.
    void Send(QEvent::Type type, int column, int row, Qt::MouseButtons held) {
        const int cell = stageView->CellPixels();
        const QPointF at(column * cell + cell / 2, row * cell + cell / 2);
        QMouseEvent event(type, at, stageView->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(stageView, &event);
    }
};

// The editor shown in the largest window of a 2560 x 1440 screen, the view at 64
// pixels per cell (larger than its room, so scrolled), with the grid or
// without; the part of the view shown is painted as the screen would be.
struct LargeEditor : Editor {
    QImage screen;
    explicit LargeEditor(bool grid) {
        window.resize(2560, 1400);
        window.show();
        window.findChild<StageScrollArea*>()->SetChosenCellPixels(64);
        if (grid) window.findChild<QAction*>(QStringLiteral("gridAction"))->trigger();
        QCoreApplication::processEvents();
        screen = QImage(stageView->visibleRegion().boundingRect().size(), QImage::Format_RGB32);
    }
    void Paint() { stageView->render(&screen, QPoint(), stageView->visibleRegion()); }
};

// Selecting the stage: every cell drawn, then the counters.
void BM_FullStageRedrawWithRecount(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.window.Document().SetCurrentStage(0);
        benchmark::DoNotOptimize(editor.stageView->Picture().constBits());
    }
}
BENCHMARK(BM_FullStageRedrawWithRecount)->Unit(benchmark::kMicrosecond);

// The same, and the part of the view that is shown painted at 64 pixels a cell.
void BM_FullStageRedrawAt64PixelsPerCell(benchmark::State& state) {
    LargeEditor editor(state.range(0) != 0);
    if (editor.stageView->CellPixels() != 64 || editor.screen.width() < 1000) {
        state.SkipWithError("the view is not shown large at 64 pixels a cell");
        return;
    }
    for (auto _ : state) {
        editor.window.Document().SetCurrentStage(0);
        editor.Paint();
    }
    state.counters["shown_pixels"] = editor.screen.width() * editor.screen.height();
}
BENCHMARK(BM_FullStageRedrawAt64PixelsPerCell)
    ->ArgName("grid")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// One step of a pen's drag at 64 pixels a cell: the mouse entering the next
// cell, the block placed there with its outline and recount, and the view painted.
void BM_DragStepAt64PixelsPerCell(benchmark::State& state) {
    LargeEditor editor(true);
    editor.window.Palette().SetBrush({shMini, 3, 2});
    editor.Send(QEvent::MouseButtonPress, 0, 0, Qt::LeftButton);
    int cell = 1;
    for (auto _ : state) {
        editor.Send(QEvent::MouseMove, cell % kGridSize, (cell / kGridSize) % 20, Qt::LeftButton);
        editor.Paint();
        ++cell;
    }
    editor.Send(QEvent::MouseButtonRelease, 0, 0, Qt::NoButton);
    if (GetCell(editor.window.Document().Record(), 0, 1, 0).kind != ckMini)
        state.SkipWithError("the drag placed no block");
}
BENCHMARK(BM_DragStepAt64PixelsPerCell)->Unit(benchmark::kMicrosecond);

// One step of a drag of the shapes' tools and of the text at 64 pixels a
// cell: the mouse entering the next cell, the preview drawn anew (an ellipse
// of the cells, a gradient's blocks, a text of 8 characters moved along) and
// the view painted.
void BM_ShapeDragStepAt64PixelsPerCell(benchmark::State& state) {
    const char* tools[] = {"ellipseToolAction", "gradientToolAction", "textToolAction"};
    LargeEditor editor(true);
    editor.window.Palette().SetBrush({shYoko, 3, 2});
    auto* tool = editor.window.findChild<QAction*>(QLatin1String(tools[state.range(0)]));
    if (!tool || !tool->isEnabled()) {
        state.SkipWithError("the tool cannot be chosen (for the text: fonts-misaki)");
        return;
    }
    tool->trigger();
    editor.Send(QEvent::MouseButtonPress, 1, 1, Qt::LeftButton);
    for (const char character : std::string_view("ABCDEFGH")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (character - 'A'), Qt::NoModifier,
                      QString(QLatin1Char(character)));
        QCoreApplication::sendEvent(editor.stageView, &key);
    }
    int cell = 0;
    for (auto _ : state) {
        // Round the stage's lower right part: the shapes from small to large.
        editor.Send(QEvent::MouseMove, 2 + cell % 22, 2 + (cell / 22) % 22, Qt::LeftButton);
        editor.Paint();
        ++cell;
    }
    editor.Send(QEvent::MouseButtonRelease, 0, 0, Qt::NoButton);
    state.SetLabel(tools[state.range(0)]);
}
BENCHMARK(BM_ShapeDragStepAt64PixelsPerCell)
    ->ArgName("tool")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

// One character typed with the text tool at 64 pixels a cell: its glyph laid
// out with the text before it, the text drawn anew and the view painted.
// After 12 characters they are deleted again, untimed.
void BM_TextCharacterTypedAt64PixelsPerCell(benchmark::State& state) {
    LargeEditor editor(true);
    editor.window.Palette().SetBrush({shMini, 4, 2});
    auto* tool = editor.window.findChild<QAction*>(QStringLiteral("textToolAction"));
    if (!tool->isEnabled()) {
        state.SkipWithError("the text tool cannot be chosen (fonts-misaki)");
        return;
    }
    tool->trigger();
    auto* undo = editor.window.findChild<QAction*>(QStringLiteral("undoAction"));
    const QString undoCaption = undo->text();
    editor.Click(0, 0);
    const QString characters = QStringLiteral("ぴこらんステージ漢字Ab");
    int typed = 0;
    for (auto _ : state) {
        if (typed > 0 && typed % 12 == 0) {
            state.PauseTiming();
            for (int n = 0; n < 12; ++n) {
                QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QCoreApplication::sendEvent(editor.stageView, &backspace);
            }
            state.ResumeTiming();
        }
        const QString text(characters.at(typed % characters.size()));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor.stageView, &key);
        editor.Paint();
        ++typed;
    }
    if (undo->text() != undoCaption) state.SkipWithError("the text was placed, not typed");
}
BENCHMARK(BM_TextCharacterTypedAt64PixelsPerCell)->Unit(benchmark::kMicrosecond);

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

// Undo and then redo of a whole-stage step from the menu: the stage restored,
// shown, redrawn and recounted, and the exchange preview refreshed, twice.
void BM_UndoThenRedoOfAWholeStageStep(benchmark::State& state) {
    Editor editor;
    editor.window.findChild<QAction*>(QStringLiteral("flipHorizontalAction"))->trigger();
    auto* undo = editor.window.findChild<QAction*>(QStringLiteral("undoAction"));
    auto* redo = editor.window.findChild<QAction*>(QStringLiteral("redoAction"));
    for (auto _ : state) {
        undo->trigger();
        redo->trigger();
    }
    if (!undo->isEnabled() || redo->isEnabled()) state.SkipWithError("undo and redo did nothing");
}
BENCHMARK(BM_UndoThenRedoOfAWholeStageStep)->Unit(benchmark::kMicrosecond);

// The history after 1000 whole-stage steps: the time to record them and the
// memory they take.
void BM_ThousandWholeStageSteps(benchmark::State& state) {
    const StageOperationEntry& flip = *std::find_if(
        StageOperations().begin(), StageOperations().end(), [](const StageOperationEntry& entry) {
            return std::string_view(entry.name) == "FlipHorizontal";
        });
    std::size_t bytes = 0;
    for (auto _ : state) {
        WorkingDocument document;
        document.SetStageCells(0, FullStage());
        for (int n = 0; n < 1000; ++n) document.Apply(flip);
        bytes = document.History().Bytes();
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ThousandWholeStageSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
