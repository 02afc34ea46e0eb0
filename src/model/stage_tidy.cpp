/*
 * Changes the kinds or shades of a stage's cells where they stand, leaving colours alone. The two
 * tidy passes pair neighbouring minis through one shared test, and the point commands share one
 * walk that hands them each shade by reference. Cells that are written are reported, and a stage
 * index out of range does nothing.
 */
#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// Two cells join when both are non-empty minis of one colour and one shade.
bool CanJoin(const StageDocument& doc, int stage, int c1, int r1, int c2, int r2) {
    const auto& colors = doc.Colors[stage];
    const auto& shades = doc.Shades[stage];
    const auto& kinds = doc.Kinds[stage];
    // Testing the first cell for a colour is enough, since the second must have the same one.
    return colors[c1][r1] != NoColor && kinds[c1][r1] == ckMini && kinds[c2][r2] == ckMini &&
           colors[c1][r1] == colors[c2][r2] && shades[c1][r1] == shades[c2][r2];
}

// Visits the non-empty, non-black cells column by column; those are the cells
// the point commands touch.
template <class Change>
void ForPointCells(StageDocument& doc, int stage, const CellWritten& written, Change change) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const int color = doc.Colors[stage][c][r];
            if (color == NoColor || color == kBlack) continue;
            change(doc.Shades[stage][c][r]);
            Report(written, c, r);
        }
    }
}

}  // namespace

void TidyIntoYoko(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    auto& kinds = doc.Kinds[stage];
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridLast; ++c) {
            // A joined pair is no longer mini, so the next column fails this test and no cell
            // joins twice. Four equal minis become two pairs; of three, the last stays mini.
            if (!CanJoin(doc, stage, c, r, c + 1, r)) continue;
            kinds[c][r] = ckYokoLeft;
            kinds[c + 1][r] = ckYokoRight;
            Report(written, c, r);
            Report(written, c + 1, r);
        }
    }
}

void TidyIntoTate(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    auto& kinds = doc.Kinds[stage];
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridLast; ++r) {
            // Pairs form from the top row down. Cells already joined sideways are not mini and are
            // passed over, so the order of the two tidy passes decides the result.
            if (!CanJoin(doc, stage, c, r, c, r + 1)) continue;
            kinds[c][r] = ckTateTop;
            kinds[c][r + 1] = ckTateBottom;
            Report(written, c, r);
            Report(written, c, r + 1);
        }
    }
}

void MakeAllMini(StageDocument& doc, int stage, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            // Halves of a long block need no pairing here, because each is reached and reset on
            // its own.
            if (doc.Colors[stage][c][r] == NoColor || doc.Kinds[stage][c][r] == ckMini) continue;
            doc.Kinds[stage][c][r] = ckMini;
            Report(written, c, r);
        }
    }
}

void SetAllZeroPoint(StageDocument& doc, int stage, const CellWritten& written) {
    ForPointCells(doc, stage, written, [](std::int8_t& shade) {
        // The test keeps a shade that is already shifted from being shifted again, though its cell
        // is still reported.
        if (shade < kZeroPointShift) shade = static_cast<std::int8_t>(shade + kZeroPointShift);
    });
}

void SetAllOnePoint(StageDocument& doc, int stage, const CellWritten& written) {
    ForPointCells(doc, stage, written, [](std::int8_t& shade) {
        if (shade >= kZeroPointShift) shade = static_cast<std::int8_t>(shade - kZeroPointShift);
    });
}

}  // namespace picoran
