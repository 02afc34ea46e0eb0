// The zoom, the grid and the colour signs as the editor remembers them between runs.
#include "ui/settings/editor_settings.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"

namespace picoran {

void StageScrollArea::Recall(const EditorSettings& settings) {
    const int cellPixels = settings.Recall(kRememberedZoom);
    SetChosenCellPixels(cellPixels ? std::optional<int>(cellPixels) : std::nullopt);
    view_->SetGridShown(settings.Recall(kRememberedGrid));
    view_->SetColorSignsShown(settings.Recall(kRememberedColorSigns));
}

void StageScrollArea::Remember(EditorSettings& settings) const {
    settings.Remember(kRememberedZoom, chosen_.value_or(0));
    settings.Remember(kRememberedGrid, view_->GridShown());
    settings.Remember(kRememberedColorSigns, view_->ColorSignsShown());
}

}  // namespace picoran
