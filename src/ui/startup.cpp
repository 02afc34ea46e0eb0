#include "ui/startup.h"

#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"

namespace picoran {

TEditorWindows CreateEditorWindows(TPlatform& platform) {
    TEditorWindows windows;
    windows.Form1 = std::make_unique<TForm1>(platform);
    // Visible from the start: the main window shows it as it appears itself.
    windows.Form2 = new TForm2(*windows.Form1);
    windows.Form1->Form2 = windows.Form2;
    windows.Form3 = new TForm3(*windows.Form1);
    windows.Form1->Form3 = windows.Form3;
    windows.Form4 = new TForm4(*windows.Form1);
    windows.Form1->Form4 = windows.Form4;
    return windows;
}

}  // namespace picoran
