// The stage picture and the mouse editing of the stage view. The editing rules
// are the model's; the window draws every cell the model reports as written.
#include <QPainter>
#include <string>

#include "model/placement.h"
#include "ui/cell_painter.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/image_widget.h"
#include "ui/spin_edit.h"
#include "ui/status_bar.h"

namespace picoran {

namespace {
const QRgb kHoverPen = qRgb(255, 255, 255);
const QRgb kPlacementPen = qRgb(0, 255, 255);
constexpr int kPositionPanel = 1;
constexpr int kCellPanel = 2;
}  // namespace

// Paints into the clean FStageBitmap, then copies the square to the view's picture. The copy also
// wipes the part of an outline lying over the cell, so an outline has to be drawn after the cells
// beneath it. Refreshing the view is left to the callers.
void TForm1::DrawCell(int Col, int Row, std::int8_t Colour, std::int8_t Shade, std::int8_t Kind) {
    const int x = Col * kCellPixels;
    const int y = Row * kCellPixels;
    const TTileSheets sheets{&FYokoSheet, &FTateSheet, &FMiniSheet};
    PaintCell(FStageBitmap, x, y, Colour, Shade, Kind, sheets, EmptyCellFill(FDebugView, Kind));
    const QRect cell(x, y, kCellPixels, kCellPixels);
    CopyPixels(FStageBitmap, ImageStage->Picture, cell);
}

void TForm1::RedrawCell(int Col, int Row) {
    if (!InGrid(Col, Row)) return;
    DrawCell(Col, Row, FDocument.Colors[FCurrentStage][Col][Row],
             FDocument.Shades[FCurrentStage][Col][Row], FDocument.Kinds[FCurrentStage][Col][Row]);
}

// The returned callback reads the document at the moment it is called, so the model has to write a
// cell before reporting it. It holds a plain pointer to this window and must not outlive it.
CellWritten TForm1::RedrawWritten() {
    return [this](int column, int row) { RedrawCell(column, row); };
}

void TForm1::SpinEdit1Change() {
    // The control counts stages from 1 and the document from 0: a value of 3 selects index 2. This
    // comes before the loop because RedrawCell reads from FCurrentStage.
    FCurrentStage = SpinEdit1->value() - 1;
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) RedrawCell(column, row);
    // The view keeps a copy of its own, so outlines never reach the clean picture.
    ImageStage->SetPicture(FStageBitmap.copy());
    UpdateBlockCounts();
}

QString TForm1::CellStatusText(int Col, int Row) const {
    std::string color, shade;
    if (InGrid(Col, Row)) {
        ColorName(FDocument.Colors[FCurrentStage][Col][Row], color);
        ShadeName(FDocument.Shades[FCurrentStage][Col][Row], shade);
    }
    return QStringLiteral("[色：") + QString::fromStdString(color) + QStringLiteral("/明暗：") +
           QString::fromStdString(shade) + QStringLiteral("]");
}

// Measured in picture pixels, not screen pixels. DrawOutline and RemoveOutline both use it, so one
// covers what the other drew as long as the brush shape is unchanged in between.
QRect TForm1::OutlineRect(int Col, int Row) const {
    const TOutlineSize size = OutlineSize(FBrushShape);
    return QRect(Col * kCellPixels, Row * kCellPixels, size.width, size.height);
}

// Draws on the view's picture and leaves FStageBitmap alone, which lets RemoveOutline restore the
// pixels by copying them back.
void TForm1::DrawOutline(int Col, int Row, QRgb penColor) {
    QPainter painter(&ImageStage->Picture);
    painter.setPen(QPen(QColor(penColor), 1));
    painter.setBrush(QBrush(Qt::white, Qt::DiagCrossPattern));
    const QRect outline = OutlineRect(Col, Row);
    // A one-pixel pen covers one pixel more than the rectangle's width and height.
    painter.drawRect(outline.x(), outline.y(), outline.width() - 1, outline.height() - 1);
}

void TForm1::RemoveOutline(int Col, int Row) {
    CopyPixels(FStageBitmap, ImageStage->Picture, OutlineRect(Col, Row));
}

void TForm1::ApplyEditMode() {
    if (N10->isChecked())
        PlaceBlock();
    else if (N22->isChecked())
        ZeroPointAtCursor();
    else if (N13->isChecked())
        OnePointAtCursor();
}

