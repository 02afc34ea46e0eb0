// The main window's controls at their places, with captions and hints.
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/arrow_spin_box.h"
#include "ui/block_counters.h"
#include "ui/hints.h"
#include "ui/label_place.h"
#include "ui/main_window.h"
#include "ui/menu_key_filter.h"
#include "ui/name_text.h"
#include "ui/picture_formats.h"
#include "ui/picture_view.h"
#include "ui/stage_scroll_area.h"
#include "ui/stage_view.h"
#include "ui/status_bar.h"

namespace picoran {

namespace {

constexpr int kStatusBarHeight = 38;  // two rows: the hints above, the cell below
// The stage's room: right of the controls, above the buttons under the stage;
// 384 x 384 at the first size, 16 screen pixels a cell.
constexpr int kStageLeft = 240;
constexpr int kStageRightMargin = 8;
// Height kept free under the stage for the row of buttons: the gap of 5 and a button of 25 take 30
// of the 31 pixels.
constexpr int kStageButtonsHeight = 31;
constexpr int kStageButtonsGap = 5;  // below the stage shown
constexpr int kClearButtonWidth = 75;
constexpr int kClearButtonRightMargin = 5;

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place,
                        const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    SetHint(button, hint);
    return button;
}

// Stages are numbered from 1 here, whereas the document counts them from 0; ConnectControls makes
// the step between the two.
ArrowSpinBox* MakeSpin(QWidget* parent, const char* name, int x, int y, const QString& hint) {
    auto* spin = new ArrowSpinBox(1, kStageCount, 1, parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(x, y, 41, 21);
    SetHint(spin, hint);
    return spin;
}

// The validator is a child of the field and goes with it. With input methods switched off, no
// Japanese text can be composed in the field; the validator still judges what is typed or pasted.
QLineEdit* MakeNameEdit(QWidget* parent, const char* name, int x, int y, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new NameValidator(edit));
    edit->setGeometry(x, y, 121, 20);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetHint(edit, hint);
    return edit;
}

}  // namespace

