#include "model/brush_placements.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The rectangle between two corner cells of the grid, or only its outline.
CellMask RectangleMask(CellPoint start, CellPoint end, bool outlineOnly) {
    const int left = std::min(start.column, end.column);
    const int right = std::max(start.column, end.column);
    const int top = std::min(start.row, end.row);
    const int bottom = std::max(start.row, end.row);
    CellMask mask{};
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r)
            mask[c][r] = !outlineOnly || c == left || c == right || r == top || r == bottom;
    return mask;
}

// The ellipse's box cells are tested by their centres against an ellipse a
// fifth of a cell inside the box: small circles come out round (a 3-cell one
// a plus, no lone corner cells) and large ones fill about as much of the box
// as a true ellipse. The middle row and column (one or two cells) are always
// in, so that a thin ellipse reaches the ends of its box with no gap.
CellMask EllipseMask(CellPoint start, CellPoint end, bool outlineOnly) {
    const int left = std::min(start.column, end.column);
    const int right = std::max(start.column, end.column);
    const int top = std::min(start.row, end.row);
    const int bottom = std::max(start.row, end.row);
    constexpr double kInset = 0.2;
    const double radiusX = (right - left + 1) / 2.0 - kInset;
    const double radiusY = (bottom - top + 1) / 2.0 - kInset;
    const double middleX = (left + right) / 2.0;
    const double middleY = (top + bottom) / 2.0;
    const auto inside = [&](int c, int r) {
        if (c < left || c > right || r < top || r > bottom) return false;
        const double dx = (c - middleX) / radiusX;
        const double dy = (r - middleY) / radiusY;
        return dx * dx + dy * dy <= 1 || std::abs(c - middleX) <= 0.5 ||
               std::abs(r - middleY) <= 0.5;
    };
    CellMask mask{};
    for (int c = std::max(left, 0); c <= std::min(right, kGridLast); ++c) {
        for (int r = std::max(top, 0); r <= std::min(bottom, kGridLast); ++r) {
            if (!inside(c, r)) continue;
            mask[c][r] = !outlineOnly || !inside(c - 1, r) || !inside(c + 1, r) ||
                         !inside(c, r - 1) || !inside(c, r + 1);
        }
    }
    return mask;
}

std::vector<CellPoint> MaskCells(const CellMask& mask) {
    std::vector<CellPoint> cells;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c)
            if (mask[c][r]) cells.push_back({c, r});
    return cells;
}

int StepTowards(int from, int to) { return to < from ? -1 : 1; }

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
    return TileMask(RectangleMask(start, end, outlineOnly), shape,
                    StepTowards(start.column, end.column), StepTowards(start.row, end.row));
}

std::vector<CellPoint> FillArea(const StageDocument& doc, int stage, CellPoint seed) {
    return MaskCells(AreaMask(doc, stage, seed));
}

std::vector<Placement> FillPlacements(const StageDocument& doc, int stage, BlockShape shape,
                                      CellPoint seed) {
    return TileMask(AreaMask(doc, stage, seed), shape, 1, 1);
}

std::vector<CellPoint> EllipseCells(CellPoint start, CellPoint end, bool outlineOnly) {
    return MaskCells(EllipseMask(start, end, outlineOnly));
}

std::vector<Placement> EllipsePlacements(BlockShape shape, CellPoint start, CellPoint end,
                                         bool outlineOnly) {
    return TileMask(EllipseMask(start, end, outlineOnly), shape,
                    StepTowards(start.column, end.column), StepTowards(start.row, end.row));
}

int GradientStep(CellPoint start, CellPoint end, CellPoint cell) {
    const int dx = end.column - start.column;
    const int dy = end.row - start.row;
    const int length = dx * dx + dy * dy;
    if (length == 0) return kBrightnessSteps - 1;
    // How far along the drag the cell lies, in fifths, by whole numbers.
    const int along = (cell.column - start.column) * dx + (cell.row - start.row) * dy;
    const int fifths = std::clamp(along * kBrightnessSteps / length, 0, kBrightnessSteps - 1);
    return kBrightnessSteps - 1 - (along <= 0 ? 0 : fifths);
}

GradientBands GradientPlacements(const StageDocument& doc, int stage, BlockShape shape,
                                 CellPoint start, CellPoint end, bool connectedArea) {
    start = ClampedToGrid(start);
    end = ClampedToGrid(end);
    const CellMask area =
        connectedArea ? AreaMask(doc, stage, start) : RectangleMask(start, end, false);
    CellMask bands[kBrightnessSteps] = {};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
            if (area[c][r]) bands[GradientStep(start, end, {c, r})][c][r] = true;
    GradientBands placements;
    for (int step = 0; step < kBrightnessSteps; ++step)
        placements[static_cast<std::size_t>(step)] =
            TileMask(bands[step], shape, StepTowards(start.column, end.column),
                     StepTowards(start.row, end.row));
    return placements;
}

Brush GradientBrush(const Brush& brush, int step) {
    if (!IsColorCode(brush.color) || brush.color == kBlack || !IsShadeCode(brush.shade))
        return brush;
    const int points = brush.shade >= kZeroPointShift ? kZeroPointShift : 0;
    return {brush.shape, brush.color, points + step};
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
