// A piece of a stage taken out whole: what the select tool copies, clears,
// pastes and moves, and what the clipboard carries to another stage.
#pragma once

#include <cstdint>
#include <vector>

#include "model/cell_written.h"
#include "model/document.h"
#include "model/stage_cells.h"

namespace picoran {

// The cells of a bounding box, some of them taken: the cells of the chosen
// rectangle and the other halves of the long blocks it cut. Cells not taken
// are left alone by a paste. Every long block in it is whole.
struct StageRegion {
    int column = 0;  // the box's top-left cell in the stage it was taken from
    int row = 0;
    int columns = 0;  // 1..24 each, or 0 for no region
    int rows = 0;
    std::vector<Cell> cells;          // [column * rows + row]
    std::vector<std::uint8_t> taken;  // 1 for a cell of the region, same order

    bool Takes(int c, int r) const {
        return c >= 0 && c < columns && r >= 0 && r < rows &&
               taken[static_cast<std::size_t>(c * rows + r)] != 0;
    }
    Cell At(int c, int r) const { return cells[static_cast<std::size_t>(c * rows + r)]; }
    friend bool operator==(const StageRegion&, const StageRegion&) = default;
};

// The rectangle between two corner cells (in either order, clipped to the
// grid), with every long block that has one half inside taken whole. A half
// without its partner is taken as a mini block, so a paste never makes a lone
// half. An empty region (columns 0) when the stage index or the rectangle lies
// outside.
StageRegion ExtractRegion(const StageDocument& doc, int stage, int column0, int row0, int column1,
                          int row1);

// Empties the region's cells where it was taken, reporting each.
void ClearRegion(StageDocument& doc, int stage, const StageRegion& region,
                 const CellWritten& written = {});

// Writes the region's blocks with the box's top-left at (column, row), each by
// the placement rules: the long blocks of the stage that a block covers half of
// leave a mini block behind. Blocks that would reach outside the grid are left
// out. Reports each written cell.
void PasteRegion(StageDocument& doc, int stage, const StageRegion& region, int column, int row,
                 const CellWritten& written = {});

// A cut where the region was taken and a paste at (column, row).
void MoveRegion(StageDocument& doc, int stage, const StageRegion& region, int column, int row,
                const CellWritten& written = {});

}  // namespace picoran
