// Any bytes as a picture file that Qt decodes (BMP, PNG, ...), taken as the
// bitmap conversion takes it: decoded only when its header states a size
// within the limit, then in 32-bit ARGB at most the decoded side; its pixels
// read into a grid, and the transparent colour picked from one pixel. A
// refused picture leaves nothing, the picked colour is that pixel's colour in
// the grid, and converting a picture that fits the stage with it keeps the
// cell under every pixel of that colour.
#include <QByteArray>
#include <QImage>
#include <optional>

#include "fuzz_check.h"
#include "model/bitmap_match.h"
#include "model/document.h"
#include "model/picture_conversion.h"
#include "model/stage_cells.h"
#include "ui/pictures/picture_formats.h"
#include "ui/pictures/rgb_picture.h"

using picoran::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    if (size < 3) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));
    const DecodedPicture decoded = DecodePicture(bytes);
    if (decoded.problem != PictureProblem::None) {
        Check(decoded.picture.isNull());
        return 0;
    }
    const QImage& shown = decoded.picture;
    Check(shown.format() == QImage::Format_ARGB32 && shown.width() <= kDecodedPictureSide &&
          shown.height() <= kDecodedPictureSide);
    const PixelGrid grid = ToPixelGrid(shown);
    Check(grid.IsConsistent() && grid.width == shown.width() && grid.height == shown.height());
    Check(!PixelColor(shown, -1, 0) && !PixelColor(shown, 0, shown.height()));

    const int pickX = data[0] % shown.width(), pickY = data[1] % shown.height();
    const std::optional<Rgb> picked = PixelColor(shown, pickX, pickY);
    Check(picked && *picked == grid.At(pickX, pickY));
    if (grid.width > kGridSize || grid.height > kGridSize) {
        StageDocument doc{};
        Check(ConvertOntoStage(doc, 0, grid, {}) == ImportResult::Done);
        return 0;
    }
    ImportOptions options;
    options.overwrite = true;
    options.transparent = true;
    options.transparentColor = *picked;
    StageDocument doc{};
    ResetDocument(doc);
    constexpr Cell kept{3, 4, ckMini};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) SetCell(doc, 0, c, r, kept);
    PictureConversion conversion;
    conversion.startX = 0;
    conversion.startY = 0;
    conversion.options.import = options;
    Check(ConvertOntoStage(doc, 0, grid, conversion) == ImportResult::Done);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Cell cell = GetCell(doc, 0, x, y);
            if (grid.At(x, y) == options.transparentColor)
                Check(cell.color == kept.color && cell.shade == kept.shade);
            else
                Check(cell.color == MatchBlockColor(grid.At(x, y)).color);
        }
    }
    return 0;
}
