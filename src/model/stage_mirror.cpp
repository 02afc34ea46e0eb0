#include "model/stage_cells.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"

namespace picoran {

namespace {

constexpr int kHalf = kGridSize / 2;

// A cell moved to the mirrored column swaps the horizontal halves; to the
// mirrored row, the vertical halves. Other kinds, unknown ones too, stay.
Cell MirroredAcrossColumns(Cell cell) {
    if (cell.kind == ckYokoLeft)
        cell.kind = ckYokoRight;
    else if (cell.kind == ckYokoRight)
        cell.kind = ckYokoLeft;
    return cell;
}

Cell MirroredAcrossRows(Cell cell) {
    if (cell.kind == ckTateTop)
        cell.kind = ckTateBottom;
    else if (cell.kind == ckTateBottom)
        cell.kind = ckTateTop;
    return cell;
}

// Copies source columns [first, first + 12) onto their mirror columns.
void MirrorColumns(StageDocument& doc, int stage, int first, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = first; c < first + kHalf; ++c) {
        const int t = kGridLast - c;
        for (int r = 0; r < kGridSize; ++r) {
            SetCell(doc, stage, t, r, MirroredAcrossColumns(GetCell(doc, stage, c, r)));
            Report(written, t, r);
        }
    }
}

// Copies source rows [first, first + 12) onto their mirror rows, column by column.
void MirrorRows(StageDocument& doc, int stage, int first, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = first; r < first + kHalf; ++r) {
            const int t = kGridLast - r;
            SetCell(doc, stage, c, t, MirroredAcrossRows(GetCell(doc, stage, c, r)));
            Report(written, c, t);
        }
    }
}

// Rebuilds the stage from a copy so every new cell comes from the old stage,
// then writes and reports all cells column by column.
template <class Source>
void Flip(StageDocument& doc, int stage, const CellWritten& written, Source source) {
    if (!IsStageIndex(stage)) return;
    const StagePlanes old = CopyStage(doc, stage);
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            SetCell(doc, stage, c, r, source(old, c, r));
            Report(written, c, r);
        }
    }
}

}  // namespace

void MirrorLeftToRight(StageDocument& doc, int stage, const CellWritten& written) {
    MirrorColumns(doc, stage, 0, written);
}

void MirrorRightToLeft(StageDocument& doc, int stage, const CellWritten& written) {
    MirrorColumns(doc, stage, kHalf, written);
}

void MirrorTopToBottom(StageDocument& doc, int stage, const CellWritten& written) {
    MirrorRows(doc, stage, 0, written);
}

void MirrorBottomToTop(StageDocument& doc, int stage, const CellWritten& written) {
    MirrorRows(doc, stage, kHalf, written);
}

void FlipVertical(StageDocument& doc, int stage, const CellWritten& written) {
    Flip(doc, stage, written, [](const StagePlanes& old, int c, int r) {
        return MirroredAcrossRows(old.CellAt(c, kGridLast - r));
    });
}

void FlipHorizontal(StageDocument& doc, int stage, const CellWritten& written) {
    Flip(doc, stage, written, [](const StagePlanes& old, int c, int r) {
        return MirroredAcrossColumns(old.CellAt(kGridLast - c, r));
    });
}

}  // namespace picoran
