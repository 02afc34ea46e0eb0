// The conversion dialog's options beyond the placement: size, target, colour
// matching, dithering, alpha and joining, in rows under the check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <initializer_list>
#include <vector>

#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/text/hints.h"

namespace picoran {

namespace {

// The one-point check box above takes the rows from 160 to 176, so the panel starts five pixels
// below it.
constexpr QPoint kOptionsPlace(4, 182);
constexpr int kThresholdMax = 255;
constexpr int kStrengthStep = 10;

QString OptionText(const char* source) { return Translated("picoran::BitmapImportDialog", source); }

// Makes a combo whose item order is its meaning: the index is what the dialog reads. The items are
// added empty and only their texts are set by the kept function, so a change of language leaves
// the chosen index alone.
QComboBox* MakeOptionCombo(TranslatedTexts& texts, QWidget* parent, const char* name,
                           const char* hint, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    for (std::size_t i = 0; i < items.size(); ++i) combo->addItem(QString());
    // The list's own array lasts only as long as the call: the texts are kept.
    texts.Keep([combo, hint, sources = std::vector<const char*>(items)] {
        int i = 0;
        for (const char* item : sources) combo->setItemText(i++, OptionText(item));
        SetHint(combo, OptionText(hint));
    });
    return combo;
}

QLabel* MakeOptionCaption(TranslatedTexts& texts, QWidget* parent, const char* name,
                          const char* caption) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    texts.Keep([label, caption] { label->setText(OptionText(caption)); });
    return label;
}

// Puts the widgets side by side as one field of the form. Each is given the row as its parent, so
// one made without a parent, such as the "x" label, is owned from here on.
QWidget* OptionRow(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    // The stretch takes the spare width, so the widgets keep together at the left.
    layout->addStretch();
    return row;
}

}  // namespace

