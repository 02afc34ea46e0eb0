// The 編集 menu's own commands: undo and redo; cut, copy and delete of the
// selected cells, and the paste of the clipboard's cells, which the select
// tool then carries.
#include <span>

#include "formats/region_clipboard.h"
#include "render/stage_picture.h"
#include "ui/main_window/main_window.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/stage/stage_view.h"

namespace picoran {

// A step may have changed the stage the preview shows.
void MainWindow::UndoStep() {
    document_.Undo();
    RenderExchangePreview();
}

void MainWindow::RedoStep() {
    document_.Redo();
    RenderExchangePreview();
}

void MainWindow::CutSelection() {
    if (!stageView_->HasSelection()) return;
    CopySelection();
    document_.ClearCells(stageView_->SelectedRegion(), WorkingDocument::ClearingStep::Cut);
}

void MainWindow::CopySelection() {
    const StageRegion region = stageView_->SelectedRegion();
    if (region.columns == 0) return;
    const std::vector<std::uint8_t> bytes = EncodeRegion(region);
    platform_.SetClipboardCells(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())),
                                ToQImage(render::RenderRegion(region)));
}

void MainWindow::DeleteSelection() {
    if (!stageView_->HasSelection()) return;
    document_.ClearCells(stageView_->SelectedRegion(), WorkingDocument::ClearingStep::Delete);
}

void MainWindow::PasteCells() {
    const QByteArray bytes = platform_.ClipboardCells();
    if (bytes.isEmpty()) {
        platform_.ShowMessage(tr("クリップボードにブロックがありません。"));
        return;
    }
    StageRegion region;
    const std::span<const std::uint8_t> read(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    if (DecodeRegion(read, region) != RegionReadError::None) {
        platform_.ShowMessage(tr("クリップボードのブロックを読めません。"));
        return;
    }
    stageView_->FloatCells(std::move(region));
}

}  // namespace picoran
