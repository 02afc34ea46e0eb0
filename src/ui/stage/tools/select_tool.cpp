/*
 * Keeps a rectangle of selected cells and, on top of it, at most one floating region, either
 * pasted or lifted from the selection. Press decides which of the two a drag works on, Drag
 * updates it, and Release ends the drag and writes a move to the document. A paste is written by
 * the next press instead. Until then floating cells are only drawn over the view. Draw shows the
 * whole state anew, so the methods change the fields first and then call it.
 */
#include "ui/stage/tools/select_tool.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "render/stage_picture.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

constexpr QRgb kKeyCursorPen = qRgb(255, 255, 255);

QPoint PointOf(CellPoint cell) { return {cell.column, cell.row}; }

}  // namespace

StageRegion SelectTool::SelectedRegion() const {
    if (!selection_) return {};
    // Both corners are included: QRect's right() is left + width - 1, so a selection at column 3
    // of width 2 passes 3 and 4. The cells are read from the document at each call, so they follow
    // later edits.
    return view_.Document().TakeRegion(selection_->left(), selection_->top(), selection_->right(),
                                       selection_->bottom());
}

void SelectTool::FloatCells(StageRegion cells) {
    anchor_.reset();
    // The empty grab puts the box's top-left cell under the cursor, and FloatToCursor fills in the
    // place. The false marks a paste, which Release leaves floating.
    floating_ = FloatingRegion{std::move(cells), {}, {}, false};
    FloatToCursor();
}

void SelectTool::Deactivate() {
    selection_.reset();
    anchor_.reset();
    floating_.reset();
    view_.RemoveOutlines();
    view_.update();
}

void SelectTool::Press() {
    const QPoint cell = PointOf(view_.CursorCell());
    // Tested before the selection, so a click that puts a paste down does not also lift or select
    // cells.
    if (floating_ && !floating_->lifted) {
        PutDownPaste();
        return;
    }
    const StageRegion region = SelectedRegion();
    const QPoint origin(region.column, region.row);
    // Takes counts from the region's own corner, not the stage's. A press on a cell that the
    // region's box covers but does not take starts a new rectangle.
    if (region.Takes(cell.x() - origin.x(), cell.y() - origin.y())) {
        // With the region at column 5, a press at column 7 gives a grab of 2; a drag to column 10
        // then places the box at 10 - 2 = 8.
        floating_ = FloatingRegion{region, origin, cell - origin, true};
        Draw();
        return;
    }
    anchor_ = ClampedToGrid(view_.CursorCell());
    selection_ = CellsBetween(*anchor_, *anchor_);
    Draw();
}

void SelectTool::Drag() {
    const CellPoint cell = view_.CursorCell();
    if (InGrid(cell.column, cell.row)) view_.ReportCursorCell();
    // Floating cells go first; the rectangle grows only while a pressed corner is kept.
    if (floating_) {
        FloatToCursor();
    } else if (anchor_) {
        selection_ = CellsBetween(*anchor_, ClampedToGrid(cell));
        Draw();
    }
}

void SelectTool::Release() {
    anchor_.reset();
    if (!floating_ || !floating_->lifted) return;
    const FloatingRegion moved = std::move(*floating_);
    // Emptied before the document is edited, so a FollowStage during the edit finds nothing lifted
    // and draws the selection.
    floating_.reset();
    const QPoint from(moved.region.column, moved.region.row);
    if (moved.place != from) {
        // Shifted by the distance moved, not set to the region's box, as the region may reach
        // beyond the rectangle. A move from column 5 to 8 shifts it by 3. A lift starts from a
        // selection, so there is one to shift.
        selection_->translate(moved.place - from);
        view_.Document().MoveCells(moved.region, moved.place.x(), moved.place.y());
    }
    Draw();
}

void SelectTool::Hover() {
    // No brush outline: the selection stays drawn, pasted cells follow.
    const CellPoint cell = view_.CursorCell();
    if (InGrid(cell.column, cell.row)) view_.ReportCursorCell();
    if (floating_) FloatToCursor();
}

void SelectTool::ShowKeyCursor() {
    Hover();
    // Floating cells were already redrawn by Hover. Otherwise this clears the outline of the
    // cursor's last cell.
    if (!floating_) Draw();
    view_.ReportCursorCell();
    const CellPoint cell = view_.CursorCell();
    view_.DrawOutline(QRect(cell.column, cell.row, 1, 1), kKeyCursorPen, false);
}

