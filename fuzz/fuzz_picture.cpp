// Any bytes as a picture file that Qt decodes (BMP, PNG, ...), taken as the
// bitmap dialog and the conversion take it: shown in 32-bit RGB, its pixels
// read into a grid, and the transparent colour picked from one pixel. The
// grid is the same whether or not the picture was shown first, the picked
// colour is that pixel's colour in the grid, and converting with it keeps the
// cell under every pixel of that colour.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <optional>

#include "fuzz_check.h"
#include "model/bitmap_match.h"
#include "model/document.h"
#include "model/stage_cells.h"
#include "ui/rgb_picture.h"

using picoran::fuzz::Check;

namespace {

using namespace picoran;

// Larger pictures only cost decoding time: the editor refuses them after
// decoding, for they do not fit the stage.
constexpr int kLargestDecoded = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (declared.width() > kLargestDecoded || declared.height() > kLargestDecoded) return 0;
    const QImage decoded = reader.read();
    if (decoded.isNull() || decoded.width() > kLargestDecoded || decoded.height() > kLargestDecoded)
        return 0;

    const QImage shown = ToRgbPicture(decoded);
    const PixelGrid grid = ToPixelGrid(shown);
    Check(grid.IsConsistent() && grid.width == decoded.width() && grid.height == decoded.height());
    Check(ToPixelGrid(decoded).pixels == grid.pixels);
    Check(!PixelColor(shown, -1, 0) && !PixelColor(shown, 0, shown.height()));

    const int pickX = data[0] % shown.width(), pickY = data[1] % shown.height();
    const std::optional<Rgb> picked = PixelColor(shown, pickX, pickY);
    Check(picked && *picked == grid.At(pickX, pickY));
    ImportOptions options;
    options.overwrite = true;
    options.transparent = true;
    options.transparentColor = *picked;
    StageDocument doc{};
    ResetDocument(doc);
    constexpr Cell kept{3, 4, ckMini};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) SetCell(doc, 0, c, r, kept);
    const ImportResult result = ImportPixelGrid(doc, 0, grid, 0, 0, options);
    if (!FitsStage(grid.width, grid.height)) {
        Check(result == ImportResult::TooLarge);
        return 0;
    }
    Check(result == ImportResult::Done);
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
