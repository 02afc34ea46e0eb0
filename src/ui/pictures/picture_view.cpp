/*
 * Paints one held image and turns mouse events into signals carrying the position that MousePoint
 * gives. The setters store their value and ask for a repaint, and paintEvent reads both when it
 * comes. A left press sets a flag that the left release reads and clears, so a release whose press
 * began elsewhere is no click.
 */
#include "ui/pictures/picture_view.h"

#include <QPainter>

#include "ui/stage/mouse_point.h"

namespace picoran {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt no longer erases the background before a paint, so paintEvent fills it where there is no
    // picture or an unstretched one.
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
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
    emit mousePressed(event->button(), MousePoint(event));
}

void PictureView::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(MousePoint(event)); }

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = MousePoint(event);
    emit mouseReleased(event->button(), point);
    if (event->button() != Qt::LeftButton) return;
    const bool click = leftPressedInside_ && rect().contains(point);
    leftPressedInside_ = false;
    if (click) emit clicked();
}

}  // namespace picoran