void SelectTool::SelectBetween(CellPoint anchor, CellPoint cell) {
    // Cells to paste keep following the cursor.
    if (floating_) return;
    selection_ = CellsBetween(ClampedToGrid(anchor), ClampedToGrid(cell));
    Draw();
}

void SelectTool::FollowStage() {
    // Pasted cells keep floating, as they do not depend on the stage shown.
    if (floating_ && floating_->lifted) floating_.reset();
    Draw();
}

void SelectTool::Escape() {
    // With a selection and floating cells, the first Esc drops only the floating cells and the
    // second clears the selection.
    if (floating_) {
        // A move given up leaves the cells where they were.
        floating_.reset();
    } else {
        selection_.reset();
        anchor_.reset();
    }
    Draw();
}

QString SelectTool::Hint() const {
    if (floating_ && !floating_->lifted)
        return QCoreApplication::translate("StageTool", "左クリック：貼り付け　Esc：取りやめ");
    return QCoreApplication::translate(
        "StageTool", "ドラッグ：範囲を選択　選択の中をドラッグ：移動　Esc：選択をやめる");
}

// Needs a floating region no larger than the grid, since std::clamp requires its upper bound not
// to lie below 0. A box 4 columns wide starts at kGridSize - 4 at the latest.
void SelectTool::FloatToCursor() {
    const StageRegion& region = floating_->region;
    const QPoint place = PointOf(view_.CursorCell()) - floating_->grab;
    // The whole box stays on the stage, so every block of it lands.
    floating_->place = {std::clamp(place.x(), 0, kGridSize - region.columns),
                        std::clamp(place.y(), 0, kGridSize - region.rows)};
    Draw();
}

void SelectTool::PutDownPaste() {
    const FloatingRegion pasted = std::move(*floating_);
    floating_.reset();
    // The pasted box becomes the selection, so the next press inside it can lift the cells again.
    selection_ = QRect(pasted.place, QSize(pasted.region.columns, pasted.region.rows));
    view_.Document().PasteCells(pasted.region, pasted.place.x(), pasted.place.y());
}

void SelectTool::Draw() {
    view_.RemoveOutlines();
    if (floating_) {
        const StageRegion& region = floating_->region;
        if (floating_->lifted) {
            // The lifted cells leave empty cells behind until the release.
            StageRegion emptied = region;
            std::fill(emptied.cells.begin(), emptied.cells.end(), kEmptyCell);
            DrawRegion(emptied, {region.column, region.row}, true);
        }
        // Drawn after the emptied cells, so where the old and new places overlap the floating
        // cells stay visible.
        DrawRegion(region, floating_->place, true);
    } else if (selection_) {
        const StageRegion region = SelectedRegion();
        DrawRegion(region, {region.column, region.row}, false);
    }
    view_.update();
}

void SelectTool::DrawRegion(const StageRegion& region, QPoint place, bool withCells) {
    if (withCells) {
        QImage& picture = view_.DrawOver(QRect(place, QSize(region.columns, region.rows)));
        const int cell = render::kCellPixels;
        // The box is rendered whole but copied cell by cell, so the stage shows through where the
        // region takes no cell.
        const QImage cells = ToQImage(render::RenderRegion(region));
        QPainter painter(&picture);
        for (int c = 0; c < region.columns; ++c)
            for (int r = 0; r < region.rows; ++r)
                if (region.Takes(c, r))
                    painter.drawImage(QPoint((place.x() + c) * cell, (place.y() + r) * cell), cells,
                                      QRect(c * cell, r * cell, cell, cell));
    }
    // The outline runs along the sides of taken cells that face no taken cell.
    for (int c = 0; c < region.columns; ++c) {
        for (int r = 0; r < region.rows; ++r) {
            if (!region.Takes(c, r)) continue;
            const QPoint at = place + QPoint(c, r);
            // On the box's rim these calls ask for index -1 or one past the last; Takes must
            // answer false there for the outer sides to be dashed.
            if (!region.Takes(c, r - 1)) view_.DashCellSide(at, Qt::TopEdge);
            if (!region.Takes(c, r + 1)) view_.DashCellSide(at, Qt::BottomEdge);
            if (!region.Takes(c - 1, r)) view_.DashCellSide(at, Qt::LeftEdge);
            if (!region.Takes(c + 1, r)) view_.DashCellSide(at, Qt::RightEdge);
        }
    }
}

}  // namespace picoran
