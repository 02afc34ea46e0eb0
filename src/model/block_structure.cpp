/*
 * Looks for the first fault in a stage and returns it as text, empty when there is none.
 * StageFault tests the codes of all cells before the pairing of halves, so a bad code is reported
 * ahead of a broken pair.
 */
#include "model/block_structure.h"

#include "model/placement.h"

namespace picoran {

namespace {

std::string At(int column, int row) {
    return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

}  // namespace

std::string BlockStructureFault(const StageDocument& doc, int stage) {
    const auto& kinds = doc.Kinds[stage];
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const PartnerStep partner = PartnerStepOf(kinds[c][r]);
            if (!partner.IsHalf()) continue;
            const int pc = c + partner.columns, pr = r + partner.rows;
            // InGrid has to come first: a left half in column 23 would look for its partner in
            // column 24, outside the array.
            if (!InGrid(pc, pr) || kinds[pc][pr] != partner.kind) return "lone half at " + At(c, r);
            if (!HalvesMatch(GetCell(doc, stage, c, r), GetCell(doc, stage, pc, pr)))
                return "halves differ at " + At(c, r);
        }
    }
    return {};
}

bool IsSoundCell(const Cell& cell) {
    // Empty cells are settled here, so an empty half of a long block fails although
    // BlockStructureFault accepts an empty pair.
    if (cell.color == NoColor)
        return cell.kind == ckMini && cell.shade >= -1 && cell.shade < kShadeCount;
    return IsSelectableTile(cell.color, cell.shade) && cell.kind >= ckMini &&
           cell.kind <= ckYokoRight;
}

std::string StageFault(const StageDocument& doc, int stage) {
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
            if (!IsSoundCell(GetCell(doc, stage, c, r))) return "codes out of range at " + At(c, r);
    return BlockStructureFault(doc, stage);
}

}  // namespace picoran
