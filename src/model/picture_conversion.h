// Turning a picture of any size into mini blocks: the cells it takes in the
// stage or the selection, area-average scaling, colour matching by the
// original sums or perceptually, dithering, the cells that stay empty, and the
// writing onto the stage, joined into long blocks where asked.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/bitmap_match.h"
#include "model/cell_written.h"
#include "model/document.h"

namespace picoran {

// No picture of more pixels is decoded: it is refused from its header.
inline constexpr std::int64_t kLargestPicturePixels = 100'000'000;
bool WithinPictureLimit(std::int64_t width, std::int64_t height);

// The side the editor reduces a large picture to before converting it: the
// crop and the preview work on this copy, twenty pixels a cell.
inline constexpr int kWorkingPictureSide = 20 * kGridSize;

enum class PictureSize {
    Fit,      // shrunk into the target keeping its aspect; a picture that fits keeps its size
    Fill,     // covers the target keeping its aspect; the rest is cut off
    Stretch,  // the target's size exactly
    Cells,    // the number of cells asked, at most the target's
};
enum class ColorMatching { Original, Perceptual };
enum class Dithering { None, Diffusion, Ordered };
enum class BlockJoin { None, Yoko, Tate };

// A rectangle of pixels of the picture; an empty one stands for the whole picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle of cells of the stage: the whole stage or the selection.
struct CellRect {
    int column = 0;
    int row = 0;
    int columns = kGridSize;
    int rows = kGridSize;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct ConversionOptions {
    ImportOptions import;  // keep the stage, the transparent colour, one-point blocks
    PictureSize size = PictureSize::Fit;
    int cellsWide = kGridSize;  // for PictureSize::Cells
    int cellsHigh = kGridSize;
    ColorMatching matching = ColorMatching::Original;
    Dithering dithering = Dithering::None;
    int ditherStrength = 100;  // percent
    bool alphaEmpty = false;   // pixels more transparent than the threshold stay empty
    int alphaThreshold = 128;
    BlockJoin join = BlockJoin::None;
    friend bool operator==(const ConversionOptions&, const ConversionOptions&) = default;
};

// Where and how a picture goes onto a stage.
struct PictureConversion {
    PixelRect crop;  // empty: the whole picture
    CellRect target;
    // The result's top-left cell inside the target, held in its range; none centres it.
    std::optional<int> startX;
    std::optional<int> startY;
    ConversionOptions options;
};

// The picture converted: for each cell of its size the index of its entry in
// ReferenceColors, or kEmptyEntry for a cell left alone.
inline constexpr int kEmptyEntry = -1;
struct ConvertedPicture {
    int columns = 0;
    int rows = 0;
    std::vector<int> entries;  // [row * columns + column]
    int At(int column, int row) const {
        return entries[static_cast<std::size_t>(row) * columns + column];
    }
};

// The crop held inside the picture (the whole picture for an empty one).
PixelRect ClampedCrop(const PixelRect& crop, int width, int height);
// The target held inside the grid, at least one cell.
CellRect ClampedTarget(const CellRect& target);
// The part of the crop that is scaled: for Fill the centred part of the
// target's aspect, otherwise the crop itself.
PixelRect ScaledSource(const PixelRect& crop, const CellRect& target, const ConversionOptions& o);
// How many cells wide and high the cropped picture becomes.
struct CellSize {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const CellSize&, const CellSize&) = default;
};
CellSize ConvertedSize(const PixelRect& crop, const CellRect& target, const ConversionOptions& o);

// The picture reduced by area average so that neither side exceeds maxSide
// (as it is when it is no larger); alpha is averaged with the colours.
PixelGrid ReducedPicture(const PixelGrid& picture, int maxSide);

// The conversion's cells, without writing anything. The picture must be consistent.
ConvertedPicture ConvertPicture(const PixelGrid& picture, const PictureConversion& conversion);

// The top-left cell the result takes on the stage.
struct CellPlace {
    int column = 0;
    int row = 0;
};
CellPlace ConvertedPlace(const ConvertedPicture& converted, const PictureConversion& conversion);

// Converts the picture onto the stage. Unless keeping the stage, first empties
// the target column by column; then writes the cells column by column, each
// from the top, and joins them into long blocks where asked. A picture of at
// most 24 x 24 pixels with the first-run options is written as it always was.
ImportResult ConvertOntoStage(StageDocument& doc, int stage, const PixelGrid& picture,
                              const PictureConversion& conversion, const CellWritten& written = {});
// The same with the cells converted already.
void PlaceConvertedPicture(StageDocument& doc, int stage, const ConvertedPicture& converted,
                           const PictureConversion& conversion, const CellWritten& written = {});

}  // namespace picoran
