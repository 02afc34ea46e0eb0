// The stage view: the stage shown at a whole number of screen pixels per cell,
// edited with the mouse or the keys. It draws what the working document
// reports, keeps the brush, the symmetry, the grid and the drawing tools, and
// hands each mouse event (and each key that moves its cell cursor or clicks)
// to the tool chosen; it reports to the window by signals what the status bar
// and the menus show.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <memory>
#include <optional>
#include <vector>

#include "editor/working_document.h"
#include "model/placement.h"
#include "model/stage_region.h"
#include "model/symmetry.h"
#include "render/rgb_image.h"
#include "ui/pictures/picture_view.h"
#include "ui/stage/reference_layer.h"
#include "ui/stage/stage_outlines.h"
#include "ui/stage/tools/pen_tool.h"
#include "ui/stage/tools/stage_tool_table.h"

class QShortcut;

namespace picoran {

class Platform;
class SelectTool;
class StageTool;

class StageView : public PictureView, private DocumentObserver {
    Q_OBJECT

  public:
    StageView(WorkingDocument& document, Platform& platform, QWidget* parent = nullptr);
    ~StageView() override;

    // The clean picture of the stage shown (192 x 192), without outlines.
    const render::RgbImage& CleanPicture() const { return stagePicture_; }

    const Brush& CurrentBrush() const { return brush_; }
    void SetBrush(const Brush& brush) { brush_ = brush; }
    Symmetry CurrentSymmetry() const { return symmetry_; }
    void SetSymmetry(Symmetry symmetry);
    // Empty cells drawn in the colour of their kind; they show the new look
    // when next drawn.
    void ToggleDebugView() { debugView_ = !debugView_; }
    // Screen pixels per cell; the view takes the stage's size at them.
    int CellPixels() const { return cellPixels_; }
    void SetCellPixels(int cellPixels);
    // Thin lines between the cells, over the view only.
    bool GridShown() const { return gridShown_; }
    void SetGridShown(bool shown);
    // A sign of its colour on each block, over the view only, from 16 pixels
    // a cell; reported to the palette, which shows the same signs.
    bool ColorSignsShown() const { return colorSignsShown_; }
    void SetColorSignsShown(bool shown);

    DrawingTool CurrentTool() const { return toolId_; }
    // A drag going on ends as a release would, then the tool changes.
    void ChooseTool(DrawingTool tool);
    // The pen's edit mode; a point mode chooses the pen.
    EditMode CurrentEditMode() const { return editMode_; }
    void SetEditMode(EditMode mode);
    // The selected cells as the stage holds them now; an empty region without
    // a selection.
    StageRegion SelectedRegion() const;
    bool HasSelection() const;
    // Chooses the select tool with the cells following the mouse until a
    // click puts them down.
    void FloatCells(StageRegion cells);

    // The reference picture to trace, drawn under the cells on the screen only.
    ReferenceLayer& Reference() { return reference_; }

    // ---- What the tools use.
    WorkingDocument& Document() { return document_; }
    // The cell under the mouse, or where it went while a button is held; it
    // may lie outside the grid.
    CellPoint CursorCell() const { return cursor_; }
    void ReportCursorCell() { emit cursorCellShown(cursor_.column, cursor_.row); }
    // For the assistive tools: the cursor's cell and what lies there, in words
    // (empty before the mouse or the keys placed it); what the keys and the
    // left button do.
    QString CursorCellText() const;
    QString KeysText() const;
    // Draws over the stage: the outline of a rectangle of cells, hatched inside
    // or not, and a dashed side of a cell, in the screen's pixels; or
    // anything, on the view's copy of the picture returned (never into the
    // clean one), within the rectangle of cells given. RemoveOutlines takes
    // all of it away.
    void DrawOutline(const QRect& cells, QRgb penColor, bool hatched);
    void DashCellSide(QPoint cell, Qt::Edge side);
    QImage& DrawOver(const QRect& cells);
    void RemoveOutlines();
    // Takes away what was drawn over these cells only.
    void RemoveOutlinesOver(const QRect& cells);

