#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// The half left at the edge by a shift loses its partner and becomes a mini
// block; the kind alone decides, so an empty cell of that kind is reset too.
void CutAtEdge(StageDocument& doc, int stage, int column, int row, int lostHalf,
               const CellWritten& written) {
    if (doc.Kinds[stage][column][row] != lostHalf) return;
    doc.Kinds[stage][column][row] = ckMini;
    Report(written, column, row);
}

}  // namespace

void ShiftUp(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 1; r < kGridSize; ++r) {
            SetCell(doc, stage, c, r - 1, GetCell(doc, stage, c, r));
            Report(written, c, r - 1);
        }
    }
    for (int c = 0; c < kGridSize; ++c) {
        SetCell(doc, stage, c, kGridLast, kEmptyCell);
        Report(written, c, kGridLast);
        CutAtEdge(doc, stage, c, 0, ckTateBottom, written);
    }
}

void ShiftDown(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = kGridLast; r >= 1; --r) {
            SetCell(doc, stage, c, r, GetCell(doc, stage, c, r - 1));
            Report(written, c, r);
        }
    }
    for (int c = 0; c < kGridSize; ++c) {
        SetCell(doc, stage, c, 0, kEmptyCell);
        Report(written, c, 0);
        CutAtEdge(doc, stage, c, kGridLast, ckTateTop, written);
    }
}

}  // namespace picoran
