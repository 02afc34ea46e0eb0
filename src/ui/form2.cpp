/*
 * Builds the palette window and turns pointer events on its tile sheets into the brush kept by the
 * main window. A move over a sheet stores the tile's column and row in Form1.FHoverCol and
 * FHoverRow; a click then reads that pair as colour and shade, copies the tile into the brush
 * bitmap, updates the swatch and captions, and puts the main window back in its normal edit mode.
 * The pair must therefore be set before a sheet's click handler runs, which is also how the stage
 * view picks a block. The eraser skips the pair, and the window's size follows the current tab.
 */
#include "ui/form2.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "model/placement.h"
#include "ui/cell_painter.h"
#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/hints.h"
#include "ui/image_widget.h"
#include "ui/label_place.h"
#include "ui/tile_art.h"

namespace picoran {

namespace {

constexpr int kPanelHeight = 41;
constexpr int kShownScale = 2;  // the sheets and the swatch are shown at twice their size
// The long side of a two-cell tile in sheet pixels, before the enlargement: the width on the yoko
// sheet, the height on the tate sheet.
constexpr int kLongTile = 2 * kCellPixels;
const QRgb kSwatchGrey = qRgb(127, 127, 127);
// Frame and caption of the design's window, used where the platform draws none.
const QSize kDesignFrame(8, 27);

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// These labels are in no layout, so a new text does not resize them; without adjustSize a longer
// name would be cut off.
void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
}

}  // namespace

TForm2::TForm2(TForm1& form1)
    : QWidget(&form1,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Form1(form1) {
    setWindowTitle(QStringLiteral("ブロック選択"));
    setFont(EditorFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window's size is set by tab, not by what its contents would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(kPanelHeight);
    layout->addWidget(Panel1);
    Image1 = new TImage(Panel1);
    Image1->setGeometry(9, 5, 32, 32);
    Image1->Stretch = true;
    SetHint(Image1, QStringLiteral("クリックすると消しゴムモードになります。"));
    Label9 = MakeLabel(Panel1, 48, 5, QStringLiteral("横長"));
    Label6 = MakeLabel(Panel1, 80, 5, QStringLiteral("----"));
    Label8 = MakeLabel(Panel1, 80, 24, QStringLiteral("----"));

    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1, 1);

    // The box and image parameters are references to the member pointers, so each call fills them
    // in. The scroll area itself is the tab page: TabSheet1 and ScrollBox1 end up as the same
    // object.
    const auto makeSheetTab = [this](const QString& caption, QScrollArea*& box, TImage*& image,
                                     QImage sheet, int scrollStep) {
        box = new QScrollArea;
        box->setFrameShape(QFrame::NoFrame);
        image = new TImage;
        image->Stretch = true;
        // The size has to be read before the next lines move the sheet away.
        image->setFixedSize(sheet.size() * kShownScale);
        image->Picture = std::move(sheet);
        box->setWidget(image);
        // One step of the scroll bar is one row of tiles, which is why the tate sheet passes twice
        // the step of the others.
        box->verticalScrollBar()->setSingleStep(scrollStep);
        // The order of the addTab calls fixes the tab numbers that OuterSizeForTab depends on.
        PageControl1->addTab(box, caption);
        return box;
    };
    TabSheet1 = makeSheetTab(QStringLiteral("横長"), ScrollBox1, ImageYoko, DrawYokoSheet(),
                             kCellPixels * kShownScale);
    TabSheet2 = makeSheetTab(QStringLiteral("縦長"), ScrollBox2, ImageTate, DrawTateSheet(),
                             kLongTile * kShownScale);
    TabSheet3 = makeSheetTab(QStringLiteral("ミニ"), ScrollBox3, ImageMini, DrawMiniSheet(),
                             kCellPixels * kShownScale);
    TabSheet4 = new QWidget;
    Button1 = new QPushButton(QStringLiteral("消しゴム(&E)"), TabSheet4);
    Button1->setGeometry(8, 8, 75, 25);
    SetHint(Button1, QStringLiteral("消しゴムモード"));
    PageControl1->addTab(TabSheet4, QStringLiteral("その他"));
    PageControl1->setCurrentIndex(0);

    // The wrapper takes no arguments, so it fits the OnClick members as well as Qt signals that
    // carry a value, which Qt then drops. The handler is captured by copy because the wrapper
    // outlives this constructor.
    const auto guarded = [this](auto handler) {
        return [this, handler] { Form1.Guard([&] { (this->*handler)(); }); };
    };
    const auto guardedMove = [this](void (TForm2::*handler)(int, int)) {
        return [this, handler](int x, int y) { Form1.Guard([&] { (this->*handler)(x, y); }); };
    };
    ImageYoko->OnMouseMove = guardedMove(&TForm2::ImageYokoMouseMove);
    ImageTate->OnMouseMove = guardedMove(&TForm2::ImageTateMouseMove);
    ImageMini->OnMouseMove = guardedMove(&TForm2::ImageMiniMouseMove);
    // A click reads the tile of the last mouse move; a release reports its
    // position first, so the tile is the one under the pointer.
    ImageYoko->OnMouseUp = [this](Qt::MouseButton, int x, int y) { ImageYoko->OnMouseMove(x, y); };
    ImageTate->OnMouseUp = [this](Qt::MouseButton, int x, int y) { ImageTate->OnMouseMove(x, y); };
    ImageMini->OnMouseUp = [this](Qt::MouseButton, int x, int y) { ImageMini->OnMouseMove(x, y); };
    ImageYoko->OnClick = guarded(&TForm2::ImageYokoClick);
    ImageTate->OnClick = guarded(&TForm2::ImageTateClick);
    ImageMini->OnClick = guarded(&TForm2::ImageMiniClick);
    Image1->OnClick = guarded(&TForm2::Image1Click);
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm2::Button1Click));
    connect(PageControl1, &QTabWidget::currentChanged, this, guarded(&TForm2::PageControl1Change));

    // The window is not visible yet, so there is no real frame to measure. The first tab's 340 x
    // 259 less 8 x 27 leaves 332 x 232 for the contents.
    setFixedSize(OuterSizeForTab(0) - kDesignFrame);
}

