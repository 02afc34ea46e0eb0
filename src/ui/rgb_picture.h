// Pictures between Qt and the standard C++ stage pictures, pixel for pixel.
#pragma once

#include <QImage>

#include "render/rgb_image.h"

namespace picoran {

// An RGB32 picture of the same pixels.
QImage ToQImage(const render::TRgbImage& picture);

// The red, green and blue of every pixel, whatever the picture's format.
render::TRgbImage ToRgbImage(const QImage& picture);

}  // namespace picoran
