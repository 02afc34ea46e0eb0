#include "render/rgb_image.h"

#include <algorithm>

namespace picoran::render {

TRgbImage::TRgbImage(int width, int height, TRgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void TRgbImage::Fill(TRgb color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void TRgbImage::FillRect(int x, int y, int width, int height, TRgb color) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, width_), bottom = std::min(y + height, height_);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) Set(column, row, color);
}

void CopyRect(const TRgbImage& from, int sx, int sy, TRgbImage& to, int tx, int ty, int width,
              int height) {
    const int shiftX = std::max({0, -sx, -tx});
    const int shiftY = std::max({0, -sy, -ty});
    sx += shiftX, tx += shiftX, width -= shiftX;
    sy += shiftY, ty += shiftY, height -= shiftY;
    width = std::min({width, from.Width() - sx, to.Width() - tx});
    height = std::min({height, from.Height() - sy, to.Height() - ty});
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            to.Set(tx + column, ty + row, from.At(sx + column, sy + row));
}

TRgbImage ScaleNearest(const TRgbImage& picture, int factor) {
    factor = std::max(factor, 1);
    TRgbImage scaled(picture.Width() * factor, picture.Height() * factor);
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            scaled.Set(x, y, picture.At(x / factor, y / factor));
    return scaled;
}

}  // namespace picoran::render
