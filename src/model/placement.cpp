/*
 * Puts blocks on a stage, changes their points and picks them up again as a brush. A long block is
 * stored as two cells whose kinds say which half each one is, so any change to one half has to
 * look after the other. PlaceBlock checks the reach, has CutAround turn halves left without a
 * partner into mini blocks, and only then writes and reports the new cells. The point modes change
 * shades alone, on the clicked cell and its partner. PickAt and ApplyPick write nothing to the
 * stage: one reads a cell, the other makes the next brush from it.
 */
#include "model/placement.h"

#include <initializer_list>

#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// Cuts the block whose half lies at covered cell (column, row) when the half's
// kind is one of those whose partner lies outside the footprint.
void CutIfKind(StageDocument& doc, int stage, int column, int row,
               std::initializer_list<int> cutKinds, const CellWritten& written) {
    // Only the partner is changed. The covered cell keeps its old kind until the caller writes
    // over it, and the cell must be inside the grid, as it is read unchecked.
    const int kind = doc.Kinds[stage][column][row];
    for (const int cut : cutKinds) {
        if (kind != cut) continue;
        const PartnerStep partner = PartnerStepOf(kind);
        MakeMini(doc, stage, column + partner.columns, row + partner.rows, written);
        return;
    }
}

// Gives a cell's shade the point change, as its own shade allows. A black
// block's shade is never changed.
template <class Change>
void ChangePoints(StageDocument& doc, int stage, int column, int row, Change change,
                  const CellWritten& written) {
    // The grid test is for the partner, whose position is worked out from a kind rather than
    // clicked, and the partner's colour is tested separately from the clicked cell's.
    if (!InGrid(column, row) || doc.Colors[stage][column][row] == kBlack) return;
    change(doc.Shades[stage][column][row]);
    Report(written, column, row);
}

// The point modes: the clicked cell, then the cell where its partner is.
template <class Change>
bool PointsAt(StageDocument& doc, int stage, int column, int row, Change change,
              const CellWritten& written) {
    // False means there is no block here whose points could change: outside the stage, empty or
    // black. True does not promise a change, since the shade may already be as asked.
    if (!IsStageIndex(stage) || !InGrid(column, row)) return false;
    const int color = doc.Colors[stage][column][row];
    if (color == NoColor || color == kBlack) return false;
    const int kind = doc.Kinds[stage][column][row];
    // A kind outside the known range has no partner step to look up, so the cell is left as it is.
    if (kind < ckMini || kind > ckYokoRight) return true;
    ChangePoints(doc, stage, column, row, change, written);
    const PartnerStep partner = PartnerStepOf(kind);
    if (partner.IsHalf())
        ChangePoints(doc, stage, column + partner.columns, row + partner.rows, change, written);
    return true;
}

// The test makes a second call harmless: shade 2 becomes kZeroPointShift + 2 and then stays there.
void AddZeroPoint(std::int8_t& shade) {
    if (shade < kZeroPointShift) shade = static_cast<std::int8_t>(shade + kZeroPointShift);
}

// The reverse of AddZeroPoint: kZeroPointShift + 2 goes back to 2, and a shade below the shift is
// left alone.
void AddOnePoint(std::int8_t& shade) {
    if (shade >= kZeroPointShift) shade = static_cast<std::int8_t>(shade - kZeroPointShift);
}

}  // namespace

Footprint FootprintOf(BlockShape shape) {
    switch (shape) {
        case shYoko:
            return {2, 1};
        case shTate:
            return {1, 2};
        default:
            return {1, 1};
    }
}

// The anchor is the left or top half, so a yoko block cannot start in the last column, nor a tate
// block in the last row. A shape other than these three is refused, although FootprintOf counts it
// as one cell.
bool InReach(BlockShape shape, int column, int row) {
    switch (shape) {
        case shYoko:
            return InGrid(column + 1, row) && InGrid(column, row);
        case shTate:
            return InGrid(column, row + 1) && InGrid(column, row);
        case shMini:
            return InGrid(column, row);
    }
    return false;
}

// Black is refused for shades from 1 up to just below kZeroPointShift; its shade 0 passes, as do
// valid shades from the shift upwards.
bool IsSelectableTile(int color, int shade) {
    if (!IsColorCode(color) || !IsShadeCode(shade)) return false;
    return !(color == kBlack && shade >= 1 && shade < kZeroPointShift);
}

// Colour and shade stay, so the remaining half of a cut block looks the same but stands alone. A
// position outside the grid is ignored without a report.
void MakeMini(StageDocument& doc, int stage, int column, int row, const CellWritten& written) {
    if (!IsStageIndex(stage) || !InGrid(column, row)) return;
    doc.Kinds[stage][column][row] = ckMini;
    Report(written, column, row);
}

