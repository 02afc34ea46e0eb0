// Time of the stage overview's commands on many stages at once, where the
// working document does the work: a whole-stage operation on 16 selected
// stages (with its undo), the clipboard's stages decoded and pasted as one
// step (with its undo), and the sheet of 16 stages at scale 2 drawn and
// encoded as picoran-tool render --sheet writes it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "editor/working_document.h"
#include "formats/stage_clipboard.h"
#include "model/stage_operation_table.h"
#include "render/png_writer.h"
#include "render/stage_sheet.h"

namespace {

using namespace picoran;

// A stage full of horizontal blocks in every colour and shade.
StagePlanes FullStage(int offset) {
    StagePlanes cells{};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            cells.Colors[c][r] = static_cast<std::int8_t>((c / 2 + r + offset) % kColorCount);
            cells.Shades[c][r] = static_cast<std::int8_t>((c / 2 * 3 + r) % kShadeCount);
            cells.Kinds[c][r] = static_cast<std::int8_t>(c % 2 == 0 ? ckYokoLeft : ckYokoRight);
        }
    return cells;
}

void FillAll(WorkingDocument& document) {
    for (int stage = 0; stage < kStageCount; ++stage)
        document.SetStageCells(stage, FullStage(stage));
}

std::vector<int> AllStages() {
    std::vector<int> stages(kStageCount);
    std::iota(stages.begin(), stages.end(), 0);
    return stages;
}

const StageOperationEntry& Operation(std::string_view name) {
    const auto operations = StageOperations();
    return *std::find_if(operations.begin(), operations.end(),
                         [&](const StageOperationEntry& entry) { return entry.name == name; });
}

void OperationOn16Stages(benchmark::State& state, std::string_view name) {
    WorkingDocument document;
    FillAll(document);
    const std::vector<int> stages = AllStages();
    const StageOperationEntry& operation = Operation(name);
    for (auto _ : state) {
        document.ApplyToStages(operation, stages);
        document.Undo();
    }
}
BENCHMARK_CAPTURE(OperationOn16Stages, FlipHorizontal, "FlipHorizontal")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OperationOn16Stages, TidyIntoYoko, "TidyIntoYoko")->Unit(benchmark::kMillisecond);

// The clipboard's bytes of 16 stages decoded (checked whole), and the most
// that fit beside the one stage a theme always has pasted as one step.
void PasteStages(benchmark::State& state) {
    WorkingDocument document;
    FillAll(document);
    std::vector<StagePlanes> copied;
    for (int stage = 0; stage < kStageCount; ++stage) copied.push_back(document.StageCells(stage));
    const std::vector<std::uint8_t> bytes = EncodeStages(copied);
    document.SetStageCount(1);
    for (auto _ : state) {
        std::vector<StagePlanes> stages;
        benchmark::DoNotOptimize(DecodeStages(bytes, stages));
        stages.resize(static_cast<std::size_t>(document.RoomForStages()));
        document.InsertStages(1, stages, WorkingDocument::InsertingStep::Paste);
        document.Undo();
    }
}
BENCHMARK(PasteStages)->Unit(benchmark::kMillisecond);

void SheetOf16StagesAtScale2(benchmark::State& state) {
    WorkingDocument document;
    FillAll(document);
    const render::SheetTexts texts{"Benchmark", "Picoran team"};
    const render::SheetLayout layout{render::kSheetColumns, 2};
    const render::PixelLettering lettering(2);
    const std::vector<int> stages = AllStages();
    for (auto _ : state)
        benchmark::DoNotOptimize(render::EncodePng(
            render::RenderSheet(document.Record(), stages, texts, layout, lettering),
            render::PngEffort::Quick));
}
BENCHMARK(SheetOf16StagesAtScale2)->Unit(benchmark::kMillisecond);

// The drawing alone, without the PNG encoding.
void SheetDrawingOf16StagesAtScale2(benchmark::State& state) {
    WorkingDocument document;
    FillAll(document);
    const render::SheetTexts texts{"Benchmark", "Picoran team"};
    const render::SheetLayout layout{render::kSheetColumns, 2};
    const render::PixelLettering lettering(2);
    const std::vector<int> stages = AllStages();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            render::RenderSheet(document.Record(), stages, texts, layout, lettering));
}
BENCHMARK(SheetDrawingOf16StagesAtScale2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
