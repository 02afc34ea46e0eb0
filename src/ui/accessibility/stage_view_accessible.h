// The stage view as the assistive tools see it: named for what it is and for
// the cursor's cell and what lies there, which is also its value; described by
// what the keys and the left button do.
#pragma once

#include <QAccessibleWidget>

namespace picoran {

class StageView;

class StageViewAccessible : public QAccessibleWidget {
  public:
    explicit StageViewAccessible(StageView* view);

    QString text(QAccessible::Text kind) const override;

  private:
    const StageView* View() const;
};

}  // namespace picoran
