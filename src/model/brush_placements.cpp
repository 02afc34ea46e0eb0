#include "model/brush_placements.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// Which cells of the grid a tool covers, [column][row].
using CellMask = std::array<std::array<bool, kGridSize>, kGridSize>;

// The marked cells as blocks of the shape. Long blocks pair each unpaired cell
// with the next marked cell along their direction, walking from the side given
// by the steps (+1 from the left or top, -1 from the right or bottom); a cell
// without such a partner gets a mini block.
std::vector<Placement> TileMask(const CellMask& mask, BlockShape shape, int columnStep,
                                int rowStep) {
    std::vector<Placement> placements;
    CellMask done{};
    const auto along = [](int step, int i) { return step > 0 ? i : kGridSize - 1 - i; };
    const bool yoko = shape == shYoko;
    const bool tate = shape == shTate;
    for (int i = 0; i < kGridSize; ++i) {
        for (int j = 0; j < kGridSize; ++j) {
            // Horizontal blocks walk along each row, vertical ones along each column.
            const int c = tate ? along(columnStep, i) : along(columnStep, j);
            const int r = tate ? along(rowStep, j) : along(rowStep, i);
            if (!mask[c][r] || done[c][r]) continue;
            done[c][r] = true;
            const int nc = yoko ? c + columnStep : c;
            const int nr = tate ? r + rowStep : r;
            const bool paired = (yoko || tate) && InGrid(nc, nr) && mask[nc][nr] && !done[nc][nr];
            if (!paired) {
                placements.push_back({shMini, {c, r}});
                continue;
            }
            done[nc][nr] = true;
            placements.push_back({shape, {std::min(c, nc), std::min(r, nr)}});
        }
    }
    return placements;
}

// What makes cells alike for a fill: all empty cells are alike; others by
// colour, shade and the shape their kind belongs to.
struct Likeness {
    int color;
    int shade;
    int shape;
    friend constexpr bool operator==(const Likeness&, const Likeness&) = default;
};

Likeness LikenessAt(const StageDocument& doc, int stage, int column, int row) {
    const Cell cell = GetCell(doc, stage, column, row);
    if (cell.color == NoColor) return {NoColor, 0, 0};
    int shape = kGridSize + cell.kind;  // a kind code of no block shape is its own
    switch (cell.kind) {
        case ckMini:
            shape = shMini;
            break;
        case ckYokoLeft:
        case ckYokoRight:
            shape = shYoko;
            break;
        case ckTateTop:
        case ckTateBottom:
            shape = shTate;
            break;
        default:
            break;
    }
    return {cell.color, cell.shade, shape};
}

CellMask AreaMask(const StageDocument& doc, int stage, CellPoint seed) {
    CellMask area{};
    if (!IsStageIndex(stage) || !InGrid(seed.column, seed.row)) return area;
    const Likeness like = LikenessAt(doc, stage, seed.column, seed.row);
    std::vector<CellPoint> pending{seed};
    area[seed.column][seed.row] = true;
    while (!pending.empty()) {
        const CellPoint cell = pending.back();
        pending.pop_back();
        const CellPoint neighbours[] = {{cell.column - 1, cell.row},
                                        {cell.column + 1, cell.row},
                                        {cell.column, cell.row - 1},
                                        {cell.column, cell.row + 1}};
        for (const CellPoint n : neighbours) {
            if (!InGrid(n.column, n.row) || area[n.column][n.row]) continue;
            if (!(LikenessAt(doc, stage, n.column, n.row) == like)) continue;
            area[n.column][n.row] = true;
            pending.push_back(n);
        }
    }
    return area;
}

}  // namespace

std::vector<CellPoint> LineCells(CellPoint from, CellPoint to) {
    const int dx = std::abs(to.column - from.column);
    const int dy = -std::abs(to.row - from.row);
    const int sx = from.column < to.column ? 1 : -1;
    const int sy = from.row < to.row ? 1 : -1;
    std::vector<CellPoint> cells;
    CellPoint at = from;
    int error = dx + dy;
    while (true) {
        cells.push_back(at);
        if (at == to) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.row += sy;
        }
    }
    return cells;
}

std::vector<Placement> LinePlacements(BlockShape shape, CellPoint from, CellPoint to) {
    std::vector<Placement> placements;
    for (const CellPoint cell : LineCells(from, to)) placements.push_back({shape, cell});
    return placements;
}

std::vector<Placement> RectanglePlacements(BlockShape shape, CellPoint start, CellPoint end,
                                           bool outlineOnly) {
    start = ClampedToGrid(start);
    end = ClampedToGrid(end);
    const int left = std::min(start.column, end.column);
    const int right = std::max(start.column, end.column);
    const int top = std::min(start.row, end.row);
    const int bottom = std::max(start.row, end.row);
    CellMask mask{};
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r)
            mask[c][r] = !outlineOnly || c == left || c == right || r == top || r == bottom;
    return TileMask(mask, shape, end.column < start.column ? -1 : 1, end.row < start.row ? -1 : 1);
}

std::vector<CellPoint> FillArea(const StageDocument& doc, int stage, CellPoint seed) {
    const CellMask area = AreaMask(doc, stage, seed);
    std::vector<CellPoint> cells;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c)
            if (area[c][r]) cells.push_back({c, r});
    return cells;
}

std::vector<Placement> FillPlacements(const StageDocument& doc, int stage, BlockShape shape,
                                      CellPoint seed) {
    return TileMask(AreaMask(doc, stage, seed), shape, 1, 1);
}

bool PlaceBlocks(StageDocument& doc, int stage, const Brush& brush,
                 const std::vector<Placement>& placements, Symmetry symmetry,
                 const CellWritten& written) {
    bool placed = false;
    for (const Placement& placement : placements) {
        const Brush block{placement.shape, brush.color, brush.shade};
        for (const CellPoint anchor : SymmetricAnchors(symmetry, placement.shape, placement.anchor))
            placed = PlaceBlock(doc, stage, block, anchor.column, anchor.row, written) || placed;
    }
    return placed;
}

}  // namespace picoran
