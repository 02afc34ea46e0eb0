#include "model/bitmap_match.h"

#include <algorithm>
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
    return width >= 0 && height >= 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

bool FitsStage(int width, int height) { return width <= kGridSize && height <= kGridSize; }

int ImportRangeMax(int size) { return kGridSize - size; }

int CenteredImportStart(int size) { return kGridSize / 2 - (size + 1) / 2; }

ImportResult ImportPixelGrid(StageDocument& doc, int stage, const PixelGrid& picture, int startX,
                             int startY, const ImportOptions& options, const CellWritten& written) {
    if (!picture.IsConsistent()) return ImportResult::BadPicture;
    if (!FitsStage(picture.width, picture.height)) return ImportResult::TooLarge;
    if (!IsStageIndex(stage)) return ImportResult::Done;
    const int x0 = std::clamp(startX, 0, ImportRangeMax(picture.width));
    const int y0 = std::clamp(startY, 0, ImportRangeMax(picture.height));

    if (!options.overwrite) {
        for (int c = 0; c < kGridSize; ++c) {
            for (int r = 0; r < kGridSize; ++r) {
                SetCell(doc, stage, c, r, kEmptyCell);
                Report(written, c, r);
            }
        }
    }
    for (int x = 0; x < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            const Rgb pixel = picture.At(x, y);
            if (options.transparent && pixel == options.transparentColor) continue;
            PlacePixelBlock(doc, stage, pixel, x0 + x, y0 + y, options.onePoint, written);
        }
    }
    return ImportResult::Done;
}

}  // namespace picoran
