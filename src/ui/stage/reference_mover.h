// Moving and scaling the reference picture: a mode of the stage view, in which
// a drag with the left button moves the picture by whole cells, the wheel
// makes it a cell wider or narrower about the mouse's cell, the arrows move it
// (with Ctrl four cells), + and - scale it, and Esc or Enter end the mode.
// A mode rather than a drag with a modifier: Alt with a drag moves the window
// under many window managers, Ctrl with the wheel zooms and Shift grows a
// selection, and the mode leaves the drawing tools' mouse and keys as they are.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace picoran {

class ReferenceLayer;
class StageView;

class ReferenceMover : public QObject {
  public:
    // `changed` is told after each move or scale; `ended` when the mode ends
    // by a key of its own.
    ReferenceMover(StageView& view, ReferenceLayer& layer, std::function<void()> changed,
                   std::function<void()> ended);

    bool Active() const { return active_; }
    // The hint is what the status bar shows over the view meanwhile.
    void Start(const QString& hint);
    void Stop();

  protected:
    // Takes the view's mouse, wheel and keys while the mode lasts.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint CellAt(QPoint point) const;
    bool Key(int key, Qt::KeyboardModifiers modifiers);

    StageView& view_;
    ReferenceLayer& layer_;
    std::function<void()> changed_;
    std::function<void()> ended_;
    bool active_ = false;
    std::optional<QPoint> grabbed_;  // the cell where the drag took the picture
    QPoint grabbedPlace_;            // and where the picture was then
    int wheelTurn_ = 0;              // not yet a whole step of the wheel
};

}  // namespace picoran
