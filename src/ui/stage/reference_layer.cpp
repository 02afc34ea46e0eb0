/*
 * Keeps the decoded picture beside a copy scaled to the size of the whole stage, and paints from
 * that copy cell by cell. Setting, clearing or moving the picture only drops the copy and asks the
 * view to repaint; the next Paint that needs the copy makes it again.
 */
#include "ui/stage/reference_layer.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "model/document.h"

namespace picoran {

namespace {
// Over a block the picture shows at this part of its opacity.
constexpr double kOverBlocks = 0.25;
}  // namespace

void ReferenceLayer::Set(QImage picture, const ReferencePicture& state) {
    picture_ = std::move(picture);
    state_ = state;
    scaled_ = QImage();
    view_.update();
}

void ReferenceLayer::Clear() {
    picture_ = QImage();
    state_.reset();
    scaled_ = QImage();
    view_.update();
}

void ReferenceLayer::Scale(int cellPixels) {
    const int side = kGridSize * cellPixels;
    scaled_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    scaled_.fill(Qt::transparent);
    const QRectF cells = state_->Cells();
    const QRectF target(cells.topLeft() * cellPixels, cells.size() * cellPixels);
    QPainter painter(&scaled_);
    // The size is held to one pixel at least, since a long flat picture can round to none: 1000 by
    // 10 pixels over 4 cells of 8 pixels is 32 by 0.32.
    if (target.width() <= picture_.width()) {
        // Shrunk by averaging its pixels, then placed: no pixel is skipped.
        painter.drawImage(target.topLeft(),
                          picture_.scaled(target.size().toSize().expandedTo(QSize(1, 1)),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        // Enlarged only where the view shows it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, picture_);
    }
}

void ReferenceLayer::Paint(QPainter& painter, const QRect& exposed, int cellPixels,
                           const StageDocument& record, int stage) {
    if (!state_ || !state_->Shown()) return;
    // A dropped copy has width 0, so this one test catches a new zoom and a changed picture alike.
    if (scaled_.width() != kGridSize * cellPixels) Scale(cellPixels);
    // Both ends divide down to the cell that holds them: at 10 pixels a cell, 25 to 44 gives cells
    // 2 to 4. With nothing in common the result is empty and the loops do not run.
    const QRect cells = QRect(QPoint(exposed.left() / cellPixels, exposed.top() / cellPixels),
                              QPoint(exposed.right() / cellPixels, exposed.bottom() / cellPixels))
                            .intersected(state_->CellsTouched())
                            .intersected(QRect(0, 0, kGridSize, kGridSize));
    const double opacity = state_->Opacity() / 100.0;
    painter.save();
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const bool empty = record.Colors[stage][column][row] == NoColor;
            painter.setOpacity(empty ? opacity : opacity * kOverBlocks);
            // The copy is as large as the stage, so one rectangle is both source and target.
            const QRect pixels(column * cellPixels, row * cellPixels, cellPixels, cellPixels);
            painter.drawImage(pixels, scaled_, pixels);
        }
    painter.restore();
}

}  // namespace picoran
