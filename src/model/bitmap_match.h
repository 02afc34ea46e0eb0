// The block colours a picture's pixels match: the nearest block colour of a
// pixel by the original sums, the placement range of a picture, and the
// options of the conversion that every picture size shares.
#pragma once

#include <array>
#include <vector>

#include "model/cell_written.h"
#include "model/colors.h"
#include "model/document.h"

namespace picoran {

// One colour a pixel may match, with the colour and shade code it stands for.
struct ReferenceColor {
    Rgb rgb;
    int color = 0;
    int shade = 0;
};

inline constexpr int kReferenceColorCount = kFaceColorCount * kBrightnessSteps + 1;  // 46
inline constexpr int kImportBlackShade = 9;

// The face colours in table order (colour by colour, dark to bright), then black.
inline constexpr std::array<ReferenceColor, kReferenceColorCount> ReferenceColors = [] {
    std::array<ReferenceColor, kReferenceColorCount> table{};
    int i = 0;
    for (int color = 0; color < kFaceColorCount; ++color)
        for (int step = 0; step < kBrightnessSteps; ++step)
            table[i++] = {kBlockFaces[color][step], color, step};
    table[i] = {kImportBlack, kBlack, kImportBlackShade};
    return table;
}();

// The entry nearest to the pixel by the sum of the absolute differences of red,
// green and blue; on a tie the earlier entry wins.
ReferenceColor MatchBlockColor(Rgb pixel);

// The shade code written for a matched colour: black keeps 9; others take the
// step itself for one-point blocks and step + 5 for zero-point blocks.
int PixelBlockShade(const ReferenceColor& match, bool onePoint);

// Writes one pixel as a mini block of its nearest colour at (column, row) and
// reports it. Does nothing outside the grid.
void PlacePixelBlock(StageDocument& doc, int stage, Rgb pixel, int column, int row, bool onePoint,
                     const CellWritten& written = {});

// A picture as plain pixels, row by row from the top: pixels[y * width + x],
// with the alpha of each in the same order (none: every pixel opaque).
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    std::vector<std::uint8_t> alpha;

    bool IsConsistent() const;  // non-negative sizes matching the pixel count
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The highest column (row) at which a picture of this width (height) may start: 24 - size.
int ImportRangeMax(int size);
// The start that centres a picture of this size: 12 - (size + 1) / 2.
int CenteredImportStart(int size);

struct ImportOptions {
    bool overwrite = false;    // keep the stage's blocks instead of emptying it first
    bool transparent = false;  // pixels equal to transparentColor stay unwritten
    Rgb transparentColor{};
    bool onePoint = false;  // one-point blocks instead of zero-point ones
    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

enum class ImportResult {
    Done,
    BadPicture,  // pixel count does not match the size: nothing changed
};

}  // namespace picoran