// The order matters. The client must be the central widget before LayOutStageArea reads its size,
// the status bar must exist before WritePanel writes to it, and the buttons and the caption must
// exist before the stage area can report a place to PlaceStageButtons.
void MainWindow::CreateControls() {
    auto* client = new QWidget(this);
    client->setMinimumSize(kClientWidth, kClientHeight);
    // The size is set by hand because the first layout below reads it before the window has been
    // shown.
    client->resize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    // At their places for the first size; the caption keeps its offset from
    // the button, with which it moves.
    clearCaption_ =
        MakeLabel(client, "clearCaption", 408, 394, QStringLiteral("作成中のステージを消去"));
    clearButton_ = MakeButton(client, "clearButton", {544, 388, kClearButtonWidth, 25},
                              QStringLiteral("Clear"),
                              QStringLiteral("作成中のステージのブロックを全て消去する。"));
    // With the places above this is (408, 394) - (544, 388) = (-136, 6): the caption stands 136
    // pixels left of the button and 6 lower.
    clearCaptionOffset_ = clearCaption_->pos() - clearButton_->pos();
    paletteButton_ = MakeButton(client, "paletteButton", {240, 388, 113, 25},
                                QStringLiteral("ブロック選択パネル"),
                                QStringLiteral("ブロック選択パネル表示/非表示"));

    // One width for the first row and six for the second make seven panels, as many as StatusPanel
    // has values. A panel added to the enumeration needs its width here too, at the matching
    // position.
    statusBar_ = new PanelStatusBar({{kClientWidth}, {50, 200, 60, 60, 70, 0}}, client);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    WritePanel(StatusPanel::Mode, QStringLiteral("通常"));

    // The controls in this frame stand at fixed places and do not move when the window grows; its
    // 233 pixels end left of the stage's room, which begins at kStageLeft, 240.
    auto* panel = new QFrame(client);
    panel->setGeometry(0, 0, 233, 415);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    MakeLabel(panel, "stageCaption", 16, 12, QStringLiteral("ステージ"));
    stageSpin_ =
        MakeSpin(panel, "stageSpin", 72, 8, QStringLiteral("編集するステージを変更する。"));
    MakeLabel(panel, "stageCountCaption", 120, 12, QStringLiteral("/"));
    stageCountSpin_ =
        MakeSpin(panel, "stageCountSpin", 136, 8, QStringLiteral("ステージ総数を変更する。"));
    MakeLabel(panel, "themeNameCaption", 16, 34, QStringLiteral("テーマ名（英数字16文字まで）"));
    themeNameEdit_ = MakeNameEdit(panel, "themeNameEdit", 16, 52,
                                  QStringLiteral("テーマ名(Theme Select時に表示されます)"));
    MakeLabel(panel, "authorNameCaption", 16, 78, QStringLiteral("作者名（英数字16文字まで）"));
    authorNameEdit_ = MakeNameEdit(panel, "authorNameEdit", 16, 96,
                                   QStringLiteral("作者名(Theme Select時に表示されます)"));

    counters_ = std::make_unique<BlockCounters>(panel, QPoint(16, 122));

    exchangePreview_ = new PictureView(panel);
    exchangePreview_->setObjectName(QStringLiteral("exchangePreview"));
    exchangePreview_->setGeometry(20, 168, 192, 192);
    SetHint(exchangePreview_, QStringLiteral("交換の対象となるステージ"));
    exchangeTargetSpin_ = MakeSpin(panel, "exchangeTargetSpin", 80, 370,
                                   QStringLiteral("交換するステージを変更する。"));
    exchangeButton_ =
        MakeButton(panel, "exchangeButton", {136, 368, 75, 25}, QStringLiteral("Change"),
                   QStringLiteral("編集中のステージと交換する。"));
    versionLabel_ = MakeLabel(panel, "versionLabel", 8, 400, QStringLiteral("---"));
    SetHint(versionLabel_,
            QStringLiteral(
                "バージョン識別|1.20β2で保存したのに121でなかったら、もう一度保存してください。"),
            true);
    MakeLabel(panel, "exchangeCaption", 96, 400, QStringLiteral("ステージ間で入れ替え"));

    // Made last, the stage view comes last in the Tab order: the window opens
    // with the focus on its first button rather than with the view's frame.
    stageView_ = new StageView(document_, platform_);
    stageArea_ = new StageScrollArea(stageView_, client);
    // Connected before the first LayOutStageArea, so that a place or zoom reported during it
    // already reaches the buttons and the status bar.
    connect(stageArea_, &StageScrollArea::placeChanged, this, &MainWindow::PlaceStageButtons);
    connect(stageArea_, &StageScrollArea::zoomChanged, this, &MainWindow::WriteZoomPanel);
    LayOutStageArea();
    // Written directly, so that the panel has its text even if no zoomChanged signal has come yet.
    WriteZoomPanel(stageArea_->CellPixels());
}

// Gives the status bar the bottom of the client and the stage what the controls, the margin and
// the buttons leave. At the first size, 632 x 453, that is 632 - 240 - 8 = 384 wide and 453 - 38 -
// 31 = 384 high. The scroll area then decides where the stage stands within this room.
void MainWindow::LayOutStageArea() {
    const QSize client = centralWidget()->size();
    statusBar_->setGeometry(0, client.height() - kStatusBarHeight, client.width(),
                            kStatusBarHeight);
    stageArea_->SetRoom(QRect(kStageLeft, 0, client.width() - kStageLeft - kStageRightMargin,
                              client.height() - kStatusBarHeight - kStageButtonsHeight));
}

// statusBar_ and stageArea_ are used unchecked in LayOutStageArea, so CreateControls must have run
// before the window gets its first resize event.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutStageArea();
}

// Keeps the buttons under the stage as shown, not under the whole room. QRect's right() and
// bottom() are the last pixels inside, hence the + 1. For a stage of 384 x 384 at (240, 0),
// right() is 623 and bottom() 383: the row stands at 383 + 5 = 388 and the clear button at 623 - 5
// - 75 + 1 = 544, the places given in CreateControls.
void MainWindow::PlaceStageButtons(const QRect& shown) {
    const int top = shown.bottom() + kStageButtonsGap;
    paletteButton_->move(shown.left(), top);
    clearButton_->move(shown.right() - kClearButtonRightMargin - kClearButtonWidth + 1, top);
    // Must follow the button's move, since it starts from the button's new place.
    clearCaption_->move(clearButton_->pos() + clearCaptionOffset_);
}

