#include "ui/panels/arrow_spin_box.h"

#include <QLineEdit>
#include <QPalette>
#include <QWheelEvent>

namespace picoran {

ArrowSpinBox::ArrowSpinBox(int minValue, int maxValue, int value, QWidget* parent)
    : QSpinBox(parent) {
    // The range first: a range of 0..0 would clamp the value.
    setRange(minValue, maxValue);
    setValue(value);
    // Read-only on the spin box itself would also disable the arrows.
    lineEdit()->setReadOnly(true);
    QPalette face = palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    setPalette(face);
}

void ArrowSpinBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace picoran
