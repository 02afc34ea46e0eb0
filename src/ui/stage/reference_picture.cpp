/*
 * Holds the place and width in whole cells and works out the height from the picture's
 * proportions. Changes of place end in MoveTo and changes of width in SetWidth, which calls MoveTo
 * in turn, so that the limits are kept in these two.
 */
#include "ui/stage/reference_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/document.h"

namespace picoran {

// At least 1 by 1, as both sides are divided by later on.
ReferencePicture::ReferencePicture(QSize pictureSize)
    : size_(std::max(pictureSize.width(), 1), std::max(pictureSize.height(), 1)) {
    Fit();
}

double ReferencePicture::HeightCells() const {
    return static_cast<double>(width_) * size_.height() / size_.width();
}

QRectF ReferencePicture::Cells() const { return QRectF(place_, QSizeF(width_, HeightCells())); }

QRect ReferencePicture::CellsTouched() const {
    // Rounded up, so that a height of 7.5 cells touches 8.
    return QRect(place_, QSize(width_, static_cast<int>(std::ceil(HeightCells()))));
}

void ReferencePicture::MoveTo(QPoint place) {
    const QRect touched = CellsTouched();
    // A picture 10 cells wide may go left to -9, where its last column still lies on column 0.
    place_ = QPoint(std::clamp(place.x(), 1 - touched.width(), kGridSize - 1),
                    std::clamp(place.y(), 1 - touched.height(), kGridSize - 1));
}

void ReferencePicture::SetWidth(int cells) {
    width_ = std::clamp(cells, 1, kWidestReference);
    // A narrower picture may have left the stage: at -9, cut from 10 cells to 4, it has to come
    // back to -3.
    MoveTo(place_);
}

void ReferencePicture::ScaleBy(int cells, QPoint about) {
    const int before = width_;
    SetWidth(width_ + cells);
    // Taken from the width really set, so at a limit the ratio is 1 and the picture stays. From 10
    // to 12 cells about cell 5, a place of 0 becomes 5 - 5 * 1.2 = -1.
    const double ratio = static_cast<double>(width_) / before;
    MoveTo(QPoint(static_cast<int>(std::lround(about.x() - (about.x() - place_.x()) * ratio)),
                  static_cast<int>(std::lround(about.y() - (about.y() - place_.y()) * ratio))));
}

void ReferencePicture::Fit() {
    // A picture taller than wide is held by its height.
    const double across = static_cast<double>(kGridSize) * size_.width() / size_.height();
    // `across` is the width at which the height equals the stage's; rounded down, the height does
    // not pass it. A very narrow picture would come to 0, hence the 1.
    SetWidth(size_.width() >= size_.height() ? kGridSize
                                             : std::max(1, static_cast<int>(std::floor(across))));
    MoveTo(QPoint((kGridSize - width_) / 2,
                  static_cast<int>(std::floor((kGridSize - HeightCells()) / 2))));
}

void ReferencePicture::Fill() {
    const double across = static_cast<double>(kGridSize) * size_.width() / size_.height();
    // Rounded up so as not to fall short of the stage's height; the small amount taken off keeps a
    // rounding error from adding a cell to a whole number.
    SetWidth(size_.width() <= size_.height() ? kGridSize
                                             : static_cast<int>(std::ceil(across - 1e-9)));
    MoveTo(QPoint(-(width_ - kGridSize) / 2,
                  -static_cast<int>(std::floor((HeightCells() - kGridSize) / 2))));
}

void ReferencePicture::SetOpacity(int percent) {
    // The nearest one offered: 60 gives 50, which is 10 away, against 15 for 75.
    opacity_ = *std::min_element(
        kReferenceOpacities.begin(), kReferenceOpacities.end(),
        [&](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

QRectF ReferencePicture::PixelsUnder(const QRect& cells) const {
    // One factor serves both ways, as the height follows the proportions: 100 pixels over 10 cells
    // make 10 a cell.
    const double perCell = static_cast<double>(size_.width()) / width_;
    const QRectF pixels((cells.x() - place_.x()) * perCell, (cells.y() - place_.y()) * perCell,
                        cells.width() * perCell, cells.height() * perCell);
    return pixels.intersected(QRectF(QPointF(0, 0), QSizeF(size_)));
}

}  // namespace picoran
