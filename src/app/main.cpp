// The editor's start: the application, the main window (which makes the
// palette, the bitmap dialog and the About box), the work left by an editor
// that ended abnormally, the message loop.
#include <QApplication>
#include <QIcon>

#include "ui/editor_application.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    picoran::SetUpEditorApplication(app);
    app.setWindowIcon(QIcon(QStringLiteral(":/app-icon.png")));

    picoran::QtPlatform platform;
    picoran::MainWindow window(platform);
    platform.SetParentWindow(&window);
    window.show();
    window.OfferRecovery();
    return app.exec();
}
