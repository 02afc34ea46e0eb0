/*
 * Draws the stages as a grid of numbered pictures and turns the left button into a choice or a
 * carry. Painting, hit testing and the widget's size all derive from PlaceSize() and columns_, so
 * they agree after a change of font or columns. A press sets pressed_, a move far enough sets
 * dragging_, and EndDrag() clears both, whether by release, Esc or a carry out of the window. The
 * document is only read here: a finished carry is emitted as a signal for others to act on.
 */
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
constexpr int kCarriedOffset = 6;  // between the carried stages' small pictures
const QColor kDropTargetColor(255, 128, 0);

}  // namespace

StageThumbnails::StageThumbnails(const WorkingDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    selected_.set(static_cast<std::size_t>(document_.CurrentStage()));
}

// Half the gap lies on each side of the picture, so neighbours stand 12 pixels apart and the
// 3-pixel frame fits in the 6 pixels beside it.
QSize StageThumbnails::PlaceSize() const {
    return {kPicturePixels + kGap, fontMetrics().height() + kPicturePixels + kGap};
}

QSize StageThumbnails::sizeHint() const {
    const QSize place = PlaceSize();
    const int rows = (kStageCount + columns_ - 1) / columns_;
    return {place.width() * columns_, place.height() * rows};
}

// Rounds down to whole columns. The lower bound of 1 also keeps columns_ from becoming 0, by which
// PlaceRect() and sizeHint() divide.
int StageThumbnails::ColumnsFor(int width) const {
    return std::clamp(width / PlaceSize().width(), 1, kStageCount);
}

void StageThumbnails::SetColumns(int columns) {
    columns = std::clamp(columns, 1, kStageCount);
    if (columns == columns_) return;
    columns_ = columns;
    // The scroll area does not size its widget, so the new height for the new row count is set
    // here; sizeHint() reads columns_, which must be set first.
    resize(sizeHint());
    update();
}

// Stages fill the rows from left to right: with 4 columns, stage 6 lies in column 2 of row 1.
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
    // Integer division rounds towards zero, so a point just left of or above the widget would
    // otherwise count as column or row 0.
    if (point.x() < 0 || point.y() < 0) return -1;
    const QSize place = PlaceSize();
    const int column = point.x() / place.width();
    const int row = point.y() / place.height();
    const int stage = row * columns_ + column;
    // Without the column test, a point right of the last column would hit the next row's first
    // stage: with 4 columns, column 4 of row 0 would give stage 4.
    return column < columns_ && stage < kStageCount ? stage : -1;
}

// Edits are taken to be in the stage shown, so column and row count cells within its picture.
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
    if (selected_.test(static_cast<std::size_t>(stage))) {
        painter.fillRect(number, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    }
    painter.drawText(number, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(stage + 1));

    // The same picture as the exchange preview: empty cells always grey.
    QImage image = ToQImage(render::RenderStage(document_.Record(), stage));
    painter.save();
    if (!inUse) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
        painter.setOpacity(kGreyedOpacity);
    }
    // setOpacity() replaces the value set before, so a greyed stage that is carried is drawn at
    // 0.3, not at 0.45 * 0.3. The restore() below keeps either value from the frames.
    if (dragging_ && Carried(stage)) painter.setOpacity(kLeftPlaceOpacity);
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
    // Drawn second, so on the stage shown the target colour covers the highlight. With nothing
    // hovering from outside, dropTarget_ is -1 and matches no stage.
    if ((dragging_ && stage == StageAt(mousePoint_) && !Carried(stage)) || stage == dropTarget_)
        frame(kDropTargetColor);
}

void StageThumbnails::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    for (int stage = 0; stage < kStageCount; ++stage)
        if (PlaceRect(stage).intersects(event->rect())) PaintStage(painter, stage);
    // Painted after all places so that the carried pictures lie on top. The first is centred on
    // the mouse and each further one lies 6 pixels right and down, over the one before.
    if (dragging_) {
        // The carried stage, small, under the mouse.
        // The carried stages, small, under the mouse, a little apart.
        const int side = kPicturePixels / kCarriedScale;
        painter.setOpacity(kCarriedOpacity);
        QPoint at = mousePoint_ - QPoint(side / 2, side / 2);
        for (int stage : CarriedStages()) {
            const QImage image = ToQImage(render::RenderStage(document_.Record(), stage));
            painter.drawImage(QRect(at, QSize(side, side)), image);
            at += QPoint(kCarriedOffset, kCarriedOffset);
        }
    }
}

// Nothing is selected until the release, so pressing one of several selected stages can still
// carry them all. A press outside the places leaves pressed_ at -1, and the moves and release
// after it do nothing.
void StageThumbnails::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = StageAt(MousePoint(event));
    pressPoint_ = mousePoint_ = MousePoint(event);
}

void StageThumbnails::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ < 0) return;
    mousePoint_ = MousePoint(event);
    // Tested only until the drag begins; coming back near the press point does not turn it into a
    // click again.
    if (!dragging_ &&
        (mousePoint_ - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (!dragging_) return;
    // Out of the overview's window: to another editor, as a copy.
    if (!window()->rect().contains(mapTo(window(), mousePoint_))) {
        // CarryOut() ends the carry here before it starts the system's drag, so no drag state is
        // left to use after it.
        CarryOut();
        return;
    }
    update();
    emit dragMoved(mousePoint_);
}

void StageThumbnails::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ < 0) return;
    // The stage, the drag flag and the carried stages are read before EndDrag(), which resets
    // pressed_ and dragging_ that they come from.
    const int from = pressed_;
    const int to = StageAt(MousePoint(event));
    const bool dragged = dragging_;
    const std::vector<int> carried = CarriedStages();
    EndDrag();
    if (to < 0) return;
    if (!dragged && to == from) ChooseByClick(from, event->modifiers());
    if (dragged && !Carried(to)) emit stagesCarried(carried, to);
}

bool StageThumbnails::Carried(int stage) const {
    const std::vector<int> carried = CarriedStages();
    return std::find(carried.begin(), carried.end(), stage) != carried.end();
}

// With 2, 3 and 5 selected, a press on 3 carries all three, while a press on 7 carries 7 alone and
// leaves the selection as it is.
std::vector<int> StageThumbnails::CarriedStages() const {
    if (pressed_ < 0) return {};
    if (!selected_.test(static_cast<std::size_t>(pressed_))) return {pressed_};
    return SelectedStages();
}

// The selection stays. After Esc the button may still be held, but with pressed_ at -1 its moves
// and release are ignored.
void StageThumbnails::EndDrag() {
    pressed_ = -1;
    dragging_ = false;
    unsetCursor();
    update();
}

}  // namespace picoran