  signals:
    // The cursor's cell to show in the status bar.
    void cursorCellShown(int column, int row);
    // What the left button does now, when it changes while the mouse is over the view.
    void hintChanged(const QString& hint);
    void selectionChanged(bool selected);
    void toolChosen(picoran::DrawingTool tool);
    void editModeChanged(picoran::EditMode mode);
    // A right click took the brush from a cell.
    void brushPicked(const picoran::Brush& brush);
    // A key moved the cell cursor to the cell at these pixels of the view.
    void cursorMovedByKey(const QRect& pixels);
    void colorSignsShownChanged(bool shown);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The tool's hint in the language now shown.
    void changeEvent(QEvent* event) override;
    // The arrows move the cell cursor (Ctrl: 4 cells; Shift with the select
    // tool: the selection grows from where the cursor was); Space clicks
    // there, Shift+Space picks.
    void keyPressEvent(QKeyEvent* event) override;
    // While a tool takes typed text, the keys it takes reach it before any
    // shortcut, and an input method's finished text is typed text.
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The picture at the zoom with the grid, the axes of the symmetry and,
    // with the keys, the focus frame.
    void paintEvent(QPaintEvent* event) override;

  private:
    void CellWritten(int column, int row) override;
    void StageEdited() override;
    void StageShown() override;
    void DocumentReplaced() override;

    template <class Work>
    void Guard(Work&& work);
    // Paints a cell of the stage shown into the clean picture only.
    void PaintCell(int column, int row);
    // The view's picture changed within the rectangle of its pixels: the
    // screen picture is brought up to date there when next painted.
    void MarkStale(const QRect& pixels);
    // The screen picture at the zoom and the device's pixel ratio, all stale.
    void MakeScreenPicture();
    // The screen picture's pixels of a rectangle of cells.
    QRect DevicePixelsOf(const QRect& cells) const;
    // Scales the cells of the view's picture into the screen picture, and
    // draws the grid over them.
    void RefreshScreenPicture(const QRect& cells);
    // The grid over a rectangle of the screen picture that holds whole cells.
    void DrawGrid(const QRect& target);
    void RedrawStage();
    // The mouse at a point of the view, or the cursor at a cell: reacts only
    // when the cell changes.
    void MoveCursorTo(QPoint point);
    void MoveCursorToCell(CellPoint cell);
    void MoveCursorByKey(QPoint cells, bool extendSelection);
    // Space: a press and a release at the cursor, or for a shape the first
    // corner and then the second.
    void ClickByKey();
    // Esc: gives up a shape started by a key, or else what the tool holds.
    void Escape();
    void EndDrag();
    void PickAtCursor();
    // Tells the window what the tools' state now means for it.
    void ReportToolState();
    // Tells the assistive tools when the cursor's cell, or what lies there, changed.
    void TellCursorCell();

    WorkingDocument& document_;
    Platform& platform_;
    render::RgbImage stagePicture_;
    QRect outlined_;  // the part of the view's picture drawn over
    StageOutlines outlines_;
    Brush brush_;
    Symmetry symmetry_ = Symmetry::Off;
    bool debugView_ = false;
    int cellPixels_ = 0;
    bool gridShown_ = false;
    bool colorSignsShown_ = false;
    // The view's picture at the zoom, with the grid, in the device's pixels
    // as the screen shows it; painted from without scaling. Where its cells
    // are stale it is redrawn when they are exposed, so that an edit scales
    // only the cells it changed.
    QImage screenPicture_;
    qreal screenRatio_ = 1;
    std::vector<int> edges_;  // the device pixel where each cell begins, and the end
    QRegion staleCells_;
    CellPoint cursor_;
    bool cursorPlaced_ = false;  // a cell was under the mouse or the keys' cursor
    QString toldCell_;           // what the assistive tools were last told of it
    bool dragging_ = false;
    bool keyDrag_ = false;                // a shape's first corner was set by a key
    std::optional<CellPoint> keyAnchor_;  // where the selection grown by keys began

    ReferenceLayer reference_{*this};
    std::vector<std::unique_ptr<StageTool>> tools_;  // in the table's order
    DrawingTool toolId_ = DrawingTool::Pen;
    StageTool* tool_ = nullptr;
    PenTool* pen_ = nullptr;
    SelectTool* select_ = nullptr;
    QShortcut* escapeShortcut_ = nullptr;
    // What the window was last told.
    bool selected_ = false;
    EditMode editMode_ = EditMode::Place;
};

}  // namespace picoran
