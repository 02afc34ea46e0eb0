// Placing windows: in the middle of the screen, beside another window, and back
// where they were. A place that is kept is the window's inside (without the
// window manager's frame): it is what a window is moved to and read back as
// the same, also while the frame is not known yet, as on the first moments
// after a window is shown.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace picoran {

void CenterOnScreen(QWidget* window);

// A window of the outer size beside the anchor (both with their frames), on the
// available part of a screen: to its right where there is room, else to its
// left; where neither side has room, on the side with more, narrowed down to
// `narrowest` at the most, and held on the screen. Its top is the anchor's.
QRect PlaceBeside(const QRect& anchor, QSize outer, int narrowest, const QRect& available);

// A window's first place, covering none of the anchor where the screen has
// room: beside it as PlaceBeside puts it; where that would cover it, below the
// anchor or else above it, in the first of the other sizes that fits there
// whole (its left side the anchor's); where none fits, as PlaceBeside has it.
QRect PlaceApart(const QRect& anchor, QSize outer, int narrowest, const std::vector<QSize>& others,
                 const QRect& available);

// Where a window of this size (without its frame) first goes: in the middle of
// the available part of a screen, moved left so that a window `besideWidth`
// wide (frame included) fits on its right where the screen is wide enough
// for both. Its frame's top-left.
QPoint CenteredWithRoomBeside(QSize size, int besideWidth, const QRect& available);

// A remembered place, whatever numbers a settings file held, brought within
// reach of the screens before anything is computed with it: its size cut to
// far more than a screen's and its corner kept as far off. Placing it then
// cannot overflow, and a place off every screen stays off them.
QRect WithinReach(const QRect& place);
QRect WithinReach(QPoint topLeft, QSize size);

// The inside (geometry()) moved so that its frame (a title bar's height above
// it while the frame is not known) lies on the screen that holds the place, and
// cut where it is larger (a remembered place is taken within reach first); none when no screen
// holds it.
std::optional<QRect> HeldOnAScreen(const QWidget* window, QRect inside);
// The same, and where no screen holds the place, in the middle of the primary
// screen, cut to it.
QRect BroughtOntoAScreen(const QWidget* window, const QRect& remembered);

// The window's frame: as the window manager put it, or as estimated while it is not known.
QRect FrameOf(const QWidget* window);
// The offset of the inside from the frame's top-left, estimated while the
// frame is not known.
QPoint FrameOffset(const QWidget* window);

// Moves and sizes the window's inside, whatever its frame.
void PlaceInside(QWidget* window, const QRect& inside);

}  // namespace picoran
