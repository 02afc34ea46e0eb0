// Hints of controls and menu items. A hint "tip|status" splits at the bar: the
// part before it is the tooltip, the part after it goes to the status bar.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace picoran {

// The status-bar part of a hint: after the bar, or the whole hint without one.
QString LongHint(const QString& hint);
// The tooltip part: before the bar, or the whole hint without one.
QString ShortHint(const QString& hint);

// Gives a control its hint for the status bar and the assistive tools (its
// description); with showTooltip, also its tooltip.
void SetHint(QWidget* widget, const QString& hint, bool showTooltip = false);
void SetHint(QAction* action, const QString& hint);

}  // namespace picoran
