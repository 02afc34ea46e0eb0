#include "ui/editor_application.h"

#include <QApplication>

#include "ui/editor_font.h"
#include "ui/main_window.h"
#include "ui/qt_translation.h"

namespace picoran {

void SetUpEditorApplication(QApplication& app) {
    app.setApplicationName(kEditorTitle);
    // Lets desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.picoran.Editor"));
    app.setFont(EditorFont());
    InstallQtJapanese();
    // The main window ends the program itself when it closes.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace picoran