// A filter is a row of pairs, a caption and its patterns, all parted by "|"; patterns within a
// pair are parted by ";". Work files open as wr2 or wrk, but the save dialog offers wr2 alone. The
// dialogs that write a file also ask before replacing one.
void MainWindow::CreateFileDialogs() {
    const auto filterOf = [](const char* text) { return QString::fromUtf8(text); };
    openWorkFileDialog_.filter = filterOf(
        "作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|作業ファイル(*.wrk)|*."
        "wrk");
    openWorkFileDialog_.defaultExt = QStringLiteral("wr2");
    saveWorkFileDialog_.filter = filterOf("作業ファイル(*.wr2)|*.wr2");
    saveWorkFileDialog_.defaultExt = QStringLiteral("wr2");
    saveWorkFileDialog_.overwritePrompt = true;
    openStageFileDialog_.filter = filterOf("単体ステージファイル(*.sd2)|*.sd2");
    openStageFileDialog_.defaultExt = QStringLiteral("sd2");
    saveStageFileDialog_.filter = filterOf("単体ステージファイル(*.sd2)|*.sd2");
    saveStageFileDialog_.defaultExt = QStringLiteral("sd2");
    saveStageFileDialog_.overwritePrompt = true;
    exportThemeDialog_.filter = filterOf("テーマファイル(*.bt2)|*.bt2");
    exportThemeDialog_.defaultExt = QStringLiteral("bt2");
    exportThemeDialog_.overwritePrompt = true;
    openThemeFileDialog_.filter = filterOf("テーマファイル(*.bt2)|*.bt2");
    openThemeFileDialog_.defaultExt = QStringLiteral("bt2");
    openBitmapDialog_.filter = PictureFileFilter();

    // The current folder is only the starting value: RecallSettings puts the remembered folders
    // over it, so it has to run after this method.
    const QString here = QDir::currentPath();
    for (FileDialogSpec* dialog :
         {&openWorkFileDialog_, &saveWorkFileDialog_, &openStageFileDialog_, &saveStageFileDialog_,
          &exportThemeDialog_, &openThemeFileDialog_, &openBitmapDialog_})
        dialog->initialDir = here;
}

// Needs the controls and keyFilter_ to exist. valueChanged and textChanged also come when code
// sets a spin or a field, not only when the user does, so showing a new value in one of them runs
// its command here as well.
void MainWindow::ConnectControls() {
    // Makes a slot out of a command without arguments. The slot keeps its own copy of the command,
    // because the parameter is gone by the time a signal comes.
    const auto guarded = [this](void (MainWindow::*command)()) {
        return [this, command] { Guard([&] { (this->*command)(); }); };
    };
    // The spin counts from 1 and the document from 0: showing stage 5 selects index 4.
    connect(stageSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetCurrentStage(value - 1); }); });
    // A count, not an index, so it goes to the document unchanged.
    connect(stageCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetStageCount(value); }); });
    connect(themeNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard([&] { document_.SetThemeName(NameBytesForText(text, document_.ThemeNameAsRead())); });
    });
    connect(authorNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard(
            [&] { document_.SetAuthorName(NameBytesForText(text, document_.AuthorNameAsRead())); });
    });
    // The slot takes no argument, so the new number is not handed on to RenderExchangePreview.
    connect(exchangeTargetSpin_, &QSpinBox::valueChanged, this,
            guarded(&MainWindow::RenderExchangePreview));
    connect(exchangeButton_, &QPushButton::clicked, this, guarded(&MainWindow::ExchangeStages));
    connect(clearButton_, &QPushButton::clicked, this, guarded(&MainWindow::ClearStage));
    connect(paletteButton_, &QPushButton::clicked, this, guarded(&MainWindow::TogglePalette));

    // The name fields and the spins' text fields would take undo, redo and (the
    // spins) the menu's Ctrl shortcuts for themselves.
    for (QLineEdit* edit : centralWidget()->findChildren<QLineEdit*>())
        edit->installEventFilter(keyFilter_);
    for (QWidget* spin : {stageSpin_, stageCountSpin_, exchangeTargetSpin_})
        spin->installEventFilter(keyFilter_);
}

}  // namespace picoran
