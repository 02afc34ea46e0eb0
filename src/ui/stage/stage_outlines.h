// The outlines over the stage view (the brush's, the keys' cell cursor, the
// shapes' previews, the selection's edge), kept as cells and drawn on the
// screen in its own pixels: thin and even at every zoom and pixel ratio, and
// over the cells without hiding them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <vector>

class QPainter;

namespace picoran {

class StageOutlines {
  public:
    // A line round the rectangle of cells, inside it; hatched: with a light
    // hatch over the cells, through which they show.
    void AddBox(const QRect& cells, QRgb pen, bool hatched);
    // A dashed line, dark and light by turns, along one side of a cell.
    void AddDashedSide(QPoint cell, Qt::Edge side);
    void Clear();
    bool IsEmpty() const { return boxes_.empty() && sides_.empty(); }

    // Draws them with the painter of the view, whose cells begin at these
    // device pixels (and the last ends), at the device's pixel ratio.
    void Paint(QPainter& painter, const std::vector<int>& edges, qreal ratio) const;

  private:
    struct Box {
        QRect cells;
        QRgb pen;
        bool hatched;
    };
    struct Side {
        QPoint cell;
        Qt::Edge side;
    };
    std::vector<Box> boxes_;
    std::vector<Side> sides_;
};

}  // namespace picoran
