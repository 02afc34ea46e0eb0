// The sixteen stages as small pictures (8 pixels per cell), numbered, in as
// many columns as the window has room for: the stages beyond the count in use
// greyed, the stage shown framed, the selected stages' numbers highlighted. A
// click chooses a stage, Ctrl+click and Shift+click select several, Ctrl+A all
// in use; the arrows, Home and End choose from the keys, with Shift extending
// the selection. A drag carries the selected stages to another place. The
// pictures are drawn from the document at each paint, so they show it as it is.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <bitset>
#include <vector>

#include "model/document.h"

namespace picoran {

class WorkingDocument;

class StageThumbnails : public QWidget {
    Q_OBJECT

  public:
    explicit StageThumbnails(const WorkingDocument& document, QWidget* parent = nullptr);

    // Where a stage's picture lies in this widget.
    QRect PictureRect(int stage) const;
    // The stage whose place (its number, its picture and the gap around them)
    // holds the point; -1 outside every place.
    int StageAt(QPoint point) const;
    // How many columns fit in the width, at least one; and their number now.
    int ColumnsFor(int width) const;
    void SetColumns(int columns);
    // The room that columns and rows of pictures take.
    int WidthFor(int columns) const { return columns * PlaceSize().width(); }
    int HeightFor(int rows) const { return rows * PlaceSize().height(); }
    // Repaints one cell of the stage shown.
    void UpdateCell(int column, int row);

    // The selected stages in ascending order; the stage shown is always one.
    std::vector<int> SelectedStages() const;
    // Selects the stages from `first` on, as many as `count`, the first as
    // the anchor of Shift's extensions.
    void SelectRange(int first, int count);
    // Selects the stage shown alone when it is not selected: another part of
    // the editor chose it.
    void FollowStageShown();

    QSize sizeHint() const override;

  signals:
    // A stage chosen to be shown: clicked, or reached by the keys.
    void stageChosen(int stage);
    // The stages carried (ascending) and let go over another's place.
    void stagesCarried(const std::vector<int>& stages, int target);
    // The mouse moved while carrying a stage, so the view can follow it.
    void dragMoved(QPoint point);
    // Stages from another editor (the clipboard's bytes, not yet checked), or
    // a stage file, let go over place `at` (16: beyond the places).
    void stagesDropped(const QByteArray& stages, int at);
    void stageFileDropped(const QString& fileName, int at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QSize PlaceSize() const;
    QRect PlaceRect(int stage) const;
    void PaintStage(QPainter& painter, int stage) const;
    void EndDrag();
    // What a drag carries: the selected stages when it started on one of them,
    // else the pressed stage alone.
    std::vector<int> CarriedStages() const;
    bool Carried(int stage) const;
    // Hands the carried stages to the system's drag, for another editor: a copy.
    void CarryOut();
    bool Takes(const QDropEvent& event) const;
    // A click's choice on release: alone, toggled (Ctrl) or a range (Shift).
    void ChooseByClick(int stage, Qt::KeyboardModifiers modifiers);
    // The keys' choice: the stage shown moves to `stage`, extending the
    // selection from its anchor with Shift.
    void ChooseByKey(int stage, bool extend);
    void SelectFromAnchorTo(int stage);

    const WorkingDocument& document_;
    int columns_ = 4;
    int pressed_ = -1;  // the stage under the left press, while it is held
    QPoint pressPoint_;
    QPoint mousePoint_;
    bool dragging_ = false;
    std::bitset<kStageCount> selected_;
    int anchor_ = 0;       // where Shift's extensions start
    int dropTarget_ = -1;  // the place under a drop from outside
};

}  // namespace picoran
