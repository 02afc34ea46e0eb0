/*
 * Swaps, moves and empties whole stages of a document in place. Swapping and moving take no
 * callback and so report no cells, while clearing reports each cell it empties. A stage index out
 * of range leaves the document unchanged.
 */
#include <utility>

#include "model/stage_cells.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"

namespace picoran {

void ExchangeStages(StageDocument& doc, int stage, int other) {
    if (!IsStageIndex(stage) || !IsStageIndex(other) || stage == other) return;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            std::swap(doc.Colors[stage][c][r], doc.Colors[other][c][r]);
            std::swap(doc.Shades[stage][c][r], doc.Shades[other][c][r]);
            std::swap(doc.Kinds[stage][c][r], doc.Kinds[other][c][r]);
        }
    }
}

void MoveStage(StageDocument& doc, int from, int to) {
    if (!IsStageIndex(from) || !IsStageIndex(to) || from == to) return;
    const StagePlanes moved = CopyStage(doc, from);
    const int toward = from < to ? 1 : -1;
    // Each stage takes its neighbour's content before that neighbour is overwritten, so only the
    // first needs saving: moving 1 to 3 puts 2 into 1, 3 into 2, then the saved stage into 3.
    for (int stage = from; stage != to; stage += toward)
        RestoreStage(doc, stage, CopyStage(doc, stage + toward));
    RestoreStage(doc, to, moved);
}

void ClearStage(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            SetCell(doc, stage, c, r, kEmptyCell);
            Report(written, c, r);
        }
    }
}

}  // namespace picoran
