// The palette from the keyboard: a frame on a tile that the arrows move, the
// sheets changed by Ctrl+Tab, a tile chosen by Space or Return; and the brush
// stepped in the palette's order.
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

#include "model/document.h"
#include "ui/actions/item_path.h"
#include "ui/panels/block_palette.h"
#include "ui/platform/guard.h"
#include "ui/stage/cell_description.h"

namespace picoran {

// White between black, so that it shows on the lightest tile and the darkest.
void TileFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor rings[] = {Qt::black, Qt::white, Qt::white, Qt::black};
    QRect ring = rect().adjusted(0, 0, -1, -1);
    for (const QColor& color : rings) {
        painter.setPen(color);
        painter.drawRect(ring);
        ring.adjust(1, 1, -1, -1);
    }
}

std::optional<BlockShape> BlockPalette::ShownShape() const {
    const int tab = tabs_->currentIndex();
    if (tab < 0 || tab >= static_cast<int>(sheetBoxes_.size())) return std::nullopt;
    return static_cast<BlockShape>(tab);
}

void BlockPalette::TakeKeys() {
    if (!brush_.IsEraser()) {
        tabs_->setCurrentIndex(static_cast<int>(brush_.shape));
        keyColor_ = brush_.color;
        keyShade_ = brush_.shade;
    } else {
        keyColor_ = 0;
        keyShade_ = 0;
    }
    show();
    raise();
    activateWindow();
    setFocus(Qt::ShortcutFocusReason);
    ShowKeyFrame();
}

void BlockPalette::ShowKeyFrame() {
    const std::optional<BlockShape> shape = ShownShape();
    if (!shape) {
        // On その他 the keys are on the eraser's button.
        keyFrame_->setParent(eraserButton_->parentWidget());
        keyFrame_->setGeometry(eraserButton_->geometry().adjusted(-3, -3, 3, 3));
        keyFrame_->show();
        TellKeyTile(WithoutAccessLetter(eraserButton_->text()));
        return;
    }
    QScrollArea* box = sheetBoxes_[static_cast<std::size_t>(*shape)];
    const QSize size = ShownTileSize(*shape);
    keyFrame_->setParent(box->widget());
    keyFrame_->setGeometry(
        QRect(QPoint(keyColor_ * size.width(), keyShade_ * size.height()), size));
    keyFrame_->show();
    box->ensureWidgetVisible(keyFrame_, 0, 0);
    TellKeyTile(TileDescription(*shape, keyColor_, keyShade_));
}

void BlockPalette::TellKeyTile(const QString& tile) {
    // The frame stands for the tile the keys are on: a screen reader reads it
    // as the focus.
    keyFrame_->setAccessibleName(tile);
    QAccessibleEvent renamed(keyFrame_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent focused(keyFrame_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

void BlockPalette::HideKeyFrame() { keyFrame_->hide(); }

void BlockPalette::MoveKeyFrame(int columns, int rows) {
    if (!ShownShape()) return;
    keyColor_ = std::clamp(keyColor_ + columns, 0, kColorCount - 1);
    keyShade_ = std::clamp(keyShade_ + rows, 0, kShadeCount - 1);
    ShowKeyFrame();
}

void BlockPalette::ChooseByKey() {
    if (const std::optional<BlockShape> shape = ShownShape()) {
        // A tile the palette does not offer is not chosen; the keys stay.
        if (!IsSelectableTile(keyColor_, keyShade_)) return;
        SetBrush({*shape, keyColor_, keyShade_});
    } else {
        ChooseEraser();
    }
    HideKeyFrame();
    emit keysReturned();
}

void BlockPalette::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    RunGuarded(platform_, [&] {
        switch (event->key()) {
            case Qt::Key_Left:
                MoveKeyFrame(-1, 0);
                return;
            case Qt::Key_Right:
                MoveKeyFrame(1, 0);
                return;
            case Qt::Key_Up:
                MoveKeyFrame(0, -1);
                return;
            case Qt::Key_Down:
                MoveKeyFrame(0, 1);
                return;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (control) {
                    const int step =
                        event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier
                            ? tabs_->count() - 1
                            : 1;
                    tabs_->setCurrentIndex((tabs_->currentIndex() + step) % tabs_->count());
                    ShowKeyFrame();
                }
                return;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                ChooseByKey();
                return;
            case Qt::Key_Escape:
                HideKeyFrame();
                emit keysReturned();
                return;
            default:
                event->ignore();
        }
    });
}

void BlockPalette::StepBrush(BrushStep step) {
    const Brush stepped = SteppedBrush(brush_, step);
    if (stepped != brush_) SetBrush(stepped);
}

}  // namespace picoran
