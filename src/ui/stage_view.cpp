/*
 * Turns mouse input on the stage into calls on the current tool, and keeps the shown picture in
 * step with the document. There are two pictures: stagePicture_ holds the clean stage, while
 * Picture() is the copy on screen, over which tools draw. outlined_ bounds what they have drawn,
 * so RemoveOutlines can restore just that part from the clean one. Mouse events run inside Guard,
 * which afterwards reports any change in the tool's hint, selection or mode. Document changes
 * arrive through the observer methods, which repaint and then let the tool draw itself again.
 */
#include "ui/stage_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <utility>

#include "render/stage_picture.h"
#include "ui/guard.h"
#include "ui/hints.h"
#include "ui/rgb_picture.h"
#include "ui/select_tool.h"

namespace picoran {

namespace {

const QColor kAxisColor(255, 255, 255, 96);

QRect PixelsOf(const QRect& cells) {
    return QRect(cells.x() * render::kCellPixels, cells.y() * render::kCellPixels,
                 cells.width() * render::kCellPixels, cells.height() * render::kCellPixels);
}

}  // namespace

StageView::StageView(WorkingDocument& document, Platform& platform, QWidget* parent)
    : PictureView(parent),
      document_(document),
      platform_(platform),
      stagePicture_(render::kStagePictureSize, render::kStagePictureSize) {
    setObjectName(QStringLiteral("stageView"));
    SetStretch(true);
    setCursor(Qt::PointingHandCursor);
    // A click gives it the keys: the tools' single keys act there.
    setFocusPolicy(Qt::ClickFocus);
    // Built in table order, so a DrawingTool value is also the index of its tool in tools_.
    for (const StageToolEntry& entry : StageTools()) tools_.push_back(entry.make(*this));
    tool_ = tools_.front().get();
    // The window reaches these two through the view: the pen's edit mode, and
    // the select tool's cells.
    pen_ = static_cast<PenTool*>(tools_[static_cast<std::size_t>(DrawingTool::Pen)].get());
    select_ = static_cast<SelectTool*>(tools_[static_cast<std::size_t>(DrawingTool::Select)].get());
    // Esc is taken only while a tool has something to give up.
    escapeShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeShortcut_, &QShortcut::activated, this,
            [this] { Guard([&] { tool_->Escape(); }); });
    // Needs tool_, pen_, select_ and the shortcut, so it follows them all.
    ReportToolState();
    RedrawStage();
    document_.AddObserver(this);
}

StageView::~StageView() { document_.RemoveObserver(this); }

// The report is part of the guarded work: if the work throws, it is skipped.
template <class Work>
void StageView::Guard(Work&& work) {
    RunGuarded(platform_, [&] {
        std::forward<Work>(work)();
        ReportToolState();
    });
}

void StageView::SetSymmetry(Symmetry symmetry) {
    symmetry_ = symmetry;
    update();
}

// A drag under way is released to the old tool before that tool is deactivated, and toolId_ and
// tool_ change together before the new one is activated. Choosing the current tool again still
// ends a drag and emits toolChosen.
void StageView::ChooseTool(DrawingTool tool) {
    EndDrag();
    if (tool != toolId_) {
        tool_->Deactivate();
        toolId_ = tool;
        tool_ = tools_[static_cast<std::size_t>(tool)].get();
        tool_->Activate();
    }
    ReportToolState();
    emit toolChosen(tool);
}

void StageView::SetEditMode(EditMode mode) {
    // The point modes act by clicks of the pen.
    if (mode != EditMode::Place) ChooseTool(DrawingTool::Pen);
    pen_->SetMode(mode);
    ReportToolState();
}

StageRegion StageView::SelectedRegion() const { return select_->SelectedRegion(); }

bool StageView::HasSelection() const { return select_->HasSelection(); }

// The select tool is made current first, so the former tool has finished before the cells float.
void StageView::FloatCells(StageRegion cells) {
    ChooseTool(DrawingTool::Select);
    select_->FloatCells(std::move(cells));
    ReportToolState();
}

void StageView::DrawOutline(const QRect& cells, QRgb penColor, bool hatched) {
    QPainter painter(&DrawOver(cells));
    painter.setPen(QPen(QColor(penColor), 1));
    painter.setBrush(hatched ? QBrush(Qt::white, Qt::DiagCrossPattern) : QBrush(Qt::NoBrush));
    // A one-pixel pen covers one pixel more than the rectangle's width and height.
    const QRect outline = PixelsOf(cells);
    painter.drawRect(outline.x(), outline.y(), outline.width() - 1, outline.height() - 1);
}

// The caller draws on the returned picture and must stay inside the cells it named: pixels outside
// outlined_ are not restored by RemoveOutlines. The union is a bounding rectangle, so two distant
// outlines also cover the space between them.
QImage& StageView::DrawOver(const QRect& cells) {
    outlined_ |= PixelsOf(cells).intersected(Picture().rect());
    return Picture();
}

