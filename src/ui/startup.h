// The editor's windows, created in start-up order: the main window (which sets
// up the first document), the palette (visible), the bitmap dialog, the About box.
#pragma once

#include <memory>

#include "ui/form1.h"

namespace picoran {

class TForm2;
class TForm3;
class TForm4;

struct TEditorWindows {
    std::unique_ptr<TForm1> Form1;  // owns the other three
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
};

TEditorWindows CreateEditorWindows(TPlatform& platform);

}  // namespace picoran
