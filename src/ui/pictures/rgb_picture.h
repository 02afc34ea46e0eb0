// Pictures and colours between Qt and the standard C++ stage pictures, pixel
// for pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <optional>

#include "model/bitmap_match.h"
#include "model/colors.h"
#include "render/rgb_image.h"

namespace picoran {

inline QRgb ToQRgb(Rgb color) { return qRgb(color.red, color.green, color.blue); }
inline Rgb ToRgb(QRgb color) {
    return {static_cast<std::uint8_t>(qRed(color)), static_cast<std::uint8_t>(qGreen(color)),
            static_cast<std::uint8_t>(qBlue(color))};
}

// An RGB32 picture of the same pixels.
QImage ToQImage(const render::RgbImage& picture);

// The picture in 32-bit RGB, as the bitmap conversion shows and reads it:
// alpha and palettes no longer make equal colours differ.
QImage ToRgbPicture(const QImage& picture);

// The red, green and blue of every pixel, whatever the picture's format.
render::RgbImage ToRgbImage(const QImage& picture);
// The pixels with their alpha where the picture has an alpha channel.
PixelGrid ToPixelGrid(const QImage& picture);
// The grid as an ARGB32 picture (opaque where it holds no alpha).
QImage ToQImage(const PixelGrid& picture);

// The red, green and blue of one pixel, as ToPixelGrid reads it; nothing for a
// place outside the picture.
std::optional<Rgb> PixelColor(const QImage& picture, int x, int y);

// Copies the rectangle's pixels to the same place of an RGB32 picture, cut to
// both pictures' bounds.
void CopyPixels(const render::RgbImage& from, QImage& to, const QRect& rect);

}  // namespace picoran
