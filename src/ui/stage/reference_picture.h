// Where the reference picture to trace lies over the stage, and how it shows:
// its place and width in whole cells (its height follows its proportions),
// its opacity in steps and whether it is shown. Only the view draws it; no
// picture or file the editor makes holds it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>

#include "model/document.h"

namespace picoran {

// The opacities offered, in percent; the picture starts at the middle one.
inline constexpr std::array<int, 3> kReferenceOpacities{25, 50, 75};
// The widest the picture may be made, in cells: eight stages.
inline constexpr int kWidestReference = 8 * kGridSize;

class ReferencePicture {
  public:
    // A picture of the size given (in pixels), fitted to the stage, shown.
    explicit ReferencePicture(QSize pictureSize);

    QSize PictureSize() const { return size_; }
    // The cell of its top-left corner, which may lie left of or above the
    // stage; at least one of its cells stays on the stage.
    QPoint Place() const { return place_; }
    int WidthCells() const { return width_; }
    double HeightCells() const;
    // The cells it covers, partly at its bottom edge.
    QRectF Cells() const;
    // The whole cells it touches.
    QRect CellsTouched() const;
    int Opacity() const { return opacity_; }
    bool Shown() const { return shown_; }

    // Held to what is allowed: a width of 1 to kWidestReference, a cell on the
    // stage, one of the opacities (the nearest).
    void MoveTo(QPoint place);
    void MoveBy(QPoint cells) { MoveTo(place_ + cells); }
    void SetWidth(int cells);
    // Wider or narrower by whole cells, about a cell that stays where it is
    // over the picture (as near as whole cells allow).
    void ScaleBy(int cells, QPoint about);
    // The whole picture on the stage as large as it goes; or the whole stage
    // covered, as little of the picture left off as can be. Centred.
    void Fit();
    void Fill();
    void SetOpacity(int percent);
    void SetShown(bool shown) { shown_ = shown; }

    // The picture's pixels under a rectangle of cells, clipped to the picture.
    QRectF PixelsUnder(const QRect& cells) const;

  private:
    QSize size_;
    QPoint place_;
    int width_ = 1;
    int opacity_ = kReferenceOpacities[1];
    bool shown_ = true;
};

}  // namespace picoran
