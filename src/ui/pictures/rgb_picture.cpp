/*
 * Converts between QImage, the stage pictures and the pixel grid by way of 32-bit formats, whose
 * rows can be read and written as QRgb. ToRgbPicture is the shared step to plain RGB: ToRgbImage,
 * ToPixelGrid and PixelColor all go through it and so agree on a pixel's colour. Alpha is carried
 * only by the grid, beside its colours.
 */
#include "ui/pictures/rgb_picture.h"

namespace picoran {

QImage ToQImage(const render::RgbImage& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    CopyPixels(picture, image, image.rect());
    return image;
}

QImage ToRgbPicture(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

render::RgbImage ToRgbImage(const QImage& picture) {
    const QImage rgb = ToRgbPicture(picture);
    render::RgbImage result(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) result.Set(x, y, ToRgb(line[x]));
    }
    return result;
}

PixelGrid ToPixelGrid(const QImage& picture) {
    const render::RgbImage rgb = ToRgbImage(picture);
    // The alpha list stays empty for a picture without an alpha channel, which ToQImage takes as
    // opaque.
    PixelGrid grid{rgb.Width(), rgb.Height(), rgb.Pixels(), {}};
    if (!picture.hasAlphaChannel()) return grid;
    // Taken from the original picture, since the RGB copy has lost its alpha.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    grid.alpha.reserve(grid.pixels.size());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            grid.alpha.push_back(static_cast<std::uint8_t>(qAlpha(line[x])));
    }
    return grid;
}

QImage ToQImage(const PixelGrid& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            // Rows follow one another: in a grid 10 wide, x 3 and y 2 is entry 23. The cast makes
            // the product std::size_t, not int.
            const std::size_t i = std::size_t(y) * picture.width + x;
            const Rgb p = picture.pixels[i];
            line[x] = qRgba(p.red, p.green, p.blue, picture.alpha.empty() ? 255 : picture.alpha[i]);
        }
    }
    return image;
}

std::optional<Rgb> PixelColor(const QImage& picture, int x, int y) {
    if (!picture.valid(x, y)) return std::nullopt;
    // Cutting out the one pixel first avoids converting the whole picture for it.
    return ToRgb(ToRgbPicture(picture.copy(x, y, 1, 1)).pixel(0, 0));
}

void CopyPixels(const render::RgbImage& from, QImage& to, const QRect& rect) {
    // The corner is passed as both source and target place, so pixels keep their position.
    const render::CopyArea cut =
        render::ClipCopy({rect.x(), rect.y(), rect.x(), rect.y(), rect.width(), rect.height()},
                         from.Width(), from.Height(), to.width(), to.height());
    // With nothing left after the cut, the target stays as it was.
    if (cut.Empty()) return;
    for (int row = 0; row < cut.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(cut.ty + row)) + cut.tx;
        for (int column = 0; column < cut.width; ++column)
            line[column] = ToQRgb(from.At(cut.sx + column, cut.sy + row));
    }
}

}  // namespace picoran
