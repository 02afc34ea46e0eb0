#include "model/stage_cells.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"

namespace picoran {

namespace {

constexpr int kLast = kGridSize - 1;
constexpr int kHalf = kGridSize / 2;

// A cell moved to the mirrored column swaps the horizontal halves; to the
// mirrored row, the vertical halves. Other kinds, unknown ones too, stay.
TCell MirroredAcrossColumns(TCell cell) {
    if (cell.kind == ckYokoLeft)
        cell.kind = ckYokoRight;
    else if (cell.kind == ckYokoRight)
        cell.kind = ckYokoLeft;
    return cell;
}

TCell MirroredAcrossRows(TCell cell) {
    if (cell.kind == ckTateTop)
        cell.kind = ckTateBottom;
    else if (cell.kind == ckTateBottom)
        cell.kind = ckTateTop;
    return cell;
}

// Copies source columns [first, first + 12) onto their mirror columns.
void MirrorColumns(TStageDocument& doc, int stage, int first, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = first; c < first + kHalf; ++c) {
        const int t = kLast - c;
        for (int r = 0; r < kGridSize; ++r) {
            SetCell(doc, stage, t, r, MirroredAcrossColumns(GetCell(doc, stage, c, r)));
            Report(written, t, r);
        }
    }
}

// Copies source rows [first, first + 12) onto their mirror rows, column by column.
void MirrorRows(TStageDocument& doc, int stage, int first, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = first; r < first + kHalf; ++r) {
            const int t = kLast - r;
            SetCell(doc, stage, c, t, MirroredAcrossRows(GetCell(doc, stage, c, r)));
            Report(written, c, t);
        }
    }
}

// Rebuilds the stage from a copy so every new cell comes from the old stage,
// then writes and reports all cells column by column.
template <class Source>
void Flip(TStageDocument& doc, int stage, const CellWritten& written, Source source) {
    if (!IsStageIndex(stage)) return;
    const TStagePlanes old = CopyStage(doc, stage);
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            SetCell(doc, stage, c, r, source(old, c, r));
            Report(written, c, r);
        }
    }
}

}  // namespace

void MirrorLeftToRight(TStageDocument& doc, int stage, const CellWritten& written) {
    MirrorColumns(doc, stage, 0, written);
}

void MirrorRightToLeft(TStageDocument& doc, int stage, const CellWritten& written) {
    MirrorColumns(doc, stage, kHalf, written);
}

void MirrorTopToBottom(TStageDocument& doc, int stage, const CellWritten& written) {
    MirrorRows(doc, stage, 0, written);
}

void MirrorBottomToTop(TStageDocument& doc, int stage, const CellWritten& written) {
    MirrorRows(doc, stage, kHalf, written);
}

void FlipVertical(TStageDocument& doc, int stage, const CellWritten& written) {
    Flip(doc, stage, written, [](const TStagePlanes& old, int c, int r) {
        return MirroredAcrossRows(old.Cell(c, kLast - r));
    });
}

void FlipHorizontal(TStageDocument& doc, int stage, const CellWritten& written) {
    Flip(doc, stage, written, [](const TStagePlanes& old, int c, int r) {
        return MirroredAcrossColumns(old.Cell(kLast - c, r));
    });
}

}  // namespace picoran
