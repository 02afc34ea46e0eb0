// The editor's windows started as the program starts them, on a scripted
// platform, with helpers that press and move the real mouse over them.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <ostream>

#include "model/document.h"
#include "model/stage_cells.h"
#include "render/stage_picture.h"
#include "shown_language.h"
#include "support/qt_app.h"
#include "support/scripted_platform.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/status_bar.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/stage/stage_view.h"

namespace picoran {

// Cells print as colour/shade/kind.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << int(cell.color) << "/" << int(cell.shade) << "/" << int(cell.kind);
}

}  // namespace picoran

namespace picoran::test {

// A control or menu item of a window, by the name the window gives it.
template <class Control = QWidget>
Control* Find(const QObject* window, const char* name) {
    auto* found = window->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// The status bar's block counter of a colour.
inline QLabel* CounterLabel(const MainWindow* window, int color) {
    return Find<QLabel>(window, QStringLiteral("counter%1").arg(color).toLatin1().constData());
}

class EditorTest : public ::testing::Test {
  public:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>(platform, programFolder);
        window = window_.get();
        palette = &window->Palette();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The palette follows the main window onto the screen.
        ASSERT_TRUE(QTest::qWaitFor([this] { return palette->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    }

    WorkingDocument& Document() { return window->Document(); }
    const StageDocument& Record() const { return window->Document().Record(); }
    int CurrentStage() const { return window->Document().CurrentStage(); }
    QAction* Action(const char* name) const { return Find<QAction>(window, name); }
    picoran::StageView* StageView() const { return Find<picoran::StageView>(window, "stageView"); }

    // ---- The stage view: the middle of a cell, at the view's zoom.
    QPoint CellPoint(int column, int row) const {
        const int cell = StageView()->CellPixels();
        return {column * cell + cell / 2, row * cell + cell / 2};
    }
    void MoveTo(QPoint point) { QTest::mouseMove(StageView(), point); }
    void MoveToCell(int column, int row) { MoveTo(CellPoint(column, row)); }
    void Press(Qt::MouseButton button, QPoint point) {
        QTest::mousePress(StageView(), button, {}, point);
    }
    void Release(Qt::MouseButton button, QPoint point) {
        QTest::mouseRelease(StageView(), button, {}, point);
    }
    // Moves onto the cell and clicks there, as a user would.
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        MoveToCell(column, row);
        Press(button, CellPoint(column, row));
        Release(button, CellPoint(column, row));
    }

    // ---- The document of the current stage.
    Cell CellAt(int column, int row) const {
        return GetCell(Record(), CurrentStage(), column, row);
    }
    // Writes a cell straight into the current stage, as it is, without marking
    // the document modified; the stage is shown again.
    void Put(int column, int row, int color, int shade, int kind) {
        StagePlanes cells = Document().StageCells(CurrentStage());
        cells.Colors[column][row] = static_cast<std::int8_t>(color);
        cells.Shades[column][row] = static_cast<std::int8_t>(shade);
        cells.Kinds[column][row] = static_cast<std::int8_t>(kind);
        Document().SetStageCells(CurrentStage(), cells);
    }
    void PutYoko(int column, int row, int color, int shade) {
        Put(column, row, color, shade, ckYokoLeft);
        Put(column + 1, row, color, shade, ckYokoRight);
    }
    void PutTate(int column, int row, int color, int shade) {
        Put(column, row, color, shade, ckTateTop);
        Put(column, row + 1, color, shade, ckTateBottom);
    }
    // Shows the current stage again, as selecting it does.
    void Redraw() { Document().SetCurrentStage(CurrentStage()); }

    // ---- The brush, through the palette's real controls.
    void ChooseTile(BlockShape shape, int color, int shade) {
        PictureView* sheet = Find<PictureView>(palette, shape == shYoko   ? "yokoSheet"
                                                        : shape == shTate ? "tateSheet"
                                                                          : "miniSheet");
        Find<QTabWidget>(palette, "tabs")->setCurrentIndex(static_cast<int>(shape));
        QCoreApplication::processEvents();  // the tab's new size and layout
        const int w = shape == shYoko ? 32 : 16;
        const int h = shape == shTate ? 32 : 16;
        const QPoint point(color * w + w / 2, shade * h + h / 2);
        qobject_cast<QScrollArea*>(sheet->parentWidget()->parentWidget())
            ->ensureVisible(point.x(), point.y(), 0, 0);
        QTest::mouseMove(sheet, point);
        QTest::mouseClick(sheet, Qt::LeftButton, {}, point);
    }
    Brush CurrentBrush() const { return StageView()->CurrentBrush(); }

    // ---- What is shown.
    QString Panel(int panel) const {
        return Find<PanelStatusBar>(window, "statusBar")->PanelText(panel);
    }
    QString Panel(StatusPanel panel) const { return Panel(static_cast<int>(panel)); }
    // The clean picture of the stage shown, without outlines.
    QImage CleanPicture() const { return ToQImage(StageView()->CleanPicture()); }
    // The stage as the screen shows it, brought to the view's own picture
    // (192 x 192): each pixel of the picture, or what is drawn over any screen
    // pixel of it (an outline of screen pixels, a hatch).
    QImage ShownPicture() const {
        const QImage own = StageView()->Picture();
        const QImage shown = StageView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int zoom = StageView()->CellPixels();
        const int cell = render::kCellPixels;
        // Without the frame that shows the view has the keys.
        const QRect framed = StageView()->visibleRegion().boundingRect();
        const QRect inside = StageView()->hasFocus() ? framed.adjusted(2, 2, -2, -2) : framed;
        QImage picture = own;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                for (int sy = y * zoom / cell; sy < (y + 1) * zoom / cell; ++sy)
                    for (int sx = x * zoom / cell; sx < (x + 1) * zoom / cell; ++sx)
                        if (inside.contains(sx, sy) && shown.pixel(sx, sy) != own.pixel(x, y))
                            picture.setPixel(x, y, shown.pixel(sx, sy));
        return picture;
    }
    QRgb ViewPixel(int x, int y) const { return ShownPicture().pixel(x, y); }
    // The clean stage picture as the tile sheets make it, for comparison.
    QImage ExpectedStagePicture(bool debugView = false) const {
        return ToQImage(
            render::RenderStage(Record(), CurrentStage(), render::StandardTileSheets(), debugView));
    }

    ScriptedPlatform platform;
    // Where the help looks for the manual; a test may set it before SetUp.
    QString programFolder = QCoreApplication::applicationDirPath();
    MainWindow* window = nullptr;
    BlockPalette* palette = nullptr;

  private:
    std::unique_ptr<MainWindow> window_;
};

inline const QRgb kGrey = qRgb(127, 127, 127);

// The editor's windows made in the language of the test's parameter.
class EditorTestInLanguage : public EditorTest, public ::testing::WithParamInterface<Language> {
  public:
    void SetUp() override {
        ShowInLanguage(GetParam());
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        ShowSourceTexts();
    }
};

}  // namespace picoran::test
