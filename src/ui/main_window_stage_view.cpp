// The stage picture and the mouse editing of the stage view. The editing rules
// are the model's; the window draws every cell the working document reports.
#include <QLabel>
#include <QPainter>
#include <string>

#include "model/block_counts.h"
#include "render/stage_picture.h"
#include "ui/arrow_spin_box.h"
#include "ui/block_palette.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/rgb_picture.h"
#include "ui/status_bar.h"

namespace picoran {

namespace {
const QRgb kHoverPen = qRgb(255, 255, 255);
const QRgb kPlacementPen = qRgb(0, 255, 255);
}  // namespace

void MainWindow::PaintCell(int column, int row) {
    const StageDocument& record = document_.Record();
    const int stage = document_.CurrentStage();
    const int kind = record.Kinds[stage][column][row];
    render::PaintCell(stagePicture_, column * render::kCellPixels, row * render::kCellPixels,
                      record.Colors[stage][column][row], record.Shades[stage][column][row], kind,
                      render::StandardTileSheets(), render::EmptyCellFill(debugView_, kind));
}

void MainWindow::DrawCell(int column, int row) {
    if (!InGrid(column, row)) return;
    PaintCell(column, row);
    CopyPixels(stagePicture_, stageView_->Picture(),
               QRect(column * render::kCellPixels, row * render::kCellPixels, render::kCellPixels,
                     render::kCellPixels));
}

void MainWindow::RedrawStage() {
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) PaintCell(column, row);
    // The view keeps a copy of its own, so outlines never reach the clean picture.
    stageView_->SetPicture(ToQImage(stagePicture_));
    outlined_ = QRect();
    UpdateBlockCounts();
}

QImage MainWindow::StagePicture() const { return ToQImage(stagePicture_); }

void MainWindow::CellWritten(int column, int row) { DrawCell(column, row); }

void MainWindow::StageEdited() {
    stageView_->update();
    UpdateBlockCounts();
    ShowPanelCell();
    SelectionUnderChange();
}

void MainWindow::StageShown() {
    const QSignalBlocker quiet(stageSpin_);
    stageSpin_->setValue(document_.CurrentStage() + 1);
    RedrawStage();
    ShowPanelCell();
    // The selection stays with the view: it may be carried to another stage.
    SelectionUnderChange();
}

QString MainWindow::CellStatusText(int column, int row) const {
    std::string color, shade;
    if (InGrid(column, row)) {
        const StageDocument& record = document_.Record();
        const int stage = document_.CurrentStage();
        ColorName(record.Colors[stage][column][row], color);
        ShadeName(record.Shades[stage][column][row], shade);
    }
    return QStringLiteral("[色：") + QString::fromStdString(color) + QStringLiteral("/明暗：") +
           QString::fromStdString(shade) + QStringLiteral("]");
}

QRect MainWindow::OutlineRect(int column, int row) const {
    const Footprint footprint = FootprintOf(brush_.shape);
    return QRect(column * render::kCellPixels, row * render::kCellPixels,
                 footprint.columns * render::kCellPixels, footprint.rows * render::kCellPixels);
}

void MainWindow::DrawOutline(int column, int row, QRgb penColor) {
    DrawOutlineRect(OutlineRect(column, row), penColor, true);
}

void MainWindow::DrawOutlineRect(const QRect& outline, QRgb penColor, bool hatched) {
    QPainter painter(&stageView_->Picture());
    painter.setPen(QPen(QColor(penColor), 1));
    painter.setBrush(hatched ? QBrush(Qt::white, Qt::DiagCrossPattern) : QBrush(Qt::NoBrush));
    outlined_ |= outline.intersected(stageView_->Picture().rect());
    // A one-pixel pen covers one pixel more than the rectangle's width and height.
    painter.drawRect(outline.x(), outline.y(), outline.width() - 1, outline.height() - 1);
}

void MainWindow::RemoveOutlines() {
    CopyPixels(stagePicture_, stageView_->Picture(), outlined_);
    outlined_ = QRect();
}

void MainWindow::ShowCursorCell() {
    statusBar_->SetPanelText(kPositionPanel,
                             QStringLiteral("(%1,%2)").arg(cursorColumn_).arg(cursorRow_));
    panelCell_ = CursorCell();
    ShowPanelCell();
}

void MainWindow::ShowPanelCell() {
    if (panelCell_)
        statusBar_->SetPanelText(kCellPanel, CellStatusText(panelCell_->column, panelCell_->row));
}

void MainWindow::StageViewMouseMove(int x, int y) {
    const int previousColumn = cursorColumn_;
    const int previousRow = cursorRow_;
    // Truncating division: -5 is still column 0, -16 is column -1.
    cursorColumn_ = x / kScreenCellPixels;
    cursorRow_ = y / kScreenCellPixels;
    if (cursorColumn_ == previousColumn && cursorRow_ == previousRow) return;
    if (tool_ == DrawingTool::Select && !dragging_) {
        // No brush outline: the selection stays drawn, pasted cells follow.
        if (InGrid(cursorColumn_, cursorRow_)) ShowCursorCell();
        if (floating_) FloatToCursor();
        return;
    }
    RemoveOutlines();
    stageView_->update();
    if (dragging_) {
        ToolDrag();
        return;
    }
    if (!InReach(brush_.shape, cursorColumn_, cursorRow_)) return;
    ShowCursorCell();
    DrawOutline(cursorColumn_, cursorRow_, kHoverPen);
}

void MainWindow::StageViewMousePress(Qt::MouseButton button, int x, int y) {
    // A press acts on the cell of the last mouse move; where no move reported
    // the pressed cell yet, it is reported first.
    if (x / kScreenCellPixels != cursorColumn_ || y / kScreenCellPixels != cursorRow_)
        StageViewMouseMove(x, y);
    if (button == Qt::LeftButton) {
        dragging_ = true;
        ToolPress();
    } else if (button == Qt::RightButton) {
        PickAtCursor();
    }
}

void MainWindow::StageViewMouseRelease() {
    // Any button's release ends a drag.
    if (dragging_) {
        dragging_ = false;
        ToolRelease();
    }
    // No reach test: at the edge the outline is cut by the picture's border.
    if (tool_ != DrawingTool::Select) DrawOutline(cursorColumn_, cursorRow_, kHoverPen);
    stageView_->update();
}

void MainWindow::PlaceBrushAtCursor() {
    if (!document_.Place(brush_, cursorColumn_, cursorRow_, symmetry_)) return;
    DrawOutline(cursorColumn_, cursorRow_, kPlacementPen);
    // The cell placed at, also where the cursor is beyond the brush's reach.
    panelCell_ = CursorCell();
    ShowPanelCell();
    stageView_->update();
}

void MainWindow::PickAtCursor() {
    const Pick pick = document_.PickAt(cursorColumn_, cursorRow_);
    if (pick.action == PickAction::Nothing) return;
    // The palette shows the picked block and reports it back as the brush.
    palette_->SetBrush(ApplyPick(brush_, pick));
}

void MainWindow::UpdateBlockCounts() {
    const BlockCounts counts = CountBlocks(document_.Record(), document_.CurrentStage());
    for (int color = 0; color < kColorCount; ++color) {
        QLabel* label = counters_[static_cast<std::size_t>(color)];
        const QString text = QString::fromStdString(CounterText(counts, color));
        if (label->text() == text) continue;
        label->setText(text);
        // The label is as wide as its text; its height stays.
        label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
    }
}

}  // namespace picoran
