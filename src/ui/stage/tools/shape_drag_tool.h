// The base of the tools that drag a shape from the pressed cell to the
// cursor's: a preview over the view while the button is held, and the shape
// drawn as one step at the release.
#pragma once

#include <QRect>

#include "ui/stage/tools/stage_tool.h"

namespace picoran {

class ShapeDragTool : public StageTool {
  public:
    using StageTool::StageTool;

    void Press() override;
    void Drag() override;
    void Release() override;
    void Settle() override;
    bool TakesTwoKeyClicks() const override { return true; }
    QString DragSize() const override;

  protected:
    // Outlines the shape from the start cell to the cursor's.
    virtual void Preview(CellPoint start) = 0;
    // Draws the shape into the stage.
    virtual void Commit(CellPoint start) = 0;
    // The rectangle of cells the shape takes up now, from the start cell.
    virtual QRect DraggedCells(CellPoint start) const;
    // Outlines a rectangle of cells and its mirror images under the symmetry.
    void OutlineMirrored(const QRect& cells, bool hatched);
    // The cells and their mirror images under the symmetry.
    std::vector<CellPoint> MirroredCells(const std::vector<CellPoint>& cells) const;

  private:
    void ShowPreview();

    CellPoint start_;  // where the button was pressed, inside the grid
    bool dragging_ = false;
};

}  // namespace picoran
