// A spin edit that changes only by its arrows (and the arrow keys): no typing,
// no mouse wheel, and a change event only when the value really changes.
#pragma once

#include <QSpinBox>

namespace picoran {

class ArrowSpinBox : public QSpinBox {
  public:
    ArrowSpinBox(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace picoran
