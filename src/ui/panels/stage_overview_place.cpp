// Where the stage overview appears: where it was last, else beside the
// editor's windows.
#include <QScreen>

#include "model/document.h"
#include "ui/panels/stage_overview.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/window_place.h"

namespace picoran {

void StageOverview::PlaceAsBefore(const EditorSettings& settings, const QWidget& window,
                                  const QRect& anchor) {
    if (const std::optional<QRect> place = settings.Recalled(kRememberedOverviewPlace))
        if (const std::optional<QRect> held = HeldOnAScreen(this, *place)) {
            PlaceInside(this, *held);
            return;
        }
    const QScreen* shown = window.screen();
    if (!shown) return;
    const QPoint offset = FrameOffset(this);
    const QSize frame(2 * offset.x(), offset.y() + offset.x());
    // Below or above the editor's windows, in as many columns as fit there,
    // where neither side has room.
    std::vector<QSize> across;
    for (int columns = kStageCount; columns >= 2; columns /= 2)
        across.push_back(SizeFor(columns) + frame);
    const int narrowest = SizeFor(2).width() + frame.width();
    const QRect available = shown->availableGeometry();
    QRect outer = PlaceApart(anchor, size() + frame, narrowest, across, available);
    // Where nothing fits apart from both, apart from the main window at least.
    const QRect main = FrameOf(&window);
    if (outer.intersects(main))
        outer = PlaceApart(main, size() + frame, narrowest, across, available);
    PlaceInside(this, QRect(outer.topLeft() + offset, outer.size() - frame));
}

void StageOverview::Remember(EditorSettings& settings) const {
    settings.Remember(kRememberedOverviewPlace, geometry());
}

}  // namespace picoran