// Builds the options panel as a direct child of the dialog, so PlacePicture counts it among the
// controls it measures. EnsureControls calls this while startButton_ is still null. The signals
// are connected at the end, so setting ranges and first values here starts no update.
void BitmapImportDialog::MakeOptionControls() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("optionsPanel"));
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(4);

    // The items must stay in the order of PictureSize: ShowOptions and Options cast between the
    // index and the enum. The same holds for the matching, dithering and joining combos below.
    sizeCombo_ = MakeOptionCombo(
        texts_, panel, "sizeCombo", QT_TR_NOOP("ステージより大きな画像を縮める方法"),
        {QT_TR_NOOP("縦横比を保って収める"), QT_TR_NOOP("埋める（はみ出しは切る）"),
         QT_TR_NOOP("引き伸ばす"), QT_TR_NOOP("マス数を指定")});
    form->addRow(MakeOptionCaption(texts_, panel, "sizeCaption", QT_TR_NOOP("大きさ")), sizeCombo_);
    // From 1, so a picture of no cells cannot be asked for; it starts at the full grid.
    cellsWideSpin_ = new ArrowSpinBox(1, kGridSize, kGridSize, panel);
    cellsWideSpin_->setObjectName(QStringLiteral("cellsWideSpin"));
    cellsHighSpin_ = new ArrowSpinBox(1, kGridSize, kGridSize, panel);
    cellsHighSpin_->setObjectName(QStringLiteral("cellsHighSpin"));
    texts_.Keep([this] {
        cellsWideSpin_->setAccessibleName(tr("横のマス数"));
        cellsHighSpin_->setAccessibleName(tr("縦のマス数"));
        SetHint(cellsWideSpin_, tr("変換した絵が占める幅（マス）"));
        SetHint(cellsHighSpin_, tr("変換した絵が占める高さ（マス）"));
    });
    form->addRow(
        MakeOptionCaption(texts_, panel, "cellsCaption", QT_TR_NOOP("マス数")),
        OptionRow(panel, {cellsWideSpin_, new QLabel(QStringLiteral("x")), cellsHighSpin_}));

    // Not part of ConversionOptions: Target() reads it and takes index 1 as the selection, so
    // these two items must keep their places.
    targetCombo_ = MakeOptionCombo(texts_, panel, "targetCombo", QT_TR_NOOP("ブロックを置く範囲"),
                                   {QT_TR_NOOP("ステージ全体"), QT_TR_NOOP("選択範囲")});
    form->addRow(MakeOptionCaption(texts_, panel, "targetCaption", QT_TR_NOOP("変換先")),
                 targetCombo_);

    matchCombo_ = MakeOptionCombo(
        texts_, panel, "matchCombo", QT_TR_NOOP("画素の色に近いブロックの色の選び方"),
        {QT_TR_NOOP("RGBの差の合計（従来どおり）"), QT_TR_NOOP("見た目の近さ（CIEDE2000）")});
    form->addRow(MakeOptionCaption(texts_, panel, "matchCaption", QT_TR_NOOP("色の合わせ方")),
                 matchCombo_);

    ditherCombo_ = MakeOptionCombo(
        texts_, panel, "ditherCombo", QT_TR_NOOP("中間の色をブロックの色の混ぜ合わせで表す"),
        {QT_TR_NOOP("なし"), QT_TR_NOOP("誤差拡散"), QT_TR_NOOP("組織的")});
    ditherStrengthSpin_ = new QSpinBox(panel);
    ditherStrengthSpin_->setObjectName(QStringLiteral("ditherStrengthSpin"));
    ditherStrengthSpin_->setRange(0, 100);
    // The arrows go in tens, but any whole number from 0 to 100 can be typed.
    ditherStrengthSpin_->setSingleStep(kStrengthStep);
    ditherStrengthSpin_->setSuffix(QStringLiteral("%"));
    texts_.Keep([this] {
        ditherStrengthSpin_->setAccessibleName(tr("ディザリングの強さ"));
        SetHint(ditherStrengthSpin_, tr("ディザリングの強さ"));
    });
    form->addRow(MakeOptionCaption(texts_, panel, "ditherCaption", QT_TR_NOOP("ディザリング")),
                 OptionRow(panel, {ditherCombo_, ditherStrengthSpin_}));

    alphaBox_ = new QCheckBox(panel);
    alphaBox_->setObjectName(QStringLiteral("alphaBox"));
    texts_.Keep([this] {
        alphaBox_->setText(tr("透明度で空ける"));
        SetHint(alphaBox_, tr("アルファ値がこれより小さい画素はブロックとして置かない。"));
    });
    alphaThresholdSpin_ = new QSpinBox(panel);
    alphaThresholdSpin_->setObjectName(QStringLiteral("alphaThresholdSpin"));
    // Pixels below the threshold are to be left empty, and no alpha value is below 0, so the range
    // starts at 1.
    alphaThresholdSpin_->setRange(1, kThresholdMax);
    texts_.Keep([this] {
        alphaThresholdSpin_->setAccessibleName(tr("アルファ値のしきい値"));
        SetHint(alphaThresholdSpin_, tr("アルファ値（0 が透明、255 が不透明）"));
    });
    form->addRow(alphaBox_, alphaThresholdSpin_);

    joinCombo_ = MakeOptionCombo(texts_, panel, "joinCombo",
                                 QT_TR_NOOP("隣り合う同じ色のブロックを長いブロックにする"),
                                 {QT_TR_NOOP("しない"), QT_TR_NOOP("横ブロックにまとめる"),
                                  QT_TR_NOOP("縦ブロックにまとめる")});
    form->addRow(MakeOptionCaption(texts_, panel, "joinCaption", QT_TR_NOOP("長いブロック")),
                 joinCombo_);

    panel->move(kOptionsPlace);
    // The captions change length with the language, and PlacePicture reads the panel's geometry,
    // so its size must follow them.
    texts_.Keep([panel] { panel->adjustSize(); });

    // Shared by every option control: a spin box is enabled only while the choice it belongs to is
    // in effect, then the result is worked out again.
    const auto changed = [this] {
        cellsWideSpin_->setEnabled(sizeCombo_->currentIndex() == int(PictureSize::Cells));
        cellsHighSpin_->setEnabled(cellsWideSpin_->isEnabled());
        ditherStrengthSpin_->setEnabled(ditherCombo_->currentIndex() != int(Dithering::None));
        alphaThresholdSpin_->setEnabled(alphaBox_->isChecked());
        Update();
    };
    for (QComboBox* combo : {sizeCombo_, targetCombo_, matchCombo_, ditherCombo_, joinCombo_})
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    // The list's type is spelled out because it mixes ArrowSpinBox and QSpinBox pointers, from
    // which none could be deduced.
    for (QSpinBox* spin : std::initializer_list<QSpinBox*>{
             cellsWideSpin_, cellsHighSpin_, ditherStrengthSpin_, alphaThresholdSpin_})
        connect(spin, &QSpinBox::valueChanged, this, changed);
    connect(alphaBox_, &QCheckBox::toggled, this, changed);
}

