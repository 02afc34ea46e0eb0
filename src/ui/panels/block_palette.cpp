/*
 * Builds the palette window, turns mouse positions on the tile sheets into a brush, and manages
 * the window's size and position. Mouse moves record a column and a row, a click passes them to
 * SetBrush, and SetBrush updates the stored brush, the swatch and the labels before it reports the
 * choice. The eraser takes the same route with a colour code of its own. Tab index, shape value
 * and the positions in the sheet arrays are the same number, so the sheets must be added in the
 * shapes' order. Every text is set through kept callbacks, which run again when the language
 * changes.
 */
#include "ui/panels/block_palette.h"

#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "model/placement.h"
#include "render/tile_sheets.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/guard.h"
#include "ui/stage/color_signs.h"
#include "ui/text/editor_font.h"
#include "ui/text/hints.h"
#include "ui/text/label_place.h"

namespace picoran {

namespace {

constexpr int kPanelHeight = 41;
constexpr int kPlaceBackMs = 500;  // how long after showing a window manager's move is undone
constexpr int kShownScale = 2;     // the sheets and the swatch are shown at twice their size
constexpr int kShortTile = render::kCellPixels;
constexpr int kLongTile = render::kLongTileEdge;
constexpr int kSwatchSize = 16;
constexpr Rgb kSwatchGrey{127, 127, 127};
constexpr int kOtherTab = 3;  // after the sheets of the three shapes
// Frame and caption of the design's window, used where the platform draws none.
const QSize kDesignFrame(8, 27);

// These labels are placed by hand outside any layout, so nothing else would fit them to a longer
// or shorter caption.
void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
}

}  // namespace

