// Single stage files: the stage being edited saved alone, or replaced by one.
#include "formats/stage_file.h"
#include "ui/file_names.h"
#include "ui/form1.h"

namespace picoran {

void TForm1::SaveAs1Click() {
    if (!FPlatform.ChooseSaveFile(SaveDialog2)) return;
    WriteStageFile(LocalPath(SaveDialog2.FileName), CopyStageToBuffer(FDocument, FCurrentStage));
    OpenDialog2.InitialDir = SaveDialog2.InitialDir;
}

void TForm1::Open1Click() {
    if (!FPlatform.ChooseOpenFile(OpenDialog2)) return;
    const QString fileName = OpenDialog2.FileName;
    // Read whole before the stage is touched, so a short file changes nothing.
    const TStageBuffer buffer = ReadStageFile(LocalPath(fileName));
    PutStage(FDocument, FCurrentStage, buffer);
    SetModified(true);
    // The exchange preview keeps showing what it showed.
    SpinEdit1Change();
    SaveDialog2.FileName = fileName;
    OpenDialog2.InitialDir = FolderOf(fileName);
    SaveDialog2.InitialDir = OpenDialog2.InitialDir;
}

}  // namespace picoran
