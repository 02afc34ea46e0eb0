/*
 * Paints the held picture and passes mouse events to whichever handlers are set, in the control's
 * own pixels even when the picture is stretched. Press and release share one flag that decides
 * whether OnClick runs, after OnMouseUp.
 */
#include "ui/image_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace picoran {

namespace {
QPoint Position(const QMouseEvent* event) { return event->position().toPoint(); }
}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, so OnMouseMove would miss
    // hovering.
    setMouseTracking(true);
    // Qt then skips erasing the background, so paintEvent has to fill the whole control itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QImage& picture) {
    Picture = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (Picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Nearest-neighbour scaling: each picture pixel becomes a crisp square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (Stretch) {
        painter.drawImage(rect(), Picture);
    } else {
        painter.fillRect(rect(), palette().window());
        painter.drawImage(QPoint(0, 0), Picture);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
    const QPoint p = Position(event);
    if (OnMouseDown) OnMouseDown(event->button(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Position(event);
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = Position(event);
    if (OnMouseUp) OnMouseUp(event->button(), p.x(), p.y());
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the release here even when the mouse has left: in a control 100 wide, x = 100 is
    // outside and gives no click.
    const bool click = leftPressedInside_ && rect().contains(p);
    leftPressedInside_ = false;
    if (click && OnClick) OnClick();
}

}  // namespace picoran
