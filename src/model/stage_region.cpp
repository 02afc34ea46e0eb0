/*
 * Takes a rectangle of cells out of a stage as a self-contained region, and clears or pastes such
 * a region. Extraction settles the long blocks: a half brings its partner along, and a half
 * without one becomes a mini block. Pasting then works block by block from the anchor cell and
 * cuts the stage's own blocks before it writes. A move is a clear followed by a paste from the
 * region's own copy of the cells.
 */
#include "model/stage_region.h"

#include <algorithm>

#include "model/placement.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// Whether the cell is half of a long block whose other half is there to match.
bool HasPartner(const StageDocument& doc, int stage, int column, int row) {
    // The cell itself must be in the grid, as only the partner's place is checked. Kinds alone
    // decide; colour and shade are not compared.
    const PartnerStep step = PartnerStepOf(doc.Kinds[stage][column][row]);
    const int c = column + step.columns;
    const int r = row + step.rows;
    return step.IsHalf() && InGrid(c, r) && doc.Kinds[stage][c][r] == step.kind;
}

// The shape of the block whose anchor (its left or top cell) is at (c, r) of
// the region; a half without its partner in the region counts as a mini block.
BlockShape ShapeAt(const StageRegion& region, int c, int r) {
    const int kind = region.At(c, r).kind;
    const PartnerStep step = PartnerStepOf(kind);
    // Takes is asked first because At does not check its indices. A right or bottom half also ends
    // as shMini here, so callers must pass the anchor to learn a long shape.
    const bool paired = region.Takes(c + step.columns, r + step.rows) &&
                        region.At(c + step.columns, r + step.rows).kind == step.kind;
    if (kind == ckYokoLeft && paired) return shYoko;
    if (kind == ckTateTop && paired) return shTate;
    return shMini;
}

}  // namespace

StageRegion ExtractRegion(const StageDocument& doc, int stage, int column0, int row0, int column1,
                          int row1) {
    // Corners in columns 5 and 2 give 2..5. A rectangle wholly outside, say columns 25..30, clips
    // to left 25 and right 23, which the next check turns into an empty region.
    const int left = std::max(std::min(column0, column1), 0);
    const int right = std::min(std::max(column0, column1), kGridSize - 1);
    const int top = std::max(std::min(row0, row1), 0);
    const int bottom = std::min(std::max(row0, row1), kGridSize - 1);
    if (!IsStageIndex(stage) || left > right || top > bottom) return {};

    // The box grows by the other halves that the rectangle's edge cuts.
    int boxLeft = left, boxRight = right, boxTop = top, boxBottom = bottom;
    for (int c = left; c <= right; ++c) {
        for (int r = top; r <= bottom; ++r) {
            if (!HasPartner(doc, stage, c, r)) continue;
            const PartnerStep step = PartnerStepOf(doc.Kinds[stage][c][r]);
            // A right half in column 5 of a rectangle over columns 5..6 moves boxLeft to 4, so the
            // box is three columns wide. The box must be final before any cell is stored, since
            // the index depends on its corner and its row count.
            boxLeft = std::min(boxLeft, c + step.columns);
            boxRight = std::max(boxRight, c + step.columns);
            boxTop = std::min(boxTop, r + step.rows);
            boxBottom = std::max(boxBottom, r + step.rows);
        }
    }

    StageRegion region;
    region.column = boxLeft;
    region.row = boxTop;
    region.columns = boxRight - boxLeft + 1;
    region.rows = boxBottom - boxTop + 1;
    const auto size = static_cast<std::size_t>(region.columns * region.rows);
    // Box cells that are never taken stay empty with taken 0, so they compare equal between
    // regions whatever the stage held there.
    region.cells.assign(size, kEmptyCell);
    region.taken.assign(size, 0);
    auto take = [&](int c, int r) {
        const auto at = static_cast<std::size_t>((c - boxLeft) * region.rows + (r - boxTop));
        Cell cell = GetCell(doc, stage, c, r);
        if (PartnerStepOf(cell.kind).IsHalf() && !HasPartner(doc, stage, c, r)) cell.kind = ckMini;
        region.cells[at] = cell;
        region.taken[at] = 1;
    };
    for (int c = left; c <= right; ++c) {
        for (int r = top; r <= bottom; ++r) {
            // A long block wholly inside the rectangle is taken twice, once from each half, which
            // stores the same cells again.
            take(c, r);
            if (!HasPartner(doc, stage, c, r)) continue;
            const PartnerStep step = PartnerStepOf(doc.Kinds[stage][c][r]);
            take(c + step.columns, r + step.rows);
        }
    }
    return region;
}

void ClearRegion(StageDocument& doc, int stage, const StageRegion& region,
                 const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < region.columns; ++c) {
        for (int r = 0; r < region.rows; ++r) {
            const int column = region.column + c;
            const int row = region.row + r;
            // The position comes from the region, not from the stage, so each cell is checked
            // against the grid before it is written.
            if (!region.Takes(c, r) || !InGrid(column, row)) continue;
            SetCell(doc, stage, column, row, kEmptyCell);
            Report(written, column, row);
        }
    }
}

void PasteRegion(StageDocument& doc, int stage, const StageRegion& region, int column, int row,
                 const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < region.columns; ++c) {
        for (int r = 0; r < region.rows; ++r) {
            if (!region.Takes(c, r)) continue;
            Cell anchor = region.At(c, r);
            // The second half of a long block goes with its anchor.
            const PartnerStep step = PartnerStepOf(anchor.kind);
            // Skipped even when the anchor turns out to be out of reach, so a block over the
            // grid's edge is dropped whole: a horizontal block with its anchor at column -1 leaves
            // nothing in column 0.
            if ((anchor.kind == ckYokoRight || anchor.kind == ckTateBottom) &&
                region.Takes(c + step.columns, r + step.rows) &&
                ShapeAt(region, c + step.columns, r + step.rows) != shMini)
                continue;
            const BlockShape shape = ShapeAt(region, c, r);
            const int targetColumn = column + c;
            const int targetRow = row + r;
            if (!InReach(shape, targetColumn, targetRow)) continue;
            // Must come before the writes, because it finds the halves to cut from the kinds the
            // stage still holds under the footprint.
            CutAround(doc, stage, shape, targetColumn, targetRow, written);
            if (shape == shMini && step.IsHalf()) anchor.kind = ckMini;
            SetCell(doc, stage, targetColumn, targetRow, anchor);
            Report(written, targetColumn, targetRow);
            if (shape == shMini) continue;
            // A shape other than shMini means the partner is in the region, so step leads to a
            // taken cell, and InReach has already covered its target.
            SetCell(doc, stage, targetColumn + step.columns, targetRow + step.rows,
                    region.At(c + step.columns, r + step.rows));
            Report(written, targetColumn + step.columns, targetRow + step.rows);
        }
    }
}

void MoveRegion(StageDocument& doc, int stage, const StageRegion& region, int column, int row,
                const CellWritten& written) {
    // Clearing first lets the target overlap the source: after a move by one column, a later clear
    // would wipe cells just pasted. A block that lands out of reach is cleared here and not
    // written again.
    ClearRegion(doc, stage, region, written);
    PasteRegion(doc, stage, region, column, row, written);
}

}  // namespace picoran
