// A picture control: shows a picture at its own size or stretched to the
// control without smoothing, and reports its mouse events by signals.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace picoran {

class PictureView : public QWidget {
    Q_OBJECT

  public:
    explicit PictureView(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    // For drawing over the picture in place; call update() when done.
    QImage& Picture() { return picture_; }
    void SetPicture(const QImage& picture);
    // Stretched to the control's size, or at the picture's own size.
    void SetStretch(bool stretch);

  signals:
    void mousePressed(Qt::MouseButton button, QPoint point);
    void mouseMoved(QPoint point);
    void mouseReleased(Qt::MouseButton button, QPoint point);
    // A left press and release both inside the control.
    void clicked();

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