// Must run before the new block is written, since the old kinds are what tell where the partners
// are. The whole footprint must already be known to lie in the grid.
void CutAround(StageDocument& doc, int stage, BlockShape shape, int column, int row,
               const CellWritten& written) {
    const int c = column;
    const int r = row;
    // Halves whose partner lies outside the footprint; the cell beside the
    // anchor is looked at before the anchor.
    switch (shape) {
        // ckYokoRight is missing from the first list because its partner is the anchor, which is
        // overwritten too. For a yoko block at (3, 5), a left half at (4, 5) has its partner at
        // (5, 5), and that cell becomes mini.
        case shYoko:
            CutIfKind(doc, stage, c + 1, r, {ckTateTop, ckTateBottom, ckYokoLeft}, written);
            CutIfKind(doc, stage, c, r, {ckTateTop, ckTateBottom, ckYokoRight}, written);
            break;
        case shTate:
            CutIfKind(doc, stage, c, r + 1, {ckTateTop, ckYokoLeft, ckYokoRight}, written);
            CutIfKind(doc, stage, c, r, {ckTateBottom, ckYokoLeft, ckYokoRight}, written);
            break;
        case shMini:
            CutIfKind(doc, stage, c, r, {ckTateTop, ckTateBottom, ckYokoLeft, ckYokoRight},
                      written);
            break;
    }
}

namespace {

// Whether every cell of the footprint is an empty mini cell: the eraser has
// nothing to do there, and writes nothing (an empty cell's kind shows in the
// debug view).
bool AllEmptyMinis(const StageDocument& doc, int stage, BlockShape shape, int column, int row) {
    const Footprint footprint = FootprintOf(shape);
    for (int dc = 0; dc < footprint.columns; ++dc)
        for (int dr = 0; dr < footprint.rows; ++dr) {
            // An empty cell of another kind still counts as work, so that erasing sets it back to
            // mini.
            const Cell cell = GetCell(doc, stage, column + dc, row + dr);
            if (cell.color != NoColor || cell.kind != ckMini) return false;
        }
    return true;
}

}  // namespace

// Returns false only when the stage or the reach is refused; an eraser with nothing to erase still
// counts as placed.
bool PlaceBlock(StageDocument& doc, int stage, const Brush& brush, int column, int row,
                const CellWritten& written) {
    if (!IsStageIndex(stage) || !InReach(brush.shape, column, row)) return false;
    const int c = column;
    const int r = row;
    if (brush.IsEraser() && AllEmptyMinis(doc, stage, brush.shape, c, r)) return true;
    CutAround(doc, stage, brush.shape, c, r, written);
    // Stored as bytes, so the eraser's -1 writes 255.
    const auto color = static_cast<std::int8_t>(brush.color);
    const auto shade = static_cast<std::int8_t>(brush.shade);
    auto write = [&](int col, int rw, std::int8_t kind) {
        SetCell(doc, stage, col, rw, {color, shade, kind});
    };
    switch (brush.shape) {
        case shYoko:
            // Both halves are written before either is reported, so whoever is told of the first
            // finds the whole block on the stage.
            write(c, r, ckYokoLeft);
            write(c + 1, r, ckYokoRight);
            Report(written, c, r);
            Report(written, c + 1, r);
            break;
        case shTate:
            write(c, r, ckTateTop);
            write(c, r + 1, ckTateBottom);
            Report(written, c, r);
            Report(written, c, r + 1);
            break;
        case shMini:
            write(c, r, ckMini);
            Report(written, c, r);
            break;
    }
    return true;
}

bool ZeroPointAt(StageDocument& doc, int stage, int column, int row, const CellWritten& written) {
    return PointsAt(doc, stage, column, row, AddZeroPoint, written);
}

bool OnePointAt(StageDocument& doc, int stage, int column, int row, const CellWritten& written) {
    return PointsAt(doc, stage, column, row, AddOnePoint, written);
}

Pick PickAt(const StageDocument& doc, int stage, int column, int row) {
    if (!IsStageIndex(stage) || !InGrid(column, row)) return {};
    const int color = doc.Colors[stage][column][row];
    const int shade = doc.Shades[stage][column][row];
    // Answered before the tile check, so whatever shade an empty cell holds plays no part.
    if (color == NoColor) return {PickAction::Eraser, shMini, NoColor, -1};
    if (!IsSelectableTile(color, shade)) return {};
    switch (doc.Kinds[stage][column][row]) {
        case ckMini:
            return {PickAction::Block, shMini, color, shade};
        // Either half gives the same pick, which does not say which half was clicked.
        case ckYokoLeft:
        case ckYokoRight:
            return {PickAction::Block, shYoko, color, shade};
        case ckTateTop:
        case ckTateBottom:
            return {PickAction::Block, shTate, color, shade};
        default:
            return {};
    }
}

Brush ApplyPick(const Brush& brush, const Pick& pick) {
    switch (pick.action) {
        case PickAction::Eraser:
            // The eraser keeps the brush's own shape and not the pick's: picking an empty cell
            // with a yoko brush gives a yoko eraser, although the pick says shMini.
            return {brush.shape, NoColor, -1};
        case PickAction::Block:
            return {pick.shape, pick.color, pick.shade};
        case PickAction::Nothing:
            break;
    }
    return brush;
}

}  // namespace picoran
