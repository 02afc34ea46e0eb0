/*
 * While the mode is on, an event filter on the view turns mouse, wheel and key events into edits
 * of the layer's picture, and calls changed_ after them. Start installs the filter and Stop takes
 * it off; the closing keys go through Stop too and then call ended_, which a call of Stop from
 * outside does not. Drags and the wheel both count in whole cells, found by CellAt.
 */
#include "ui/stage/reference_mover.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWheelEvent>

#include "ui/stage/reference_layer.h"
#include "ui/stage/stage_view.h"
#include "ui/text/hints.h"

namespace picoran {

namespace {
constexpr int kReferenceWheelStep = 120;  // one notch of a wheel
constexpr int kLongReferenceStep = 4;     // cells that Ctrl with an arrow moves the picture

// Ctrl with + and - still zooms the view.
bool TakesKey(int key, Qt::KeyboardModifiers modifiers) {
    // Asked once when a key could still become a shortcut and again by Key when it is pressed, so
    // that both agree on which keys belong to the mode.
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            return !(modifiers & Qt::ControlModifier);
        default:
            return false;
    }
}

}  // namespace

ReferenceMover::ReferenceMover(StageView& view, ReferenceLayer& layer,
                               std::function<void()> changed, std::function<void()> ended)
    : QObject(&view),
      view_(view),
      layer_(layer),
      changed_(std::move(changed)),
      ended_(std::move(ended)) {}

void ReferenceMover::Start(const QString& hint) {
    // A second Start changes nothing, so a drag under way is not lost.
    if (active_ || !layer_.HasPicture()) return;
    active_ = true;
    grabbed_.reset();
    wheelTurn_ = 0;
    // Qt calls the filter installed last first, so this one comes before those put on the view
    // earlier.
    view_.installEventFilter(this);
    view_.setCursor(Qt::SizeAllCursor);
    // The brush's outline would stay where the mouse left it.
    view_.RemoveOutlines();
    view_.update();
    SetHint(&view_, hint);
    // Sent at once, so that the hint does not wait for the mouse to enter the view again.
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(&view_, &tip);
}

void ReferenceMover::Stop() {
    if (!active_) return;
    active_ = false;
    grabbed_.reset();
    view_.removeEventFilter(this);
    view_.setCursor(Qt::PointingHandCursor);
    // The tool chosen again gives the view its hint back.
    view_.ChooseTool(view_.CurrentTool());
}

QPoint ReferenceMover::CellAt(QPoint point) const {
    // Whole cells, left of and above the stage too.
    const int cell = view_.CellPixels();
    // Division in C++ rounds towards zero, which would make cell 0 twice as wide. With cells of 10
    // pixels, -1 gives -10 / 10 = -1, -10 gives -19 / 10 = -1 and -11 gives -20 / 10 = -2.
    return {point.x() >= 0 ? point.x() / cell : (point.x() - cell + 1) / cell,
            point.y() >= 0 ? point.y() / cell : (point.y() - cell + 1) / cell};
}

bool ReferenceMover::Key(int key, Qt::KeyboardModifiers modifiers) {
    // Needs a picture, as State() reads the optional unchecked; eventFilter has tested for one
    // before it calls here.
    if (!TakesKey(key, modifiers)) return false;
    const int step = modifiers & Qt::ControlModifier ? kLongReferenceStep : 1;
    // The keys scale about the picture's middle.
    const ReferencePicture& now = layer_.State();
    // A picture at (5, 3), 10 cells wide and 7.5 high, has its middle at (10, 6). It is worked out
    // before Change edits the state that `now` refers to.
    const QPoint middle =
        now.Place() + QPoint(now.WidthCells() / 2, static_cast<int>(now.HeightCells() / 2));
    // A key added to TakesKey needs its case here too, or it is kept from the shortcuts and then
    // does nothing.
    switch (key) {
        case Qt::Key_Left:
            layer_.Change([&](ReferencePicture& p) { p.MoveBy({-step, 0}); });
            break;
        case Qt::Key_Right:
            layer_.Change([&](ReferencePicture& p) { p.MoveBy({step, 0}); });
            break;
        case Qt::Key_Up:
            layer_.Change([&](ReferencePicture& p) { p.MoveBy({0, -step}); });
            break;
        case Qt::Key_Down:
            layer_.Change([&](ReferencePicture& p) { p.MoveBy({0, step}); });
            break;
        case Qt::Key_Plus:
            layer_.Change([&](ReferencePicture& p) { p.ScaleBy(1, middle); });
            break;
        case Qt::Key_Minus:
            layer_.Change([&](ReferencePicture& p) { p.ScaleBy(-1, middle); });
            break;
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Stopped first, so that Active() is already false when ended_ runs.
            Stop();
            ended_();
            return true;
        default:
            return false;
    }
    changed_();
    return true;
}

bool ReferenceMover::eventFilter(QObject* watched, QEvent* event) {
    // The picture can be cleared while the filter is still installed; the events then go on to the
    // view.
    if (watched != &view_ || !layer_.HasPicture()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The middle button still scrolls the view.
            if (mouse->button() == Qt::MiddleButton) return false;
            if (mouse->button() == Qt::LeftButton) {
                // Both the cell and the place are kept, so that each move is reckoned from the
                // start of the drag. Taken at cell (4, 4) with the picture at (2, 1), a mouse at
                // cell (7, 3) puts it at (5, 0), and nothing held back at a limit adds up on the
                // way.
                grabbed_ = CellAt(mouse->position().toPoint());
                grabbedPlace_ = layer_.State().Place();
            }
            // The mode's keys reach the filter only while the view has the focus.
            view_.setFocus(Qt::MouseFocusReason);
            return true;
        }
        case QEvent::MouseMove: {
            if (!grabbed_) return static_cast<QMouseEvent*>(event)->buttons() & Qt::MiddleButton;
            const QPoint to =
                grabbedPlace_ +
                (CellAt(static_cast<QMouseEvent*>(event)->position().toPoint()) - *grabbed_);
            if (to != layer_.State().Place()) {
                layer_.Change([&](ReferencePicture& p) { p.MoveTo(to); });
                changed_();
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return false;
            // The release of a button other than the middle one ends the drag, not just that of
            // the left.
            grabbed_.reset();
            return true;
        // Qt sends the second press of a double click as this event; taken here, it neither
        // reaches the view nor starts a drag.
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Ctrl with the wheel still zooms the view.
            if (wheel->modifiers() & Qt::ControlModifier) return false;
            // Fine wheels send parts of a notch, so the rest is carried over: three turns of 50
            // make 150, which is one step with 30 left. Turning back works alike, as the division
            // rounds towards zero: -150 is -1 step and -30 left.
            wheelTurn_ += wheel->angleDelta().y();
            const int steps = wheelTurn_ / kReferenceWheelStep;
            wheelTurn_ -= steps * kReferenceWheelStep;
            if (steps != 0) {
                const QPoint about = CellAt(wheel->position().toPoint());
                layer_.Change([&](ReferencePicture& p) { p.ScaleBy(steps, about); });
                changed_();
            }
            wheel->accept();
            return true;
        }
        case QEvent::ShortcutOverride:
            // The mode's keys come to it as keys, before any shortcut takes them.
            if (const auto* key = static_cast<QKeyEvent*>(event);
                !TakesKey(key->key(), key->modifiers()))
                return false;
            // Accepting tells Qt to send the key on as a KeyPress instead of setting off a
            // shortcut.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return Key(key->key(), key->modifiers());
        }
        default:
            return false;
    }
}

}  // namespace picoran
