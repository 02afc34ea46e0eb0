// What the palette remembers between runs: its tab and its place.
#include <QScreen>
#include <QTabWidget>

#include "ui/panels/block_palette.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/window_place.h"

namespace picoran {

void BlockPalette::RecallTab(const EditorSettings& settings) {
    if (const std::optional<int> tab = settings.Recalled(kRememberedPaletteTab))
        tabs_->setCurrentIndex(*tab);
}

void BlockPalette::PlaceAsBefore(const EditorSettings& settings, const QWidget& beside) {
    // A remembered place is kept as it is, only held on the screen.
    if (const std::optional<QPoint> place = settings.Recalled(kRememberedPalettePlace))
        if (const std::optional<QRect> held = HeldOnAScreen(this, WithinReach(*place, size()))) {
            PlaceInside(this, QRect(held->topLeft(), size()));
            return;
        }
    const QScreen* shown = beside.screen();
    if (!shown) return;
    const QSize largest = LargestOuterSize();
    const QRect outer = PlaceApart(FrameOf(&beside), largest, largest.width(), {largest},
                                   shown->availableGeometry());
    PlaceInside(this, QRect(outer.topLeft() + FrameOffset(this), size()));
}

QSize BlockPalette::LargestOuterSize() const {
    QSize largest;
    for (int tab = 0; tab < tabs_->count(); ++tab)
        largest = largest.expandedTo(OuterSizeForTab(tab));
    return largest;
}

void BlockPalette::Remember(EditorSettings& settings) const {
    settings.Remember(kRememberedPaletteTab, tabs_->currentIndex());
    // The inside, which is moved back as it is whether the frame is known or not.
    if (isVisible()) settings.Remember(kRememberedPalettePlace, geometry().topLeft());
}

}  // namespace picoran
