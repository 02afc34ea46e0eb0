// The help menu: the manual, the About box, and the hidden image output
// of the clean picture of every stage in use, one BMP per stage in the current
// folder, named after the theme.
#include <QCoreApplication>
#include <QDir>
#include <filesystem>

#include "formats/file_io.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "ui/dialogs/about_box.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/help_document.h"
#include "ui/platform/shell_launcher.h"
#include "ui/stage/stage_view.h"
#include "ui/text/editor_language.h"
#include "ui/text/name_text.h"

namespace picoran {

void MainWindow::OpenHelp() {
    // The manual in the first place that has one, in the language shown where
    // there is one in it; the user is told when there is none or nothing can
    // open it.
    const QStringList candidates = HelpDocumentCandidates(
        HelpFolders(QDir::currentPath(), programFolder_), HelpFileNames(ShownLocale()));
    const QString help = FindHelpDocument(candidates);
    if (help.isEmpty()) {
        platform_.ShowMessage(tr("ヘルプファイルが見つかりません：\n") +
                              candidates.join(QLatin1Char('\n')));
        return;
    }
    if (Launcher().OpenDocument(help) == 0)
        platform_.ShowMessage(tr("ヘルプファイルを開けませんでした：\n") + help);
}

void MainWindow::ShowAbout() { platform_.ShowModal(*aboutBox_); }

void MainWindow::WriteStagePictures() {
    // The header's stage count and theme name, as last stored there.
    const StageDocument& record = document_.Record();
    const int lastStage = ClampedLastStage(record);
    const std::string theme = NameText(ReadName(record.ThemeName)).toStdString();
    const QDir folder = QDir::current();
    for (int number = 1; number <= lastStage + 1; ++number) {
        document_.SetCurrentStage(number - 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QString name = QString::fromStdString(render::StagePictureFileName(theme, number));
        WriteFileAtomic(std::filesystem::path(folder.absoluteFilePath(name).toStdU16String()),
                        render::EncodeBmp(stageView_->CleanPicture()));
    }
}

}  // namespace picoran
