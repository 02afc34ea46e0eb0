#include "ui/commands/help_commands.h"

#include <QDir>
#include <filesystem>

#include "editor/working_document.h"
#include "formats/file_io.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/dialogs/manual_window.h"
#include "ui/platform/help_document.h"
#include "ui/platform/shell_launcher.h"
#include "ui/stage/stage_view.h"
#include "ui/text/editor_language.h"
#include "ui/text/name_text.h"

namespace picoran {

HelpCommands::HelpCommands(CommandContext& context)
    : context_(context), manual_([this] { return new ManualWindow(&context_.window); }) {}

ShellLauncher& HelpCommands::Launcher() {
    if (!launcher_) launcher_ = new ShellLauncher(&context_.window);
    return *launcher_;
}

void HelpCommands::OpenHelp() {
    // The manual in the first place that has one, in the language shown where
    // there is one in it; the user is told when there is none.
    const QStringList candidates = HelpDocumentCandidates(
        HelpFolders(QDir::currentPath(), context_.programFolder), HelpFileNames(ShownLocale()));
    const QString help = FindHelpDocument(candidates);
    if (help.isEmpty()) {
        context_.platform.ShowMessage(tr("ヘルプファイルが見つかりません：\n") +
                                      candidates.join(QLatin1Char('\n')));
        return;
    }
    if (Launcher().OpenDocument(help) != 0) return;
    // Qt renders the HTML manual itself; the compiled one needs its viewer.
    if (help.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        manual_.Get().ShowManual(help);
    else
        context_.platform.ShowMessage(tr("ヘルプファイルを開けませんでした：\n") + help);
}

void HelpCommands::ShowAbout() { context_.platform.ShowModal(context_.dialogs.about.Get()); }

void HelpCommands::WriteStagePictures() {
    WorkingDocument& document = context_.document;
    // The header's stage count and theme name, as last stored there.
    const StageDocument& record = document.Record();
    const int lastStage = ClampedLastStage(record);
    const std::string theme = NameText(ReadName(record.ThemeName)).toStdString();
    const QDir folder = QDir::current();
    for (int number = 1; number <= lastStage + 1; ++number) {
        document.SetCurrentStage(number - 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QString name = QString::fromStdString(render::StagePictureFileName(theme, number));
        WriteFileAtomic(std::filesystem::path(folder.absoluteFilePath(name).toStdU16String()),
                        render::EncodeBmp(context_.view.CleanPicture()));
    }
}

}  // namespace picoran
