// The base of the stage view's drawing tools. The view hands the chosen tool
// the left button's press, each cell the mouse enters and the release; the
// tool edits through the working document and draws over the view. Each tool
// keeps its own drag state.
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

#include "model/placement.h"
#include "model/symmetry.h"

namespace picoran {

class StageView;

class StageTool {
  public:
    explicit StageTool(StageView& view) : view_(view) {}
    virtual ~StageTool() = default;
    StageTool(const StageTool&) = delete;
    StageTool& operator=(const StageTool&) = delete;

    // The tool is chosen; another tool is chosen instead.
    virtual void Activate() {}
    virtual void Deactivate() {}
    // A drag: the left button pressed on the cursor's cell, each other cell
    // entered while it is held (the view has taken its outlines away), and the
    // release of any button, or another tool chosen meanwhile.
    virtual void Press() = 0;
    virtual void Drag() {}
    virtual void Release() {}
    // The mouse entered a cell with no drag going on. By default the cell is
    // reported and the brush outlined where it reaches.
    virtual void Hover();
    // The keys moved the cursor to a cell with no drag going on. By default
    // the cell is reported and the brush outlined there, cut at the edge.
    virtual void ShowKeyCursor();
    // Whether a shape is drawn from a first click to a second one when the
    // keys click: the first starts it, the keys move its other corner.
    virtual bool TakesTwoKeyClicks() const { return false; }
    // A button was let go over the cursor's cell. By default the brush is
    // outlined there again, with no reach test: at the edge the picture's
    // border cuts the outline.
    virtual void Settle();
    // The stage shown was edited, or another stage is shown: the tool lets go
    // of what it took from the stage before and draws itself again.
    virtual void FollowStage() {}
    // Another document came: what the tool holds of the old one goes.
    virtual void ForgetDocument() {}
    // Whether Esc has something to give up, and giving it up.
    virtual bool CanEscape() const { return false; }
    virtual void Escape() {}
    // What the left button does now, for the status bar.
    virtual QString Hint() const;
    // The size of the shape being dragged, for the status bar; empty when none is.
    virtual QString DragSize() const { return {}; }
    // While the tool takes typed text: the key, when it is one the tool
    // takes, and an input method's finished text; where the text goes on.
    virtual bool IsTyping() const { return false; }
    virtual bool TakeKey(int /*key*/, Qt::KeyboardModifiers /*modifiers*/,
                         const QString& /*text*/) {
        return false;
    }
    virtual void TakeText(const QString& /*text*/) {}
    virtual QRect TypingCells() const { return {}; }

  protected:
    // The brush's hatched outline with its anchor at the cell.
    void OutlineBrush(CellPoint cell, QRgb penColor);
    // Cells of the grid marked see-through in the colour, over the view.
    void MarkCells(const std::vector<CellPoint>& cells, QRgb color);
    // A mini block of the brush on each cell of the grid, over the view (the
    // eraser: an empty cell).
    void DrawMiniBlocks(const std::vector<CellPoint>& cells, const Brush& brush);

    StageView& view_;
};

// The rectangle of cells between two corner cells, both included, in either
// order. (QRect::normalized would shrink one dragged up or left by a cell.)
QRect CellsBetween(CellPoint a, CellPoint b);

}  // namespace picoran
