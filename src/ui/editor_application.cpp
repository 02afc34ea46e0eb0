#include "ui/editor_application.h"

#include <QApplication>

#include "ui/main_window/main_window.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/editor_font.h"
#include "ui/text/editor_language.h"

namespace picoran {

void SetUpEditorApplication(QApplication& app) {
    // The name, which names the folder of the recovery copies, is the same in
    // every language.
    app.setApplicationName(kEditorTitle);
    // Lets desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.picoran.Editor"));
    app.setFont(EditorFont());
    ShowLanguage(LanguageOf(EditorSettings().ChosenLanguage()),
                 TranslationFolders(QCoreApplication::applicationDirPath()));
    // The main window ends the program itself when it closes.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace picoran
