#include "model/block_structure.h"

namespace picoran {

namespace {

std::string At(int column, int row) {
    return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

}  // namespace

std::string BlockStructureFault(const StageDocument& doc, int stage) {
    const auto& kinds = doc.Kinds[stage];
    const auto& colors = doc.Colors[stage];
    const auto& shades = doc.Shades[stage];
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            int pc = c, pr = r, partnerKind;
            switch (kinds[c][r]) {
                case ckTateTop:
                    pr = r + 1;
                    partnerKind = ckTateBottom;
                    break;
                case ckTateBottom:
                    pr = r - 1;
                    partnerKind = ckTateTop;
                    break;
                case ckYokoLeft:
                    pc = c + 1;
                    partnerKind = ckYokoRight;
                    break;
                case ckYokoRight:
                    pc = c - 1;
                    partnerKind = ckYokoLeft;
                    break;
                default:
                    continue;
            }
            if (!InGrid(pc, pr) || kinds[pc][pr] != partnerKind) return "lone half at " + At(c, r);
            // An empty cell's shade means nothing, so empty halves may differ in it.
            if (colors[c][r] != colors[pc][pr] ||
                (colors[c][r] != NoColor && shades[c][r] != shades[pc][pr]))
                return "halves differ at " + At(c, r);
        }
    }
    return {};
}

}  // namespace picoran
