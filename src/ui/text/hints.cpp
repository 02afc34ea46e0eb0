/*
 * Splits a hint at its first bar: "Open|Opens a stage" gives the tooltip "Open" and the status
 * text "Opens a stage".
 */
#include "ui/text/hints.h"

#include <QAction>
#include <QWidget>

namespace picoran {

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

void SetHint(QWidget* widget, const QString& hint, bool showTooltip) {
    widget->setStatusTip(LongHint(hint));
    widget->setAccessibleDescription(LongHint(hint));
    // Without showTooltip, a tooltip set earlier stays as it is.
    if (showTooltip) widget->setToolTip(ShortHint(hint));
}

void SetHint(QAction* action, const QString& hint) { action->setStatusTip(LongHint(hint)); }

}  // namespace picoran
