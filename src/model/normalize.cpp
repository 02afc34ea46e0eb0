#include "model/document.h"

namespace picoran {

namespace {

// One pass: rows outer, columns inner, each over its range; every step sees
// the writes of the steps before it.
template <class Step>
void Pass(int rowFirst, int rowLast, int colFirst, int colLast, Step step) {
    for (int r = rowFirst; r <= rowLast; ++r)
        for (int c = colFirst; c <= colLast; ++c) step(c, r);
}

}  // namespace

void NormalizeStage(StageDocument& doc, int stage) {
    auto& colors = doc.Colors[stage];
    auto& shades = doc.Shades[stage];
    auto& kinds = doc.Kinds[stage];
    constexpr int last = kGridSize - 1;

    Pass(0, last, 0, last, [&](int c, int r) {
        if (colors[c][r] == NoColor) {
            kinds[c][r] = ckMini;
            shades[c][r] = 0;
        }
    });
    // Broken halves: the half and the cell on its partner's side become minis.
    Pass(0, last - 1, 0, last, [&](int c, int r) {
        if (kinds[c][r] == ckTateTop && kinds[c][r + 1] != ckTateBottom)
            kinds[c][r] = kinds[c][r + 1] = ckMini;
    });
    Pass(1, last, 0, last, [&](int c, int r) {
        if (kinds[c][r] == ckTateBottom && kinds[c][r - 1] != ckTateTop)
            kinds[c][r] = kinds[c][r - 1] = ckMini;
    });
    Pass(0, last, 0, last - 1, [&](int c, int r) {
        if (kinds[c][r] == ckYokoLeft && kinds[c + 1][r] != ckYokoRight)
            kinds[c][r] = kinds[c + 1][r] = ckMini;
    });
    Pass(0, last, 1, last, [&](int c, int r) {
        if (kinds[c][r] == ckYokoRight && kinds[c - 1][r] != ckYokoLeft)
            kinds[c][r] = kinds[c - 1][r] = ckMini;
    });
    // Both halves of a block take one shade.
    Pass(0, last - 1, 0, last, [&](int c, int r) {
        if (kinds[c][r] == ckTateTop) shades[c][r + 1] = shades[c][r];
    });
    Pass(1, last, 0, last, [&](int c, int r) {
        if (kinds[c][r] == ckTateBottom) shades[c][r - 1] = shades[c][r];
    });
    Pass(0, last, 0, last - 1, [&](int c, int r) {
        if (kinds[c][r] == ckYokoLeft) shades[c + 1][r] = shades[c][r];
    });
    Pass(0, last, 1, last, [&](int c, int r) {
        if (kinds[c][r] == ckYokoRight) shades[c - 1][r] = shades[c][r];
    });
}

}  // namespace picoran