// Puts the options into the controls with a single update at the end. While updating_ is set, the
// Update that each changed control asks for returns at once; otherwise it would read a mix of old
// and new values through Options().
void BitmapImportDialog::ShowOptions(const ConversionOptions& options) {
    if (!startButton_) return;
    // The former value is put back rather than false, so a call made during another update does
    // not end that one's hold.
    const bool wasUpdating = updating_;
    updating_ = true;
    overwriteBox_->setChecked(options.import.overwrite);
    transparentBox_->setChecked(options.import.transparent);
    onePointBox_->setChecked(options.import.onePoint);
    sizeCombo_->setCurrentIndex(int(options.size));
    cellsWideSpin_->setValue(options.cellsWide);
    cellsHighSpin_->setValue(options.cellsHigh);
    matchCombo_->setCurrentIndex(int(options.matching));
    ditherCombo_->setCurrentIndex(int(options.dithering));
    ditherStrengthSpin_->setValue(options.ditherStrength);
    alphaBox_->setChecked(options.alphaEmpty);
    alphaThresholdSpin_->setValue(options.alphaThreshold);
    joinCombo_->setCurrentIndex(int(options.join));
    // Set here as well, because a control given the value it already has emits no signal: a size
    // combo at index 0 set to 0 again would leave the cell counts enabled.
    cellsWideSpin_->setEnabled(options.size == PictureSize::Cells);
    cellsHighSpin_->setEnabled(options.size == PictureSize::Cells);
    ditherStrengthSpin_->setEnabled(options.dithering != Dithering::None);
    alphaThresholdSpin_->setEnabled(options.alphaEmpty);
    updating_ = wasUpdating;
    Update();
}

// The reverse of ShowOptions. It starts from the recalled options, so a field without a control
// keeps its recalled value, and before the controls exist the recalled options are returned whole.
// The transparent colour is the exception: it comes from transparentColor_ in both cases.
ConversionOptions BitmapImportDialog::Options() const {
    ConversionOptions options = recalled_;
    options.import.transparentColor = ToRgb(transparentColor_);
    if (!startButton_) return options;
    options.import.overwrite = overwriteBox_->isChecked();
    options.import.transparent = transparentBox_->isChecked();
    options.import.onePoint = onePointBox_->isChecked();
    options.size = static_cast<PictureSize>(sizeCombo_->currentIndex());
    options.cellsWide = cellsWideSpin_->value();
    options.cellsHigh = cellsHighSpin_->value();
    options.matching = static_cast<ColorMatching>(matchCombo_->currentIndex());
    options.dithering = static_cast<Dithering>(ditherCombo_->currentIndex());
    options.ditherStrength = ditherStrengthSpin_->value();
    options.alphaEmpty = alphaBox_->isChecked();
    options.alphaThreshold = alphaThresholdSpin_->value();
    options.join = static_cast<BlockJoin>(joinCombo_->currentIndex());
    return options;
}

// Kept first, as ShowOptions does nothing before the controls are made; EnsureControls then shows
// what was kept here.
void BitmapImportDialog::RecallOptions(const ConversionOptions& options) {
    recalled_ = options;
    ShowOptions(options);
}

}  // namespace picoran
