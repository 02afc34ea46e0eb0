// The sixteen stages as small pictures (8 pixels per cell), numbered, in as
// many columns as the window has room for: the stages beyond the count in use
// greyed, the stage shown framed. A click chooses a stage; a drag carries one
// to another place. The pictures are drawn from the document at each paint,
// so they show it as it is.
#pragma once

#include <QWidget>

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

    QSize sizeHint() const override;

  signals:
    // A left press and release on the same stage, without a drag.
    void stageClicked(int stage);
    // A stage dragged and let go over another's place.
    void stageMoved(int from, int to);
    // The mouse moved while carrying a stage, so the view can follow it.
    void dragMoved(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSize PlaceSize() const;
    QRect PlaceRect(int stage) const;
    void PaintStage(QPainter& painter, int stage) const;
    void EndDrag();

    const WorkingDocument& document_;
    int columns_ = 4;
    int pressed_ = -1;  // the stage under the left press, while it is held
    QPoint pressPoint_;
    QPoint mousePoint_;
    bool dragging_ = false;
};

}  // namespace picoran
