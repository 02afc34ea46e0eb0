#include "ui/stage/color_signs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "model/placement.h"
#include "render/tile_sheets.h"

namespace picoran {

namespace {

// Each sign on a box from -1 to 1: filled shapes, one hollow one and strokes
// of different directions, so that no two are alike even a few pixels high.
QPainterPath SignPath(int color) {
    QPainterPath path;
    switch (color) {
        case 0:  // a disc
            path.addEllipse(QPointF(0, 0), 0.7, 0.7);
            break;
        case 1:  // a triangle pointing up
            path.addPolygon(QPolygonF({{0, -0.95}, {0.95, 0.8}, {-0.95, 0.8}}));
            break;
        case 2:  // a square
            path.addRect(QRectF(-0.8, -0.8, 1.6, 1.6));
            break;
        case 3:  // a diamond
            path.addPolygon(QPolygonF({{0, -1.05}, {1.05, 0}, {0, 1.05}, {-1.05, 0}}));
            break;
        case 4:  // a ring
            path.addEllipse(QPointF(0, 0), 0.95, 0.95);
            path.addEllipse(QPointF(0, 0), 0.45, 0.45);
            break;
        case 5: {  // a plus
            QPainterPath upright, across;
            upright.addRect(QRectF(-0.32, -1, 0.64, 2));
            across.addRect(QRectF(-1, -0.32, 2, 0.64));
            path = upright.united(across);
            break;
        }
        case 6: {  // a five-pointed star
            QPolygonF star;
            for (int point = 0; point < 10; ++point) {
                const qreal radius = point % 2 ? 0.52 : 1.1;
                const qreal angle = -M_PI / 2 + point * M_PI / 5;
                star << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 0.08);
            }
            path.addPolygon(star);
            break;
        }
        case 7:  // a triangle pointing down
            path.addPolygon(QPolygonF({{-0.95, -0.8}, {0.95, -0.8}, {0, 0.95}}));
            break;
        case 8: {  // a cross
            QPainterPath bar;
            bar.addRect(QRectF(-0.3, -1.15, 0.6, 2.3));
            path = QTransform().rotate(45).map(bar).united(QTransform().rotate(-45).map(bar));
            break;
        }
        case 9:  // a wide bar
            path.addRect(QRectF(-0.95, -0.32, 1.9, 0.64));
            break;
        default:
            break;
    }
    return path;
}

// The block's cells that a cell of a stage belongs to.
QRect BlockCells(int column, int row, int kind) {
    switch (kind) {
        case ckTateTop:
            return {column, row, 1, 2};
        case ckTateBottom:
            return {column, row - 1, 1, 2};
        case ckYokoLeft:
            return {column, row, 2, 1};
        case ckYokoRight:
            return {column - 1, row, 2, 1};
        default:
            return {column, row, 1, 1};
    }
}

}  // namespace

void DrawColorSign(QPainter& painter, const QRectF& block, int color) {
    if (!IsColorCode(color)) return;
    const qreal side = std::min(block.width(), block.height());
    const qreal half = side * 0.32;  // the sign takes about two thirds of the short side
    // White inside a dark edge drawn outside it: seen on every colour and
    // brightness, the lightest tiles included.
    const qreal edge = std::max(1.5, side / 10) / half;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(block.center());
    painter.scale(half, half);
    const QPainterPath sign = SignPath(color);
    painter.strokePath(
        sign, QPen(QColor(0, 0, 0), 2 * edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(sign, QColor(255, 255, 255));
    painter.restore();
}

void DrawStageColorSigns(QPainter& painter, const StageDocument& record, int stage,
                         const QRect& cells,
                         const std::function<QRect(const QRect&)>& blockPixels) {
    painter.save();
    painter.setClipRect(blockPixels(cells));
    std::vector<QRect> drawn;
    // One cell more on each side: a long block may reach in from there.
    const QRect around = cells.adjusted(-1, -1, 1, 1) & QRect(0, 0, kGridSize, kGridSize);
    for (int row = around.top(); row <= around.bottom(); ++row) {
        for (int column = around.left(); column <= around.right(); ++column) {
            const int color = record.Colors[stage][column][row];
            if (!IsColorCode(color)) continue;
            const QRect block = BlockCells(column, row, record.Kinds[stage][column][row]) &
                                QRect(0, 0, kGridSize, kGridSize);
            if (!block.intersects(cells) ||
                std::find(drawn.begin(), drawn.end(), block) != drawn.end())
                continue;
            drawn.push_back(block);
            DrawColorSign(painter, QRectF(blockPixels(block)), color);
        }
    }
    painter.restore();
}

QImage SheetWithColorSigns(const QImage& sheet, BlockShape shape, int scale) {
    QImage signed_ =
        sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const Footprint tile = FootprintOf(shape);
    const int width = tile.columns * render::kCellPixels * scale;
    const int height = tile.rows * render::kCellPixels * scale;
    QPainter painter(&signed_);
    for (int color = 0; color < kColorCount; ++color)
        for (int shade = 0; shade < kShadeCount; ++shade)
            if (IsSelectableTile(color, shade))
                DrawColorSign(painter, QRectF(color * width, shade * height, width, height), color);
    return signed_;
}

}  // namespace picoran
