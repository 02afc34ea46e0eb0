// The status bar, whose panels the bar paints itself, as the assistive tools
// see it: its panels' texts, those that show something, left to right.
#pragma once

#include <QAccessibleWidget>

namespace picoran {

class PanelStatusBar;

class StatusBarAccessible : public QAccessibleWidget {
  public:
    explicit StatusBarAccessible(PanelStatusBar* bar);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace picoran
