/*
 * Builds the window that holds the stage pictures in a scroll area above a close button, and
 * passes what the document reports on to them. A resize turns the new width into a column count,
 * and the pictures then resize themselves inside the scroll area. Hiding keeps the position for
 * the next show and does not delete the window. The destructor takes the observer off the
 * document, so the document must outlive the window.
 */
#include "ui/panels/stage_overview.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/working_document.h"
#include "ui/text/editor_font.h"

namespace picoran {

namespace {
constexpr int kFollowMargin = 24;  // the view scrolls when a drag comes this near its edge
constexpr int kStageColumns = 4;
}  // namespace

StageOverview::StageOverview(WorkingDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Tool), document_(document) {
    setObjectName(QStringLiteral("stageOverview"));
    texts_.Keep([this] {
        setWindowTitle(tr("ステージ一覧"));
        setAccessibleDescription(tr("全ステージの小さな絵。クリックで表示、ドラッグで移動。"));
    });
    setFont(EditorFont());
    // Made without a parent, as setWidget() below gives it to the scroll area, which then owns it.
    thumbnails_ = new StageThumbnails(document_);
    thumbnails_->setObjectName(QStringLiteral("stageThumbnails"));
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("stageOverviewScroll"));
    scrollArea_->setWidget(thumbnails_);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // Must follow setWidget(): only as a child here does it inherit the font set above, whose
    // height its size depends on.
    thumbnails_->resize(thumbnails_->sizeHint());  // in the font it is drawn with
    setFocusProxy(thumbnails_);                    // the keys choose and select stages
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    auto* buttons = new QDialogButtonBox(this);
    buttonRow_ = buttons;
    auto* closeButton = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    texts_.Keep([closeButton] {
        closeButton->setText(tr("閉じる"));
        closeButton->setAccessibleDescription(tr("ステージ一覧を閉じる。"));
    });
    closeButton->setObjectName(QStringLiteral("closeOverviewButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // The button row keeps the style's usual margins; the pictures reach the edges.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    buttons->setContentsMargins(margin, margin / 2, margin, margin);
    layout->addWidget(buttons);
    connect(thumbnails_, &StageThumbnails::dragMoved, this, [this](QPoint point) {
        scrollArea_->ensureVisible(point.x(), point.y(), kFollowMargin, kFollowMargin);
    });

    // Four columns and all rows when the screen has room; else as many as fit.
    resize(SizeFor(kStageColumns));
    document_.AddObserver(this);
}

// Rows round up: 4 columns give (16 + 3) / 4 = 4 rows, 3 columns give 6. The scroll bar's width is
// counted even when no bar shows, so RoomForPictures() leads back to the columns asked for unless
// the screen bound cuts the width. Columns must be at least 1.
QSize StageOverview::SizeFor(int columns) const {
    const int frame = 2 * scrollArea_->frameWidth();
    const int rows = (kStageCount + columns - 1) / columns;
    QSize wanted(thumbnails_->WidthFor(columns) + frame +
                     scrollArea_->verticalScrollBar()->sizeHint().width(),
                 thumbnails_->HeightFor(rows) + frame + buttonRow_->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return wanted;
}

StageOverview::~StageOverview() { document_.RemoveObserver(this); }

void StageOverview::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) texts_.SetAgain();
    if (event->type() == QEvent::ActivationChange) emit activationChanged();
}

// pos() and move() both count the window's frame, so hiding and showing do not shift the window. A
// spontaneous hide comes from the window system, such as minimising, and is not reported as
// hidden().
void StageOverview::hideEvent(QHideEvent* event) {
    place_ = pos();
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit hidden();
}

// While a stage is pressed the pictures use Esc themselves to end the drag, so it does not get
// here.
void StageOverview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StageOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (place_) move(*place_);
    // The pictures take the keys, not the scroll area or the button.
    thumbnails_->setFocus(Qt::ActiveWindowFocusReason);
}

int StageOverview::RoomForPictures(int windowWidth) const {
    return windowWidth - 2 * scrollArea_->frameWidth() -
           scrollArea_->verticalScrollBar()->sizeHint().width();
}

void StageOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    thumbnails_->SetColumns(thumbnails_->ColumnsFor(RoomForPictures(width())));
}

void StageOverview::CellWritten(int column, int row) { thumbnails_->UpdateCell(column, row); }

// FollowStageShown() does not repaint when the stage is already selected, so update() is needed to
// move the frame to it.
void StageOverview::StageShown() {
    thumbnails_->FollowStageShown();
    thumbnails_->update();
}

// Stages came or went: the selection starts again at the stage shown.
void StageOverview::DocumentReplaced() { thumbnails_->SelectRange(document_.CurrentStage(), 1); }

void StageOverview::StageCountChanged() { thumbnails_->SelectRange(document_.CurrentStage(), 1); }

}  // namespace picoran
