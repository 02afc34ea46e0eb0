/*
 * Paints a picture in a widget and passes mouse events on to optional callbacks. The setters store
 * their value and request a repaint, and paintEvent then picks the scaling. A click is put
 * together from a left press and its release.
 */
#include "ui/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace picoran {

namespace {
QPoint Position(const QMouseEvent* event) { return event->position().toPoint(); }
}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill whatever the picture leaves
    // bare.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureView::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Nearest-neighbour scaling: each picture pixel becomes a crisp square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.fillRect(rect(), palette().window());
        painter.drawImage(QPoint(0, 0), picture_);
    }
    // Runs last, so its drawing lies on top; with a null picture it is not reached.
    if (onPaintOver) onPaintOver(painter);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
    const QPoint p = Position(event);
    if (onMouseDown) onMouseDown(event->button(), p.x(), p.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Position(event);
    if (onMouseMove) onMouseMove(p.x(), p.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = Position(event);
    if (onMouseUp) onMouseUp(event->button(), p.x(), p.y());
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the release here even when the mouse has left the control, hence the test of the
    // position.
    const bool click = leftPressedInside_ && rect().contains(p);
    // Cleared before onClick runs, so the handler finds the press already finished.
    leftPressedInside_ = false;
    if (click && onClick) onClick();
}

}  // namespace picoran
