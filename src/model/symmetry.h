// Live symmetry: the places where a block drawn at one place lands again when
// the stage is drawn mirrored about its middle, as the mirror commands mirror.
#pragma once

#include <algorithm>
#include <vector>

#include "model/document.h"

namespace picoran {

enum class Symmetry {
    Off,
    LeftRight,  // mirrored about the axis between columns 11 and 12
    TopBottom,  // mirrored about the axis between rows 11 and 12
    Both,       // both, and so also point-mirrored about the middle
};
inline constexpr int kSymmetryCount = 4;

constexpr bool MirrorsLeftRight(Symmetry symmetry) {
    return symmetry == Symmetry::LeftRight || symmetry == Symmetry::Both;
}
constexpr bool MirrorsTopBottom(Symmetry symmetry) {
    return symmetry == Symmetry::TopBottom || symmetry == Symmetry::Both;
}

// One cell of the grid, by column and row.
struct CellPoint {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(const CellPoint&, const CellPoint&) = default;
};

// The nearest cell of the grid.
constexpr CellPoint ClampedToGrid(CellPoint cell) {
    return {std::clamp(cell.column, 0, kGridSize - 1), std::clamp(cell.row, 0, kGridSize - 1)};
}

// The anchors of the block of this shape at `anchor` and of its mirror images,
// the anchor itself first, each place once. A long block keeps its shape: its
// mirror image covers the mirrored cells, halves swapped.
std::vector<CellPoint> SymmetricAnchors(Symmetry symmetry, BlockShape shape, CellPoint anchor);

}  // namespace picoran
