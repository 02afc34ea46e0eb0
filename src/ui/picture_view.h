// A picture control: shows a picture at its own size or stretched to the
// control without smoothing, and hands its mouse events to the window.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace picoran {

class PictureView : public QWidget {
  public:
    using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    using MoveHandler = std::function<void(int x, int y)>;
    using ClickHandler = std::function<void()>;
    using PaintHandler = std::function<void(QPainter& painter)>;

    explicit PictureView(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    // For drawing over the picture in place; call update() when done.
    QImage& Picture() { return picture_; }
    void SetPicture(const QImage& picture);
    // Stretched to the control's size, or at the picture's own size.
    void SetStretch(bool stretch);

    MouseHandler onMouseDown;
    MoveHandler onMouseMove;
    MouseHandler onMouseUp;
    // A left press and release both inside the control.
    ClickHandler onClick;
    // Draws over the shown picture, in the control's coordinates, leaving the
    // picture itself as it is.
    PaintHandler onPaintOver;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool stretch_ = false;
    bool leftPressedInside_ = false;
};

}  // namespace picoran
