// The editor's start: the command line, the application, the main window
// (which makes the palette, the bitmap dialog and the About box), the work
// left by an editor that ended abnormally, the file given, the message loop.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ui/editor_application.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/qt_platform.h"
#include "ui/text/editor_usage.h"

namespace {

bool Print(std::FILE* out, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), out);
    return std::fflush(out) == 0 && !std::ferror(out);
}

// The file named on the command line. On Unix a name is bytes, which need not
// be valid text: they are taken as they are (Qt has taken its own options out
// of argv). On Windows Qt's text of the arguments is the name.
std::filesystem::path GivenFile(int argc, char* argv[], const QString& given) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return std::filesystem::path(given.toStdWString());
#else
    (void)given;
    return std::filesystem::path(argv[argc - 1]);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            // In the user's language: the translation needs an application,
            // but no display.
            const QCoreApplication app(argc, argv);
            return Print(stdout, picoran::EditorUsageInUserLanguage()) ? 0 : 1;
        }
        if (!std::strcmp(argv[i], "--version"))
            return Print(stdout, QStringLiteral("picoran-editor " PICORAN_VERSION "\n")) ? 0 : 1;
    }

    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out of the list.
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || (!args.isEmpty() && args[0].startsWith(QLatin1Char('-')))) {
        Print(stderr, picoran::EditorUsageInUserLanguage());
        return 2;
    }
    picoran::SetUpEditorApplication(app);
    app.setWindowIcon(QIcon(QStringLiteral(":/app-icon.png")));

    picoran::QtPlatform platform;
    picoran::MainWindow window(platform);
    platform.SetParentWindow(&window);
    window.show();
    window.OfferRecovery();
    if (!args.isEmpty())
        window.OpenFileNamed(GivenFile(argc, argv, args[0]));
    else
        window.ReopenLastWorkFile();
    return app.exec();
}
