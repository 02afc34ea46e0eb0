/*
 * Matches picture pixels to block colours and stores them as mini blocks. PlacePixelBlock finds
 * the nearest entry, derives the shade code, sets the cell and only then reports it.
 */
#include "model/bitmap_match.h"

#include <cstdlib>

#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

constexpr int kNoMatchYet = 3 * 255;  // every pixel is nearer than this to some entry

int Distance(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

}  // namespace

ReferenceColor MatchBlockColor(Rgb pixel) {
    ReferenceColor best = ReferenceColors.front();
    int bestDistance = kNoMatchYet;
    for (const ReferenceColor& entry : ReferenceColors) {
        const int d = Distance(pixel, entry.rgb);
        if (d < bestDistance) {
            best = entry;
            bestDistance = d;
        }
    }
    return best;
}

// Step 3 gives 3 for one-point and 8 for zero-point blocks; black's 9 is already final and would
// become 14 if shifted.
int PixelBlockShade(const ReferenceColor& match, bool onePoint) {
    if (match.color == kBlack || onePoint) return match.shade;
    return match.shade + kZeroPointShift;
}

void PlacePixelBlock(StageDocument& doc, int stage, Rgb pixel, int column, int row, bool onePoint,
                     const CellWritten& written) {
    if (!IsStageIndex(stage) || !InGrid(column, row)) return;
    const ReferenceColor match = MatchBlockColor(pixel);
    SetCell(doc, stage, column, row,
            {static_cast<std::int8_t>(match.color),
             static_cast<std::int8_t>(PixelBlockShade(match, onePoint)), ckMini});
    Report(written, column, row);
}

bool PixelGrid::IsConsistent() const {
    // Signs are tested before the casts: sizes of -2 and -3 would otherwise wrap to a product of
    // 6.
    return width >= 0 && height >= 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) &&
           (alpha.empty() || alpha.size() == pixels.size());
}

int ImportRangeMax(int size) { return kGridSize - size; }

// Size 5 starts at 12 - 3 = 9, leaving 9 cells before it and 10 after; size 25 gives -1.
int CenteredImportStart(int size) { return kGridSize / 2 - (size + 1) / 2; }

}  // namespace picoran
