/*
 * Fills from the cursor's cell at the press; a drag adds nothing.
 */
#include "ui/stage/tools/fill_tool.h"

#include "ui/stage/stage_view.h"

namespace picoran {

void FillTool::Press() {
    view_.Document().FillFrom(view_.CurrentBrush(), view_.CursorCell(), view_.CurrentSymmetry());
}

}  // namespace picoran
