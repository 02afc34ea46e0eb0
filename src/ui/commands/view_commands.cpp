#include "ui/commands/view_commands.h"

#include "ui/platform/platform.h"
#include "ui/settings/editor_settings.h"
#include "ui/stage/stage_view.h"

namespace picoran {

void ViewCommands::ToggleGrid() { context_.view.SetGridShown(!context_.view.GridShown()); }

void ViewCommands::ChooseLanguage(LanguageChoice choice) {
    context_.settings.ChooseLanguage(choice);
    if (!ShowLanguage(LanguageOf(choice), TranslationFolders(context_.programFolder)))
        context_.platform.ShowMessage(
            tr("英語の翻訳が見つからないか壊れているため、日本語で表示します。"));
}

}  // namespace picoran
