// The select tool: a rectangle of cells chosen by dragging, moved by dragging
// inside it, and cut, copied, pasted and deleted through the clipboard. The
// model takes and puts the cells by its placement rules; the window keeps the
// rectangle and draws the selection over the stage view.
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <span>

#include "formats/region_clipboard.h"
#include "render/stage_picture.h"
#include "ui/hints.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/rgb_picture.h"

namespace picoran {

namespace {

// Turns the select tool's presses, drags and releases into a rectangle of cells or a floating
// region. selection_ is the chosen rectangle, selectionAnchor_ the cell a new rectangle is dragged
// from, and floating_ holds cells drawn at a place but not yet written there: lifted ones come
// from the selection, the others from the clipboard. A lifted region is written on release, a
// pasted one on the next press. UpdateSelectionItems brings the actions and the hint in line with
// this state, ShowSelection the picture.
const QRgb kDashDark = qRgb(0, 0, 0);
const QRgb kDashLight = qRgb(255, 255, 255);
constexpr int kDashPixels = 2;

QPoint ClampedCell(QPoint cell) {
    return {std::clamp(cell.x(), 0, kGridSize - 1), std::clamp(cell.y(), 0, kGridSize - 1)};
}

// The cells between two corner cells, both included. (QRect::normalized would
// shrink a rectangle dragged up or left by a cell on each side.)
QRect CellsBetween(QPoint a, QPoint b) {
    // QRect built from two points includes both. Corners (5,3) and (2,7) become (2,3) and (5,7),
    // which is 4 columns by 5 rows.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Draws one pixel of a dashed line: dark and light by turns, so that it shows
// on every tile.
void DashPixel(QImage& picture, int x, int y) {
    // setPixel needs a position inside the image.
    if (!picture.rect().contains(x, y)) return;
    // The sum x + y makes the dashes run on around corners and from cell to cell: sums 0 and 1 are
    // dark, 2 and 3 light, 4 and 5 dark again.
    picture.setPixel(x, y, (x + y) / kDashPixels % 2 ? kDashLight : kDashDark);
}

}  // namespace

// Reads the cells from the document at each call; only the rectangle is kept, so after an edit or
// a change of stage the same rectangle yields the cells now under it.
StageRegion MainWindow::SelectedRegion() const {
    if (!selection_) return {};
    return document_.TakeRegion(selection_->left(), selection_->top(), selection_->right(),
                                selection_->bottom());
}

void MainWindow::SelectPress() {
    const QPoint cell(cursorColumn_, cursorRow_);
    // A waiting paste takes the press whole. PasteCells has dropped the anchor, so the rest of
    // this drag neither selects nor moves anything.
    if (floating_ && !floating_->lifted) {
        PutDownPaste();
        return;
    }
    const StageRegion region = SelectedRegion();
    const QPoint origin(region.column, region.row);
    // Takes is asked in the region's own coordinates, hence the subtraction. The same difference
    // is kept as the grab, so the region does not jump to the cursor when it is lifted.
    if (region.Takes(cell.x() - origin.x(), cell.y() - origin.y())) {
        floating_ = FloatingRegion{region, origin, cell - origin, true};
        UpdateSelectionItems();
        ShowSelection();
        return;
    }
    // The cursor may be outside the grid. Anchor and end are both clamped, so the rectangle stays
    // on the stage; a click without a drag selects one cell.
    selectionAnchor_ = ClampedCell(cell);
    selection_ = QRect(*selectionAnchor_, *selectionAnchor_);
    UpdateSelectionItems();
    ShowSelection();
}

void MainWindow::SelectDrag() {
    if (floating_) {
        FloatToCursor();
    } else if (selectionAnchor_) {
        selection_ = CellsBetween(*selectionAnchor_, ClampedCell({cursorColumn_, cursorRow_}));
        ShowSelection();
    }
}

void MainWindow::SelectRelease() {
    selectionAnchor_.reset();
    if (!floating_ || !floating_->lifted) return;
    // Taken out and cleared before the model is called: a change reported meanwhile reaches
    // SelectionUnderChange, which drops a lifted region. Moving from the optional's content does
    // not empty it, so the reset is needed as well.
    const FloatingRegion moved = std::move(*floating_);
    floating_.reset();
    UpdateSelectionItems();
    const QPoint from(moved.region.column, moved.region.row);
    // A click inside the selection ends where it began and makes no edit. Otherwise the rectangle
    // is shifted first, so a redraw during MoveRegion already outlines the new place.
    if (moved.place != from) {
        selection_->translate(moved.place - from);
        document_.MoveRegion(moved.region, moved.place.x(), moved.place.y());
    }
    ShowSelection();
}

void MainWindow::FloatToCursor() {
    const StageRegion& region = floating_->region;
    // With a grab of (2,0) and the cursor at (9,7) the box's top left cell is (7,7), before
    // clamping. The caller makes sure that something floats, and the region must not be larger
    // than the grid, or the bounds of the clamp would cross.
    const QPoint place = QPoint(cursorColumn_, cursorRow_) - floating_->grab;
    // The whole box stays on the stage, so every block of it lands.
    floating_->place = {std::clamp(place.x(), 0, kGridSize - region.columns),
                        std::clamp(place.y(), 0, kGridSize - region.rows)};
    ShowSelection();
}

void MainWindow::PutDownPaste() {
    const FloatingRegion pasted = std::move(*floating_);
    floating_.reset();
    // The pasted box becomes the selection before the model writes, so a redraw caused by the
    // paste outlines it.
    selection_ = QRect(pasted.place, QSize(pasted.region.columns, pasted.region.rows));
    UpdateSelectionItems();
    document_.PasteRegion(pasted.region, pasted.place.x(), pasted.place.y());
}

void MainWindow::EscapeSelection() {
    if (floating_) {
        // A move given up leaves the cells where they were.
        floating_.reset();
    } else {
        // Only reached when nothing floats. Giving up a move or a paste therefore keeps the
        // rectangle, and a second Esc drops it.
        selection_.reset();
        selectionAnchor_.reset();
    }
    UpdateSelectionItems();
    ShowSelection();
}

// A lifted region is a copy taken at the press and may no longer match the stage after a change,
// so the move is given up. A pasted region does not depend on the stage and goes on floating.
void MainWindow::SelectionUnderChange() {
    if (floating_ && floating_->lifted) {
        floating_.reset();
        UpdateSelectionItems();
    }
    ShowSelection();
}

void MainWindow::LeaveSelection() {
    selection_.reset();
    selectionAnchor_.reset();
    floating_.reset();
    UpdateSelectionItems();
    RemoveOutlines();
    stageView_->update();
}

void MainWindow::UpdateSelectionItems() {
    const bool selected = selection_.has_value();
    cutAction_->setEnabled(selected);
    copyAction_->setEnabled(selected);
    deleteAction_->setEnabled(selected);
    // A paste can float without any rectangle selected, and Esc must be able to give it up too.
    escapeShortcut_->setEnabled(selected || floating_.has_value());
    // The stage view's hint tells what its left button does now.
    QString hint = kPlacingHint;
    if (floating_ && !floating_->lifted)
        hint = QStringLiteral("左クリック：貼り付け　Esc：取りやめ");
    else if (tool_ == DrawingTool::Select)
        hint = QStringLiteral("ドラッグ：範囲を選択　選択の中をドラッグ：移動　Esc：選択をやめる");
    if (stageView_->statusTip() == hint) return;
    SetHint(stageView_, hint);
    // A status tip is shown when the mouse enters the widget. With the mouse already inside, no
    // such event comes, so the new hint is shown directly.
    if (stageView_->underMouse()) ShowHint(hint);
}

void MainWindow::CutSelection() {
    if (!selection_) return;
    // Copying comes first because it reads the cells from the stage, which the cut then takes
    // away.
    CopySelection();
    document_.CutRegion(SelectedRegion());
}

void MainWindow::CopySelection() {
    const StageRegion region = SelectedRegion();
    // With nothing to copy the clipboard keeps what it held.
    if (region.columns == 0) return;
    const std::vector<std::uint8_t> bytes = EncodeRegion(region);
    platform_.SetClipboardCells(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())),
                                ToQImage(render::RenderRegion(region)));
}

