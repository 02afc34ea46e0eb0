/*
 * Works out where windows go, mostly as plain arithmetic on rectangles, with a few functions that
 * ask Qt for the screens, the frame or the style. A remembered inside is first limited by
 * WithinReach, then widened to its frame by FrameOffset, held on a screen by HeldIn and turned
 * back into an inside by the same offset. PlaceBeside and PlaceApart take sizes with the frame and
 * also end in HeldIn. right() and bottom() of a QRect are its last pixels, hence the ones added
 * and taken in the sums.
 */
#include "ui/settings/window_place.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace picoran {

namespace {

constexpr int kGap = 8;          // between windows placed side by side
constexpr int kFrameBorder = 4;  // a window manager's border, while the frame is not known
// How far from the origin a remembered place may reach, and how large it may
// be: beyond any screen, and so far from the ends of int that placing it
// (frames added, moved onto a screen) never overflows.
constexpr qint64 kReach = 1 << 20;

// Takes 64-bit numbers so that the callers' sums cannot overflow before they are limited. A width
// or height of zero or less becomes 1.
QRect WithinReach(qint64 left, qint64 top, qint64 width, qint64 height) {
    const qint64 w = std::clamp<qint64>(width, 1, kReach);
    const qint64 h = std::clamp<qint64>(height, 1, kReach);
    return QRect(int(std::clamp<qint64>(left, -kReach, kReach)),
                 int(std::clamp<qint64>(top, -kReach, kReach)), int(w), int(h));
}

// The rectangle moved, and cut where it is larger, into the available part of a screen.
QRect HeldIn(QRect rect, const QRect& available) {
    // The size is cut first: std::clamp needs its lower bound not above its upper one. With 0 to
    // 1919 available and a width of 400, the left side may go up to 1520.
    rect.setSize(rect.size().boundedTo(available.size()));
    rect.moveLeft(std::clamp(rect.left(), available.left(), available.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), available.top(), available.bottom() - rect.height() + 1));
    return rect;
}

// The frame around the inside, by the offset of the inside within it.
QRect FrameAround(const QRect& inside, QPoint offset) {
    // The left border's width also stands for the right and bottom ones: with an offset of (4,
    // 30), an inside of 100 x 100 gets a frame of 108 x 134.
    return inside.adjusted(-offset.x(), -offset.y(), offset.x(), offset.x());
}

}  // namespace

QRect WithinReach(const QRect& place) {
    // The corners as stored: width() and height() themselves overflow for some.
    return WithinReach(place.left(), place.top(), qint64{place.right()} - place.left() + 1,
                       qint64{place.bottom()} - place.top() + 1);
}

QRect WithinReach(QPoint topLeft, QSize size) {
    return WithinReach(topLeft.x(), topLeft.y(), size.width(), size.height());
}

void CenterOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's size is centred because move() places a window by its frame's corner.
    QRect place(QPoint(0, 0), window->frameGeometry().size());
    place.moveCenter(screen->availableGeometry().center());
    window->move(place.topLeft());
}

QRect PlaceBeside(const QRect& anchor, QSize outer, int narrowest, const QRect& available) {
    const int rightRoom = available.right() - anchor.right() - kGap;
    const int leftRoom = anchor.left() - available.left() - kGap;
    const bool right =
        rightRoom >= outer.width() || (leftRoom < outer.width() && rightRoom >= leftRoom);
    const int room = right ? rightRoom : leftRoom;
    // The room may be less than the narrowest width, even negative. With a room of 250, an outer
    // width of 400 and a narrowest of 300, the width is 300, and HeldIn then pushes the window
    // over the anchor. The std::min keeps the bounds in order when the outer width is the smaller.
    const int width = std::clamp(room, std::min(narrowest, outer.width()), outer.width());
    QRect place(0, anchor.top(), width, outer.height());
    if (right)
        place.moveLeft(anchor.right() + 1 + kGap);
    else
        place.moveRight(anchor.left() - 1 - kGap);
    return HeldIn(place, available);
}

QRect PlaceApart(const QRect& anchor, QSize outer, int narrowest, const std::vector<QSize>& others,
                 const QRect& available) {
    const QRect beside = PlaceBeside(anchor, outer, narrowest, available);
    if (!beside.intersects(anchor)) return beside;
    for (const QSize size : others) {
        // HeldIn would cut a wider size, and these sizes are used whole or not at all.
        if (size.width() > available.width()) continue;
        QRect place(QPoint(anchor.left(), 0), size);
        if (available.bottom() - anchor.bottom() - kGap >= size.height())
            place.moveTop(anchor.bottom() + 1 + kGap);
        else if (anchor.top() - available.top() - kGap >= size.height())
            place.moveBottom(anchor.top() - 1 - kGap);
        else
            continue;
        return HeldIn(place, available);
    }
    return beside;
}

QPoint CenteredWithRoomBeside(QSize size, int besideWidth, const QRect& available) {
    const int frame = 2 * kFrameBorder;
    const int both = size.width() + frame + kGap + besideWidth;
    QRect place(QPoint(0, 0), size);
    place.moveCenter(available.center());
    // With a width of 600 and 300 beside it, both take 600 + 8 + 8 + 300 = 916; on 1920 pixels the
    // left side goes to 502. Where the two do not fit, the window stays in the middle.
    if (both <= available.width())
        place.moveLeft(available.left() + (available.width() - both) / 2);
    return place.topLeft();
}

QPoint FrameOffset(const QWidget* window) {
    const QPoint known = window->geometry().topLeft() - window->frameGeometry().topLeft();
    // No offset at all is taken as a frame not reported yet.
    if (!known.isNull()) return known;
    return {kFrameBorder,
            QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + kFrameBorder};
}

QRect FrameOf(const QWidget* window) {
    if (window->frameGeometry() != window->geometry()) return window->frameGeometry();
    return FrameAround(window->geometry(), FrameOffset(window));
}

std::optional<QRect> HeldOnAScreen(const QWidget* window, QRect inside) {
    inside = WithinReach(inside);
    const QPoint offset = FrameOffset(window);
    const QRect frame = FrameAround(inside, offset);
    // The frame's corner chooses the screen; the inside's corner is tried next, for a frame that
    // begins just past a screen's edge.
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) screen = QGuiApplication::screenAt(inside.topLeft());
    if (!screen) return std::nullopt;
    const QRect held = HeldIn(frame, screen->availableGeometry());
    // The borders' share is taken off the held frame to get the room for the inside. With an
    // offset of (4, 30), an inside of 1920 x 1080 on 1920 x 1040 available is cut to 1912 x 1006.
    return QRect(held.topLeft() + offset,
                 inside.size().boundedTo(held.size() - (frame.size() - inside.size())));
}

QRect BroughtOntoAScreen(const QWidget* window, const QRect& remembered) {
    const QRect inside = WithinReach(remembered);
    if (const std::optional<QRect> held = HeldOnAScreen(window, inside)) return *held;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen at all there is nothing to hold the place on, so it comes back limited but
    // not moved.
    if (!screen) return inside;
    const QPoint offset = FrameOffset(window);
    const QRect available = screen->availableGeometry();
    QRect frame = FrameAround(QRect(QPoint(0, 0), inside.size()), offset);
    frame.moveCenter(available.center());
    const QRect held = HeldIn(frame, available);
    return QRect(held.topLeft() + offset,
                 inside.size().boundedTo(held.size() - (frame.size() - inside.size())));
}

void PlaceInside(QWidget* window, const QRect& inside) { window->setGeometry(inside); }

}  // namespace picoran