// The divisors are the tile's size as shown, here 4 by 2 cells. A pointer 5 cell widths right and
// 5 down gives column 1, row 2; on the tate sheet the same point gives column 2, row 1.
void TForm2::ImageYokoMouseMove(int X, int Y) {
    Form1.FHoverCol = X / (kLongTile * kShownScale);
    Form1.FHoverRow = Y / (kCellPixels * kShownScale);
}

void TForm2::ImageTateMouseMove(int X, int Y) {
    Form1.FHoverCol = X / (kCellPixels * kShownScale);
    Form1.FHoverRow = Y / (kLongTile * kShownScale);
}

void TForm2::ImageMiniMouseMove(int X, int Y) {
    Form1.FHoverCol = X / (kCellPixels * kShownScale);
    Form1.FHoverRow = Y / (kCellPixels * kShownScale);
}

// The tile size is passed without the enlargement, because Picture holds the sheet at its own size
// and only the display is stretched.
void TForm2::ImageYokoClick() {
    ChooseTile(shYoko, ImageYoko->Picture, kLongTile, kCellPixels, QStringLiteral("横長"));
}

void TForm2::ImageTateClick() {
    ChooseTile(shTate, ImageTate->Picture, kCellPixels, kLongTile, QStringLiteral("縦長"));
}

void TForm2::ImageMiniClick() {
    ChooseTile(shMini, ImageMini->Picture, kCellPixels, kCellPixels, QStringLiteral("ミニ"));
}

void TForm2::ChooseTile(TBlockShape shape, const QImage& sheet, int tileWidth, int tileHeight,
                        const QString& shapeText) {
    // The four crossed black tiles, and anything that is no tile at all, are ignored.
    if (!IsSelectableTile(Form1.FHoverCol, Form1.FHoverRow)) return;
    Form1.FBrushShape = shape;
    Form1.FBrushColor = Form1.FHoverCol;
    Form1.FBrushShade = Form1.FHoverRow;
    // A mini tile covers half of what a long one does, so without the fill the rest of the
    // previous tile would stay in the swatch.
    Form1.FBrushBitmap.fill(kSwatchGrey);
    // On the yoko sheet, colour 3 and shade 1 start 6 cells from the left and 1 cell down.
    CopyPixels(sheet, QPoint(Form1.FBrushColor * tileWidth, Form1.FBrushShade * tileHeight),
               Form1.FBrushBitmap, QPoint(0, 0), QSize(tileWidth, tileHeight));
    ShowSwatch();
    std::string color, shade;
    ColorName(Form1.FBrushColor, color);
    ShadeName(Form1.FBrushShade, shade);
    SetCaption(Label6, Text(color));
    SetCaption(Label8, Text(shade));
    SetCaption(Label9, shapeText);
    Form1.N10Click();
}

// Colour and shade -1 stand for the eraser. The shape and its caption are left as they were, so
// the stage outline keeps the size of the last chosen tile.
void TForm2::Button1Click() {
    Form1.FBrushColor = -1;
    Form1.FBrushShade = -1;
    Form1.FBrushBitmap.fill(kSwatchGrey);
    ShowSwatch();
    std::string color, shade;
    ColorName(-1, color);
    ShadeName(-1, shade);
    SetCaption(Label6, Text(color));
    SetCaption(Label8, Text(shade));
    Form1.N10Click();
}

void TForm2::Image1Click() { Button1Click(); }

// The swatch shows a copy, so this has to be called again after each change to the brush bitmap.
void TForm2::ShowSwatch() { Image1->SetPicture(Form1.FBrushBitmap.copy()); }

QSize TForm2::OuterSizeForTab(int tab) {
    switch (tab) {
        case 1:
            return {180, 419};
        case 2:
            return {180, 259};
        default:
            return {340, 259};
    }
}

void TForm2::PageControl1Change() { SetOuterSize(OuterSizeForTab(PageControl1->currentIndex())); }

// Before the window is shown, or where no frame is reported, the design's frame is subtracted
// instead: the second tab's 180 x 419 becomes 172 x 392.
void TForm2::SetOuterSize(QSize outer) {
    QSize frame = frameGeometry().size() - size();
    if (!isVisible() || (frame.width() <= 0 && frame.height() <= 0)) frame = kDesignFrame;
    setFixedSize(outer - frame);
}

}  // namespace picoran
