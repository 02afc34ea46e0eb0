// The main window's controls at their places, with captions and hints.
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/actions/menu_key_filter.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/block_counters.h"
#include "ui/panels/status_bar.h"
#include "ui/pictures/picture_formats.h"
#include "ui/pictures/picture_view.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/hints.h"
#include "ui/text/label_place.h"
#include "ui/text/name_text.h"
#include "ui/text/translated_texts.h"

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

// The captions and hints are the main window's source texts, set in the
// language shown and again when it changes.
void KeepHint(TranslatedTexts& texts, QWidget* control, const char* hint,
              bool showTooltip = false) {
    texts.Keep([control, hint, showTooltip] {
        SetHint(control, Translated(kMainWindowTexts, hint), showTooltip);
    });
}

QPushButton* MakeButton(TranslatedTexts& texts, QWidget* parent, const char* name,
                        const QRect& place, const char* caption, const char* hint) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    texts.Keep([button, caption] { button->setText(Translated(kMainWindowTexts, caption)); });
    KeepHint(texts, button, hint);
    return button;
}

ArrowSpinBox* MakeSpin(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                       const char* hint) {
    auto* spin = new ArrowSpinBox(1, kStageCount, 1, parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(x, y, 41, 21);
    KeepHint(texts, spin, hint);
    return spin;
}

QLineEdit* MakeNameEdit(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                        const char* hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new NameValidator(edit));
    edit->setGeometry(x, y, 121, 20);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    KeepHint(texts, edit, hint);
    return edit;
}

QLabel* MakeCaption(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                    const char* caption) {
    return MakeLabel(texts, parent, name, x, y, kMainWindowTexts, caption);
}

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

    statusBar_ = new PanelStatusBar({{kClientWidth}, {50, 200, 60, 60, 70, 0}}, client);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    WritePanel(StatusPanel::Mode, tr("通常"));

    auto* panel = new QFrame(client);
    panel->setGeometry(0, 0, 233, 415);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    MakeCaption(texts_, panel, "stageCaption", 16, 12, QT_TR_NOOP("ステージ"));
    stageSpin_ =
        MakeSpin(texts_, panel, "stageSpin", 72, 8, QT_TR_NOOP("編集するステージを変更する。"));
    MakeLabel(panel, "stageCountCaption", 120, 12, QStringLiteral("/"));
    stageCountSpin_ =
        MakeSpin(texts_, panel, "stageCountSpin", 136, 8, QT_TR_NOOP("ステージ総数を変更する。"));
    MakeCaption(texts_, panel, "themeNameCaption", 16, 34,
                QT_TR_NOOP("テーマ名（英数字16文字まで）"));
    themeNameEdit_ = MakeNameEdit(texts_, panel, "themeNameEdit", 16, 52,
                                  QT_TR_NOOP("テーマ名(Theme Select時に表示されます)"));
    MakeCaption(texts_, panel, "authorNameCaption", 16, 78,
                QT_TR_NOOP("作者名（英数字16文字まで）"));
    authorNameEdit_ = MakeNameEdit(texts_, panel, "authorNameEdit", 16, 96,
                                   QT_TR_NOOP("作者名(Theme Select時に表示されます)"));

    counters_ = std::make_unique<BlockCounters>(panel, QPoint(16, 122));

    exchangePreview_ = new PictureView(panel);
    exchangePreview_->setObjectName(QStringLiteral("exchangePreview"));
    exchangePreview_->setGeometry(20, 168, 192, 192);
    KeepHint(texts_, exchangePreview_, QT_TR_NOOP("交換の対象となるステージ"));
    exchangeTargetSpin_ = MakeSpin(texts_, panel, "exchangeTargetSpin", 80, 370,
                                   QT_TR_NOOP("交換するステージを変更する。"));
    exchangeButton_ = MakeButton(texts_, panel, "exchangeButton", {136, 368, 75, 25},
                                 QT_TR_NOOP("Change"), QT_TR_NOOP("編集中のステージと交換する。"));
    versionLabel_ = MakeLabel(panel, "versionLabel", 8, 400, QStringLiteral("---"));
    KeepHint(texts_, versionLabel_,
             QT_TR_NOOP(
                 "バージョン識別|1.20β2で保存したのに121でなかったら、もう一度保存してください。"),
             true);
    MakeCaption(texts_, panel, "exchangeCaption", 96, 400, QT_TR_NOOP("ステージ間で入れ替え"));

    // Made last, the stage view comes last in the Tab order: the window opens
    // with the focus on its first button rather than with the view's frame.
    stageView_ = new StageView(document_, platform_);
    stageArea_ = new StageScrollArea(stageView_, client);
    connect(stageArea_, &StageScrollArea::placeChanged, this, &MainWindow::PlaceStageButtons);
    connect(stageArea_, &StageScrollArea::zoomChanged, this, &MainWindow::WriteZoomPanel);
    LayOutStageArea();
    WriteZoomPanel(stageArea_->CellPixels());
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

