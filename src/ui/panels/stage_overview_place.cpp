// Where the stage overview appears: where it was last, else beside the
// editor's windows.
#include <QScreen>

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
    const QRect outer = PlaceBeside(anchor, size() + frame, SizeFor(2).width() + frame.width(),
                                    shown->availableGeometry());
    PlaceInside(this, QRect(outer.topLeft() + offset, outer.size() - frame));
}

void StageOverview::Remember(EditorSettings& settings) const {
    settings.Remember(kRememberedOverviewPlace, geometry());
}

}  // namespace picoran
