// The placements of the brush that the drawing tools make: a rectangle, its
// outline, a line and the fill of an area. Each is placed by the placement
// rules, so a block it covers half of is cut and no lone half is left.
#pragma once

#include <vector>

#include "model/cell_written.h"
#include "model/document.h"
#include "model/placement.h"
#include "model/symmetry.h"

namespace picoran {

// One block to place with the brush's colour and shade.
struct Placement {
    BlockShape shape = shMini;
    CellPoint anchor;
    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

// The cells of the straight line between two cells, both ends included, from
// `from` to `to`: one cell per step along the longer direction (Bresenham).
std::vector<CellPoint> LineCells(CellPoint from, CellPoint to);

// A block of the shape at each cell of the line, as a drag through them places.
std::vector<Placement> LinePlacements(BlockShape shape, CellPoint from, CellPoint to);

// The blocks that fill the rectangle between two corner cells (clamped to the
// grid), or only its one-cell-wide outline. Long blocks pair the cells from the
// start corner on: horizontal ones every second column, vertical ones every
// second row. A cell whose pair would leave the rectangle (or the outline)
// gets a mini block of the same colour and shade, so nothing is drawn outside.
std::vector<Placement> RectanglePlacements(BlockShape shape, CellPoint start, CellPoint end,
                                           bool outlineOnly);

// The 4-connected area of cells like the one at `seed`: empty cells, or cells of
// the same colour, shade and block shape, a long block with both its halves.
// Empty outside the grid. Cells in rows, top to bottom.
std::vector<CellPoint> FillArea(const StageDocument& doc, int stage, CellPoint seed);

// The blocks that fill that area, paired from its top left as a rectangle is.
std::vector<Placement> FillPlacements(const StageDocument& doc, int stage, BlockShape shape,
                                      CellPoint seed);

// Places each block with the brush's colour and shade (the eraser empties), in
// order, each followed by its mirror images under the symmetry. Blocks out of
// reach are left out. Returns whether any block was placed.
bool PlaceBlocks(StageDocument& doc, int stage, const Brush& brush,
                 const std::vector<Placement>& placements, Symmetry symmetry,
                 const CellWritten& written = {});

}  // namespace picoran
