/*
 * Carries out the edit commands on the working document, the stage view and the clipboard. Copy
 * encodes the selected region into bytes and gives the clipboard these together with a rendered
 * picture; cut is that copy followed by a clearing. Paste decodes the bytes and hands the region
 * to the view to float, making no call on the document itself.
 */
#include "ui/commands/edit_commands.h"

#include <span>

#include "editor/working_document.h"
#include "formats/region_clipboard.h"
#include "render/stage_picture.h"
#include "ui/panels/left_panel.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/platform.h"
#include "ui/stage/stage_view.h"

namespace picoran {

// A step may have changed the stage the preview shows.
void EditCommands::UndoStep() {
    context_.document.Undo();
    context_.panel.RenderExchangePreview();
}

void EditCommands::RedoStep() {
    context_.document.Redo();
    context_.panel.RenderExchangePreview();
}

void EditCommands::CutSelection() {
    if (!context_.view.HasSelection()) return;
    // The cells must be on the clipboard before they are cleared. If the copy throws, the document
    // keeps them.
    CopySelection();
    context_.document.ClearCells(context_.view.SelectedRegion(),
                                 WorkingDocument::ClearingStep::Cut);
}

void EditCommands::CopySelection() {
    const StageRegion region = context_.view.SelectedRegion();
    // No columns means nothing is selected; the clipboard then keeps what it had.
    if (region.columns == 0) return;
    const std::vector<std::uint8_t> bytes = EncodeRegion(region);
    context_.platform.SetClipboardCells(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<qsizetype>(bytes.size())),
                                        ToQImage(render::RenderRegion(region)));
}

void EditCommands::DeleteSelection() {
    if (!context_.view.HasSelection()) return;
    context_.document.ClearCells(context_.view.SelectedRegion(),
                                 WorkingDocument::ClearingStep::Delete);
}

void EditCommands::PasteCells() {
    const QByteArray bytes = context_.platform.ClipboardCells();
    if (bytes.isEmpty()) {
        context_.platform.ShowMessage(tr("クリップボードにブロックがありません。"));
        return;
    }
    StageRegion region;
    // The span only points into bytes, which must stay alive and unchanged until the region is
    // decoded.
    const std::span<const std::uint8_t> read(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    // Clipboard data that does not decode ends here with a message, before the view is touched.
    if (DecodeRegion(read, region) != RegionReadError::None) {
        context_.platform.ShowMessage(tr("クリップボードのブロックを読めません。"));
        return;
    }
    context_.view.FloatCells(std::move(region));
}

}  // namespace picoran
