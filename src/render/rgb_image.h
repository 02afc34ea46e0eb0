// A plain RGB picture in memory, row by row from the top, with the few pixel
// operations that tiles and stage pictures are made of.
#pragma once

#include <vector>

#include "model/colors.h"

namespace picoran::render {

class TRgbImage {
  public:
    TRgbImage() = default;
    // Sizes below zero count as zero.
    TRgbImage(int width, int height, TRgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Callers stay inside the picture; Contains says where that is.
    TRgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, TRgb color) { pixels_[Index(x, y)] = color; }

    void Fill(TRgb color);
    // Fills the part of the rectangle that lies inside the picture.
    void FillRect(int x, int y, int width, int height, TRgb color);

    const std::vector<TRgb>& Pixels() const { return pixels_; }

    friend bool operator==(const TRgbImage&, const TRgbImage&) = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<TRgb> pixels_;
};

// A rectangle to copy from (sx, sy) of one picture to (tx, ty) of another.
struct TCopyRect {
    int sx = 0, sy = 0, tx = 0, ty = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// The part of the copy that lies inside both pictures.
TCopyRect ClipCopy(TCopyRect rect, int fromWidth, int fromHeight, int toWidth, int toHeight);

// Copies a width x height rectangle from (sx, sy) of one picture to (tx, ty) of
// another, cut so that it lies inside both.
void CopyRect(const TRgbImage& from, int sx, int sy, TRgbImage& to, int tx, int ty, int width,
              int height);

// Every pixel becomes a factor x factor square (factor 1 or more).
TRgbImage ScaleNearest(const TRgbImage& picture, int factor);

}  // namespace picoran::render
