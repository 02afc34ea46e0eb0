/*
 * Works out where a block must also be placed so that the drawing stays mirrored, starting from
 * the given anchor and adding the images the symmetry asks for.
 */
#include "model/symmetry.h"

#include <algorithm>

#include "model/placement.h"

namespace picoran {

std::vector<CellPoint> SymmetricAnchors(Symmetry symmetry, BlockShape shape, CellPoint anchor) {
    const Footprint footprint = FootprintOf(shape);
    // The mirrored footprint starts where the original ends, seen from the other side.
    const int mirroredColumn = kGridSize - anchor.column - footprint.columns;
    // On 24 rows, a block two high at row 3 covers 3 and 4; its image covers 19 and 20, so it
    // starts at 24 - 3 - 2 = 19.
    const int mirroredRow = kGridSize - anchor.row - footprint.rows;
    const bool leftRight = MirrorsLeftRight(symmetry);
    const bool topBottom = MirrorsTopBottom(symmetry);
    std::vector<CellPoint> anchors{anchor};
    const auto add = [&anchors](CellPoint place) {
        // A block centred on an axis is its own image and is not added again.
        if (std::find(anchors.begin(), anchors.end(), place) == anchors.end())
            anchors.push_back(place);
    };
    if (leftRight) add({mirroredColumn, anchor.row});
    if (topBottom) add({anchor.column, mirroredRow});
    if (leftRight && topBottom) add({mirroredColumn, mirroredRow});
    return anchors;
}

}  // namespace picoran