// Changes the picture without asking for a repaint; callers follow it with update().
void StageView::RemoveOutlines() {
    CopyPixels(stagePicture_, Picture(), outlined_);
    outlined_ = QRect();
}

void StageView::PaintCell(int column, int row) {
    const StageDocument& record = document_.Record();
    const int stage = document_.CurrentStage();
    const int kind = record.Kinds[stage][column][row];
    render::PaintCell(stagePicture_, column * render::kCellPixels, row * render::kCellPixels,
                      record.Colors[stage][column][row], record.Shades[stage][column][row], kind,
                      render::StandardTileSheets(), render::EmptyCellFill(debugView_, kind));
}

void StageView::RedrawStage() {
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) PaintCell(column, row);
    // The view keeps a copy of its own, so outlines never reach the clean picture.
    SetPicture(ToQImage(stagePicture_));
    // The whole picture has just been replaced, so no outline is left to remove.
    outlined_ = QRect();
}

// Updates the clean picture first and copies the cell from it, which also wipes any outline there.
// The repaint and the tool's redrawing wait for StageEdited, so they need not happen for each
// cell.
void StageView::CellWritten(int column, int row) {
    if (!InGrid(column, row)) return;
    PaintCell(column, row);
    CopyPixels(stagePicture_, Picture(), PixelsOf(QRect(column, row, 1, 1)));
}

void StageView::StageEdited() {
    update();
    tool_->FollowStage();
    ReportToolState();
}

void StageView::StageShown() {
    RedrawStage();
    tool_->FollowStage();
    ReportToolState();
}

void StageView::DocumentReplaced() {
    // Before StageShown, whose FollowStage would otherwise let the tool draw what belonged to the
    // old document.
    tool_->ForgetDocument();
    StageShown();
}

// Tools hear of a move only when it reaches another cell. During a drag the last outlines are
// removed first, so each Drag draws on a clean picture.
void StageView::MoveCursorTo(QPoint point) {
    // Truncating division: -5 is still column 0, -16 is column -1.
    const CellPoint cell{point.x() / kScreenCellPixels, point.y() / kScreenCellPixels};
    if (cell == cursor_) return;
    cursor_ = cell;
    if (dragging_) {
        RemoveOutlines();
        update();
        tool_->Drag();
    } else {
        tool_->Hover();
    }
}

void StageView::EndDrag() {
    if (!dragging_) return;
    // Cleared before Release, so a nested call to EndDrag returns at once.
    dragging_ = false;
    tool_->Release();
}

void StageView::PickAtCursor() {
    const Pick pick = document_.PickCell(cursor_.column, cursor_.row);
    if (pick.action == PickAction::Nothing) return;
    emit brushPicked(ApplyPick(brush_, pick));
}

// Compares the tools' state with what was last reported, so it can be called after any action and
// signals only changes. Each new value is stored before its signal, so a slot that leads back here
// does not set it off twice.
void StageView::ReportToolState() {
    const QString hint = tool_->Hint();
    if (statusTip() != hint) {
        SetHint(this, hint);
        if (underMouse()) emit hintChanged(hint);
    }
    escapeShortcut_->setEnabled(tool_->CanEscape());
    if (const bool selected = select_->HasSelection(); selected != selected_) {
        selected_ = selected;
        emit selectionChanged(selected);
    }
    if (const EditMode mode = pen_->Mode(); mode != editMode_) {
        editMode_ = mode;
        emit editModeChanged(mode);
    }
}

void StageView::mousePressEvent(QMouseEvent* event) {
    PictureView::mousePressEvent(event);
    Guard([&] {
        // A press acts on the cell of the last mouse move; where no move
        // reported the pressed cell yet, it is reported first.
        MoveCursorTo(event->position().toPoint());
        if (event->button() == Qt::LeftButton) {
            // Set after the move above, so reaching the pressed cell counts as hovering and not as
            // dragging, unless a drag was already under way.
            dragging_ = true;
            tool_->Press();
        } else if (event->button() == Qt::RightButton) {
            PickAtCursor();
        }
    });
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    PictureView::mouseMoveEvent(event);
    Guard([&] { MoveCursorTo(event->position().toPoint()); });
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    PictureView::mouseReleaseEvent(event);
    Guard([&] {
        // Any button's release ends a drag.
        EndDrag();
        tool_->Settle();
        update();
    });
}

// Painted in widget pixels and kept out of the stage picture, so a change of symmetry needs no
// more than a repaint. At a width of 480 the line covers pixels 239 and 240.
void StageView::PaintOver(QPainter& painter) {
    // Two screen pixels wide, one on each side of the middle.
    if (MirrorsLeftRight(symmetry_))
        painter.fillRect(QRect(width() / 2 - 1, 0, 2, height()), kAxisColor);
    if (MirrorsTopBottom(symmetry_))
        painter.fillRect(QRect(0, height() / 2 - 1, width(), 2), kAxisColor);
}

}  // namespace picoran