// The order of construction matters: the labels and tabs must exist before the callbacks that
// write to them, and the tab change is connected only once the tabs are filled.
BlockPalette::BlockPalette(Platform& platform, QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      swatch_(ToQImage(render::RgbImage(kSwatchSize, kSwatchSize, kSwatchGrey))) {
    texts_.Keep([this] {
        setWindowTitle(tr("ブロック選択"));
        setAccessibleDescription(
            tr("置くブロックの形・色・明るさを選ぶ。Bキーで矢印キーから選べる。"));
    });
    setFont(EditorFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window's size is set by tab, not by what its contents would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    auto* panel = new QWidget(this);
    panel->setFixedHeight(kPanelHeight);
    layout->addWidget(panel);
    swatchView_ = new PictureView(panel);
    swatchView_->setObjectName(QStringLiteral("swatchView"));
    // Twice the 16 pixel swatch, in line with kShownScale; stretching fills the view with the
    // small picture.
    swatchView_->setGeometry(9, 5, 32, 32);
    swatchView_->SetStretch(true);
    swatchView_->SetPicture(swatch_);
    texts_.Keep([this] {
        SetHint(swatchView_, tr("クリックすると消しゴムモードになります。"));
        swatchView_->setAccessibleName(tr("選んでいるブロック"));
    });
    // Placed by the caption it starts with, as every label is.
    shapeLabel_ = MakeLabel(panel, "shapeLabel", 48, 5, ShapeName(brush_.shape));
    colorLabel_ = MakeLabel(panel, "colorLabel", 80, 5, QStringLiteral("----"));
    shadeLabel_ = MakeLabel(panel, "shadeLabel", 80, 24, QStringLiteral("----"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // All four tabs fit the narrow window (縦長, ミニ) whole, with no scroll
    // arrows hiding その他 and its eraser: tighter sides, never scrolled.
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setElideMode(Qt::ElideNone);
    tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
    layout->addWidget(tabs_, 1);

    const render::TileSheets& sheets = render::StandardTileSheets();
    // A braced list is evaluated from left to right, so these calls add the tabs as 0, 1 and 2.
    // Reordering the entries would part the tab indexes from the shape values.
    const std::pair<BlockShape, PictureView*> sheetViews[] = {
        {shYoko, MakeSheetTab("yokoSheet", ToQImage(sheets.yoko), kShortTile * kShownScale)},
        {shTate, MakeSheetTab("tateSheet", ToQImage(sheets.tate), kLongTile * kShownScale)},
        {shMini, MakeSheetTab("miniSheet", ToQImage(sheets.mini), kShortTile * kShownScale)},
    };
    for (const auto& [shape, view] : sheetViews) {
        sheetViews_[shape] = view;
        // Each handler copies the shape, as the loop's own variable is gone by the time the mouse
        // moves.
        connect(view, &PictureView::mouseMoved, this,
                [this, shape = shape](QPoint point) { HoverTile(shape, point.x(), point.y()); });
        // A click takes the tile of the last mouse move; a release reports its
        // position first, so the tile is the one under the pointer.
        connect(view, &PictureView::mouseReleased, this,
                [this, shape = shape](Qt::MouseButton, QPoint point) {
                    HoverTile(shape, point.x(), point.y());
                });
        connect(view, &PictureView::clicked, this, [this, shape = shape] {
            RunGuarded(platform_, [&] { ChooseHoveredTile(shape); });
            // The keys go back where the block is used.
            emit keysReturned();
        });
    }
    auto* otherTab = new QWidget;
    eraserButton_ = new QPushButton(otherTab);
    eraserButton_->setObjectName(QStringLiteral("eraserButton"));
    eraserButton_->setGeometry(8, 8, 75, 25);
    tabs_->addTab(otherTab, QString());
    tabs_->setCurrentIndex(0);
    // Run again on a change of language, so it may hold only what can be repeated: texts, hints
    // and names, not the creation of widgets.
    texts_.Keep([this] {
        eraserButton_->setText(tr("消しゴム(&E)"));
        SetHint(eraserButton_, tr("消しゴムモード"));
        // The sheets' tabs come in the shapes' order.
        for (const BlockShape shape : {shYoko, shTate, shMini}) {
            const int tab = static_cast<int>(shape);
            tabs_->setTabText(tab, ShapeName(shape));
            tabs_->setTabToolTip(tab, tr("%1のブロックのタイル").arg(ShapeName(shape)));
            sheetViews_[shape]->setAccessibleName(tr("%1のブロックのタイル").arg(ShapeName(shape)));
            sheetViews_[shape]->setAccessibleDescription(
                tr("横に色、縦に明るさ。クリックで選ぶ。Bキーを押すと矢印キーで選べる。"));
        }
        tabs_->setTabToolTip(kOtherTab, tr("消しゴム"));
        tabs_->setTabText(kOtherTab, tr("その他"));
        // Shape, colour and shade are shown as translated words too, so the labels have to be
        // refreshed along with the rest.
        ShowBrushNames();
    });

    // Shared by the swatch and the button. The key frame is hidden before the keys go back, so no
    // tile stays marked while the keyboard is elsewhere.
    const auto eraser = [this] {
        RunGuarded(platform_, [&] { ChooseEraser(); });
        HideKeyFrame();
        emit keysReturned();
    };
    connect(swatchView_, &PictureView::clicked, this, eraser);
    connect(eraserButton_, &QPushButton::clicked, this, eraser);
    // Connected after the first setCurrentIndex, so it cannot run before keyFrame_ exists. A
    // visible frame has to be shown anew because it is a child of the page that was just left.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        RunGuarded(platform_, [&] {
            FitTab();
            if (keyFrame_->isVisible()) ShowKeyFrame();
        });
    });
    keyFrame_ = new TileFrame(this);
    keyFrame_->setObjectName(QStringLiteral("keyFrame"));
    // A child hidden explicitly stays hidden when its parent is shown, so the frame appears only
    // when ShowKeyFrame asks for it.
    keyFrame_->hide();
    // A plain QWidget takes no focus by default; with this it also gets the focus by Tab and by a
    // click.
    setFocusPolicy(Qt::StrongFocus);

    // No real frame can be measured before the window is shown, so the design's frame is used: 340
    // x 259 less 8 x 27 gives 332 x 232 inside.
    setFixedSize(OuterSizeForTab(0) - kDesignFrame);
}

