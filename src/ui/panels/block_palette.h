// The block palette: the three tile sheets on tabs, the brush swatch with its
// names, and the eraser. It shows the brush and reports each brush chosen.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

#include "model/brush_steps.h"
#include "model/placement.h"
#include "ui/settings/remembered.h"
#include "ui/text/translated_texts.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace picoran {

class EditorSettings;
class Platform;
class PictureView;

// Where the palette's window was (its inside, without the window manager's
// frame) and the tab it showed.
inline constexpr Remembered<QPoint> kRememberedPalettePlace{"palette/place", {}, AnyPoint};
inline constexpr Remembered<int> kRememberedPaletteTab{"palette/tab", 0, IntFrom<0, 3>};

// The frame over the tile that the keys are on.
class TileFrame : public QWidget {
  public:
    explicit TileFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class BlockPalette : public QWidget {
    Q_OBJECT

  public:
    BlockPalette(Platform& platform, QWidget* owner);

    // Shows the brush and reports it. A block whose tile the palette does not
    // offer is ignored; the eraser keeps the shape of the brush before it.
    void SetBrush(const Brush& brush);
    const Brush& CurrentBrush() const { return brush_; }
    // The brush's tile as shown (16 x 16), grey for the eraser.
    const QImage& Swatch() const { return swatch_; }

    // Takes the keyboard: shown, raised and active, with a frame on the tile of
    // the brush (on a sheet's first tile for the eraser, on the eraser's
    // button on その他). The arrows move the frame, Ctrl+Tab changes the
    // sheet, Space or Return chooses, Esc gives the keys back unchosen.
    void TakeKeys();
    // The brush stepped in the palette's order, shown and reported.
    void StepBrush(BrushStep step);

    // The sign of its colour on each tile, as the stage view shows them.
    void SetColorSignsShown(bool shown);

    // The window's outer size (frame and caption included) for each tab.
    static QSize OuterSizeForTab(int tab);
    // The largest of them: the room it is given beside the main window.
    QSize LargestOuterSize() const;

    // The tab shown as remembered.
    void RecallTab(const EditorSettings& settings);
    // Where it was, held on a screen; the first time beside the window, where
    // no tab's size covers it.
    void PlaceAsBefore(const EditorSettings& settings, const QWidget& beside);
    void Remember(EditorSettings& settings) const;

  signals:
    void brushChosen(const picoran::Brush& brush);
    // Done with the keys: a block was chosen (by keys or the mouse) or Esc pressed.
    void keysReturned();

  protected:
    // Hidden and shown again (its button or its close box), it comes back
    // where the user left it, also where a window manager would place it anew.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The eraser's Alt+E belongs to the palette while it is active, although
    // the main window's 編集(&E) also answers to it there.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PictureView* MakeSheetTab(const char* name, const QImage& sheet, int scrollStep);
    // A tile of the shape as its sheet shows it.
    static QSize ShownTileSize(BlockShape shape);
    static QString ShapeName(BlockShape shape);
    // The brush's shape, colour and shade in the labels above the tabs.
    void ShowBrushNames();
    void HoverTile(BlockShape shape, int x, int y);
    void ChooseHoveredTile(BlockShape shape);
    void ChooseEraser();
    void FitTab();
    // The shape of the sheet shown; nothing on その他.
    std::optional<BlockShape> ShownShape() const;
    void MoveKeyFrame(int columns, int rows);
    void ShowKeyFrame();
    // Tells the assistive tools the tile (or the eraser) that the keys are on.
    void TellKeyTile(const QString& tile);
    void HideKeyFrame();
    void ChooseByKey();
    void SetOuterSize(QSize outer);

    Platform& platform_;
    std::optional<QPoint> leftAt_;
    bool placingBack_ = false;  // shown again: the window manager's first move is undone
    Brush brush_;
    QImage swatch_;
    // The tile under the mouse: its column is a colour code, its row a shade code.
    int hoveredColor_ = -1;
    int hoveredShade_ = 0;

    PictureView* swatchView_ = nullptr;
    QLabel* shapeLabel_ = nullptr;
    QLabel* colorLabel_ = nullptr;
    QLabel* shadeLabel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QScrollArea*, 3> sheetBoxes_{};  // by shape
    std::array<PictureView*, 3> sheetViews_{};  // by shape
    QWidget* keyFrame_ = nullptr;               // over the tile the keys are on
    int keyColor_ = 0;
    int keyShade_ = 0;
    QPushButton* eraserButton_ = nullptr;
    TranslatedTexts texts_;
};

}  // namespace picoran
