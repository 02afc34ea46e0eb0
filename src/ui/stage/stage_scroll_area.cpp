/*
 * Shows the stage view at a chosen zoom, or, with none chosen, at the largest that fits the room
 * given. Changes of room and zoom end in Place, which sizes the view, then the area, and then
 * sends the signals. ZoomAbout wraps this for the zoom steps and sets the scroll bars so that one
 * point stays put. The event filter on the view adds zooming with Ctrl and the wheel, and
 * scrolling by a drag with the middle button.
 */
#include "ui/stage/stage_scroll_area.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "model/document.h"
#include "ui/stage/stage_autoscroll.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

// The zooms that a step goes through, in screen pixels per cell.
constexpr std::array kZoomSteps{8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64};
// The steps must end at the limits, as StepAbove and StepBelow fall back on these.
static_assert(kZoomSteps.front() == kMinCellPixels && kZoomSteps.back() == kMaxCellPixels);

constexpr int kWheelNotch = 120;  // the wheel's turn for one step

int StepAbove(int cellPixels) {
    // The first step larger than the size, which need not be a step itself: 16 and 17 both give
    // 20, and 64 stays 64.
    const auto step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), cellPixels);
    return step == kZoomSteps.end() ? kMaxCellPixels : *step;
}

int StepBelow(int cellPixels) {
    // The step before the first one not smaller: 16 gives 14, 17 gives 16, and 8 stays 8.
    const auto step = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), cellPixels);
    return step == kZoomSteps.begin() ? kMinCellPixels : *(step - 1);
}

}  // namespace

StageScrollArea::StageScrollArea(StageView* view, QWidget* parent)
    : QScrollArea(parent), view_(view) {
    setObjectName(QStringLiteral("stageScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    // The view's size follows from its cell size, so the area must not stretch it.
    setWidgetResizable(false);
    setWidget(view_);
    // The view takes the keys; Tab passes over the area around it.
    setFocusPolicy(Qt::NoFocus);
    view_->installEventFilter(this);
    // Its own filter on the view is installed after this one and so sees events first; it passes
    // them all on.
    new StageAutoScroll(this, view_);
    // The focus frame is drawn along the part of the view that is shown.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, view_, qOverload<>(&QWidget::update));
    // With the whole width and height as margins about the centre, half the rectangle's size is
    // shown beyond it on each side, where the view reaches that far.
    connect(view_, &StageView::cursorMovedByKey, this, [this](const QRect& pixels) {
        ensureVisible(pixels.center().x(), pixels.center().y(), pixels.width(), pixels.height());
    });
}

void StageScrollArea::SetRoom(const QRect& room) {
    room_ = room;
    Place();
}

int StageScrollArea::FittingCellPixels() const {
    // The shorter side decides. In a room too small for the smallest cells the stage is larger
    // than the room, and scrolls.
    return std::clamp(std::min(room_.width(), room_.height()) / kGridSize, kMinCellPixels,
                      kMaxCellPixels);
}

// The place at the fitting size, whatever zoom is chosen.
QRect StageScrollArea::FittedPlace() const {
    QRect place(0, 0, FittingCellPixels() * kGridSize, FittingCellPixels() * kGridSize);
    place.moveCenter(room_.center());
    return place;
}

int StageScrollArea::CellPixels() const { return chosen_ ? *chosen_ : FittingCellPixels(); }

void StageScrollArea::SetChosenCellPixels(std::optional<int> cellPixels) {
    // An empty value is kept as it is and goes back to fitting the room.
    if (cellPixels) cellPixels = std::clamp(*cellPixels, kMinCellPixels, kMaxCellPixels);
    chosen_ = cellPixels;
    Place();
}

void StageScrollArea::ZoomIn() {
    // Sets a chosen zoom, so from here on the cell size no longer follows the room.
    ZoomAbout(StepAbove(CellPixels()), view_->mapFrom(viewport(), viewport()->rect().center()));
}

void StageScrollArea::ZoomOut() {
    ZoomAbout(StepBelow(CellPixels()), view_->mapFrom(viewport(), viewport()->rect().center()));
}

void StageScrollArea::ZoomAbout(int cellPixels, QPoint viewPoint) {
    const int before = CellPixels();
    // Taken before the zoom changes, since Place may move both the area and the view.
    const QPoint onScreen = view_->mapToGlobal(viewPoint);
    SetChosenCellPixels(cellPixels);
    // Point 100 at 10 pixels a cell lies at 200 when cells have 20; if it was 60 into the
    // viewport, the bar goes to 140. The bars stop at their ends, so near the stage's border the
    // point may shift.
    const QPoint after = viewPoint * CellPixels() / before;
    const QPoint onViewport = viewport()->mapFromGlobal(onScreen);
    horizontalScrollBar()->setValue(after.x() - onViewport.x());
    verticalScrollBar()->setValue(after.y() - onViewport.y());
}

void StageScrollArea::Place() {
    const int cellPixels = CellPixels();
    // Compared before the view is given the new size, or there would be no difference to see.
    const bool zoomed = view_->CellPixels() != cellPixels;
    view_->SetCellPixels(cellPixels);
    QRect shown = room_;
    const int side = view_->width();
    // A stage that fits both ways gets an area of just its size, centred; if either side is too
    // long, the area takes the whole room.
    if (side <= room_.width() && side <= room_.height()) {
        shown = QRect(0, 0, side, side);
        shown.moveCenter(room_.center());
    }
    setGeometry(shown);
    // Sent only for a new cell size, while placeChanged follows each call.
    if (zoomed) emit zoomChanged(cellPixels);
    emit placeChanged(shown);
}

bool StageScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // QScrollArea watches the view too (its size) through this same filter.
    if (watched != view_) return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier)) break;
            // Small turns add up to a step: two of 80 make 160, one step with 40 left.
            wheelTurn_ += wheel->angleDelta().y();
            // Each step keeps the cell under the mouse where it is.
            const QPoint onScreen = wheel->globalPosition().toPoint();
            // The point is mapped again for each step, because the step before has moved the view
            // under the mouse.
            for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch)
                ZoomAbout(StepAbove(CellPixels()), view_->mapFromGlobal(onScreen));
            for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch)
                ZoomAbout(StepBelow(CellPixels()), view_->mapFromGlobal(onScreen));
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton) break;
            // The sum of mouse and scroll stays the same during the drag: grabbed at 500 with the
            // bar at 40 it is 540, so a mouse at 480 sets the bar to 60. Screen positions are used
            // because the view itself moves.
            scrollGrab_ = mouse->globalPosition().toPoint() +
                          QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
            view_->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseMove: {
            // Without a middle-button drag the move belongs to the view.
            if (!scrollGrab_) break;
            const QPoint scroll =
                *scrollGrab_ - static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            horizontalScrollBar()->setValue(scroll.x());
            verticalScrollBar()->setValue(scroll.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) break;
            scrollGrab_.reset();
            view_->setCursor(Qt::PointingHandCursor);
            return true;
        }
        default:
            break;
    }
    // The rest must reach the base class: QScrollArea sets the ranges of its bars when the view is
    // resized, and ZoomAbout needs the new ranges.
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace picoran
