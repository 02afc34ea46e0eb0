/*
 * Collects the settings for turning a picture into stage blocks: where it goes, which colour
 * counts as transparent, and three options. The controls are built on demand by whichever comes
 * first, LoadPicture or the first show. The picture keeps its own size while the dialog is hidden
 * and is enlarged while it is shown, so clicks are scaled back to picture pixels. The picked
 * colour is stored in the main window, and the start button merely accepts the dialog.
 */
#include "ui/form3.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "model/document.h"
#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/hints.h"
#include "ui/image_widget.h"
#include "ui/label_place.h"
#include "ui/spin_edit.h"
#include "ui/window_place.h"

namespace picoran {

namespace {

constexpr int kSwatchSize = 24;

QCheckBox* MakeCheckBox(QWidget* parent, const QRect& place, const QString& caption,
                        const QString& hint) {
    auto* box = new QCheckBox(caption, parent);
    // Wide enough for the whole caption in whatever font the editor has.
    box->setGeometry(place.x(), place.y(), std::max(place.width(), box->sizeHint().width()),
                     place.height());
    SetHint(box, hint);
    return box;
}

TSpinEdit* MakeSpin(QWidget* parent, int x, int y) {
    auto* spin = new TSpinEdit(0, kGridSize, 0, parent);
    spin->setGeometry(x, y, 41, 21);
    return spin;
}

}  // namespace

// CustomizeWindowHint with only a title leaves out the close button; Esc still rejects the dialog,
// as in any QDialog.
TForm3::TForm3(TForm1& form1)
    : QDialog(&form1, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Form1(form1) {
    setWindowTitle(QStringLiteral("ビットマップ変換"));
    setFont(EditorFont());
    setFixedSize(302, 218);
}

// The controls are made when a picture first comes: until then nothing shows
// them, and their captions would cost start-up time.
void TForm3::EnsureControls() {
    // Button1 stands for the whole set of controls, so a second call does nothing.
    if (Button1) return;
    Label5 = MakeLabel(this, 8, 8, QStringLiteral("配置位置を決めて下さい。"));
    Label1 = MakeLabel(this, 8, 36, QStringLiteral("X"));
    SpinEdit1 = MakeSpin(this, 24, 32);
    Label3 = MakeLabel(this, 72, 36, QStringLiteral("(0-%1)").arg(kGridSize));
    Label2 = MakeLabel(this, 8, 68, QStringLiteral("Y"));
    SpinEdit2 = MakeSpin(this, 24, 64);
    Label4 = MakeLabel(this, 72, 68, QStringLiteral("(0-%1)").arg(kGridSize));

    ImportImage = new TImage(this);
    // The picture has no size until LoadPicture gives it one.
    ImportImage->setGeometry(128, 21, 0, 0);
    SetHint(ImportImage,
            QStringLiteral("変換元のビットマップ（クリックすると透過色を変更します）"));
    ImportImage->OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
        Form1.Guard([&] { ImportImageMouseDown(button, x, y); });
    };

    CheckBox2 = MakeCheckBox(this, {8, 88, 81, 17}, QStringLiteral("上書きする"),
                             QStringLiteral("編集中のステージを消去しないで上書きする。"));
    CheckBox1 = MakeCheckBox(this, {8, 108, 81, 17}, QStringLiteral("透過色有効"),
                             QStringLiteral("指定した色はブロックとして置かない。"));
    Image1 = new TImage(this);
    Image1->setGeometry(96, 108, kSwatchSize, kSwatchSize);
    SetHint(Image1, QStringLiteral("透過色（ブロックとして使わない）"));
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    swatch.fill(Form1.FTransparentColor);
    Image1->SetPicture(swatch);
    Label6 = new QLabel(QStringLiteral("透過色はイメージ\nをクリックして変更"), this);
    PlaceLabel(Label6, QRect(8, 132, 92, 24));
    CheckBox3 = MakeCheckBox(this, {8, 160, 105, 17}, QStringLiteral("1ポイントブロック"),
                             QStringLiteral("アイテムポイントが1ポイントのブロックにする。"));

    // A caption widened for the font may reach under the enlarged picture, which
    // stays on top so that every click on it picks a colour.
    ImportImage->raise();

    Button1 = new QPushButton(QStringLiteral("開始(&S)"), this);
    Button1->setGeometry(24, 188, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Children made after the dialog was first shown are not shown with it.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

// Answers false while the controls have not been made yet.
bool TForm3::OnePoint() const { return CheckBox3 && CheckBox3->isChecked(); }

void TForm3::LoadPicture(const QImage& picture) {
    EnsureControls();
    // Alpha and palettes must not make equal colours differ.
    ImportImage->Stretch = false;
    ImportImage->SetPicture(picture.convertToFormat(QImage::Format_RGB32));
    ImportImage->resize(ImportImage->Picture.size());
}

void TForm3::FormShow() {
    ImportImage->Stretch = true;
    // A picture of 20 x 10 pixels is shown as 140 x 70.
    ImportImage->resize(ImportImage->Picture.size() * kImportZoom);
    // Each time the dialog opens, the top left pixel becomes the transparent colour and replaces
    // an earlier choice.
    PickTransparentColor(0, 0);
}

void TForm3::FormHide() {
    ImportImage->Stretch = false;
    ImportImage->resize(ImportImage->Picture.size());
}

void TForm3::ImportImageMouseDown(Qt::MouseButton, int X, int Y) {
    // A click at (20, 13) on the enlarged picture falls on pixel (2, 1).
    PickTransparentColor(X / kImportZoom, Y / kImportZoom);
}

void TForm3::PickTransparentColor(int x, int y) {
    const QImage& picture = ImportImage->Picture;
    // Also covers a dialog shown with no picture loaded: no position is valid in a null image, so
    // the colour and the swatch stay as they are.
    if (!picture.valid(x, y)) return;
    const QRgb pixel = picture.pixel(x, y);
    // Rebuilding the value with qRgb sets its alpha to 255, so only red, green and blue can make
    // two colours differ.
    Form1.FTransparentColor = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    swatch.fill(Form1.FTransparentColor);
    Image1->SetPicture(swatch);
}

void TForm3::showEvent(QShowEvent* event) {
    // This comes first because FormShow uses ImportImage without checking that it exists.
    EnsureControls();
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Handling them like an opening would move the dialog and discard the colour the
    // user picked.
    if (event->spontaneous()) return;
    CenterOnScreen(this);
    Form1.Guard([&] { FormShow(); });
}

void TForm3::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimising is not closing: the picture stays enlarged, matching the scale that clicks are
    // divided by.
    if (event->spontaneous()) return;
    Form1.Guard([&] { FormHide(); });
}

}  // namespace picoran
