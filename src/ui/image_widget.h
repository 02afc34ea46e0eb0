// A picture control: shows a picture at its own size or stretched to the
// control without smoothing, and hands its mouse events to the window.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

namespace picoran {

class TImage : public QWidget {
public:
    using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    using MoveHandler = std::function<void(int x, int y)>;
    using ClickHandler = std::function<void()>;

    explicit TImage(QWidget* parent = nullptr);

    // The picture shown; writers call update() (or Refresh) when they are done.
    QImage Picture;
    bool Stretch = false;

    void SetPicture(const QImage& picture);
    void Refresh() { update(); }

    MouseHandler OnMouseDown;
    MoveHandler OnMouseMove;
    MouseHandler OnMouseUp;
    // A left press and release both inside the control.
    ClickHandler OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressedInside_ = false;
};

}  // namespace picoran
