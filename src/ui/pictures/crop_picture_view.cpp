/*
 * Shows a picture stretched to the control and lets the mouse edit a crop rectangle kept in
 * picture pixels. A press records the point, the crop and the kind of drag; moves past a small
 * threshold go through DragTo to SetCrop, which bounds the crop, repaints and emits cropChanged. A
 * release without such a move picks a pixel instead. ToPicture and CropOnScreen convert between
 * the two coordinate systems, and hit testing uses the same screen rectangle as painting.
 */
#include "ui/pictures/crop_picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/stage/mouse_point.h"

namespace picoran {

namespace {

// Separate bits, so that a corner is the sum of two edges: left and top give 3.
constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;
constexpr int kDragStart = 3;  // pixels the mouse moves before a press is a drag
// Partly transparent, so the picture outside the crop stays visible under it.
const QColor kShade(0, 0, 0, 110);

}  // namespace

CropPictureView::CropPictureView(QWidget* parent) : PictureView(parent) {}

void CropPictureView::SetCrop(const QRect& crop) {
    const QRect whole = Picture().rect();
    // An empty crop means the whole picture. Otherwise it is cut to fit: in a 100 x 80 picture, a
    // 30 x 30 crop at (90, 70) becomes 10 x 10.
    const QRect held = crop.isEmpty() ? whole : crop.intersected(whole);
    // An unchanged crop emits nothing, so a handler of cropChanged may set the same crop again
    // without a loop.
    if (held == crop_) return;
    crop_ = held.isEmpty() ? whole : held;
    update();
    emit cropChanged(crop_);
}

// Each axis has its own scale: in a control 300 wide showing 600 pixels, x 150 gives 300. The
// result keeps its fraction and is not bounded, since a drag may leave the control.
QPointF CropPictureView::ToPicture(QPoint point) const {
    if (Picture().isNull() || width() == 0 || height() == 0) return {};
    return {point.x() * double(Picture().width()) / width(),
            point.y() * double(Picture().height()) / height()};
}

QRect CropPictureView::CropOnScreen() const {
    if (Picture().isNull()) return {};
    const double sx = double(width()) / Picture().width();
    const double sy = double(height()) / Picture().height();
    const int left = int(std::lround(crop_.x() * sx)), top = int(std::lround(crop_.y() * sy));
    // Rounds the far edge rather than the width, and takes x + width because QRect::right() is one
    // less. At half size, a crop at 100 that is 201 wide runs from 50 up to 151, so its last
    // screen pixel is 150.
    const int right = int(std::lround((crop_.x() + crop_.width()) * sx));
    const int bottom = int(std::lround((crop_.y() + crop_.height()) * sy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int CropPictureView::HandleAt(QPoint point) const {
    const QRect r = CropOnScreen();
    // Gives 4, one pixel more to each side than the drawn handle covers.
    const int reach = kHandleSize / 2 + 1;
    const auto near = [reach](int a, int b) { return std::abs(a - b) <= reach; };
    // Without these limits, a point in line with an edge but far beyond the crop would count as
    // near it.
    const bool withinX = point.x() >= r.left() - reach && point.x() <= r.right() + reach;
    const bool withinY = point.y() >= r.top() - reach && point.y() <= r.bottom() + reach;
    const bool midX = near(point.x(), r.center().x()), midY = near(point.y(), r.center().y());
    int edges = 0;
    if (withinY && near(point.x(), r.left())) edges |= kLeft;
    if (withinY && near(point.x(), r.right())) edges |= kRight;
    if (withinX && near(point.y(), r.top())) edges |= kTop;
    if (withinX && near(point.y(), r.bottom())) edges |= kBottom;
    // Only the corners and the middles of the sides are handles.
    const bool corner = (edges & (kLeft | kRight)) && (edges & (kTop | kBottom));
    // With the crop at x 50 to 150 and y 20 to 80 on screen, (52, 22) is the top left corner and
    // (52, 53) the left handle, but (52, 35) touches the edge between handles and gives 0.
    const bool side = ((edges & (kLeft | kRight)) && midY) || ((edges & (kTop | kBottom)) && midX);
    return corner || side ? edges : 0;
}

void CropPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (Picture().isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // A picture shown smaller than its pixels is smoothed; an enlarged one stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, width() < Picture().width());
    // Shows through where the picture is transparent.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(rect(), Picture());
    const QRect crop = CropOnScreen();
    if (crop != rect() || drag_ != Drag::None) {
        const QRegion outside = QRegion(rect()).subtracted(QRegion(crop));
        for (const QRect& part : outside) painter.fillRect(part, kShade);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    // drawRect paints one pixel past the given size, hence the adjustment. Black dashes over a
    // white line stay visible on light and dark pictures alike.
    painter.drawRect(crop.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(crop.adjusted(0, 0, -1, -1));
    const int half = kHandleSize / 2;
    for (const int x : {crop.left(), crop.center().x(), crop.right()}) {
        for (const int y : {crop.top(), crop.center().y(), crop.bottom()}) {
            // Three by three positions without the centre leave the eight handles.
            if (x == crop.center().x() && y == crop.center().y()) continue;
            const QRect handle(x - half, y - half, kHandleSize, kHandleSize);
            painter.fillRect(handle, Qt::white);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
        }
    }
}

void CropPictureView::mousePressEvent(QMouseEvent* event) {
    PictureView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || Picture().isNull()) return;
    pressPoint_ = MousePoint(event);
    // DragTo starts from this copy on each move, so rounding and clamping do not add up during a
    // drag.
    pressCrop_ = crop_;
    moved_ = false;
    edges_ = HandleAt(pressPoint_);
    // A handle wins over the inside of the crop. When the crop is the whole picture it has no room
    // to move, so a press inside it draws a new one.
    drag_ = edges_                                                              ? Drag::Resize
            : CropOnScreen().contains(pressPoint_) && crop_ != Picture().rect() ? Drag::Move
                                                                                : Drag::Draw;
}

void CropPictureView::mouseMoveEvent(QMouseEvent* event) {
    PictureView::mouseMoveEvent(event);
    if (drag_ == Drag::None) {
        const int edges = HandleAt(MousePoint(event));
        const bool diagonal = edges == (kLeft | kTop) || edges == (kRight | kBottom);
        setCursor(edges == 0 ? Qt::ArrowCursor
                  : (edges & (kLeft | kRight)) && (edges & (kTop | kBottom))
                      ? (diagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                  : (edges & (kLeft | kRight)) ? Qt::SizeHorCursor
                                               : Qt::SizeVerCursor);
        return;
    }
    const QPoint point = MousePoint(event);
    // A move of (1, 1) counts 2 and is ignored, (2, 1) counts 3 and starts the drag. Once started,
    // the drag goes on even when the mouse returns to the press point.
    if (!moved_ && (point - pressPoint_).manhattanLength() < kDragStart) return;
    moved_ = true;
    DragTo(point);
}

void CropPictureView::DragTo(QPoint point) {
    const QRect whole = Picture().rect();
    // The control's last pixel stands for the picture's far edge.
    QPointF at = ToPicture(point);
    // Scaling alone would fall short: in a control 300 wide showing 600 pixels, x 299 gives 598,
    // and the last columns could not be reached.
    if (point.x() >= width() - 1) at.setX(whole.width());
    if (point.y() >= height() - 1) at.setY(whole.height());
    const QPointF from = ToPicture(pressPoint_);
    const auto px = [](double v) { return int(std::lround(v)); };
    QRect next = pressCrop_;
    if (drag_ == Drag::Move) {
        next.translate(px(at.x() - from.x()), px(at.y() - from.y()));
        // Stops the crop at the border with its size kept: 200 wide in a 600 wide picture, left
        // stays within 0 to 400.
        next.moveLeft(std::clamp(next.left(), 0, whole.width() - next.width()));
        next.moveTop(std::clamp(next.top(), 0, whole.height() - next.height()));
    } else if (drag_ == Drag::Draw) {
        // Sorting the two corners lets the drag go in any direction. The far corner is inclusive,
        // hence the - 1: from 100 back to 40 covers 40 to 99, 60 pixels.
        next =
            QRect(QPoint(px(std::min(at.x(), from.x())), px(std::min(at.y(), from.y()))),
                  QPoint(px(std::max(at.x(), from.x())) - 1, px(std::max(at.y(), from.y())) - 1));
    } else {
        // Here right and bottom lie one past the last pixel. A dragged edge stops one pixel short
        // of the opposite one: with right at 200, pulling left to 250 gives 199.
        int left = next.left(), top = next.top();
        int right = next.left() + next.width(), bottom = next.top() + next.height();
        if (edges_ & kLeft) left = std::min(px(at.x()), right - 1);
        if (edges_ & kRight) right = std::max(px(at.x()), left + 1);
        if (edges_ & kTop) top = std::min(px(at.y()), bottom - 1);
        if (edges_ & kBottom) bottom = std::max(px(at.y()), top + 1);
        next = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    next = next.intersected(whole);
    // SetCrop would take an empty rectangle as the whole picture; returning keeps the last crop
    // instead.
    if (next.width() < 1 || next.height() < 1) return;
    SetCrop(next);
}

void CropPictureView::mouseReleaseEvent(QMouseEvent* event) {
    // Must be read before drag_ is reset on the next line.
    const bool picked = event->button() == Qt::LeftButton && drag_ != Drag::None && !moved_;
    drag_ = Drag::None;
    update();
    PictureView::mouseReleaseEvent(event);
    if (!picked) return;
    const QPointF at = ToPicture(MousePoint(event));
    // Cutting the fraction off finds the pixel under the mouse: 100 pixels shown 300 wide put x
    // 299 at 99.67, which is pixel 99, while rounding would give 100, outside the picture.
    const QPoint pixel(int(at.x()), int(at.y()));
    // The release may lie a pixel or two outside the control without counting as a drag.
    if (Picture().valid(pixel)) emit pixelPicked(pixel);
}

}  // namespace picoran
