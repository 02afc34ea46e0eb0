// The drawing tools and the live symmetry: their choice, what the stage view's
// left button does with each, the previews of a drag and the symmetry's axes.
// The pen keeps the edit modes; the other tools place the brush.
#include <QAction>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "render/stage_picture.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"

namespace picoran {

namespace {

// Routes the left button's press, drag and release to the chosen tool. The pen writes while
// dragging, between BeginStroke and EndStroke; rectangle and line only show a preview from
// dragStart_ and write on release; fill acts on the press alone; select hands over to the
// selection methods. The previews repeat their shape under the same symmetry that is passed to the
// model.
const QRgb kPreviewPen = qRgb(0, 255, 255);
const QColor kAxisColor(255, 255, 255, 96);

bool ShiftHeld() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

bool MirrorsLeftRight(Symmetry symmetry) {
    return symmetry == Symmetry::LeftRight || symmetry == Symmetry::Both;
}

bool MirrorsTopBottom(Symmetry symmetry) {
    return symmetry == Symmetry::TopBottom || symmetry == Symmetry::Both;
}

QRect CellsRect(CellPoint a, CellPoint b) {
    const int left = std::min(a.column, b.column);
    const int top = std::min(a.row, b.row);
    // The added one counts both end cells: columns 2 and 5 span 4 cells, and a cell paired with
    // itself spans 1.
    return QRect(left * render::kCellPixels, top * render::kCellPixels,
                 (std::abs(a.column - b.column) + 1) * render::kCellPixels,
                 (std::abs(a.row - b.row) + 1) * render::kCellPixels);
}

// The rectangle of picture pixels and its mirror images under the symmetry.
std::vector<QRect> MirroredRects(const QRect& rect, Symmetry symmetry) {
    constexpr int size = render::kStagePictureSize;
    std::vector<QRect> rects{rect};
    // The gap on the right becomes the gap on the left: a rectangle at x 0 lands at size minus its
    // width, touching the other edge.
    const QRect leftRight(size - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
    if (MirrorsLeftRight(symmetry)) rects.push_back(leftRight);
    if (MirrorsTopBottom(symmetry)) {
        rects.push_back(
            QRect(rect.x(), size - rect.y() - rect.height(), rect.width(), rect.height()));
        // Both mirrors together need a fourth rectangle, in the diagonally opposite corner. A
        // single mirror gives two rectangles, no symmetry one.
        if (MirrorsLeftRight(symmetry))
            rects.push_back(
                QRect(leftRight.x(), size - rect.y() - rect.height(), rect.width(), rect.height()));
    }
    return rects;
}

}  // namespace

// This and SetEditMode call each other: a tool other than the pen asks for the Place mode, and a
// point mode asks for the pen. It ends there, since Place asks for no tool and the pen for no
// mode.
void MainWindow::SetTool(DrawingTool tool) {
    // A key pressed while dragging ends the drag as a release would.
    if (dragging_) {
        dragging_ = false;
        // tool_ is still the old one, so the tool that began the drag finishes it.
        ToolRelease();
    }
    // Choosing the select tool again keeps the selection.
    if (tool_ == DrawingTool::Select && tool != DrawingTool::Select) LeaveSelection();
    tool_ = tool;
    // The actions are indexed by the enumerator's value, so their order must match DrawingTool.
    toolActions_[static_cast<std::size_t>(tool)]->setChecked(true);
    // The tools other than the pen place the brush.
    if (tool != DrawingTool::Pen) SetEditMode(EditMode::Place);
    // Needed again after LeaveSelection, which ran while tool_ was still Select and so chose that
    // tool's hint.
    UpdateSelectionItems();
    // The select tool draws no brush outline: the last one goes.
    if (tool == DrawingTool::Select) ShowSelection();
}

void MainWindow::SetSymmetry(Symmetry symmetry) {
    symmetry_ = symmetry;
    symmetryActions_[static_cast<std::size_t>(symmetry)]->setChecked(true);
    stageView_->update();
}

void MainWindow::PaintSymmetryAxes(QPainter& painter) const {
    // Two screen pixels wide, one on each side of the middle.
    const QRect view = stageView_->rect();
    if (MirrorsLeftRight(symmetry_))
        painter.fillRect(QRect(view.width() / 2 - 1, 0, 2, view.height()), kAxisColor);
    if (MirrorsTopBottom(symmetry_))
        painter.fillRect(QRect(0, view.height() / 2 - 1, view.width(), 2), kAxisColor);
}

// Lets a rectangle dragged past the edge end at the border cell.
CellPoint MainWindow::CursorCellInGrid() const {
    return {std::clamp(cursorColumn_, 0, kGridSize - 1), std::clamp(cursorRow_, 0, kGridSize - 1)};
}

void MainWindow::ShowDragPreview() {
    RemoveOutlines();
    if (tool_ == DrawingTool::Rectangle) {
        for (const QRect& rect :
             MirroredRects(CellsRect(dragStart_, CursorCellInGrid()), symmetry_))
            DrawOutlineRect(rect, kPreviewPen, false);
    } else {
        // The line's end is not clamped, so the line keeps its direction when the cursor leaves
        // the grid; the cells outside are skipped.
        for (const CellPoint cell : LineCells(dragStart_, CursorCell())) {
            if (!InGrid(cell.column, cell.row)) continue;
            for (const QRect& rect : MirroredRects(CellsRect(cell, cell), symmetry_))
                DrawOutlineRect(rect, kPreviewPen, true);
        }
    }
    stageView_->update();
}

void MainWindow::ApplyEditMode() {
    switch (CurrentEditMode()) {
        case EditMode::Place:
            PlaceBrushAtCursor();
            break;
        case EditMode::ZeroPoint:
            document_.MakeZeroPoint(cursorColumn_, cursorRow_, symmetry_);
            break;
        case EditMode::OnePoint:
            document_.MakeOnePoint(cursorColumn_, cursorRow_, symmetry_);
            break;
    }
}

void MainWindow::ToolPress() {
    switch (tool_) {
        case DrawingTool::Pen:
            // Opened before the first cell is written, so that the press and the drag belong to
            // one stroke.
            document_.BeginStroke();
            ApplyEditMode();
            break;
        case DrawingTool::Rectangle:
        case DrawingTool::Line:
            dragStart_ = CursorCellInGrid();
            ShowDragPreview();
            break;
        case DrawingTool::Fill:
            document_.FillArea(brush_, CursorCell(), symmetry_);
            break;
        case DrawingTool::Select:
            SelectPress();
            break;
    }
}

void MainWindow::ToolDrag() {
    switch (tool_) {
        case DrawingTool::Pen:
            // Out of reach nothing is placed, but the stroke stays open and goes on when the
            // cursor returns.
            if (!InReach(brush_.shape, cursorColumn_, cursorRow_)) return;
            ShowCursorCell();
            ApplyEditMode();
            break;
        case DrawingTool::Rectangle:
        case DrawingTool::Line:
            // The preview follows the cursor outside the grid, while the status bar keeps the last
            // cell inside it.
            if (InGrid(cursorColumn_, cursorRow_)) ShowCursorCell();
            ShowDragPreview();
            break;
        case DrawingTool::Select:
            if (InGrid(cursorColumn_, cursorRow_)) ShowCursorCell();
            SelectDrag();
            break;
        case DrawingTool::Fill:
            break;
    }
}

void MainWindow::ToolRelease() {
    switch (tool_) {
        case DrawingTool::Pen:
            document_.EndStroke();
            break;
        case DrawingTool::Rectangle:
            // The preview goes before the model writes: only reported cells are redrawn, so
            // outlines on other cells would stay.
            RemoveOutlines();
            // Shift is read at the release; holding it earlier in the drag has no effect.
            document_.DrawRectangle(brush_, dragStart_, CursorCellInGrid(), ShiftHeld(), symmetry_);
            break;
        case DrawingTool::Line:
            RemoveOutlines();
            document_.DrawLine(brush_, dragStart_, CursorCell(), symmetry_);
            break;
        case DrawingTool::Select:
            SelectRelease();
            break;
        case DrawingTool::Fill:
            break;
    }
}

}  // namespace picoran
