#include "ui/stage/stage_autoscroll.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace picoran {

namespace {

constexpr int kStepMilliseconds = 30;
// Pixels a step scrolls at the edge, and more for each pixel farther out, up
// to the most.
constexpr int kEdgeStep = 4;
constexpr int kFastestStep = 96;

// The scroll along one axis for the mouse at `at` over a length shown from 0:
// at or before the first pixel it scrolls back, at or past the last forward.
int Overshoot(int at, int length) {
    if (at <= 0) return at - 1;
    if (at >= length - 1) return at - (length - 1) + 1;
    return 0;
}

int StepFor(int overshoot) {
    if (overshoot == 0) return 0;
    const int step = std::min(kEdgeStep + std::abs(overshoot) - 1, kFastestStep);
    return overshoot < 0 ? -step : step;
}

}  // namespace

StageAutoScroll::StageAutoScroll(QScrollArea* area, QWidget* view)
    : QObject(area), area_(area), view_(view) {
    timer_.setInterval(kStepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &StageAutoScroll::Step);
    view_->installEventFilter(this);
}

QPoint StageAutoScroll::Overshoot() const {
    const QWidget* viewport = area_->viewport();
    const QPoint at = viewport->mapFromGlobal(mouse_);
    return {picoran::Overshoot(at.x(), viewport->width()),
            picoran::Overshoot(at.y(), viewport->height())};
}

bool StageAutoScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        mouse_ = mouse->globalPosition().toPoint();
        modifiers_ = mouse->modifiers();
        const bool held = mouse->buttons() & Qt::LeftButton;
        if (held && !Overshoot().isNull()) {
            if (!timer_.isActive()) timer_.start();
        } else {
            timer_.stop();
        }
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Hide) {
        timer_.stop();
    }
    return false;
}

void StageAutoScroll::Step() {
    if (!timer_.isActive()) return;
    const QPoint overshoot = Overshoot();
    QScrollBar* horizontal = area_->horizontalScrollBar();
    QScrollBar* vertical = area_->verticalScrollBar();
    const QPoint before(horizontal->value(), vertical->value());
    horizontal->setValue(horizontal->value() + StepFor(overshoot.x()));
    vertical->setValue(vertical->value() + StepFor(overshoot.y()));
    if (QPoint(horizontal->value(), vertical->value()) == before) return;
    // The view moved under the mouse: the drag goes on over the cell now there.
    QMouseEvent move(QEvent::MouseMove, view_->mapFromGlobal(mouse_), mouse_, Qt::NoButton,
                     Qt::LeftButton, modifiers_);
    QCoreApplication::sendEvent(view_, &move);
}

}  // namespace picoran
