#include "ui/stage/tools/stage_tool.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/stage/stage_view.h"

namespace picoran {

namespace {
constexpr QRgb kHoverPen = qRgb(255, 255, 255);
}  // namespace

void StageTool::Hover() {
    view_.RemoveOutlines();
    view_.update();
    const CellPoint cell = view_.CursorCell();
    if (!InReach(view_.CurrentBrush().shape, cell.column, cell.row)) return;
    view_.ReportCursorCell();
    OutlineBrush(cell, kHoverPen);
}

void StageTool::ShowKeyCursor() {
    view_.RemoveOutlines();
    view_.update();
    view_.ReportCursorCell();
    Settle();
}

void StageTool::Settle() { OutlineBrush(view_.CursorCell(), kHoverPen); }

QString StageTool::Hint() const {
    return QCoreApplication::translate("StageTool",
                                       "左クリック：ブロック置く　右クリック：ブロック拾う");
}

void StageTool::OutlineBrush(CellPoint cell, QRgb penColor) {
    const Footprint footprint = FootprintOf(view_.CurrentBrush().shape);
    view_.DrawOutline(QRect(cell.column, cell.row, footprint.columns, footprint.rows), penColor,
                      true);
}

QRect CellsBetween(CellPoint a, CellPoint b) {
    return QRect(QPoint(std::min(a.column, b.column), std::min(a.row, b.row)),
                 QPoint(std::max(a.column, b.column), std::max(a.row, b.row)));
}

}  // namespace picoran
