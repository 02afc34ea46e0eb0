// Scrolls the stage view while a drag with the left button is held at or past
// the edge of the part shown, faster the farther out, so that a selection or a
// stroke can reach the cells out of sight; the drag follows onto them.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QScrollArea;

namespace picoran {

class StageAutoScroll : public QObject {
    Q_OBJECT

  public:
    // Watches the view's mouse; made a child of the area, it goes with it.
    StageAutoScroll(QScrollArea* area, QWidget* view);

    bool IsScrolling() const { return timer_.isActive(); }
    // One step of the scroll, as the timer takes it.
    void Step();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How far, and which way, the mouse is at or past the edges of what is shown.
    QPoint Overshoot() const;

    QScrollArea* area_;
    QWidget* view_;
    QTimer timer_;
    QPoint mouse_;  // on the screen, where the held drag is
    Qt::KeyboardModifiers modifiers_;
};

}  // namespace picoran
