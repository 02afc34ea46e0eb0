// The editor's windows started as the program starts them, on a scripted
// platform, with helpers that press and move the real mouse over them.
#pragma once

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <ostream>

#include "model/document.h"
#include "model/stage_cells.h"
#include "support/qt_app.h"
#include "support/scripted_platform.h"
#include "ui/cell_painter.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/image_widget.h"
#include "ui/startup.h"
#include "ui/status_bar.h"

namespace picoran {

// Cells compare by their three codes; printed as colour/shade/kind.
inline bool operator==(const TCell& a, const TCell& b) {
    return a.color == b.color && a.shade == b.shade && a.kind == b.kind;
}
inline void PrintTo(const TCell& cell, std::ostream* out) {
    *out << int(cell.color) << "/" << int(cell.shade) << "/" << int(cell.kind);
}

}  // namespace picoran

namespace picoran::test {

class EditorTest : public ::testing::Test {
  public:
    void SetUp() override {
        windows_ = CreateEditorWindows(platform);
        form1 = windows_.Form1.get();
        form2 = windows_.Form2;
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
        // The palette follows the main window onto the screen.
        ASSERT_TRUE(QTest::qWaitFor([this] { return form2->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2));
    }

    // ---- The stage view: a cell is 16 x 16 screen pixels.
    static QPoint CellPoint(int column, int row) {
        return {column * kScreenCellPixels + kScreenCellPixels / 2,
                row * kScreenCellPixels + kScreenCellPixels / 2};
    }
    void MoveTo(QPoint point) { QTest::mouseMove(form1->ImageStage, point); }
    void MoveToCell(int column, int row) { MoveTo(CellPoint(column, row)); }
    void Press(Qt::MouseButton button, QPoint point) {
        QTest::mousePress(form1->ImageStage, button, {}, point);
    }
    void Release(Qt::MouseButton button, QPoint point) {
        QTest::mouseRelease(form1->ImageStage, button, {}, point);
    }
    // Moves onto the cell and clicks there, as a user would.
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        MoveToCell(column, row);
        Press(button, CellPoint(column, row));
        Release(button, CellPoint(column, row));
    }

    // ---- The document of the current stage.
    TCell Cell(int column, int row) const {
        return GetCell(form1->FDocument, form1->FCurrentStage, column, row);
    }
    // Writes cells straight into the document and shows the stage again.
    void Put(int column, int row, int color, int shade, int kind) {
        SetCell(form1->FDocument, form1->FCurrentStage, column, row,
                {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade),
                 static_cast<std::int8_t>(kind)});
    }
    void PutYoko(int column, int row, int color, int shade) {
        Put(column, row, color, shade, ckYokoLeft);
        Put(column + 1, row, color, shade, ckYokoRight);
    }
    void PutTate(int column, int row, int color, int shade) {
        Put(column, row, color, shade, ckTateTop);
        Put(column, row + 1, color, shade, ckTateBottom);
    }
    void Redraw() { form1->SpinEdit1Change(); }

    // ---- The brush, through the palette's real controls.
    void ChooseTile(TBlockShape shape, int color, int shade) {
        TImage* sheet = shape == shYoko   ? form2->ImageYoko
                        : shape == shTate ? form2->ImageTate
                                          : form2->ImageMini;
        form2->PageControl1->setCurrentIndex(static_cast<int>(shape));
        QCoreApplication::processEvents();  // the tab's new size and layout
        const int w = shape == shYoko ? 32 : 16;
        const int h = shape == shTate ? 32 : 16;
        const QPoint point(color * w + w / 2, shade * h + h / 2);
        qobject_cast<QScrollArea*>(sheet->parentWidget()->parentWidget())
            ->ensureVisible(point.x(), point.y(), 0, 0);
        QTest::mouseMove(sheet, point);
        QTest::mouseClick(sheet, Qt::LeftButton, {}, point);
    }
    TBrush Brush() const { return form1->Brush(); }

    // ---- What is shown.
    QString Panel(int panel) const { return form1->StatusBar1->PanelText(panel); }
    // A pixel of the view's own picture (192 x 192).
    QRgb ViewPixel(int x, int y) const { return form1->ImageStage->Picture.pixel(x, y); }
    // The clean stage picture as the tile sheets make it, for comparison.
    QImage ExpectedStagePicture(bool debugView = false) const {
        QImage picture(kStagePictureSize, kStagePictureSize, QImage::Format_RGB32);
        const TTileSheets sheets{&form1->FYokoSheet, &form1->FTateSheet, &form1->FMiniSheet};
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r) {
                const TCell cell = Cell(c, r);
                PaintCell(picture, c * kCellPixels, r * kCellPixels, cell.color, cell.shade,
                          cell.kind, sheets, EmptyCellFill(debugView, cell.kind));
            }
        return picture;
    }

    TScriptedPlatform platform;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;

  private:
    TEditorWindows windows_;
};

inline const QRgb kGrey = qRgb(127, 127, 127);

}  // namespace picoran::test
