// The small picture of the exchange target stage beside the stage controls.
#include "ui/cell_painter.h"
#include "ui/form1.h"
#include "ui/image_widget.h"
#include "ui/spin_edit.h"

namespace picoran {

void TForm1::SpinEdit3Change() {
    const int target = SpinEdit3->value() - 1;
    const TTileSheets sheets{&FYokoSheet, &FTateSheet, &FMiniSheet};
    // No debug colouring here: empty cells are always grey.
    const QRgb emptyFill = EmptyCellFill(false, ckMini);
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            PaintCell(FExchangeBitmap, column * kCellPixels, row * kCellPixels,
                      FDocument.Colors[target][column][row], FDocument.Shades[target][column][row],
                      FDocument.Kinds[target][column][row], sheets, emptyFill);
        }
    }
    ImageCng->SetPicture(FExchangeBitmap.copy());
}

}  // namespace picoran
