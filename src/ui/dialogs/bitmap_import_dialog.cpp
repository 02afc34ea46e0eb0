/*
 * Lets the user crop a picture, pick its transparent colour and choose where and how it becomes
 * blocks, and gathers all of it in Conversion(). The controls are built on first need, and
 * startButton_, made last, marks that they all exist. LoadPicture must come before
 * PrepareConversion, whose Update does nothing without a picture. A change that can alter the
 * converted size goes through Update, which fits the start position to it before the preview;
 * other changes go straight to UpdatePreview. While updating_ is set, Update returns at once.
 */
#include "ui/dialogs/bitmap_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <optional>

#include "model/document.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/pictures/crop_picture_view.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/guard.h"
#include "ui/settings/window_place.h"
#include "ui/text/editor_font.h"
#include "ui/text/hints.h"
#include "ui/text/label_place.h"

namespace picoran {

namespace {

constexpr int kTransparentSwatchSize = 24;
constexpr int kPictureLeft = 128;  // where the layout puts the picture
constexpr int kPictureTop = 21;
constexpr int kPictureGap = 6;
constexpr QSize kDialogSize(302, 218);  // the design's, widened where the captions need it
constexpr const char* kOwnTexts = "picoran::BitmapImportDialog";

// The dialog's own source texts, in the language shown.
QString Text(const char* source) { return Translated("picoran::BitmapImportDialog", source); }

// The given width is a minimum: the kept function measures the caption again in each language and
// widens the box when needed.
QCheckBox* MakeCheckBox(TranslatedTexts& texts, QWidget* parent, const char* name,
                        const QRect& place, const char* caption, const char* hint) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    texts.Keep([box, place, caption, hint] {
        box->setText(Text(caption));
        // Wide enough for the whole caption in whatever font the editor has.
        box->setGeometry(place.x(), place.y(), std::max(place.width(), box->sizeHint().width()),
                         place.height());
        SetHint(box, Text(hint));
    });
    return box;
}

// The range up to kGridSize is provisional; SetRange narrows it once the converted size is known.
ArrowSpinBox* MakeSpin(QWidget* parent, const char* name, int x, int y) {
    auto* spin = new ArrowSpinBox(0, kGridSize, 0, parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(x, y, 41, 21);
    return spin;
}

// RGB32 ignores alpha, so the swatch is opaque whatever the colour's alpha.
QImage Swatch(QRgb color) {
    QImage swatch(kTransparentSwatchSize, kTransparentSwatchSize, QImage::Format_RGB32);
    swatch.fill(color);
    return swatch;
}

// Limits the start so that the blocks fit, and centres them. With room 32 and size 11 the last
// start is 21 and the value 16 - 6 = 10. When the size exceeds the room, last is 0 and the start
// can only be 0.
void SetRange(ArrowSpinBox* spin, QLabel* label, int room, int size) {
    // The range first: a value set before it would be clamped to the old one.
    const int last = std::max(0, room - size);
    spin->setRange(0, last);
    spin->setValue(std::clamp(room / 2 - (size + 1) / 2, 0, last));
    label->setText(QStringLiteral("(0-%1)").arg(last));
    label->adjustSize();
}

}  // namespace

BitmapImportDialog::BitmapImportDialog(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform) {
    texts_.Keep([this] {
        setWindowTitle(tr("ビットマップ変換"));
        setAccessibleDescription(tr("小さな絵をブロックに変換して、編集中のステージに置く。"));
    });
    setFont(EditorFont());
    // Holds until the controls are made; PlacePicture then sets the size from what they need.
    setFixedSize(kDialogSize);
}

BitmapImportDialog::~BitmapImportDialog() = default;

// The controls are made when a picture first comes: until then nothing shows
// them, and their captions would cost start-up time.
void BitmapImportDialog::EnsureControls() {
    // This button is created after all other controls, so once it exists nothing is left to make.
    if (startButton_) return;
    MakeLabel(texts_, this, "placementCaption", 8, 8, kOwnTexts,
              QT_TR_NOOP("配置位置を決めて下さい。"));
    MakeLabel(this, "startXCaption", 8, 36, QStringLiteral("X"));
    startXSpin_ = MakeSpin(this, "startXSpin", 24, 32);
    rangeXLabel_ = MakeLabel(this, "rangeXLabel", 72, 36, QStringLiteral("(0-%1)").arg(kGridSize));
    MakeLabel(this, "startYCaption", 8, 68, QStringLiteral("Y"));
    startYSpin_ = MakeSpin(this, "startYSpin", 24, 64);
    rangeYLabel_ = MakeLabel(this, "rangeYLabel", 72, 68, QStringLiteral("(0-%1)").arg(kGridSize));
    // A new position does not change the converted size, so the ranges stay and only the preview
    // is drawn again.
    for (ArrowSpinBox* spin : {startXSpin_, startYSpin_})
        connect(spin, &ArrowSpinBox::valueChanged, this, [this] { UpdatePreview(); });

    pictureView_ = new CropPictureView(this);
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    pictureView_->setGeometry(kPictureLeft, kPictureTop, 0, 0);
    texts_.Keep([this] {
        SetHint(pictureView_,
                tr("変換元のビットマップ（クリックすると透過色を変更します。ドラッグで変換する範囲"
                   "を選びます）"));
    });
    connect(pictureView_, &CropPictureView::pixelPicked, this, [this](QPoint pixel) {
        RunGuarded(platform_, [&] { PickTransparentColor(pixel.x(), pixel.y()); });
    });
    connect(pictureView_, &CropPictureView::cropChanged, this,
            [this] { RunGuarded(platform_, [&] { Update(); }); });

    overwriteBox_ =
        MakeCheckBox(texts_, this, "overwriteBox", {8, 88, 81, 17}, QT_TR_NOOP("上書きする"),
                     QT_TR_NOOP("編集中のステージを消去しないで上書きする。"));
    transparentBox_ =
        MakeCheckBox(texts_, this, "transparentBox", {8, 108, 81, 17}, QT_TR_NOOP("透過色有効"),
                     QT_TR_NOOP("指定した色はブロックとして置かない。"));
    transparentSwatch_ = new PictureView(this);
    transparentSwatch_->setObjectName(QStringLiteral("transparentSwatch"));
    transparentSwatch_->setGeometry(96, 108, kTransparentSwatchSize, kTransparentSwatchSize);
    texts_.Keep([this] { SetHint(transparentSwatch_, tr("透過色（ブロックとして使わない）")); });
    transparentSwatch_->SetPicture(Swatch(transparentColor_));
    auto* transparentCaption = new QLabel(this);
    transparentCaption->setObjectName(QStringLiteral("transparentCaption"));
    texts_.Keep([transparentCaption] {
        transparentCaption->setText(tr("透過色はイメージ\nをクリックして変更"));
        PlaceLabel(transparentCaption, QRect(8, 132, 92, 24));
    });
    onePointBox_ = MakeCheckBox(texts_, this, "onePointBox", {8, 160, 105, 17},
                                QT_TR_NOOP("1ポイントブロック"),
                                QT_TR_NOOP("アイテムポイントが1ポイントのブロックにする。"));
    for (QCheckBox* box : {overwriteBox_, transparentBox_, onePointBox_})
        connect(box, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // Made before PlacePicture runs, because the panel's right and bottom edges decide where the
    // picture and the start button go.
    MakeOptionControls();

    previewView_ = new PictureView(this);
    previewView_->setObjectName(QStringLiteral("previewView"));
    previewView_->SetStretch(true);
    texts_.Keep([this] {
        previewView_->setAccessibleName(tr("変換の結果"));
        SetHint(previewView_, tr("変換した後のステージ"));
    });
    countsLabel_ = new QLabel(this);
    countsLabel_->setObjectName(QStringLiteral("countsLabel"));
    countsLabel_->setWordWrap(true);
    countsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    startButton_ = new QPushButton(this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    texts_.Keep([this] {
        startButton_->setText(tr("開始(&S)"));
        startButton_->setAccessibleDescription(tr("変換したブロックをステージに置く。"));
        startXSpin_->setAccessibleName(tr("配置位置の列 (X)"));
        startYSpin_->setAccessibleName(tr("配置位置の行 (Y)"));
        const QString place = tr("変換したブロックを置く左上のマス");
        startXSpin_->setAccessibleDescription(place);
        startYSpin_->setAccessibleDescription(place);
        pictureView_->setAccessibleName(tr("変換元のビットマップ"));
        transparentSwatch_->setAccessibleName(tr("透過色"));
    });
    connect(startButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Possible only now, since ShowOptions returns while startButton_ is null. On this first build
    // no picture is loaded yet, so the Update it ends with does nothing.
    ShowOptions(recalled_);
    PlacePicture();

    // Children made after the dialog was first shown are not shown with it.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

// A picture within the grid's size on both sides is enlarged by a whole step; a larger one is
// fitted into the picture box with its proportions kept. A very thin picture could lose a side
// there: 1000 x 2 in a box of 100 would become 100 x 0, so each side is kept at 1 or more.
QSize BitmapImportDialog::ShownPictureSize() const {
    const QSize size = Picture().size();
    if (size.isEmpty()) return {};
    if (size.width() <= kGridSize && size.height() <= kGridSize) return size * kImportZoom;
    return size.scaled(kPictureBox, kPictureBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void BitmapImportDialog::PlacePicture() {
    // The picture stands right of the controls, however wide the font and the
    // language make their captions; the preview right of the picture's box.
    int controlsRight = 0, controlsBottom = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The widgets placed below are left out of the measure. Counting their former places would
        // push the layout further right and down on every call.
        if (child == pictureView_ || child == previewView_ || child == countsLabel_ ||
            child == startButton_)
            continue;
        controlsRight = std::max(controlsRight, child->geometry().right());
        controlsBottom = std::max(controlsBottom, child->geometry().bottom());
    }
    // QRect::right() is the last pixel inside, hence the + 1. Controls that end at 121 or before
    // keep the picture at 121 + 1 + 6 = 128; an end at 140 moves it to 147.
    const int pictureLeft = std::max(kPictureLeft, controlsRight + 1 + kPictureGap);
    pictureView_->move(pictureLeft, kPictureTop);
    const int previewSide = kGridSize * 8 * kPreviewZoom;
    // The whole picture box is reserved, so the preview stands in the same place for a small
    // picture.
    const int previewLeft = pictureLeft + kPictureBox + 2 * kPictureGap;
    previewView_->setGeometry(previewLeft, kPictureTop, previewSide, previewSide);
    // Room for the total and two lines of colours, in whatever font and language.
    constexpr int kCountLines = 3;
    countsLabel_->setGeometry(previewLeft, kPictureTop + previewSide + kPictureGap, previewSide,
                              kCountLines * countsLabel_->fontMetrics().lineSpacing());
    startButton_->setGeometry(24, controlsBottom + 1 + 2 * kPictureGap, 75, 25);
    // The lowest of the three columns sets the height: the button, the picture box or the counts.
    const int bottom = std::max({startButton_->geometry().bottom(), kPictureTop + kPictureBox,
                                 countsLabel_->geometry().bottom()});
    setFixedSize(previewLeft + previewSide + kPictureGap, bottom + 1 + 2 * kPictureGap);
}

void BitmapImportDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The texts come first: they change the widths of the controls that PlacePicture measures.
    texts_.SetAgain();
    if (pictureView_) {
        UpdatePreview();
        PlacePicture();
    }
}

// Takes a new picture as a reduced working copy. The view shows that same copy, so a crop drawn on
// it counts the pixels of working_, which Update relies on. The view stays at the picture's own
// size here; showEvent enlarges it.
void BitmapImportDialog::LoadPicture(const QImage& picture) {
    EnsureControls();
    working_ = ReducedPicture(ToPixelGrid(picture), kWorkingPictureSide);
    pictureView_->SetStretch(false);
    pictureView_->SetPicture(ToQImage(working_));
    pictureView_->resize(pictureView_->Picture().size());
    // A crop drawn on the former picture means nothing on this one.
    pictureView_->SetCrop({});
}

const QImage& BitmapImportDialog::Picture() const {
    // Static, so the reference returned before the view exists stays valid.
    static const QImage none;
    return pictureView_ ? pictureView_->Picture() : none;
}

PixelGrid BitmapImportDialog::WorkingPicture() const { return working_; }

// Sets what the picture is converted onto. Without a selection the target goes back to the whole
// stage; with one, the former choice stays unless the caller aims at the selection.
void BitmapImportDialog::PrepareConversion(const StagePlanes& stage,
                                           std::optional<CellRect> selection,
                                           bool aimedAtSelection) {
    EnsureControls();
    stage_ = stage;
    selection_ = selection;
    targetCombo_->setEnabled(selection.has_value());
    if (!selection) targetCombo_->setCurrentIndex(0);
    if (selection && aimedAtSelection) targetCombo_->setCurrentIndex(1);
    // Forgotten so that Update sets the ranges and centres the start anew, even when this picture
    // converts to the same size as the last.
    placedSize_ = {};
    Update();
}

// The selection is tested as well as the index, so the optional is not read while empty.
CellRect BitmapImportDialog::Target() const {
    if (targetCombo_ && targetCombo_->currentIndex() == 1 && selection_) return *selection_;
    return {};
}

// Recomputes the converted size and then the preview. The start is centred again only when that
// size is new, so a change that leaves the size alone keeps the position set by hand.
void BitmapImportDialog::Update() {
    if (!pictureView_ || updating_ || working_.width == 0) return;
    const PictureConversion conversion = Conversion();
    const PixelRect crop = ClampedCrop(conversion.crop, working_.width, working_.height);
    const CellSize size = ConvertedSize(crop, conversion.target, conversion.options);
    if (!(size == placedSize_)) {
        placedSize_ = size;
        const CellRect target = ClampedTarget(conversion.target);
        updating_ = true;
        SetRange(startXSpin_, rangeXLabel_, target.columns, size.columns);
        SetRange(startYSpin_, rangeYLabel_, target.rows, size.rows);
        updating_ = false;
    }
    UpdatePreview();
}

int BitmapImportDialog::StartX() const { return startXSpin_ ? startXSpin_->value() : 0; }
int BitmapImportDialog::StartY() const { return startYSpin_ ? startYSpin_->value() : 0; }

// Can be called before the controls exist: the crop then keeps its default, the start is 0, 0 and
// the options are the recalled ones.
PictureConversion BitmapImportDialog::Conversion() const {
    PictureConversion conversion;
    if (pictureView_) {
        const QRect crop = pictureView_->Crop();
        conversion.crop = {crop.x(), crop.y(), crop.width(), crop.height()};
    }
    conversion.target = Target();
    conversion.startX = StartX();
    conversion.startY = StartY();
    conversion.options = Options();
    return conversion;
}

void BitmapImportDialog::PickTransparentColor(int x, int y) {
    const std::optional<Rgb> color = PixelColor(Picture(), x, y);
    // No colour at that place leaves the former transparent colour in force.
    if (!color) return;
    transparentColor_ = ToQRgb(*color);
    transparentSwatch_->SetPicture(Swatch(transparentColor_));
    UpdatePreview();
}

void BitmapImportDialog::showEvent(QShowEvent* event) {
    EnsureControls();
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Going on would move the dialog and replace the transparent colour the user picked.
    if (event->spontaneous()) return;
    CenterOnScreen(this);
    RunGuarded(platform_, [&] {
        pictureView_->SetStretch(true);
        pictureView_->resize(ShownPictureSize());
        // Each opening starts with the top left pixel's colour as the transparent one.
        PickTransparentColor(0, 0);
    });
}

// Undoes the enlargement of showEvent, so the hidden view is again at the picture's own size, as
// LoadPicture leaves it. Minimising does not count as closing here.
void BitmapImportDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    RunGuarded(platform_, [&] {
        pictureView_->SetStretch(false);
        pictureView_->resize(Picture().size());
    });
}

}  // namespace picoran