void MainWindow::PlaceStageButtons(const QRect& shown) {
    const int top = shown.bottom() + kStageButtonsGap;
    paletteButton_->move(shown.left(), top);
    clearButton_->move(shown.right() - kClearButtonRightMargin - kClearButtonWidth + 1, top);
    clearCaption_->move(clearButton_->pos() + clearCaptionOffset_);
}

void MainWindow::CreateFileDialogs() {
    // The filters are "caption|patterns|caption|patterns...", their captions
    // in the language shown.
    texts_.Keep([this] {
        openWorkFileDialog_.filter =
            tr("作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|作業ファイル(*."
               "wrk)|*.wrk");
        saveWorkFileDialog_.filter = tr("作業ファイル(*.wr2)|*.wr2");
        openStageFileDialog_.filter = tr("単体ステージファイル(*.sd2)|*.sd2");
        saveStageFileDialog_.filter = tr("単体ステージファイル(*.sd2)|*.sd2");
        exportThemeDialog_.filter = tr("テーマファイル(*.bt2)|*.bt2");
        openThemeFileDialog_.filter = tr("テーマファイル(*.bt2)|*.bt2");
        openBitmapDialog_.filter = PictureFileFilter();
    });
    openWorkFileDialog_.defaultExt = QStringLiteral("wr2");
    saveWorkFileDialog_.defaultExt = QStringLiteral("wr2");
    saveWorkFileDialog_.overwritePrompt = true;
    openStageFileDialog_.defaultExt = QStringLiteral("sd2");
    saveStageFileDialog_.defaultExt = QStringLiteral("sd2");
    saveStageFileDialog_.overwritePrompt = true;
    exportThemeDialog_.defaultExt = QStringLiteral("bt2");
    exportThemeDialog_.overwritePrompt = true;
    openThemeFileDialog_.defaultExt = QStringLiteral("bt2");

    const QString here = QDir::currentPath();
    for (FileDialogSpec* dialog :
         {&openWorkFileDialog_, &saveWorkFileDialog_, &openStageFileDialog_, &saveStageFileDialog_,
          &exportThemeDialog_, &openThemeFileDialog_, &openBitmapDialog_})
        dialog->initialDir = here;
}

void MainWindow::ConnectControls() {
    const auto guarded = [this](void (MainWindow::*command)()) {
        return [this, command] { Guard([&] { (this->*command)(); }); };
    };
    connect(stageSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetCurrentStage(value - 1); }); });
    connect(stageCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetStageCount(value); }); });
    connect(themeNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard([&] { document_.SetThemeName(NameBytesForText(text, document_.ThemeNameAsRead())); });
    });
    connect(authorNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard(
            [&] { document_.SetAuthorName(NameBytesForText(text, document_.AuthorNameAsRead())); });
    });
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
