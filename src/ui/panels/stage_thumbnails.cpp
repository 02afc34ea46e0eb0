#include "ui/panels/stage_thumbnails.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "editor/working_document.h"
#include "render/stage_picture.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/stage/mouse_point.h"

namespace picoran {

namespace {

constexpr int kPicturePixels = render::kStagePictureSize;  // 8 per cell
constexpr int kGap = 12;                                   // around each picture
constexpr int kFrameWidth = 3;
constexpr qreal kGreyedOpacity = 0.45;
constexpr qreal kLeftPlaceOpacity = 0.3;  // the place a carried stage leaves
constexpr qreal kCarriedOpacity = 0.8;    // the carried stage under the mouse, half size
constexpr int kCarriedScale = 2;
const QColor kDropTargetColor(255, 128, 0);

}  // namespace

StageThumbnails::StageThumbnails(const WorkingDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setFocusPolicy(Qt::ClickFocus);
}

QSize StageThumbnails::PlaceSize() const {
    return {kPicturePixels + kGap, fontMetrics().height() + kPicturePixels + kGap};
}

QSize StageThumbnails::sizeHint() const {
    const QSize place = PlaceSize();
    const int rows = (kStageCount + columns_ - 1) / columns_;
    return {place.width() * columns_, place.height() * rows};
}

int StageThumbnails::ColumnsFor(int width) const {
    return std::clamp(width / PlaceSize().width(), 1, kStageCount);
}

void StageThumbnails::SetColumns(int columns) {
    columns = std::clamp(columns, 1, kStageCount);
    if (columns == columns_) return;
    columns_ = columns;
    resize(sizeHint());
    update();
}

QRect StageThumbnails::PlaceRect(int stage) const {
    const QSize place = PlaceSize();
    return {QPoint(stage % columns_ * place.width(), stage / columns_ * place.height()), place};
}

QRect StageThumbnails::PictureRect(int stage) const {
    const QRect place = PlaceRect(stage);
    return {place.left() + kGap / 2, place.top() + kGap / 2 + fontMetrics().height(),
            kPicturePixels, kPicturePixels};
}

int StageThumbnails::StageAt(QPoint point) const {
    if (point.x() < 0 || point.y() < 0) return -1;
    const QSize place = PlaceSize();
    const int column = point.x() / place.width();
    const int row = point.y() / place.height();
    const int stage = row * columns_ + column;
    return column < columns_ && stage < kStageCount ? stage : -1;
}

void StageThumbnails::UpdateCell(int column, int row) {
    const int cell = render::kCellPixels;
    const QPoint origin = PictureRect(document_.CurrentStage()).topLeft();
    update(origin.x() + column * cell, origin.y() + row * cell, cell, cell);
}

void StageThumbnails::PaintStage(QPainter& painter, int stage) const {
    const bool inUse = stage < document_.StageCount();
    const QRect picture = PictureRect(stage);
    const QRect number(picture.left(), picture.top() - fontMetrics().height(), picture.width(),
                       fontMetrics().height());
    painter.setPen(
        palette().color(inUse ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(number, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(stage + 1));

    // The same picture as the exchange preview: empty cells always grey.
    QImage image = ToQImage(render::RenderStage(document_.Record(), stage));
    painter.save();
    if (!inUse) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
        painter.setOpacity(kGreyedOpacity);
    }
    if (dragging_ && stage == pressed_) painter.setOpacity(kLeftPlaceOpacity);
    painter.drawImage(picture.topLeft(), image);
    painter.restore();

    // A frame around the picture, leaving the picture itself as it is.
    const auto frame = [&](const QColor& color) {
        const QRect outer = picture.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
        painter.save();
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(picture)));
        painter.fillRect(outer, color);
        painter.restore();
    };
    if (stage == document_.CurrentStage()) frame(palette().color(QPalette::Highlight));
    if (dragging_ && stage == StageAt(mousePoint_) && stage != pressed_) frame(kDropTargetColor);
}

void StageThumbnails::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    for (int stage = 0; stage < kStageCount; ++stage)
        if (PlaceRect(stage).intersects(event->rect())) PaintStage(painter, stage);
    if (dragging_) {
        // The carried stage, small, under the mouse.
        const QImage image = ToQImage(render::RenderStage(document_.Record(), pressed_));
        const int side = kPicturePixels / kCarriedScale;
        painter.setOpacity(kCarriedOpacity);
        painter.drawImage(QRect(mousePoint_ - QPoint(side / 2, side / 2), QSize(side, side)),
                          image);
    }
}

void StageThumbnails::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = StageAt(MousePoint(event));
    pressPoint_ = mousePoint_ = MousePoint(event);
}

void StageThumbnails::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ < 0) return;
    mousePoint_ = MousePoint(event);
    if (!dragging_ &&
        (mousePoint_ - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (!dragging_) return;
    update();
    emit dragMoved(mousePoint_);
}

void StageThumbnails::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ < 0) return;
    const int from = pressed_;
    const int to = StageAt(MousePoint(event));
    const bool dragged = dragging_;
    EndDrag();
    if (to < 0) return;
    if (!dragged && to == from) emit stageClicked(from);
    if (dragged && to != from) emit stageMoved(from, to);
}

void StageThumbnails::keyPressEvent(QKeyEvent* event) {
    // Esc lets go of a carried stage where it was.
    if (event->key() == Qt::Key_Escape && pressed_ >= 0) {
        EndDrag();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StageThumbnails::EndDrag() {
    pressed_ = -1;
    dragging_ = false;
    unsetCursor();
    update();
}

}  // namespace picoran
