// The block palette: the three tile sheets on tabs, the brush swatch with its
// names, and the eraser. It shows the brush and reports each brush chosen.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "model/placement.h"
#include "ui/settings/remembered.h"
#include "ui/text/translated_texts.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace picoran {

class EditorSettings;
class Platform;
class PictureView;

// Where the palette's window was (its inside, without the window manager's
// frame) and the tab it showed.
inline constexpr Remembered<QPoint> kRememberedPalettePlace{"palette/place", {}, AnyPoint};
inline constexpr Remembered<int> kRememberedPaletteTab{"palette/tab", 0, IntFrom<0, 3>};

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

    // The window's outer size (frame and caption included) for each tab.
    static QSize OuterSizeForTab(int tab);

    // The tab shown as remembered.
    void RecallTab(const EditorSettings& settings);
    // Where it was, held on a screen; the first time beside the window, where
    // no tab's size covers it.
    void PlaceAsBefore(const EditorSettings& settings, const QWidget& beside);
    void Remember(EditorSettings& settings) const;

  signals:
    void brushChosen(const picoran::Brush& brush);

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

  private:
    PictureView* MakeSheetTab(const char* name, const QImage& sheet, int scrollStep);
    static QString ShapeName(BlockShape shape);
    // The brush's shape, colour and shade in the labels above the tabs.
    void ShowBrushNames();
    void HoverTile(BlockShape shape, int x, int y);
    void ChooseHoveredTile(BlockShape shape);
    void ChooseEraser();
    void FitTab();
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
    QPushButton* eraserButton_ = nullptr;
    TranslatedTexts texts_;
};

}  // namespace picoran
