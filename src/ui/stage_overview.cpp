/*
 * Shows the thumbnails of the document's stages in a scrollable tool window. The window observes
 * the document and passes each change on to the thumbnails, one cell for a written cell and a full
 * repaint for the rest. Its width decides how many columns the thumbnails take.
 */
#include "ui/stage_overview.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/working_document.h"
#include "ui/editor_font.h"

namespace picoran {

namespace {
constexpr int kFollowMargin = 24;  // the view scrolls when a drag comes this near its edge
}  // namespace

StageOverview::StageOverview(WorkingDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Tool), document_(document) {
    setObjectName(QStringLiteral("stageOverview"));
    setWindowTitle(QStringLiteral("ステージ一覧"));
    setFont(EditorFont());
    thumbnails_ = new StageThumbnails(document_);
    thumbnails_->setObjectName(QStringLiteral("stageThumbnails"));
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("stageOverviewScroll"));
    scrollArea_->setWidget(thumbnails_);
    thumbnails_->resize(thumbnails_->sizeHint());  // in the font it is drawn with
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    connect(thumbnails_, &StageThumbnails::dragMoved, this, [this](QPoint point) {
        scrollArea_->ensureVisible(point.x(), point.y(), kFollowMargin, kFollowMargin);
    });

    // Four columns and all rows when the screen has room; else as many as fit.
    const int frame = 2 * scrollArea_->frameWidth();
    QSize wanted = thumbnails_->size() + QSize(frame, frame);
    wanted.rwidth() += scrollArea_->verticalScrollBar()->sizeHint().width();
    // At most nine tenths of the free screen each way: 1000 pixels of height allow 900.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
    // Comes last, as the observer calls use thumbnails_.
    document_.AddObserver(this);
}

StageOverview::~StageOverview() { document_.RemoveObserver(this); }

// The position is kept here and put back in showEvent, so the window reopens where it was closed;
// before the first hiding there is none to restore.
void StageOverview::hideEvent(QHideEvent* event) {
    place_ = pos();
    QWidget::hideEvent(event);
}

void StageOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (place_) move(*place_);
}

// The scroll bar's width is taken off even while the bar is hidden, so its coming and going does
// not alter the column count. With a frame of 1 and a bar of 16, a 500 pixel window leaves 482.
int StageOverview::RoomForPictures(int windowWidth) const {
    return windowWidth - 2 * scrollArea_->frameWidth() -
           scrollArea_->verticalScrollBar()->sizeHint().width();
}

void StageOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    thumbnails_->SetColumns(thumbnails_->ColumnsFor(RoomForPictures(width())));
}

void StageOverview::CellWritten(int column, int row) { thumbnails_->UpdateCell(column, row); }

void StageOverview::StageShown() { thumbnails_->update(); }

void StageOverview::DocumentReplaced() { thumbnails_->update(); }

void StageOverview::StageCountChanged() { thumbnails_->update(); }

}  // namespace picoran
