/*
 * Copies pictures pixel by pixel between QImage and TRgbImage, going through the 32-bit RGB32
 * format in both directions.
 */
#include "ui/rgb_picture.h"

namespace picoran {

QImage ToQImage(const render::TRgbImage& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        // Fetched anew for each row, as QImage lays out its rows itself; RGB32 makes each pixel
        // one QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const TRgb c = picture.At(x, y);
            line[x] = qRgb(c.red, c.green, c.blue);
        }
    }
    return image;
}

render::TRgbImage ToRgbImage(const QImage& picture) {
    // Converted first because the QRgb cast below holds only for 32-bit pixels, not for an indexed
    // picture, say.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    render::TRgbImage result(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            result.Set(x, y,
                       TRgb{static_cast<std::uint8_t>(qRed(line[x])),
                            static_cast<std::uint8_t>(qGreen(line[x])),
                            static_cast<std::uint8_t>(qBlue(line[x]))});
    }
    return result;
}

}  // namespace picoran
