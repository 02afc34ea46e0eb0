#include "ui/stage/stage_view.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <utility>

#include "render/stage_picture.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/guard.h"
#include "ui/stage/cell_description.h"
#include "ui/stage/color_signs.h"
#include "ui/stage/tools/select_tool.h"
#include "ui/text/hints.h"

namespace picoran {

namespace {

const QColor kAxisColor(255, 255, 255, 96);
// The grid darkens the pixels it covers, as black at 96 of 255 would: it shows
// on the grey of empty cells.
constexpr int kGridKeeps = 255 - 96;
constexpr int kFocusFrameWidth = 2;
constexpr int kDefaultCellPixels = 16;
constexpr int kLongKeyStep = 4;  // cells that Ctrl with an arrow moves the cursor

// The cells an arrow key moves the cursor by, or none for another key.
std::optional<QPoint> ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Left:
            return QPoint(-1, 0);
        case Qt::Key_Right:
            return QPoint(1, 0);
        case Qt::Key_Up:
            return QPoint(0, -1);
        case Qt::Key_Down:
            return QPoint(0, 1);
        default:
            return std::nullopt;
    }
}

QRect PixelsOf(const QRect& cells) {
    return QRect(cells.x() * render::kCellPixels, cells.y() * render::kCellPixels,
                 cells.width() * render::kCellPixels, cells.height() * render::kCellPixels);
}

// The cells that hold any of the pixels, at the cell's size given.
QRect CellsHolding(const QRect& pixels, int cellPixels) {
    return QRect(QPoint(pixels.left() / cellPixels, pixels.top() / cellPixels),
                 QPoint(pixels.right() / cellPixels, pixels.bottom() / cellPixels));
}

QRgb Darkened(QRgb pixel) {
    return qRgb(qRed(pixel) * kGridKeeps / 255, qGreen(pixel) * kGridKeeps / 255,
                qBlue(pixel) * kGridKeeps / 255);
}

}  // namespace

StageView::StageView(WorkingDocument& document, Platform& platform, QWidget* parent)
    : PictureView(parent),
      document_(document),
      platform_(platform),
      stagePicture_(render::kStagePictureSize, render::kStagePictureSize) {
    setObjectName(QStringLiteral("stageView"));
    setCursor(Qt::PointingHandCursor);
    // A click or Tab gives it the keys: the tools' single keys, the cell
    // cursor and Space act there.
    setFocusPolicy(Qt::StrongFocus);
    SetCellPixels(kDefaultCellPixels);
    for (const StageToolEntry& entry : StageTools()) tools_.push_back(entry.make(*this));
    tool_ = tools_.front().get();
    // The window reaches these two through the view: the pen's edit mode, and
    // the select tool's cells.
    pen_ = static_cast<PenTool*>(tools_[static_cast<std::size_t>(DrawingTool::Pen)].get());
    select_ = static_cast<SelectTool*>(tools_[static_cast<std::size_t>(DrawingTool::Select)].get());
    // Esc is taken only while a tool has something to give up.
    escapeShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeShortcut_, &QShortcut::activated, this, [this] { Guard([&] { Escape(); }); });
    ReportToolState();
    RedrawStage();
    document_.AddObserver(this);
}

StageView::~StageView() { document_.RemoveObserver(this); }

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

void StageView::SetCellPixels(int cellPixels) {
    cellPixels_ = cellPixels;
    resize(kGridSize * cellPixels, kGridSize * cellPixels);
    screenPicture_ = QImage();  // made anew at the next paint
    update();
}

void StageView::SetGridShown(bool shown) {
    gridShown_ = shown;
    MarkStale(Picture().rect());
    update();
}

void StageView::SetColorSignsShown(bool shown) {
    colorSignsShown_ = shown;
    MarkStale(Picture().rect());
    update();
    emit colorSignsShownChanged(shown);
}

