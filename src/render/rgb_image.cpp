/*
 * Implements filling, copying and scaling on pictures held as one block of pixels. Rectangles are
 * cut to the picture before any pixel is touched, because the single-pixel accessors do not check
 * their coordinates.
 */
#include "render/rgb_image.h"

#include <algorithm>

namespace picoran::render {

RgbImage::RgbImage(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void RgbImage::Fill(Rgb color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void RgbImage::FillRect(int x, int y, int width, int height, Rgb color) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, width_), bottom = std::min(y + height, height_);
    // A rectangle wholly outside gives an empty range, so nothing is drawn.
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) Set(column, row, color);
}

CopyArea ClipCopy(CopyArea r, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    // Both corners move by the same amount to keep source and target aligned: sx = -2, tx = 1 and
    // width 5 become 0, 3 and 3.
    const int shiftX = std::max({0, -r.sx, -r.tx});
    const int shiftY = std::max({0, -r.sy, -r.ty});
    r.sx += shiftX, r.tx += shiftX, r.width -= shiftX;
    r.sy += shiftY, r.ty += shiftY, r.height -= shiftY;
    // The width can end up negative when nothing overlaps; callers must treat that as empty, as
    // the loops in CopyRect do.
    r.width = std::min({r.width, fromWidth - r.sx, toWidth - r.tx});
    r.height = std::min({r.height, fromHeight - r.sy, toHeight - r.ty});
    return r;
}

void CopyRect(const RgbImage& from, int sx, int sy, RgbImage& to, int tx, int ty, int width,
              int height) {
    const CopyArea r = ClipCopy({sx, sy, tx, ty, width, height}, from.Width(), from.Height(),
                                to.Width(), to.Height());
    for (int row = 0; row < r.height; ++row)
        for (int column = 0; column < r.width; ++column)
            to.Set(r.tx + column, r.ty + row, from.At(r.sx + column, r.sy + row));
}

RgbImage ScaleNearest(const RgbImage& picture, int factor) {
    // A factor below 1 counts as 1, which also keeps the divisions below from dividing by zero.
    factor = std::max(factor, 1);
    RgbImage scaled(picture.Width() * factor, picture.Height() * factor);
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            scaled.Set(x, y, picture.At(x / factor, y / factor));
    return scaled;
}

}  // namespace picoran::render