// Adds one scrollable sheet as the next tab. The scroll area takes ownership of the view and the
// tab widget that of the scroll area, so the returned pointer must not be deleted.
PictureView* BlockPalette::MakeSheetTab(const char* name, const QImage& sheet, int scrollStep) {
    auto* box = new QScrollArea;
    // Read before addTab, the count is the index that the new tab will get. The array has three
    // places, so only the three sheets may come this way.
    sheetBoxes_[static_cast<std::size_t>(tabs_->count())] = box;
    box->setFrameShape(QFrame::NoFrame);
    auto* view = new PictureView;
    view->setObjectName(QLatin1String(name));
    view->SetStretch(true);
    view->setFixedSize(sheet.size() * kShownScale);
    view->SetPicture(sheet);
    box->setWidget(view);
    box->verticalScrollBar()->setSingleStep(scrollStep);
    tabs_->addTab(box, QString());
    return view;
}

// A tile's footprint in cells, scaled to screen pixels: one of 2 columns and 1 row is 4 *
// kShortTile wide and 2 * kShortTile high.
QSize BlockPalette::ShownTileSize(BlockShape shape) {
    const Footprint tile = FootprintOf(shape);
    return QSize(tile.columns, tile.rows) * (kShortTile * kShownScale);
}

// Integer division turns a position into tile indexes: with tiles 32 pixels wide, x = 70 gives
// column 2. The result is not limited to the sheet, as a drag can end outside it; SetBrush checks
// the pair before using it.
void BlockPalette::HoverTile(BlockShape shape, int x, int y) {
    const QSize tile = ShownTileSize(shape);
    hoveredColor_ = x / tile.width();
    hoveredShade_ = y / tile.height();
}

// Relies on HoverTile having run for the same view, since only the shape comes from the click
// itself.
void BlockPalette::ChooseHoveredTile(BlockShape shape) {
    SetBrush({shape, hoveredColor_, hoveredShade_});
}

// Each call starts from the standard sheets and not from the picture shown, so signs never pile up
// and switching them off restores the plain tiles.
void BlockPalette::SetColorSignsShown(bool shown) {
    const render::TileSheets& sheets = render::StandardTileSheets();
    for (const auto& [shape, sheet] :
         {std::pair{shYoko, &sheets.yoko}, {shTate, &sheets.tate}, {shMini, &sheets.mini}}) {
        const QImage plain = ToQImage(*sheet);
        sheetViews_[shape]->SetPicture(shown ? SheetWithColorSigns(plain, shape, kShownScale)
                                             : plain);
    }
}

void BlockPalette::ChooseEraser() { SetBrush({brush_.shape, NoColor, -1}); }

// The one place where the brush changes, for mouse, keys and stepping alike. A refused block
// returns before anything is stored, so brush, swatch and labels stay in agreement and nothing is
// reported.
void BlockPalette::SetBrush(const Brush& brush) {
    render::RgbImage swatch(kSwatchSize, kSwatchSize, kSwatchGrey);
    if (brush.IsEraser()) {
        // The shape comes from the brush before, whatever shape the given eraser carries.
        brush_ = {brush_.shape, NoColor, -1};
    } else {
        // The four crossed black tiles, and anything that is no tile at all, are ignored.
        if (!IsSelectableTile(brush.color, brush.shade)) return;
        brush_ = brush;
        const render::TileSheets& sheets = render::StandardTileSheets();
        const render::RgbImage& sheet = brush.shape == shYoko   ? sheets.yoko
                                        : brush.shape == shTate ? sheets.tate
                                                                : sheets.mini;
        const Footprint tile = FootprintOf(brush.shape);
        const int width = tile.columns * kShortTile;
        const int height = tile.rows * kShortTile;
        // The colour picks the column and the shade the row: colour 3, shade 1 of a 2 x 1 tile
        // starts at (6 * kShortTile, kShortTile). A tile smaller than the swatch leaves grey to
        // its right and below.
        render::CopyRect(sheet, brush.color * width, brush.shade * height, swatch, 0, 0, width,
                         height);
    }
    swatch_ = ToQImage(swatch);
    swatchView_->SetPicture(swatch_);
    ShowBrushNames();
    // Sent even when the same brush is chosen again; StepBrush compares beforehand to avoid that.
    emit brushChosen(brush_);
}

