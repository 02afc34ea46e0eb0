// The stage view in a scroll area: its zoom in whole screen pixels per cell,
// fitted to the room the window gives it or chosen by the user, centred while
// it fits and scrolled (scroll bars, the wheel, a drag with the middle button)
// while it is larger. Ctrl with the wheel zooms about the mouse.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <optional>

#include "ui/settings/remembered.h"

namespace picoran {

class EditorSettings;
class StageView;

inline constexpr int kMinCellPixels = 8;
inline constexpr int kMaxCellPixels = 64;

// The zoom chosen (0 while it fits the window) and whether the view shows its grid.
inline constexpr Remembered<int> kRememberedZoom{"view/zoom", 0,
                                                 IntFrom<kMinCellPixels, kMaxCellPixels>};
inline constexpr Remembered<bool> kRememberedGrid{"view/grid", false, AnyBool};
// Whether the blocks show the signs of their colours.
inline constexpr Remembered<bool> kRememberedColorSigns{"view/colorSigns", false, AnyBool};

class StageScrollArea : public QScrollArea {
    Q_OBJECT

  public:
    StageScrollArea(StageView* view, QWidget* parent = nullptr);

    // The room it may take in its parent; it takes all of it while the view
    // is larger, else only the view's size, centred.
    void SetRoom(const QRect& room);
    // The screen pixels per cell: the chosen zoom, or the largest that fits.
    int CellPixels() const;
    // Where the view is while it fits the room: what the controls under it
    // line up with, so that they stay at every zoom.
    QRect FittedPlace() const;
    // Nothing while the zoom follows the room.
    std::optional<int> ChosenCellPixels() const { return chosen_; }
    // Fits the view to the room from now on, or keeps a chosen zoom (held to
    // its range).
    void SetChosenCellPixels(std::optional<int> cellPixels);
    // One step larger or smaller, about the middle of what is shown.
    void ZoomIn();
    void ZoomOut();

    // The zoom and the view's grid as a former run left them, and kept for the next.
    void Recall(const EditorSettings& settings);
    void Remember(EditorSettings& settings) const;

  signals:
    // The zoom changed, or the place of what is shown.
    void zoomChanged(int cellPixels);
    void placeChanged(const QRect& shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int FittingCellPixels() const;
    // Zooms to the cell pixels keeping the view's point under the same place
    // on the screen.
    void ZoomAbout(int cellPixels, QPoint viewPoint);
    void Place();

    StageView* view_;
    QRect room_;
    std::optional<int> chosen_;
    int wheelTurn_ = 0;                 // the wheel's turn with Ctrl not yet zoomed by
    std::optional<QPoint> scrollGrab_;  // where the middle button took the view, on the screen
};

}  // namespace picoran
