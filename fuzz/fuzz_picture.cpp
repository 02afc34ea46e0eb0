// Any bytes as a picture file that Qt decodes (BMP, PNG, ...), taken as the
// bitmap dialog takes it: converted to 32-bit RGB, its pixels read into a grid
// (ToRgbImage, the same reading as the dialog's), and the transparent colour
// picked from one pixel as the dialog picks it. The picked colour is that
// pixel's colour in the grid, and converting with it keeps the cell under
// every pixel of that colour.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>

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

PixelGrid GridOf(const render::RgbImage& picture) {
    return {picture.Width(), picture.Height(), picture.Pixels()};
}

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

    const QImage picture = decoded.convertToFormat(QImage::Format_RGB32);
    const render::RgbImage pixels = ToRgbImage(picture);
    Check(pixels.Width() == decoded.width() && pixels.Height() == decoded.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            Check(pixels.At(x, y) == ToRgb(picture.pixel(x, y)));

    const int pickX = data[0] % picture.width(), pickY = data[1] % picture.height();
    ImportOptions options;
    options.overwrite = true;
    options.transparent = true;
    options.transparentColor = ToRgb(picture.pixel(pickX, pickY));
    StageDocument doc{};
    ResetDocument(doc);
    constexpr Cell kept{3, 4, ckMini};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) SetCell(doc, 0, c, r, kept);
    const ImportResult result = ImportPixelGrid(doc, 0, GridOf(pixels), 0, 0, options);
    if (!FitsStage(picture.width(), picture.height())) {
        Check(result == ImportResult::TooLarge);
        return 0;
    }
    Check(result == ImportResult::Done);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Cell cell = GetCell(doc, 0, x, y);
            if (pixels.At(x, y) == options.transparentColor)
                Check(cell.color == kept.color && cell.shade == kept.shade);
            else
                Check(cell.color == MatchBlockColor(pixels.At(x, y)).color);
        }
    }
    return 0;
}