QString BlockPalette::ShapeName(BlockShape shape) {
    return shape == shYoko ? tr("横長") : shape == shTate ? tr("縦長") : tr("ミニ");
}

void BlockPalette::ShowBrushNames() {
    // The eraser keeps the shape of the block before it.
    SetCaption(shapeLabel_, ShapeName(brush_.shape));
    std::string color, shade;
    // The names serve as keys for the translation table, so they are looked up again at each call
    // instead of being stored translated.
    ColorName(brush_.color, color);
    ShadeName(brush_.shade, shade);
    SetCaption(colorLabel_, Translated(kBlockNameTexts, color.c_str()));
    SetCaption(shadeLabel_, Translated(kBlockNameTexts, shade.c_str()));
}

void BlockPalette::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) texts_.SetAgain();
}

void BlockPalette::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and must not overwrite
    // the place noted when the program hid the window.
    if (!event->spontaneous()) leftAt_ = pos();
}

void BlockPalette::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On the very first showing leftAt_ is empty, and the place set by the caller stands.
    if (event->spontaneous() || !leftAt_) return;
    move(*leftAt_);
    // A window manager places a window anew when it maps it; that move is
    // undone when it comes, and a user's later moves are left alone.
    placingBack_ = true;
    // With the palette as context, the timer is dropped if the palette is destroyed first.
    QTimer::singleShot(kPlaceBackMs, this, [this] { placingBack_ = false; });
}

// Accepting the ShortcutOverride makes Qt deliver the combination as an ordinary key press instead
// of a shortcut. Both events are taken, but only the press clicks, so the eraser is chosen once.
// The modifiers must match exactly: Alt+Shift+E passes through.
bool BlockPalette::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::AltModifier, Qt::Key_E)) {
            // Taken here, so the menu bar never sees it.
            event->accept();
            if (event->type() == QEvent::KeyPress) eraserButton_->click();
            return true;
        }
    }
    return QWidget::event(event);
}

void BlockPalette::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!placingBack_ || !leftAt_ || pos() == *leftAt_) return;
    // Cleared before the move, because that move brings another moveEvent; this also limits the
    // correction to one, so the palette does not wrestle with the window manager.
    placingBack_ = false;
    move(*leftAt_);
}

// The sheets at 1 and 2 are narrow; the default serves the first sheet, その他 and an index of -1
// when there is no tab.
QSize BlockPalette::OuterSizeForTab(int tab) {
    switch (tab) {
        case 1:
            return {180, 419};
        case 2:
            return {180, 259};
        default:
            return {340, 259};
    }
}

void BlockPalette::FitTab() { SetOuterSize(OuterSizeForTab(tabs_->currentIndex())); }

// setFixedSize counts the inside only, so the frame is taken off first: with a frame of 2 x 30, an
// outer size of 180 x 419 leaves 178 x 389. While hidden, or where no frame is reported, the
// design's frame stands in.
void BlockPalette::SetOuterSize(QSize outer) {
    QSize frame = frameGeometry().size() - size();
    if (!isVisible() || (frame.width() <= 0 && frame.height() <= 0)) frame = kDesignFrame;
    setFixedSize(outer - frame);
}

}  // namespace picoran