void StageView::ChooseTool(DrawingTool tool) {
    EndDrag();
    keyAnchor_.reset();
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

void StageView::FloatCells(StageRegion cells) {
    ChooseTool(DrawingTool::Select);
    select_->FloatCells(std::move(cells));
    ReportToolState();
}

void StageView::DrawOutline(const QRect& cells, QRgb penColor, bool hatched) {
    outlines_.AddBox(cells, penColor, hatched);
    update();
}

void StageView::DashCellSide(QPoint cell, Qt::Edge side) {
    outlines_.AddDashedSide(cell, side);
    update();
}

QImage& StageView::DrawOver(const QRect& cells) {
    const QRect pixels = PixelsOf(cells).intersected(Picture().rect());
    outlined_ |= pixels;
    MarkStale(pixels);
    return Picture();
}

void StageView::RemoveOutlines() {
    if (!outlines_.IsEmpty()) update();
    outlines_.Clear();
    CopyPixels(stagePicture_, Picture(), outlined_);
    MarkStale(outlined_);
    outlined_ = QRect();
}

void StageView::RemoveOutlinesOver(const QRect& cells) {
    const QRect pixels = PixelsOf(cells).intersected(outlined_);
    CopyPixels(stagePicture_, Picture(), pixels);
    MarkStale(pixels);
}

void StageView::MarkStale(const QRect& pixels) {
    if (!pixels.isEmpty()) staleCells_ += CellsHolding(pixels, render::kCellPixels);
}

void StageView::MakeScreenPicture() {
    const qreal ratio = devicePixelRatioF();
    screenRatio_ = ratio;
    // A cell's edges on the device's pixels, and so the grid's lines.
    edges_.clear();
    for (int edge = 0; edge <= kGridSize; ++edge)
        edges_.push_back(static_cast<int>(std::lround(edge * cellPixels_ * ratio)));
    screenPicture_ = QImage(edges_.back(), edges_.back(), QImage::Format_RGB32);
    staleCells_ = QRect(0, 0, kGridSize, kGridSize);
}

QRect StageView::DevicePixelsOf(const QRect& cells) const {
    return QRect(QPoint(edges_[cells.left()], edges_[cells.top()]),
                 QPoint(edges_[cells.right() + 1] - 1, edges_[cells.bottom() + 1] - 1));
}

void StageView::RefreshScreenPicture(const QRect& cells) {
    // Nearest-neighbour: each pixel of the picture a crisp block. A row of
    // cells at a time, so that the grid is drawn while its pixels are at hand.
    QPainter painter(&screenPicture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const QRect rowCells(cells.left(), row, cells.width(), 1);
        const QRect target = DevicePixelsOf(rowCells);
        painter.drawImage(target, Picture(), PixelsOf(rowCells));
        if (gridShown_) DrawGrid(target);
    }
    if (colorSignsShown_ && cellPixels_ >= kColorSignLeastCellPixels)
        DrawStageColorSigns(painter, document_.Record(), document_.CurrentStage(), cells,
                            [this](const QRect& block) { return DevicePixelsOf(block); });
}

void StageView::DrawGrid(const QRect& target) {
    // One device pixel on the first column and row of each cell but the
    // first, darkened in place: far faster than painting thin translucent
    // columns.
    const auto inner = edges_.begin() + 1;
    const auto last = edges_.end() - 1;
    const auto firstColumn = std::lower_bound(inner, last, target.left());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(screenPicture_.scanLine(y));
        if (std::binary_search(inner, last, y)) {
            for (int x = target.left(); x <= target.right(); ++x) line[x] = Darkened(line[x]);
            continue;
        }
        for (auto x = firstColumn; x != last && *x <= target.right(); ++x)
            line[*x] = Darkened(line[*x]);
    }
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
    outlined_ = QRect();
    MarkStale(Picture().rect());
}

void StageView::CellWritten(int column, int row) {
    if (!InGrid(column, row)) return;
    PaintCell(column, row);
    const QRect pixels = PixelsOf(QRect(column, row, 1, 1));
    CopyPixels(stagePicture_, Picture(), pixels);
    MarkStale(pixels);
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
    tool_->ForgetDocument();
    StageShown();
}

