// The editor's start: the application, its four windows in order, the message loop.
#include <QApplication>

#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/qt_platform.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(picoran::kEditorTitle);
    app.setFont(picoran::EditorFont());
    // The main window ends the program itself when it closes.
    app.setQuitOnLastWindowClosed(false);

    picoran::TQtPlatform platform;
    picoran::TEditorWindows windows = picoran::CreateEditorWindows(platform);
    platform.SetParentWindow(windows.Form1.get());
    windows.Form1->show();
    return app.exec();
}
