// A plain RGB picture in memory, row by row from the top, with the few pixel
// operations that tiles and stage pictures are made of.
#pragma once

#include <vector>

#include "model/colors.h"

namespace picoran::render {

class RgbImage {
  public:
    RgbImage() = default;
    // Sizes below zero count as zero.
    RgbImage(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Callers stay inside the picture; Contains says where that is.
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb color) { pixels_[Index(x, y)] = color; }

    void Fill(Rgb color);
    // Fills the part of the rectangle that lies inside the picture.
    void FillRect(int x, int y, int width, int height, Rgb color);

    const std::vector<Rgb>& Pixels() const { return pixels_; }

    friend bool operator==(const RgbImage&, const RgbImage&) = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

// A rectangle to copy from (sx, sy) of one picture to (tx, ty) of another.
struct CopyArea {
    int sx = 0, sy = 0, tx = 0, ty = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// The part of the copy that lies inside both pictures.
CopyArea ClipCopy(CopyArea rect, int fromWidth, int fromHeight, int toWidth, int toHeight);

// Copies a width x height rectangle from (sx, sy) of one picture to (tx, ty) of
// another, cut so that it lies inside both.
void CopyRect(const RgbImage& from, int sx, int sy, RgbImage& to, int tx, int ty, int width,
              int height);

// Every pixel becomes a factor x factor square (factor 1 or more).
RgbImage ScaleNearest(const RgbImage& picture, int factor);

}  // namespace picoran::render