void StageView::MoveCursorTo(QPoint point) {
    // Truncating division: -5 is still column 0, -16 is column -1 (at 16 pixels a cell).
    MoveCursorToCell({point.x() / cellPixels_, point.y() / cellPixels_});
}

void StageView::MoveCursorToCell(CellPoint cell) {
    cursorPlaced_ = true;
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

void StageView::MoveCursorByKey(QPoint cells, bool extendSelection) {
    // The first key shows the cursor on the stage's centre, where it starts.
    if (!cursorPlaced_) {
        cursorPlaced_ = true;
        cursor_ = {kGridSize / 2, kGridSize / 2};
        cells = {};
    }
    const CellPoint from = ClampedToGrid(cursor_);
    if (!extendSelection)
        keyAnchor_.reset();
    else if (!keyAnchor_)
        keyAnchor_ = from;
    const CellPoint to = ClampedToGrid({from.column + cells.x(), from.row + cells.y()});
    if (dragging_) {
        MoveCursorToCell(to);  // the drag follows, as it follows the mouse
    } else {
        cursor_ = to;
        tool_->ShowKeyCursor();
        if (keyAnchor_) select_->SelectBetween(*keyAnchor_, to);
    }
    ReportCursorCell();
    emit cursorMovedByKey(
        QRect(to.column * cellPixels_, to.row * cellPixels_, cellPixels_, cellPixels_));
}

void StageView::ClickByKey() {
    if (keyDrag_) {
        EndDrag();
    } else {
        dragging_ = true;
        tool_->Press();
        keyDrag_ = tool_->TakesTwoKeyClicks();
        if (keyDrag_) return;
        EndDrag();
    }
    tool_->Settle();
    update();
}

void StageView::Escape() {
    if (!keyDrag_) {
        tool_->Escape();
        return;
    }
    // The shape is given up: no release reaches the tool.
    keyDrag_ = false;
    dragging_ = false;
    RemoveOutlines();
    tool_->Settle();
    update();
}

void StageView::EndDrag() {
    keyDrag_ = false;
    if (!dragging_) return;
    dragging_ = false;
    tool_->Release();
}

void StageView::changeEvent(QEvent* event) {
    PictureView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ReportToolState();
}

void StageView::PickAtCursor() {
    const Pick pick = document_.PickCell(cursor_.column, cursor_.row);
    if (pick.action == PickAction::Nothing) return;
    emit brushPicked(ApplyPick(brush_, pick));
}

QString StageView::CursorCellText() const {
    if (!cursorPlaced_) return {};
    return CellDescription(document_.Record(), document_.CurrentStage(), cursor_);
}

QString StageView::KeysText() const {
    return tr("矢印キー：マスを動かす　Space：クリック　Shift+Space：拾う") + QStringLiteral("\n") +
           statusTip();
}

void StageView::TellCursorCell() {
    const QString cell = CursorCellText();
    if (cell == toldCell_) return;
    toldCell_ = cell;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void StageView::ReportToolState() {
    // A shape started by Space waits for the keys, wherever the mouse is.
    QString hint =
        keyDrag_ ? tr("矢印キー：もう一方の端を動かす　Space：描く　Esc：取りやめ") : tool_->Hint();
    if (const QString size = tool_->DragSize(); !size.isEmpty())
        hint = size + QStringLiteral("　") + hint;
    if (statusTip() != hint) {
        SetHint(this, hint);
        if (underMouse() || hasFocus()) emit hintChanged(hint);
    }
    escapeShortcut_->setEnabled(keyDrag_ || tool_->CanEscape());
    TellCursorCell();
    if (const bool typing = tool_->IsTyping(); typing != testAttribute(Qt::WA_InputMethodEnabled)) {
        setAttribute(Qt::WA_InputMethodEnabled, typing);
        if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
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
        keyAnchor_.reset();
        if (event->button() == Qt::LeftButton) {
            // A shape started by a key starts again where the mouse pressed.
            keyDrag_ = false;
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

bool StageView::event(QEvent* event) {
    // Shortcuts of plain keys (the tools' letters, Delete) give way to typing;
    // Esc, the function keys and those with Ctrl or Alt keep theirs.
    if (event->type() == QEvent::ShortcutOverride && tool_->IsTyping()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool functionKey = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
        if (plain && !functionKey && key->key() != Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return PictureView::event(event);
}

void StageView::inputMethodEvent(QInputMethodEvent* event) {
    if (tool_->IsTyping() && !event->commitString().isEmpty())
        Guard([&] { tool_->TakeText(event->commitString()); });
    event->accept();
}

QVariant StageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return tool_->IsTyping();
        case Qt::ImCursorRectangle: {
            const QRect cells = tool_->TypingCells();
            return QRect(cells.x() * cellPixels_, cells.y() * cellPixels_, 1,
                         cells.height() * cellPixels_);
        }
        default:
            return PictureView::inputMethodQuery(query);
    }
}

void StageView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (tool_->IsTyping()) {
        bool taken = false;
        Guard([&] { taken = tool_->TakeKey(event->key(), modifiers, event->text()); });
        if (taken) return;
    }
    if (const std::optional<QPoint> step = ArrowStep(event->key())) {
        const int cells = modifiers & Qt::ControlModifier ? kLongKeyStep : 1;
        const bool extend = modifiers & Qt::ShiftModifier && toolId_ == DrawingTool::Select;
        Guard([&] { MoveCursorByKey(*step * cells, extend); });
        return;
    }
    if (event->key() == Qt::Key_Space && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        // Held down, the key clicks once.
        if (!event->isAutoRepeat())
            Guard([&] {
                // The keys' cursor is always on the grid, where the mouse may not
                // be; before any, it is on the centre.
                if (!cursorPlaced_) MoveCursorByKey({}, false);
                keyAnchor_.reset();
                cursor_ = ClampedToGrid(cursor_);
                if (modifiers & Qt::ShiftModifier)
                    PickAtCursor();
                else
                    ClickByKey();
            });
        return;
    }
    PictureView::keyPressEvent(event);
}

void StageView::focusInEvent(QFocusEvent* event) {
    PictureView::focusInEvent(event);
    update();
}

void StageView::focusOutEvent(QFocusEvent* event) {
    PictureView::focusOutEvent(event);
    update();
}

void StageView::paintEvent(QPaintEvent* event) {
    // On a screen of another pixel ratio (or at another zoom) the picture is
    // made anew, at the device's own pixels, so that cells stay sharp.
    if (screenPicture_.isNull() || screenRatio_ != devicePixelRatioF()) MakeScreenPicture();
    const QRect exposed = event->rect();
    const QRegion refresh = staleCells_ & CellsHolding(exposed, cellPixels_);
    for (const QRect& cells : refresh) RefreshScreenPicture(cells);
    staleCells_ -= refresh;
    QPainter painter(this);
    painter.drawImage(
        QRectF(exposed), screenPicture_,
        QRectF(QPointF(exposed.topLeft()) * screenRatio_, QSizeF(exposed.size()) * screenRatio_));
    reference_.Paint(painter, exposed, cellPixels_, document_.Record(), document_.CurrentStage());
    outlines_.Paint(painter, edges_, screenRatio_);
    // Two screen pixels wide, one on each side of the middle.
    if (MirrorsLeftRight(symmetry_))
        painter.fillRect(QRect(width() / 2 - 1, 0, 2, height()), kAxisColor);
    if (MirrorsTopBottom(symmetry_))
        painter.fillRect(QRect(0, height() / 2 - 1, width(), 2), kAxisColor);
    // Along the part of the view that is shown, which the scroll bars move.
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), kFocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const QRect shown = visibleRegion().boundingRect();
        painter.drawRect(shown.adjusted(kFocusFrameWidth / 2, kFocusFrameWidth / 2,
                                        -kFocusFrameWidth / 2, -kFocusFrameWidth / 2));
    }
}

}  // namespace picoran
