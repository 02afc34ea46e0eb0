// The editor as its program starts it, taking one file in one of its ways in,
// for the test of hostile files: "WAY FILE" opens FILE given at start
// ("given"), through a menu item's file dialog ("open-work", "open-theme",
// "open-stage", "open-picture"), or as a recovery copy left in the recovery
// folder ("recovery"). Every message, question, error and dialog it shows is
// written to standard output, one a line; "done" ends a run that came back.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <cstdio>
#include <filesystem>

#include "ui/editor_application.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/file_names.h"
#include "ui/recovery/recovery_store.h"

namespace {

using picoran::Answer;
using picoran::DecodedPicture;
using picoran::FileDialogSpec;

// Shows nothing: it writes what it was asked to show and answers no, cancel
// or the file given.
class WrittenPlatform : public picoran::Platform {
  public:
    explicit WrittenPlatform(QString file) : file_(std::move(file)) {}

    void ShowMessage(const QString& text) override { Write("message", text); }
    bool AskYesNo(const QString& text) override {
        Write("question", text);
        return false;
    }
    Answer AskYesNoCancel(const QString& text) override {
        Write("question", text);
        return Answer::Cancel;
    }
    bool ChooseOpenFile(FileDialogSpec& dialog) override {
        dialog.fileName = file_;
        return true;
    }
    bool ChooseSaveFile(FileDialogSpec&) override { return false; }
    void ReportError(const QString& text) override { Write("error", text); }
    DecodedPicture ClipboardPicture() override { return {}; }
    QByteArray ClipboardCells() override { return {}; }
    void SetClipboardCells(const QByteArray&, const QImage&) override {}
    QByteArray ClipboardStages() override { return {}; }
    void SetClipboardStages(const QByteArray&, const QImage&) override {}
    int ShowModal(QDialog& dialog) override {
        Write("dialog", dialog.windowTitle());
        return QDialog::Rejected;
    }

  private:
    static void Write(const char* kind, QString text) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("%s: %s\n", kind, text.toUtf8().constData());
        std::fflush(stdout);
    }

    QString file_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    picoran::SetUpEditorApplication(app);
    if (argc != 3) return 2;
    const QString way = QString::fromUtf8(argv[1]);
    const std::filesystem::path file(argv[2]);

    WrittenPlatform platform(picoran::PathText(file));
    picoran::MainWindow window(platform);
    window.show();
    if (way == QLatin1String("recovery")) {
        // The file as a copy that an editor which ended abnormally left.
        const QString folder = picoran::RecoveryStore::DefaultFolder();
        QDir().mkpath(folder);
        std::filesystem::create_symlink(file,
                                        picoran::LocalPath(folder) / "editor-1-gone.recovery");
        window.OfferRecovery();
    } else if (way == QLatin1String("given")) {
        window.OpenFileNamed(file);
    } else {
        const char* item = way == QLatin1String("open-work")    ? "openWorkFileAction"
                           : way == QLatin1String("open-theme") ? "openThemeFileAction"
                           : way == QLatin1String("open-stage") ? "openStageFileAction"
                                                                : "importBitmapFileAction";
        window.findChild<QAction*>(QLatin1String(item))->trigger();
    }
    std::printf("done\n");
    return 0;
}
