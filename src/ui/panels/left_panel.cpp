/*
 * Connects the controls of the left panel with the document in both directions. A user's change
 * runs from a control's signal through Guard into the document, while the document's notifications
 * arrive at the observer methods, which write the new state into the controls. Those writes block
 * the control's signals, otherwise a refresh would come back as an edit. Controls show stages from
 * 1, whereas the document counts them from 0. The controls must exist before they are connected,
 * and both steps come before the panel registers as an observer.
 */
#include "ui/panels/left_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/working_document.h"
#include "render/stage_picture.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/panels/block_counters.h"
#include "ui/panels/window_controls.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/guard.h"
#include "ui/text/label_place.h"
#include "ui/text/name_text.h"

namespace picoran {

namespace {

// Sets a control's value from the document without reporting it back as an edit.
void SetNameField(QLineEdit* edit, const std::string& bytes) {
    const QString text = NameText(bytes);
    // Besides saving work, this keeps the cursor where the user is typing, as setText would move
    // it to the end.
    if (edit->text() == text) return;
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

}  // namespace

LeftPanel::LeftPanel(WorkingDocument& document, Platform& platform, TranslatedTexts& texts,
                     QWidget* parent)
    : QFrame(parent), document_(document), platform_(platform) {
    setGeometry(0, 0, 233, 415);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    CreateControls(texts);
    ConnectControls();
    document_.AddObserver(this);
    // Fills the controls from the document as it stands now, without waiting for its next change.
    DocumentReplaced();
}

// The document is held by reference and must outlive the panel; leaving its observers here keeps
// it from calling a destroyed panel.
LeftPanel::~LeftPanel() { document_.RemoveObserver(this); }

// All places are fixed pixels inside the 233 x 415 frame, so a control that grows needs its
// neighbours moved by hand. By Qt's default the Tab key follows the order of creation, so
// reordering these calls can change it.
void LeftPanel::CreateControls(TranslatedTexts& texts) {
    MakeCaption(texts, this, "stageCaption", 16, 12,
                QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ"));
    stageSpin_ = MakeSpin(texts, this, "stageSpin", 72, 8,
                          QT_TRANSLATE_NOOP("picoran::MainWindow", "編集するステージを変更する。"));
    MakeLabel(this, "stageCountCaption", 120, 12, QStringLiteral("/"));
    stageCountSpin_ =
        MakeSpin(texts, this, "stageCountSpin", 136, 8,
                 QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ総数を変更する。"));
    MakeCaption(texts, this, "themeNameCaption", 16, 34,
                QT_TRANSLATE_NOOP("picoran::MainWindow", "テーマ名（英数字16文字まで）"));
    themeNameEdit_ = MakeNameEdit(
        texts, this, "themeNameEdit", 16, 52,
        QT_TRANSLATE_NOOP("picoran::MainWindow", "テーマ名(Theme Select時に表示されます)"));
    MakeCaption(texts, this, "authorNameCaption", 16, 78,
                QT_TRANSLATE_NOOP("picoran::MainWindow", "作者名（英数字16文字まで）"));
    authorNameEdit_ = MakeNameEdit(
        texts, this, "authorNameEdit", 16, 96,
        QT_TRANSLATE_NOOP("picoran::MainWindow", "作者名(Theme Select時に表示されます)"));

    KeepAccessibleName(texts, stageSpin_,
                       QT_TRANSLATE_NOOP("picoran::MainWindow", "編集するステージ"));
    KeepAccessibleName(texts, stageCountSpin_,
                       QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ総数"));
    KeepAccessibleName(texts, themeNameEdit_, QT_TRANSLATE_NOOP("picoran::MainWindow", "テーマ名"));
    KeepAccessibleName(texts, authorNameEdit_, QT_TRANSLATE_NOOP("picoran::MainWindow", "作者名"));

    // Three rows of counters end at 122 + 2 * 15 + 14 = 166, just above the preview at 168; a
    // fourth visible row would run into it.
    counters_ = std::make_unique<BlockCounters>(this, QPoint(16, 122), texts);

    exchangePreview_ = new PictureView(this);
    exchangePreview_->setObjectName(QStringLiteral("exchangePreview"));
    exchangePreview_->setGeometry(20, 168, 192, 192);
    KeepHint(texts, exchangePreview_,
             QT_TRANSLATE_NOOP("picoran::MainWindow", "交換の対象となるステージ"));
    exchangeTargetSpin_ =
        MakeSpin(texts, this, "exchangeTargetSpin", 80, 370,
                 QT_TRANSLATE_NOOP("picoran::MainWindow", "交換するステージを変更する。"));
    exchangeButton_ =
        MakeButton(texts, this, "exchangeButton", {136, 368, 75, 25},
                   QT_TRANSLATE_NOOP("picoran::MainWindow", "Change"),
                   QT_TRANSLATE_NOOP("picoran::MainWindow", "編集中のステージと交換する。"));
    versionLabel_ = MakeLabel(this, "versionLabel", 8, 400, QStringLiteral("---"));
    KeepHint(texts, versionLabel_,
             QT_TRANSLATE_NOOP(
                 "picoran::MainWindow",
                 "バージョン識別|1.20β2で保存したのに121でなかったら、もう一度保存してください。"),
             true);
    KeepAccessibleName(texts, exchangePreview_,
                       QT_TRANSLATE_NOOP("picoran::MainWindow", "交換先のステージの絵"));
    KeepAccessibleName(texts, exchangeTargetSpin_,
                       QT_TRANSLATE_NOOP("picoran::MainWindow", "交換先のステージ"));
    MakeCaption(texts, this, "exchangeCaption", 96, 400,
                QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ間で入れ替え"));
}

// A template used only in this source file, so its body can stay here. The work passed in captures
// by reference and therefore has to run before the call returns.
template <class Work>
void LeftPanel::Guard(Work&& work) {
    RunGuarded(platform_, std::forward<Work>(work));
}

void LeftPanel::ConnectControls() {
    // The spin box shows 1 for the first stage, which the document knows as index 0. The count
    // below is a plain number and is passed on unchanged.
    connect(stageSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetCurrentStage(value - 1); }); });
    connect(stageCountSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { Guard([&] { document_.SetStageCount(value); }); });
    // textChanged also fires for changes made by the program, which is why SetNameField blocks
    // signals. The bytes as read go along with the text, so the conversion can take the stored
    // form into account.
    connect(themeNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard([&] { document_.SetThemeName(NameBytesForText(text, document_.ThemeNameAsRead())); });
    });
    connect(authorNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Guard(
            [&] { document_.SetAuthorName(NameBytesForText(text, document_.AuthorNameAsRead())); });
    });
    // Choosing a target only redraws the preview; the document changes when the button is clicked.
    connect(exchangeTargetSpin_, &QSpinBox::valueChanged, this,
            [this] { Guard([&] { RenderExchangePreview(); }); });
    connect(exchangeButton_, &QPushButton::clicked, this,
            [this] { Guard([&] { ExchangeStages(); }); });
}

// Zero-based like the document's stages: a spin box at 5 means index 4.
int LeftPanel::ExchangeTarget() const { return exchangeTargetSpin_->value() - 1; }

// Signals are left on here, so a target other than 1 redraws the preview through valueChanged; at
// 1 already, nothing is emitted and the picture stays.
void LeftPanel::ResetExchangeTarget() { exchangeTargetSpin_->setValue(1); }

std::vector<QWidget*> LeftPanel::Spins() const {
    return {stageSpin_, stageCountSpin_, exchangeTargetSpin_};
}

// findChildren searches at every depth, so it also finds the line edits inside the spin boxes.
// Controls created after this call do not get the filter.
void LeftPanel::FilterKeys(QObject* filter) {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(filter);
    for (QWidget* spin : Spins()) spin->installEventFilter(filter);
}

void LeftPanel::RenderExchangePreview() {
    // No debug colouring here: empty cells are always grey.
    exchangePreview_->SetPicture(
        ToQImage(render::RenderStage(document_.Record(), ExchangeTarget())));
}

// The target number stays while the contents behind it change, so the spin box emits nothing and
// the preview has to be redrawn explicitly.
void LeftPanel::ExchangeStages() {
    document_.ExchangeWith(ExchangeTarget());
    RenderExchangePreview();
}

// The full refresh, composed of the narrower notifications so that each control has one place
// where it is filled.
void LeftPanel::DocumentReplaced() {
    NamesChanged();
    StageCountChanged();
    StageShown();
    FileChanged();
}

// The preview shows its stage as it is: a user swaps stages by that picture.
void LeftPanel::StageEdited() {
    counters_->Count(document_.Record(), document_.CurrentStage());
    // With index 4 on show and the target spin box at 5, both are the same stage and the preview
    // would otherwise go stale. For other targets the redraw is spared, as an edit touches only
    // the stage shown.
    if (ExchangeTarget() == document_.CurrentStage()) RenderExchangePreview();
}

// Undo, redo and the moves of stages change other stages than the one shown.
void LeftPanel::StageShown() {
    // Without the blocker setValue would emit valueChanged and call SetCurrentStage from inside
    // the document's own notification. It lasts until the end of the method.
    const QSignalBlocker quiet(stageSpin_);
    stageSpin_->setValue(document_.CurrentStage() + 1);
    counters_->Count(document_.Record(), document_.CurrentStage());
    RenderExchangePreview();
}

void LeftPanel::NamesChanged() {
    SetNameField(themeNameEdit_, document_.ThemeName());
    SetNameField(authorNameEdit_, document_.AuthorName());
}

void LeftPanel::StageCountChanged() {
    // Keeps the new count from returning to the document through SetStageCount.
    const QSignalBlocker quiet(stageCountSpin_);
    stageCountSpin_->setValue(document_.StageCount());
}

void LeftPanel::FileChanged() {
    // Empty when there is no version to show; the label then falls back to the dashes it was
    // created with.
    const std::optional<std::int32_t> version = document_.VersionRead();
    versionLabel_->setText(version ? QString::number(*version) : QStringLiteral("---"));
    // The label lies outside any layout, so it is fitted to the new number here.
    versionLabel_->adjustSize();
}

}  // namespace picoran
