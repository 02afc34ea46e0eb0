// The conversion's original picture with its crop rectangle: a drag inside
// moves the rectangle, a drag on one of its eight handles resizes it, a drag
// outside draws a new one; a click without a drag picks a pixel.
#pragma once

#include <QRect>

#include "ui/pictures/picture_view.h"

namespace picoran {

class CropPictureView : public PictureView {
    Q_OBJECT

  public:
    explicit CropPictureView(QWidget* parent = nullptr);

    // The crop in the picture's pixels, always inside it; the whole picture by default.
    QRect Crop() const { return crop_; }
    void SetCrop(const QRect& crop);
    // The crop's rectangle and one handle's square on the control.
    QRect CropOnScreen() const;
    static constexpr int kHandleSize = 7;

  signals:
    void cropChanged(QRect crop);
    // A left click that dragged nothing, at this pixel of the picture.
    void pixelPicked(QPoint pixel);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Drag { None, Move, Resize, Draw };
    QPointF ToPicture(QPoint point) const;
    // Which edges a press at the point takes: left, top, right, bottom.
    int HandleAt(QPoint point) const;
    void DragTo(QPoint point);

    QRect crop_;
    Drag drag_ = Drag::None;
    int edges_ = 0;
    QPoint pressPoint_;
    QRect pressCrop_;
    bool moved_ = false;
};

}  // namespace picoran
