// The stage management controls: the number of stages in use, the names, the
// exchange of two stages and the clearing of the stage being edited.
#include "model/stage_ops.h"
#include "ui/form1.h"
#include "ui/image_widget.h"
#include "ui/spin_edit.h"

namespace picoran {

void TForm1::SpinEdit2Change() {
    // Stages beyond the new count keep their blocks and stay in the work file.
    FLastStage = SpinEdit2->value() - 1;
    SetModified(true);
}

// The header receives the names only at the next save or export.
void TForm1::Edit1Change() { SetModified(true); }
void TForm1::Edit2Change() { SetModified(true); }

void TForm1::Button1Click() {
    // Marked even when the target is the stage being edited.
    SetModified(true);
    ExchangeStages(FDocument, FCurrentStage, SpinEdit3->value() - 1);
    SpinEdit1Change();
    SpinEdit3Change();
}

void TForm1::Button2Click() {
    // No question and no modified mark; the exchange preview is not redrawn.
    ClearStage(FDocument, FCurrentStage, RedrawWritten());
    ImageStage->SetPicture(FStageBitmap.copy());
    UpdateBlockCounts();
}

}  // namespace picoran