void TForm1::ImageStageMouseMove(int X, int Y) {
    FPrevCol = FCursorCol;
    FPrevRow = FCursorRow;
    // Truncating division: -5 is still column 0, -16 is column -1.
    FCursorCol = X / kScreenCellPixels;
    FCursorRow = Y / kScreenCellPixels;
    const bool entered = FCursorCol != FPrevCol || FCursorRow != FPrevRow;
    if (entered) {
        // The old outline goes before the reach test below, so it also disappears when the pointer
        // moves to a cell out of reach.
        RemoveOutline(FPrevCol, FPrevRow);
        ImageStage->Refresh();
    }
    if (!InReach(FBrushShape, FCursorCol, FCursorRow)) return;
    // Movement inside one cell ends here, so a drag applies the edit once per cell entered and not
    // once per mouse event.
    if (!entered) return;
    StatusBar1->SetPanelText(kPositionPanel,
                             QStringLiteral("(%1,%2)").arg(FCursorCol).arg(FCursorRow));
    StatusBar1->SetPanelText(kCellPanel, CellStatusText(FCursorCol, FCursorRow));
    if (FDragging) {
        ApplyEditMode();
        UpdateBlockCounts();
    } else {
        DrawOutline(FCursorCol, FCursorRow, kHoverPen);
        ImageStage->Refresh();
    }
}

void TForm1::ImageStageMouseDown(Qt::MouseButton Button, int X, int Y) {
    // A press acts on the cell of the last mouse move; where no move reported
    // the pressed cell yet, it is reported first.
    if (X / kScreenCellPixels != FCursorCol || Y / kScreenCellPixels != FCursorRow)
        ImageStageMouseMove(X, Y);
    if (Button == Qt::LeftButton) {
        FDragging = true;
        SetModified(true);
        ApplyEditMode();
        UpdateBlockCounts();
    } else if (Button == Qt::RightButton) {
        const TPick pick = PickAt(FDocument, FCurrentStage, FCursorCol, FCursorRow);
        if (pick.action == PickAction::Nothing || !Form2) return;
        // The palette's click handlers take their tile from these two fields, sheet column as
        // colour and row as shade: a cell of colour 3 and shade 1 acts like pointing at column 3,
        // row 1. The lookups rely on PickAt answering Nothing outside the grid.
        FHoverCol = FDocument.Colors[FCurrentStage][FCursorCol][FCursorRow];
        FHoverRow = FDocument.Shades[FCurrentStage][FCursorCol][FCursorRow];
        if (pick.action == PickAction::Eraser) {
            Form2->Button1Click();
            return;
        }
        switch (pick.shape) {
            case shMini:
                Form2->ImageMiniClick();
                break;
            case shYoko:
                Form2->ImageYokoClick();
                break;
            case shTate:
                Form2->ImageTateClick();
                break;
        }
    }
}

void TForm1::ImageStageMouseUp(Qt::MouseButton, int, int) {
    FDragging = false;
    // No reach test: at the edge the outline is cut by the picture's border.
    DrawOutline(FCursorCol, FCursorRow, kHoverPen);
    ImageStage->Refresh();
}

void TForm1::PlaceBlock() {
    // The qualifier is needed because inside the class the plain name finds this method and hides
    // the model function. The outline follows the call, since redrawing the written cells would
    // wipe it.
    if (!picoran::PlaceBlock(FDocument, FCurrentStage, Brush(), FCursorCol, FCursorRow,
                             RedrawWritten()))
        return;
    DrawOutline(FCursorCol, FCursorRow, kPlacementPen);
    StatusBar1->SetPanelText(kCellPanel, CellStatusText(FCursorCol, FCursorRow));
    ImageStage->Refresh();
}

// Draws no outline after the edit, unlike PlaceBlock; the white one returns when the button is
// released.
void TForm1::ZeroPointAtCursor() {
    if (ZeroPointAt(FDocument, FCurrentStage, FCursorCol, FCursorRow, RedrawWritten()))
        ImageStage->Refresh();
}

void TForm1::OnePointAtCursor() {
    if (OnePointAt(FDocument, FCurrentStage, FCursorCol, FCursorRow, RedrawWritten()))
        ImageStage->Refresh();
}

}  // namespace picoran
