// The editor's start: the application, the main window (which makes the
// palette, the bitmap dialog and the About box), the message loop.
#include <QApplication>

#include "ui/editor_font.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/qt_translation.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(picoran::kEditorTitle);
    app.setFont(picoran::EditorFont());
    picoran::InstallQtJapanese();
    // The main window ends the program itself when it closes.
    app.setQuitOnLastWindowClosed(false);

    picoran::QtPlatform platform;
    picoran::MainWindow window(platform);
    platform.SetParentWindow(&window);
    window.show();
    window.OfferRecovery();
    return app.exec();
}
