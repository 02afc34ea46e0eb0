// The menu commands that rewrite the whole current stage: each runs a model
// operation, redraws every cell it reports, and marks and recounts.
#include "model/stage_ops.h"
#include "ui/form1.h"
#include "ui/image_widget.h"

namespace picoran {

void TForm1::RunStageCommand(StageOperation operation) {
    operation(FDocument, FCurrentStage, RedrawWritten());
    ImageStage->Refresh();
    // Marked even when no cell changed.
    SetModified(true);
    UpdateBlockCounts();
}

void TForm1::N16Click() { RunStageCommand(TidyIntoYoko); }
void TForm1::N17Click() { RunStageCommand(TidyIntoTate); }
void TForm1::N18Click() { RunStageCommand(MakeAllMini); }
void TForm1::N01Click() { RunStageCommand(SetAllZeroPoint); }
void TForm1::N110Click() { RunStageCommand(SetAllOnePoint); }
void TForm1::N24Click() { RunStageCommand(MirrorTopToBottom); }
void TForm1::B2Click() { RunStageCommand(MirrorBottomToTop); }
void TForm1::N23Click() { RunStageCommand(MirrorLeftToRight); }
void TForm1::R1Click() { RunStageCommand(MirrorRightToLeft); }
void TForm1::N26Click() { RunStageCommand(FlipVertical); }
void TForm1::N27Click() { RunStageCommand(FlipHorizontal); }
void TForm1::N12Click() { RunStageCommand(ShiftUp); }
void TForm1::N14Click() { RunStageCommand(ShiftDown); }

}  // namespace picoran
