// The colour signs: a small white shape of its own for each of the ten block
// colours, drawn over the blocks in the stage view and over the palette's
// tiles, so that the colours are told apart by shape as well as by colour.
// They are drawn on the screen only, never into a picture the editor writes
// or copies.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "model/document.h"

class QPainter;
class QRectF;

namespace picoran {

// The least screen pixels per cell at which the stage view draws the signs.
inline constexpr int kColorSignLeastCellPixels = 16;

// The sign of a colour code (0 to 9) centred in a block's rectangle, sized by
// its shorter side; nothing for any other code.
void DrawColorSign(QPainter& painter, const QRectF& block, int color);

// The signs of the blocks of a stage that cover any of the cells, each in the
// rectangle that blockPixels gives for the block's cells, clipped to the
// cells' own rectangle.
void DrawStageColorSigns(QPainter& painter, const StageDocument& record, int stage,
                         const QRect& cells, const std::function<QRect(const QRect&)>& blockPixels);

// A palette sheet of the shape, scaled by the whole number given without
// smoothing, with the sign of its colour on each tile.
QImage SheetWithColorSigns(const QImage& sheet, BlockShape shape, int scale);

}  // namespace picoran
