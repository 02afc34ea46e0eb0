// The select tool: a rectangle of cells chosen by dragging, and moved by
// dragging inside it; cells to paste follow the mouse until a click puts them
// down. Long blocks that the rectangle's edge cuts belong to it whole, by the
// model's rules. The window cuts, copies and deletes the selected cells and
// hands pasted cells here.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

#include "model/stage_region.h"
#include "ui/stage/tools/stage_tool.h"

namespace picoran {

class SelectTool : public StageTool {
  public:
    using StageTool::StageTool;

    bool HasSelection() const { return selection_.has_value(); }
    // The selected cells as the stage holds them now; an empty region without
    // a selection.
    StageRegion SelectedRegion() const;
    // The cells follow the mouse until a click puts them down.
    void FloatCells(StageRegion cells);

    // Chosen, it draws the selection and no brush outline; left, it forgets
    // the selection.
    void Activate() override { Draw(); }
    void Deactivate() override;
    // A press chooses a rectangle's first corner, lifts the selection when it
    // is inside it, or puts pasted cells down; a drag takes the rectangle or
    // the lifted cells along; the release moves them.
    void Press() override;
    void Drag() override;
    void Release() override;
    void Hover() override;
    // The cursor's cell outlined, over the selection or the floating cells.
    void ShowKeyCursor() override;
    void Settle() override {}
    // The rectangle between two cells selected, as a drag would select it.
    void SelectBetween(CellPoint anchor, CellPoint cell);
    // Cells lifted by a drag are let go where they were, as the stage under
    // them is no longer the one they were taken from; the selection is drawn
    // again, and stays when another stage is shown.
    void FollowStage() override;
    void ForgetDocument() override { Deactivate(); }
    // Esc gives up what floats, or else forgets the selection.
    bool CanEscape() const override { return selection_ || floating_; }
    void Escape() override;
    QString Hint() const override;

  private:
    void FloatToCursor();
    void PutDownPaste();
    // The selection's dashed outline, or the floating cells, over the view.
    void Draw();
    void DrawRegion(const StageRegion& region, QPoint place, bool withCells);

    std::optional<QRect> selection_;   // in cells
    std::optional<CellPoint> anchor_;  // the pressed corner while a rectangle is dragged
    // Cells that follow the mouse until they are put down: pasted ones until a
    // click, or the selection lifted by a drag until the release.
    struct FloatingRegion {
        StageRegion region;
        QPoint place;  // where the box's top-left cell would land
        QPoint grab;   // the box's cell under the mouse
        bool lifted = false;
    };
    std::optional<FloatingRegion> floating_;
};

}  // namespace picoran