void MainWindow::DeleteSelection() {
    if (!selection_) return;
    document_.DeleteRegion(SelectedRegion());
}

void MainWindow::PasteCells() {
    const QByteArray bytes = platform_.ClipboardCells();
    if (bytes.isEmpty()) {
        platform_.ShowMessage(QStringLiteral("クリップボードにブロックがありません。"));
        return;
    }
    StageRegion region;
    const std::span<const std::uint8_t> read(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    // Decoded into a local region first, so an unreadable clipboard changes neither the tool nor
    // the selection.
    if (DecodeRegion(read, region) != RegionReadError::None) {
        platform_.ShowMessage(QStringLiteral("クリップボードのブロックを読めません。"));
        return;
    }
    // Comes before the region floats: it finishes a drag still running, and ShowSelection draws
    // only while the select tool is chosen.
    SetTool(DrawingTool::Select);
    selectionAnchor_.reset();
    // The zero grab puts the region's top left cell under the cursor; FloatToCursor then sets the
    // place.
    floating_ = FloatingRegion{std::move(region), {}, {}, false};
    UpdateSelectionItems();
    FloatToCursor();
}

void MainWindow::ShowSelection() {
    // Edits and stage changes call this with any tool; the outlines of the other tools must not be
    // removed here.
    if (tool_ != DrawingTool::Select) return;
    RemoveOutlines();
    if (floating_) {
        const StageRegion& region = floating_->region;
        if (floating_->lifted) {
            // The lifted cells leave empty cells behind until the release.
            StageRegion emptied = region;
            std::fill(emptied.cells.begin(), emptied.cells.end(), kEmptyCell);
            // Drawn before the lifted cells, so where the old and new places overlap the moved
            // cells stay on top.
            DrawRegion(emptied, {region.column, region.row}, true);
        }
        DrawRegion(region, floating_->place, true);
    } else if (selection_) {
        const StageRegion region = SelectedRegion();
        DrawRegion(region, {region.column, region.row}, false);
    }
    stageView_->update();
}

void MainWindow::DrawRegion(const StageRegion& region, QPoint place, bool withCells) {
    QImage& view = stageView_->Picture();
    const int cell = render::kCellPixels;
    if (withCells) {
        const QImage cells = ToQImage(render::RenderRegion(region));
        // Cells are copied one by one so that those the region does not take keep showing the
        // stage. The painter ends with this block, before DashPixel writes to the same image.
        QPainter painter(&view);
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
            const int x = (place.x() + c) * cell;
            const int y = (place.y() + r) * cell;
            for (int i = 0; i < cell; ++i) {
                // At the border of the box the neighbour asked for lies outside it, such as column
                // -1; Takes has to answer no there for the outer sides to be drawn.
                if (!region.Takes(c, r - 1)) DashPixel(view, x + i, y);
                if (!region.Takes(c, r + 1)) DashPixel(view, x + i, y + cell - 1);
                if (!region.Takes(c - 1, r)) DashPixel(view, x, y + i);
                if (!region.Takes(c + 1, r)) DashPixel(view, x + cell - 1, y + i);
            }
        }
    }
    // United with what is already recorded, because a move draws two regions and RemoveOutlines
    // has to restore both.
    outlined_ |=
        QRect(place.x() * cell, place.y() * cell, region.columns * cell, region.rows * cell);
}

}  // namespace picoran
