// Where a mouse event happened, in whole pixels of the widget it went to.
#pragma once

#include <QMouseEvent>
#include <QPoint>

namespace picoran {

inline QPoint MousePoint(const QMouseEvent* event) { return event->position().toPoint(); }

}  // namespace picoran
