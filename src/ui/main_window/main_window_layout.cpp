// The main window's controls at their places: the panel on the left, the stage
// view in its scroll area with the buttons under it, and the status bar.
#include <QLabel>
#include <QPushButton>

#include "ui/actions/menu_key_filter.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/left_panel.h"
#include "ui/panels/status_bar.h"
#include "ui/panels/window_controls.h"
#include "ui/platform/guard.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/label_place.h"

namespace picoran {

namespace {

constexpr int kStatusBarHeight = 38;  // two rows: the hints above, the cell below
// The stage's room: right of the controls, above the buttons under the stage;
// 384 x 384 at the first size, 16 screen pixels a cell.
constexpr int kStageLeft = 240;
constexpr int kStageRightMargin = 8;
constexpr int kStageButtonsHeight = 31;
constexpr int kStageButtonsGap = 5;  // below the stage shown
constexpr int kClearButtonWidth = 75;
constexpr int kClearButtonRightMargin = 5;

}  // namespace

void MainWindow::CreateControls() {
    auto* client = new QWidget(this);
    client->setMinimumSize(kClientWidth, kClientHeight);
    client->resize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    // At their places for the first size; the caption keeps its offset from
    // the button, with which it moves, and is as wide as its text.
    clearCaption_ = MakeLabel(client, "clearCaption", 408, 394, tr("作成中のステージを消去"));
    texts_.Keep([this] {
        clearCaption_->setText(tr("作成中のステージを消去"));
        clearCaption_->adjustSize();
    });
    clearButton_ =
        MakeButton(texts_, client, "clearButton", {544, 388, kClearButtonWidth, 25},
                   QT_TR_NOOP("Clear"), QT_TR_NOOP("作成中のステージのブロックを全て消去する。"));
    clearCaptionOffset_ = clearCaption_->pos() - clearButton_->pos();
    paletteButton_ =
        MakeButton(texts_, client, "paletteButton", {240, 388, 113, 25},
                   QT_TR_NOOP("ブロック選択パネル"), QT_TR_NOOP("ブロック選択パネル表示/非表示"));
    connect(paletteButton_, &QPushButton::clicked, this,
            [this] { palette_->setVisible(!palette_->isVisible()); });

    statusBar_ = new PanelStatusBar({{kClientWidth}, {50, 200, 60, 60, 70, 0}}, client);
    statusBar_->setObjectName(QStringLiteral("statusBar"));

    panel_ = new LeftPanel(document_, platform_, texts_, client);
    panel_->FilterKeys(keyFilter_);

    // Made last, the stage view comes last in the Tab order: the window opens
    // with the focus on its first button rather than with the view's frame.
    stageView_ = new StageView(document_, platform_);
    stageArea_ = new StageScrollArea(stageView_, client);
    connect(stageArea_, &StageScrollArea::placeChanged, this, &MainWindow::PlaceStageButtons);
    connect(stageArea_, &StageScrollArea::zoomChanged, this, &MainWindow::WriteZoomPanel);
    LayOutStageArea();
    WriteZoomPanel(stageArea_->CellPixels());
    WriteModePanel();
}

void MainWindow::LayOutStageArea() {
    const QSize client = centralWidget()->size();
    statusBar_->setGeometry(0, client.height() - kStatusBarHeight, client.width(),
                            kStatusBarHeight);
    stageArea_->SetRoom(QRect(kStageLeft, 0, client.width() - kStageLeft - kStageRightMargin,
                              client.height() - kStatusBarHeight - kStageButtonsHeight));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutStageArea();
}

void MainWindow::PlaceStageButtons() {
    const QRect shown = stageArea_->FittedPlace();
    const int top = shown.bottom() + kStageButtonsGap;
    paletteButton_->move(shown.left(), top);
    clearButton_->move(shown.right() - kClearButtonRightMargin - kClearButtonWidth + 1, top);
    clearCaption_->move(clearButton_->pos() + clearCaptionOffset_);
}

}  // namespace picoran
