// The editing rules of the stage view: where a brush may be placed, what it
// covers and cuts, the eraser, the two point modes and what a pick takes.
#pragma once

#include "model/cell_written.h"
#include "model/document.h"

namespace picoran {

// The block the stage view places. Colour and shade -1 make the eraser, which
// keeps its shape and empties what a block of that shape would cover.
struct Brush {
    BlockShape shape = shYoko;
    int color = NoColor;
    int shade = -1;

    constexpr bool IsEraser() const { return color == NoColor && shade == -1; }
    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

// The cells a block of this shape covers from its anchor, rightwards and down.
struct Footprint {
    int columns = 1;
    int rows = 1;
};
Footprint FootprintOf(BlockShape shape);

// Whether (column, row) may be the anchor of a block of this shape: a
// horizontal block never reaches column 23, a vertical one never row 23.
bool InReach(BlockShape shape, int column, int row);

// Whether the palette lets this tile be chosen: black has no shades 1..4.
bool IsSelectableTile(int color, int shade);

// Turns one cell into a mini block, keeping its colour and shade. Reports it.
// Does nothing outside the grid.
void MakeMini(StageDocument& doc, int stage, int column, int row, const CellWritten& written = {});

// Turns into mini blocks the halves of long blocks that a block of this shape
// with its anchor at (column, row) would cut: those whose other half lies
// outside its footprint. Reports them as they change. The caller checks reach.
void CutAround(StageDocument& doc, int stage, BlockShape shape, int column, int row,
               const CellWritten& written = {});

// Places the brush with its anchor at (column, row): first the halves of long
// blocks that the footprint cuts become mini blocks (reported as they change),
// then the covered cells are written and reported, anchor first. Returns false,
// changing nothing, when the cell is not in reach for the brush's shape.
bool PlaceBlock(StageDocument& doc, int stage, const Brush& brush, int column, int row,
                const CellWritten& written = {});

// The zero-point and one-point modes at one cell: the block there (both halves,
// either one clicked) gets shade +5 / -5 where its shade allows. Returns false,
// changing nothing, for an empty or black cell or a cell outside the grid.
// Reports the clicked cell, then its partner.
bool ZeroPointAt(StageDocument& doc, int stage, int column, int row,
                 const CellWritten& written = {});
bool OnePointAt(StageDocument& doc, int stage, int column, int row,
                const CellWritten& written = {});

// What a right-click pick takes from a cell.
enum class PickAction {
    Nothing,  // outside the grid, or a code the palette cannot offer
    Eraser,   // empty cell: the brush becomes the eraser and keeps its shape
    Block,    // the block's shape, colour and shade become the brush
};
struct Pick {
    PickAction action = PickAction::Nothing;
    BlockShape shape = shMini;  // meaningful for Block only
    int color = NoColor;
    int shade = -1;
};
Pick PickAt(const StageDocument& doc, int stage, int column, int row);

// The brush after a pick.
Brush ApplyPick(const Brush& brush, const Pick& pick);

}  // namespace picoran
