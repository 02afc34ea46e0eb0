// The placements of the brush that the drawing tools make: a rectangle, its
// outline, a line, the fill of an area, an ellipse and a brightness gradient. Each is placed by the
// placement rules, so a block it covers half of is cut and no lone half is left.
#pragma once

#include <array>
#include <vector>

#include "model/cell_written.h"
#include "model/colors.h"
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

// The cells of the ellipse whose bounding box runs between two corner cells
// (either may lie outside the grid; cells outside it are left out), filled or
// only its outline, in rows, top to bottom. It is the same mirrored left to
// right and top to bottom at every size, even or odd; it touches each side
// of its box, a circle of 3 cells or more leaves the box's corners empty, each
// row and column is one run of cells, and the outline (the cells of the filled
// ellipse beside a cell outside it) is closed.
std::vector<CellPoint> EllipseCells(CellPoint start, CellPoint end, bool outlineOnly);

// The blocks of that ellipse, paired from the start corner as a rectangle is.
std::vector<Placement> EllipsePlacements(BlockShape shape, CellPoint start, CellPoint end,
                                         bool outlineOnly);

// The brightness step (0, darkest, to kBrightnessSteps - 1) that a gradient
// dragged from `start` to `end` gives a cell: the brightest at the start and
// at every cell behind it, one step darker for each fifth of the way along the
// drag, the darkest at the end and beyond. A drag that stays on one cell is
// the brightest step throughout.
int GradientStep(CellPoint start, CellPoint end, CellPoint cell);

// The blocks of a gradient over the rectangle between the two cells (clamped
// to the grid), or with `connectedArea` over the fill's area of the start
// cell, by brightness step: [step] holds the blocks of that step's cells,
// paired within the step from the start corner as a rectangle is.
using GradientBands = std::array<std::vector<Placement>, kBrightnessSteps>;
GradientBands GradientPlacements(const StageDocument& doc, int stage, BlockShape shape,
                                 CellPoint start, CellPoint end, bool connectedArea);

// The brush of a gradient's step: the brush's colour at that brightness, one
// point or zero points as the brush's shade is. The eraser and black, which
// have no brightness steps, stay as they are.
Brush GradientBrush(const Brush& brush, int step);

// Places each block with the brush's colour and shade (the eraser empties), in
// order, each followed by its mirror images under the symmetry. Blocks out of
// reach are left out. Returns whether any block was placed.
bool PlaceBlocks(StageDocument& doc, int stage, const Brush& brush,
                 const std::vector<Placement>& placements, Symmetry symmetry,
                 const CellWritten& written = {});

}  // namespace picoran
